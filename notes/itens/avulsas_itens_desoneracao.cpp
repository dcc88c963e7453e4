// The service-note item editor's ICMS relief (the item's fiscal benefit, the relief base of the
// note and the editor's own relief rule), monophasic ICMS of fuels, the DIEF operation and the
// DIFAL.
#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/difal_item.h"
#include "notes/itens/f_notas_fiscais_avulsas_itens_detalhe.h"
#include "notes/itens/regra_monofasica_item.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/base/text.h"

namespace korva::notes {

namespace {

// The outer join keeps the row of a note without an order category, with NOTA_COMPLEMENTO read as
// 0. With a plain join such a note would return no row and BaseDesoneracao would answer 0.
constexpr const char* kSqlNotaDesoneracao = R"(/*PRG# 6752*/
SELECT NVL(N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA) PONTO_VENDA, N.ID_CUPOM, NVL(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO
  FROM korva_mat.NOTA_SAIDA N, korva_ven.CATEGORIA_PEDIDO C
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO (+) = N.SEQUENCIAL_CATEGORIA_PEDIDO)";

// Used for the remembered values: a negative entry counts as 0, so -2 becomes 0 and 3 stays 3.
double Positivo(double valor) { return valor > 0 ? valor : 0; }

}  // namespace

// --- relief ---

void TF_NotasFiscaisAvulsasItensDetalhe::CarregaBeneficioFiscal() {
  // The rule depends on the product, the client's region and the order category. The last two
  // arguments are the members that receive it, and FormShow afterwards replaces the first of them
  // with the flag stored on the item.
  LeBeneficioFiscal(item().FieldByName("SEQUENCIAL_PRODUTO").Value(),
                    RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()),
                    nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value(), V_PossuiResolucaoSefaz_33,
                    V_CodigoAjusteIcmsDesonerado);
}

