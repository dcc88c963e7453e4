// The sales-note item editor's ICMS group rule (the deferral and reduction it gives the note's
// client), the item's fiscal benefit under the SEFAZ resolution, and the ICMS relief by the
// configured invoicing method.
#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "frame/korva_lookups.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/difal_item.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/base/text.h"

namespace korva::notes {

namespace {

// Works on the item row the user is editing, together with its note, and turns the client's and
// product's tax terms into values on that row. existeProduto reads the client flags and the ICMS
// group rule, keeps the deferral in vicmsDiferidoGrupoICMS and may fill the reduction.
// CarregaBeneficioFiscal passes on the resolution flag and adjustment code that
// CalculaDesoneracaoICMS later feeds to the relief calculation. The relief is recalculated when
// the user leaves its rate edit with a rate other than the one remembered on entry.
constexpr const char* kSqlFlagsCliente = R"(/*PRG# 4489*/
SELECT NVL(E.SIMPLES_NACIONAL, 0) SIMPLES_NACIONAL, NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL
  FROM korva_fin.CLIENTE C, korva_ven.ENTIDADE E
 WHERE E.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The rule of the product's ICMS group for the note's category and the client's region.
constexpr const char* kSqlRegraGrupo = R"(/*PRG# 6754*/
SELECT I.ICMS_DIFERIDO, I.ICMS_DIFERIDO_SIMPLES_NACIONAL, I.ICMS_DIFERIDO_CONSUMIDOR_FINAL,
       I.REDUCAO, I.REDUCAO_SIMPLES_NACIONAL, I.REDUCAO_CONSUMIDOR_FINAL,
       NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) POSSUI_EXCEC_SIMPLES_NACIONAL
  FROM korva_ven.ITEM_GRUPO_ICMS I, korva_ven.PRODUTO P, korva_fin.CLIENTE C, korva_mat.ESTADO E
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND I.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND E.UF = C.UF
   AND I.DESTINO = E.CODIGO_REGIAO_UF)";

// Keeps NULL apart from zero: a NULL column gives nullopt, a stored 0 gives 0.0, so the group rule
// functions can tell "no value" from "zero".
std::optional<double> Opcional(const data::Field& campo) {
  if (campo.IsNull()) return std::nullopt;
  return campo.AsFloat();
}

// Here NULL does collapse to 0, so an unfilled flag fails the tests against 1.
int Inteiro(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsInteger(); }

double Positivo(double valor) { return valor > 0 ? valor : 0; }

}  // namespace