// Picks between the item total and the gross amount; the order of the tests decides. A
// complementary note takes the total, and so does a point-of-sale note without a coupon when the
// item has no discount value. Otherwise the discount is ignored: 10 units at 5.00 with 5.00 off
// have a total of 45.00 but a base of 50.00.
double TF_NotasFiscaisAvulsasItensDetalhe::BaseDesoneracao() {
  data::Query dados;
  dados.SQL.SetText(kSqlNotaDesoneracao);
  dados.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(item().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  dados.Open();
  if (dados.IsEmpty()) return 0;
  if (dados.FieldByName("NOTA_COMPLEMENTO").AsFloat() == 1) return valor("VALOR_TOTAL");
  if (!dados.FieldByName("PONTO_VENDA").IsNull() && dados.FieldByName("ID_CUPOM").IsNull() &&
      valor("DESCONTO_VALOR") == 0)
    return valor("VALOR_TOTAL");
  // The gross amount before the discount.
  return UpperCase(texto("CODIGO_UNIDADE_MEDIDA")) == "KG" ? valor("PESO") * valor("VALOR_UNITARIO")
                                                           : valor("QUANTIDADE") * valor("VALOR_UNITARIO");
}

// Collects the note, the item and the loaded rule into one input, lets CalculaDesoneracaoServico
// decide, and writes back only what differs. The rule members must already be loaded, which
// FormShow does in part through CarregaBeneficioFiscal.
void TF_NotasFiscaisAvulsasItensDetalhe::CalculaDesoneracaoICMS() {
  const data::Query& n = nota();
  // A null flag on the note counts as 0, that is, as not set.
  const auto inteiro = [&n](const char* campo) {
    const data::Field& field = n.FieldByName(campo);
    return field.IsNull() ? 0 : field.AsInteger();
  };
  EntradaDesoneracaoServico e;
  e.aliquota = valor("ALIQUOTA_DESONERACAO");
  e.valorTotal = valor("VALOR_TOTAL");
  e.reducao = valor("REDUCAO_BASE_ICMS");
  e.tipoTributacao = V_CodigoTipoTributacao;
  e.resolucaoSefaz = V_PossuiResolucaoSefaz_33;
  e.diferimento = V_Diferimento;
  e.tipoReducao = V_CodigoTipoReducao;
  e.codigoAjuste = V_CodigoAjusteIcmsDesonerado;
  e.exigeBeneficio = inteiro("EXIGE_BENEFICIO_FISCAL_ICMS") == 1;
  // The company lookup stands last so that it runs only when the note demands a benefit and the
  // rate is above zero.
  e.beneficio = e.exigeBeneficio && e.aliquota > 0 &&
                EmpresaPossuiBeneficioICMS(V_CodigoSituacaoTributaria, n.FieldByName("CODIGO_EMPRESA").AsFloat());
  const data::Field& saida = n.FieldByName("DATA_SAIDA");
  const data::Field& validade = n.FieldByName("DATA_VALIDADE_SUFRAMA");
  // SUFRAMA relief needs a registration that isn't blank and an exit no later than its validity;
  // equal values still pass. The null tests come before the comparison so that a missing date
  // means no relief and is not compared as a date.
  const bool suframa = !Trim(n.FieldByName("SUFRAMA").AsString()).empty() && !saida.IsNull() && !validade.IsNull() &&
                       saida.AsDateTime() <= validade.AsDateTime() && n.FieldByName("OPERACAO").AsString() != "B";
  e.suframaOuOrgaoPublico = suframa || inteiro("ORGAO_PUBLICO") == 1;
  // The base is read only where the resolution's formulas use it.
  if (!e.suframaOuOrgaoPublico && e.resolucaoSefaz != 0 && e.valorTotal > 0) e.base = BaseDesoneracao();

  // Reason and adjustment code stay unset when their fields are null, so null remains distinct
  // from 0 or an empty text in the comparisons below.
  Desoneracao atual;
  atual.valor = valor("VALOR_DESONERACAO");
  if (!item().FieldByName("MOTIVO_DESONERACAO_ICMS").IsNull())
    atual.motivo = item().FieldByName("MOTIVO_DESONERACAO_ICMS").AsInteger();
  if (!item().FieldByName("COD_AJUSTE_ICMS_DESONERADO").IsNull())
    atual.codigoAjuste = item().FieldByName("COD_AJUSTE_ICMS_DESONERADO").AsString();
  const Desoneracao nova = CalculaDesoneracaoServico(e, atual);
  // An unchanged result leaves the row untouched. A null amount was read as 0, so a new amount of
  // 0 doesn't overwrite the null.
  if (nova.valor != atual.valor) grava("VALOR_DESONERACAO", nova.valor);
  if (nova.motivo != atual.motivo)
    escreve("MOTIVO_DESONERACAO_ICMS", nova.motivo ? Variant(*nova.motivo) : Variant::Null());
  if (nova.codigoAjuste != atual.codigoAjuste)
    escreve("COD_AJUSTE_ICMS_DESONERADO", nova.codigoAjuste ? Variant(*nova.codigoAjuste) : Variant::Null());
}

void TF_NotasFiscaisAvulsasItensDetalhe::edtAliquotaDesoneracaoEnter(TObject* /*Sender*/) {
  old_aliquota_desoneracao = Positivo(valor("ALIQUOTA_DESONERACAO"));
}

// Leaving the edit without a change keeps the relief as it stands, even if it was typed by hand.
// Since enter stores a negative rate as 0, a rate of -2 counts as changed on exit and is
// calculated again.
void TF_NotasFiscaisAvulsasItensDetalhe::edtAliquotaDesoneracaoExit(TObject* /*Sender*/) {
  const double aliquota = valor("ALIQUOTA_DESONERACAO");
  if (aliquota == old_aliquota_desoneracao) return;
  CalculaDesoneracaoICMS();
  old_aliquota_desoneracao = aliquota;
}

// --- monophasic ICMS ---

void TF_NotasFiscaisAvulsasItensDetalhe::ExibeTributacaoMonofasica() {
  // The tests run from cheap to costly: the product lookup is reached only for an item of type "P"
  // that has a product. All other items get the normal layout.
  const bool visivel = TipoProduto() && !item().FieldByName("SEQUENCIAL_PRODUTO").IsNull() &&
                       ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO")) == 1;
  Width = visivel ? 785 : 666;
  DBTextSituacaoICMS->Width = visivel ? 193 : 439;
  // Set before the captions and the field locks, because CaminhoMonofasico reads this property and
  // would otherwise answer for the previous item.
  Pn_TributacaoMonofasica->Visible = visivel;
  LegendasICMS();
  if (visivel) HabilitaCamposMonofasicos(SufixoCST(texto("CODIGO_SITUACAO_TRIBUTARIA")));
}

void TF_NotasFiscaisAvulsasItensDetalhe::HabilitaCamposMonofasicos(const std::string& cst) {
  HabilitaEditsMonofasicos({DBEdit21, DBEdit30, DBEditdiferido, edtAliquotaDesoneracao, edtValorDesoneracao,
                            BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_adRemICMSRet,
                            Edt_vICMSMonoRet},
                           TributacaoMonofasica(texto("CODIGO_SITUACAO_TRIBUTARIA")), cst);
}

// Looks the rule up by product, client region and tax situation. The members are cleared first so
// that rates of an earlier product don't survive a search that finds nothing. The row is written
// in both cases, with whatever the members then hold.
void TF_NotasFiscaisAvulsasItensDetalhe::CarregaRegraMonofasica() {
  V_AliquotaAdRemICMSRetidoAnteriormente = 0;
  V_AliquotaReducaoAdRemICMS = 0;
  V_AliquotaICMSDiferido = 0;
  V_AliquotaAdRemICMS = 0;
  V_IndiceMistura = 0;
  V_AliquotaDestino = 0;
  V_MotivoReducaoAdRem = 9;
  const std::string cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
  RegraMonofasica regra;
  if (LeRegraMonofasica(item().FieldByName("SEQUENCIAL_PRODUTO").Value(),
                        RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()), cst, regra)) {
    V_AliquotaAdRemICMSRetencao = regra.adRemReten;
    V_AliquotaAdRemICMSRetidoAnteriormente = regra.adRemRet;
    V_AliquotaReducaoAdRemICMS = regra.reducao;
    V_MotivoReducaoAdRem = regra.motivo;
    V_AliquotaICMSDiferido = regra.diferido;
    V_AliquotaAdRemICMS = regra.aliquota;
    V_AliquotaDestino = regra.aliquotaDestino;
    V_IndiceMistura = regra.indiceMistura;
  }
  ExibeTributacaoMonofasica();
  // The editor is editing whenever this runs: the rule is written whatever the state.
  regra = {V_AliquotaAdRemICMSRetencao, V_AliquotaAdRemICMSRetidoAnteriormente, V_AliquotaReducaoAdRemICMS,
           V_MotivoReducaoAdRem, V_AliquotaICMSDiferido, V_AliquotaAdRemICMS, V_AliquotaDestino, V_IndiceMistura};
  // The rule was rebuilt by position from the members, so that list must keep the field order of
  // RegraMonofasica; two swapped rates could still compile and land in the wrong columns.
  AplicaRegraMonofasica(item(), cst, "REDUCAO_BASE_ICMS", regra);
}

double TF_NotasFiscaisAvulsasItensDetalhe::QuantidadeTributavel() {
  // The namespace prefix is needed: the member of the same name hides the free function inside
  // this class.
  return korva::QuantidadeTributavel(UnidadeTributavelProduto(valor("SEQUENCIAL_PRODUTO")),
                                     texto("CODIGO_UNIDADE_MEDIDA"), valor("QUANTIDADE"), true);
}

// Without a product there is no taxable unit to convert to, so nothing is written. The panel is
// brought up to date before the amounts.
void TF_NotasFiscaisAvulsasItensDetalhe::CalculaICMSMonofasico() {
  if (item().FieldByName("SEQUENCIAL_PRODUTO").IsNull()) return;
  ExibeTributacaoMonofasica();
  CalculaICMSMonofasicoDaLinha(item(), texto("CODIGO_SITUACAO_TRIBUTARIA"), QuantidadeTributavel());
}

void TF_NotasFiscaisAvulsasItensDetalhe::BEdt_adRemICMSRetenEnter(TObject* /*Sender*/) {
  old_adRemICMSReten = Positivo(valor("ADREMICMSRETEN"));
}

// A changed rate recomputes the amount from the base already on the row: 1.20 on a base of 100
// gives 120.00. The base itself isn't touched.
void TF_NotasFiscaisAvulsasItensDetalhe::BEdt_adRemICMSRetenExit(TObject* /*Sender*/) {
  const double adRem = valor("ADREMICMSRETEN");
  if (adRem == old_adRemICMSReten) return;
  grava("VICMSMONORETEN", Centavos(adRem * valor("QBCMONORETEN")));
  old_adRemICMSReten = Positivo(adRem);
  // The member follows a positive rate only; zero or less leaves the former one in place.
  if (adRem > 0) V_AliquotaAdRemICMSRetencao = adRem;
}

void TF_NotasFiscaisAvulsasItensDetalhe::Edt_adRemICMSRetEnter(TObject* /*Sender*/) {
  old_adRemICMSRet = Positivo(valor("ADREMICMSRET"));
}

// Works as the exit for the retention rate does, but on the base, amount and member of the tax
// withheld earlier. The two sets must not be mixed, as their column names differ only in the
// ending.
void TF_NotasFiscaisAvulsasItensDetalhe::Edt_adRemICMSRetExit(TObject* /*Sender*/) {
  const double adRem = valor("ADREMICMSRET");
  if (adRem == old_adRemICMSRet) return;
  grava("VICMSMONORET", Centavos(adRem * valor("QBCMONORET")));
  old_adRemICMSRet = Positivo(adRem);
  if (adRem > 0) V_AliquotaAdRemICMSRetidoAnteriormente = adRem;
}

// --- DIEF and DIFAL ---

void TF_NotasFiscaisAvulsasItensDetalhe::configurarDief(const std::string& p_operacao,
                                                        const std::string& p_localOperacao, double p_valorImposto) {
  // Reached with the item's stored operation when the form is shown, and with the operation of the
  // CFOP just accepted in DBEdit15Exit.
  ConfiguraOperacaoDief(*cbOperacaoDief, qryDief, item(), p_operacao, p_localOperacao, p_valorImposto);
}

void TF_NotasFiscaisAvulsasItensDetalhe::btnCalculoDifal1Click(TObject* /*Sender*/) {
  // Without confirmation nothing is written. The calculation relies on Q_Entidade, which FormShow
  // has opened for the note's client or supplier.
  if (!ConfirmaCalculoDifal(item())) return;
  CalculaDifalItem(item(), Q_Entidade,
                   FormaDifalConsumidorFinal(item().FieldByName("CODIGO_PRODUTO").Value(),
                                             nota().FieldByName("CODIGO_CLIENTE").AsFloat(),
                                             nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
}

}  // namespace korva::notes