// The flag picks one of two jobs: true refreshes only the description, false applies the ICMS
// group rule. Outside editing neither runs, so nothing is written to a row that is just being
// viewed.
void TF_NotasFiscaisFaturamentoItensDetalhe::existeProduto(bool saida) {
  if (!Editando()) return;
  if (saida)
    escreve("DESCRICAO_PRODUTO", BuscaValor("korva_ven.Produto", "descricao", "Codigo_Produto", "",
                                            item().FieldByName("CODIGO_PRODUTO").Value()));
  // The rule applies only to a line that already has its nature, ICMS rate and reduction. When one
  // is NULL, the method leaves without touching vicmsDiferidoGrupoICMS or the reduction.
  const bool preenchidos = !item().FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull() &&
                           !item().FieldByName("ALIQUOTA_ICMS").IsNull() &&
                           !item().FieldByName("ALIQUOTA_REDUCAO").IsNull();
  if (!preenchidos || saida) return;

  data::Query cliente;
  cliente.SQL.SetText(kSqlFlagsCliente);
  cliente.ParamByName("CODIGO_CLIENTE").SetValue(nota().FieldByName("CODIGO_CLIENTE").Value());
  cliente.Open();
  // A client that is not found counts as neither Simples Nacional nor final consumer. A client
  // without an entity still returns a row, through the outer join, with SIMPLES_NACIONAL as 0.
  const int simplesNacional = cliente.IsEmpty() ? 0 : cliente.FieldByName("SIMPLES_NACIONAL").AsInteger();
  const int consumidorFinal = cliente.IsEmpty() ? 0 : cliente.FieldByName("CONSUMIDOR_FINAL").AsInteger();

  data::Query regra;
  regra.SQL.SetText(kSqlRegraGrupo);
  regra.ParamByName("SEQUENCIAL_PRODUTO").SetValue(item().FieldByName("SEQUENCIAL_PRODUTO").Value());
  regra.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  regra.ParamByName("CODIGO_CLIENTE").SetValue(nota().FieldByName("CODIGO_CLIENTE").Value());
  regra.Open();
  // Without a rule for this group, category and region, vicmsDiferidoGrupoICMS keeps its earlier
  // value; it is not reset to zero.
  if (regra.IsEmpty()) return;
  const int excecao = Inteiro(regra.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL"));
  // The three values go in the order general, Simples Nacional, final consumer, here and for the
  // reduction below. They share one type, so swapping them would still compile.
  vicmsDiferidoGrupoICMS = DiferimentoGrupoIcms(simplesNacional, consumidorFinal, excecao,
                                                {Opcional(regra.FieldByName("ICMS_DIFERIDO")),
                                                 Opcional(regra.FieldByName("ICMS_DIFERIDO_SIMPLES_NACIONAL")),
                                                 Opcional(regra.FieldByName("ICMS_DIFERIDO_CONSUMIDOR_FINAL"))});
  const double reducao = ReducaoGrupoIcms(simplesNacional, consumidorFinal, excecao,
                                          {Opcional(regra.FieldByName("REDUCAO")),
                                           Opcional(regra.FieldByName("REDUCAO_SIMPLES_NACIONAL")),
                                           Opcional(regra.FieldByName("REDUCAO_CONSUMIDOR_FINAL"))});
  // Only a zero reduction is filled: with a rule of 10, a line at 0 becomes 10 and a line at 5
  // stays at 5. NULL cannot get this far, because preenchidos required a value.
  if (V_PossuiResolucaoSefaz_33 == 1 && valor("ALIQUOTA_REDUCAO") == 0 && reducao > 0 && DBEdit30->Enabled)
    grava("ALIQUOTA_REDUCAO", reducao);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::CarregaBeneficioFiscal() {
  LeBeneficioFiscal(item().FieldByName("SEQUENCIAL_PRODUTO").Value(),
                    RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()),
                    nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value(), V_PossuiResolucaoSefaz_33,
                    V_CodigoAjusteIcmsDesonerado);
}

// The korva:: prefix is required: without it the name would resolve to this member, which would
// call itself without end.
bool TF_NotasFiscaisFaturamentoItensDetalhe::EmpresaPossuiBeneficioICMS(const std::string& cst, double codigoEmpresa) {
  return korva::EmpresaPossuiBeneficioICMS(cst, codigoEmpresa);
}

// Collects the inputs from the configuration, the item, the note and the V_ members into one
// structure, has CalculaDesoneracao work out the result, then stores the differences.
void TF_NotasFiscaisFaturamentoItensDetalhe::CalculaDesoneracaoICMS() {
  const data::Query& n = nota();
  EntradaDesoneracao e;
  e.metodo = ValorConfig("calculo_faturamento").AsString();
  e.aliquota = valor("ALIQUOTA_DESONERACAO");
  e.precoNotaFiscal = valor("PRECO_NOTA_FISCAL");
  e.baseCalculo = valor("BASE_CALCULO_ICMS");
  e.reducao = valor("ALIQUOTA_REDUCAO");
  e.tipoTributacao = V_CodigoTipoTributacao;
  e.resolucaoSefaz = V_PossuiResolucaoSefaz_33;
  e.diferimento = V_Diferimento;
  e.tipoReducao = V_CodigoTipoReducao;
  e.codigoAjuste = V_CodigoAjusteIcmsDesonerado;
  e.exigeBeneficio = Inteiro(n.FieldByName("EXIGE_BENEFICIO_FISCAL_ICMS")) == 1;
  // The company's benefit is looked up only when the rest of the condition holds.
  e.empresaPossuiBeneficio = e.exigeBeneficio && e.aliquota > 0 &&
                             EmpresaPossuiBeneficioICMS(V_CodigoSituacaoTributaria,
                                                        n.FieldByName("CODIGO_EMPRESA").AsFloat());
  e.suframa = Trim(n.FieldByName("SUFRAMA").AsString());
  const data::Field& saida = n.FieldByName("DATA_SAIDA");
  const data::Field& validade = n.FieldByName("DATA_VALIDADE_SUFRAMA");
  // Leaving on the expiry date itself still counts as valid. If either date is NULL the result is
  // false and the dates are not compared.
  e.suframaValida = !saida.IsNull() && !validade.IsNull() && saida.AsDateTime() <= validade.AsDateTime();
  e.operacao = n.FieldByName("OPERACAO").AsString();
  e.orgaoPublico = Inteiro(n.FieldByName("ORGAO_PUBLICO"));

  // The reason and the adjustment code stay unset when their columns are NULL, so the comparison
  // below sees NULL as different from 0 or an empty code.
  Desoneracao atual;
  atual.valor = valor("VALOR_DESONERACAO_ICMS");
  if (!item().FieldByName("MOTIVO_DESONERACAO_ICMS").IsNull())
    atual.motivo = item().FieldByName("MOTIVO_DESONERACAO_ICMS").AsInteger();
  if (!item().FieldByName("COD_AJUSTE_ICMS_DESONERADO").IsNull())
    atual.codigoAjuste = item().FieldByName("COD_AJUSTE_ICMS_DESONERADO").AsString();

  // Each of the three fields is written only if it differs, so an unchanged result leaves the row
  // alone. A result without a reason clears the column: a current 7 becomes NULL, while NULL
  // against no reason writes nothing.
  const Desoneracao nova = CalculaDesoneracao(e, atual);
  if (nova.valor != atual.valor) grava("VALOR_DESONERACAO_ICMS", nova.valor);
  if (nova.motivo != atual.motivo)
    escreve("MOTIVO_DESONERACAO_ICMS", nova.motivo ? Variant(*nova.motivo) : Variant::Null());
  if (nova.codigoAjuste != atual.codigoAjuste)
    escreve("COD_AJUSTE_ICMS_DESONERADO", nova.codigoAjuste ? Variant(*nova.codigoAjuste) : Variant::Null());
}

void TF_NotasFiscaisFaturamentoItensDetalhe::edtAliquotaDesoneracaoEnter(TObject* /*Sender*/) {
  old_aliquota_desoneracao = Positivo(valor("ALIQUOTA_DESONERACAO"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::edtAliquotaDesoneracaoExit(TObject* /*Sender*/) {
  const double aliquota = valor("ALIQUOTA_DESONERACAO");
  // Passing through the edit without changing it must not recalculate: entering and leaving at 12
  // does nothing, while 12 changed to 18 recalculates and remembers 18.
  if (aliquota == old_aliquota_desoneracao) return;
  CalculaDesoneracaoICMS();
  old_aliquota_desoneracao = Positivo(aliquota);
}

}  // namespace korva::notes
