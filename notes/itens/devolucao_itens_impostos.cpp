// The return-note item editor's taxes: the ICMS value and its reduction through the server's
// calculation, the ST value, PIS and COFINS, the supplier's injunction that excludes ICMS from
// the PIS/COFINS bases, the ICMS shown on the returned NF-e and the DIFAL of the return computed
// with the entry-tax rules.
#include "frame/inbound_difal.h"
#include "frame/item_tax_formulas.h"
#include "frame/korva_lookups.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/f_notas_fiscais_devolucao_itens_detalhe.h"
#include "notes/itens/pis_cofins_item.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

// A code may have one row per operation, and only the first row is read. The DECODE sorts 'E'
// ahead of the others, so the entry row wins.
constexpr const char* kSqlExcecaoPisCofins = R"(/*PRG# 4489*/
SELECT NVL(POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM korva_fis.situacao_tributaria_pis_cofins
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
 ORDER BY DECODE(OPERACAO, 'E', 0, 1))";

// The fallback when the CST has no exception of its own. The ICMS columns are named differently
// here than in the CST table, while the FECP ones match.
constexpr const char* kSqlDeducoesEmpresa = R"(/*PRG# 4489*/
SELECT NVL(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,
       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM korva_fis.empresa
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// A missing row and a null column both give 0, which the callers read as no exception or no
// deduction.
int Inteiro(const data::Query& query, const char* campo) {
  return query.IsEmpty() || query.FieldByName(campo).IsNull() ? 0 : query.FieldByName(campo).AsInteger();
}

}  // namespace

// --- ICMS value and reduction ---

void TF_NotasFiscaisDevolucaoItensDetalhe::calculaICMS() {
  // Only a record in dsEdit is calculated; in any other state the exits of the rate and deferral
  // edits leave the values alone.
  if (item().State() != data::dsEdit) return;
  grava("VALOR_ICMS_NFE", valor("BASE_CALCULO_ICMS") * valor("ALIQUOTA_ICMS_NFE") / 100);
  // The deferral is taken off the value written one line above, so the two steps cannot be
  // swapped. Base 1000 at 18% gives 180, and a deferral of 10% leaves 162.
  grava("VALOR_ICMS_NFE", valor("VALOR_ICMS_NFE") * (1 - valor("ICMS_DIFERIDO") / 100));
  // The PIS/COFINS bases depend on the ICMS only for a supplier with the injunction, so the others
  // skip the update of the highlighted value and the new run of the situation rule.
  if (LiminarExcluirICMSBasePIS(nota().FieldByName("CODIGO_FORNECEDOR").AsFloat()) == 1) AtualizaICMSDestacado();
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit21Exit(TObject* /*Sender*/) { calculaICMS(); }
void TF_NotasFiscaisDevolucaoItensDetalhe::DBEditdiferidoExit(TObject* /*Sender*/) { calculaICMS(); }

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit30Exit(TObject* /*Sender*/) {
  const data::Query& n = nota();
  // Null totals of the note count as 0, as valor does for the fields of the item.
  const auto daNota = [&n](const char* campo) {
    const data::Field& field = n.FieldByName(campo);
    return field.IsNull() ? 0.0 : field.AsFloat();
  };
  // These are plain variables and not constants because CalculoIcms hands its results back through
  // its arguments. Only the base and the ICMS value are written to the item; the other variables
  // are dropped.
  double aliquota = valor("ALIQUOTA_ICMS_NFE");
  double reducao = valor("REDUCAO_BASE_ICMS");
  double base = valor("BASE_CALCULO_ICMS");
  double desconto = 0;
  double despesasItem = valor("DESPESAS_ACESSORIAS");
  double valorIcms = valor("VALOR_ICMS_NFE");
  detalhe_.CalculoIcms(daNota("DESCONTO"), valor("VALOR_TOTAL"), daNota("TOTAL_PRODUTOS"),
                       daNota("DESPESAS_ACESSORIAS"), valor("VALOR_FRETE"),
                       valor("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? valor("VALOR_IPI_NFE") : 0,
                       valor("CODIGO_TIPO_TRIBUTACAO_ICMS"), true, true, aliquota, reducao, base, desconto,
                       despesasItem, valorIcms);
  grava("BASE_CALCULO_ICMS", base);
  grava("VALOR_ICMS_NFE", valorIcms);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit41Exit(TObject* /*Sender*/) {
  const double aliquotaST = valor("ALIQUOTA_ICMS_ST");
  // With no ST rate the stored ST value is left as it is, including one the user typed.
  if (aliquotaST <= 0) return;
  // The ST is the tax on its own base less the ICMS already charged: base 1500 at 18% is 270, and
  // with an ICMS of 120 the ST is 150.
  grava("VALOR_ICMS_ST", aliquotaST * valor("BASE_CALCULO_ICMS_ST") / 100 - valor("VALOR_ICMS_NFE"));
}

// --- PIS and COFINS ---

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit31Exit(TObject* /*Sender*/) {
  ValorPelaBase(item(), "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
  // With a highlighted ICMS and the injunction in force, this replaces the base just typed by the
  // one derived from the ICMS. For other suppliers the call returns at once and the typed base
  // stands.
  if (valor("VALOR_ICMS_DESTACADO_NFE") > 0) RecalculaBasesPISCOFINS();
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit32Exit(TObject* /*Sender*/) {
  ValorPelaAliquota(item(), "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
  // The new rate is already in the item, so the recalculation applies it to the base it derives.
  // The COFINS exits below follow the same pattern.
  if (valor("VALOR_ICMS_DESTACADO_NFE") > 0) RecalculaBasesPISCOFINS();
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit6Exit(TObject* /*Sender*/) {
  ValorPelaBase(item(), "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
  if (valor("VALOR_ICMS_DESTACADO_NFE") > 0) RecalculaBasesPISCOFINS();
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit35Exit(TObject* /*Sender*/) {
  ValorPelaAliquota(item(), "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
  if (valor("VALOR_ICMS_DESTACADO_NFE") > 0) RecalculaBasesPISCOFINS();
}

// --- the supplier's injunction ---

int TF_NotasFiscaisDevolucaoItensDetalhe::LiminarExcluirICMSBasePIS(double codigoFornecedor) {
  // The supplier is read on each call, and an absent setting counts as 0. The callers treat only
  // the value 1 as an injunction in force.
  const Variant liminar = BuscaValor("korva_mat.fornecedor", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "CODIGO_FORNECEDOR", "",
                                     Variant(codigoFornecedor));
  return VarIsNull(liminar) ? 0 : static_cast<int>(liminar.AsDouble());
}

bool TF_NotasFiscaisDevolucaoItensDetalhe::LiminarComIcmsDestacado() {
  return LiminarExcluirICMSBasePIS(nota().FieldByName("CODIGO_FORNECEDOR").AsFloat()) == 1 &&
         valor("VALOR_ICMS_DESTACADO_NFE") > 0;
}

void TF_NotasFiscaisDevolucaoItensDetalhe::RecalculaBasesPISCOFINS() {
  // For any supplier without the injunction the bases are never touched here, so it is harmless
  // for verifica_situacao to call this every time.
  if (LiminarExcluirICMSBasePIS(nota().FieldByName("CODIGO_FORNECEDOR").AsFloat()) != 1) return;
  data::Query excecao;
  excecao.SQL.SetText(kSqlExcecaoPisCofins);
  // The lookup uses the CST kept in ST_NOTA_ENTRADA_PIS_COFINS, which DBEdit29Exit updates when
  // the user changes the PIS code.
  excecao.ParamByName("CODIGO").SetAsString(texto("ST_NOTA_ENTRADA_PIS_COFINS"));
  excecao.Open();
  DeducoesPisCofins deducoes;
  // An exception replaces the company's settings as a whole: its zeros also count, and the two
  // sources are never mixed.
  if (Inteiro(excecao, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1) {
    deducoes = {Inteiro(excecao, "DEDUZ_ICMS_BASE_PIS"), Inteiro(excecao, "DEDUZ_ICMS_BASE_COFINS"),
                Inteiro(excecao, "DEDUZ_FECP_BASE_PIS"), Inteiro(excecao, "DEDUZ_FECP_BASE_COFINS")};
  } else {
    data::Query empresa;
    empresa.SQL.SetText(kSqlDeducoesEmpresa);
    empresa.ParamByName("CODIGO_EMPRESA").SetValue(nota().FieldByName("CODIGO_EMPRESA").Value());
    empresa.Open();
    deducoes = {Inteiro(empresa, "DEDUZ_ICMS_PIS"), Inteiro(empresa, "DEDUZ_ICMS_COFINS"),
                Inteiro(empresa, "DEDUZ_FECP_BASE_PIS"), Inteiro(empresa, "DEDUZ_FECP_BASE_COFINS")};
  }
  // Both bases are derived from the ICMS base, not from the bases stored before, so repeating the
  // calculation does not deduct twice. The poverty value comes from the DIFAL page.
  const BasesPisCofins bases = BasesPisCofinsLiminar(valor("BASE_CALCULO_ICMS"), valor("VALOR_ICMS_DESTACADO_NFE"),
                                                     valor("DIFAL_VALOR_COMBATE_POBREZA"), deducoes);
  grava("BASE_CALCULO_PIS", bases.pis);
  grava("BASE_CALCULO_COFINS", bases.cofins);
  // The value is rewritten only when base and rate are both above 0, otherwise the stored one
  // stays. A base of 820 at 1.65% gives 13.53.
  if (bases.pis > 0 && valor("ALIQUOTA_PERCENTUAL_PIS") > 0)
    grava("VALOR_PIS_NFE", bases.pis * valor("ALIQUOTA_PERCENTUAL_PIS") / 100);
  if (bases.cofins > 0 && valor("ALIQUOTA_PERCENTUAL_COFINS") > 0)
    grava("VALOR_COFINS_NFE", bases.cofins * valor("ALIQUOTA_PERCENTUAL_COFINS") / 100);
}

// --- ICMS shown on the returned NF-e ---

void TF_NotasFiscaisDevolucaoItensDetalhe::HabilitaICMSDestacado(int tipoTributacao) {
  // For type 1 the highlighted ICMS is a copy of the calculated value, so typing is closed; for
  // the other types the user supplies it.
  const bool habilita = tipoTributacao != 1;
  DBEditIcmsDestacado->Enabled = habilita;
  DBEditIcmsDestacado->ReadOnly = !habilita;
  DBEditIcmsDestacado->Color = habilita ? clWindow : clMenu;
}

void TF_NotasFiscaisDevolucaoItensDetalhe::AtualizaICMSDestacado() {
  // Depends on verifica_situacao having set V_CodigoTipoTributacao for the current CST. For other
  // types the typed amount is kept.
  if (V_CodigoTipoTributacao == 1) grava("VALOR_ICMS_DESTACADO_NFE", valor("VALOR_ICMS_NFE"));
  const std::string pis = texto("SITUACAO_TRIBUTARIA_PIS");
  // Run again for the sake of the PIS/COFINS bases, which use the highlighted value. The rule does
  // not call back into this method or calculaICMS, so there is no loop.
  verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"),
                    texto("SITUACAO_TRIBUTARIA_COFINS"), pis);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEditIcmsDestacadoEnter(TObject* /*Sender*/) {
  Valor_Icms_Destacado_Nfe_Old = valor("VALOR_ICMS_DESTACADO_NFE");
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEditIcmsDestacadoExit(TObject* /*Sender*/) {
  Valor_Icms_Destacado_Nfe_New = valor("VALOR_ICMS_DESTACADO_NFE");
  // Comparing the doubles exactly is enough, because an untouched field gives back the same number
  // it gave on entry.
  if (Valor_Icms_Destacado_Nfe_New == Valor_Icms_Destacado_Nfe_Old) return;
  verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"),
                    texto("SITUACAO_TRIBUTARIA_COFINS"), texto("SITUACAO_TRIBUTARIA_PIS"));
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEditDifalValorPobrezaExit(TObject* /*Sender*/) {
  // The poverty value affects the bases only under the injunction and with a highlighted ICMS, so
  // in other cases there is nothing to redo.
  if (!LiminarComIcmsDestacado()) return;
  verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"),
                    texto("SITUACAO_TRIBUTARIA_COFINS"), texto("SITUACAO_TRIBUTARIA_PIS"));
}

// --- DIFAL of the return ---

void TF_NotasFiscaisDevolucaoItensDetalhe::btnCalculoDifalClick(TObject* /*Sender*/) {
  // One positive result is enough to ask before overwriting; the first calculation runs without a
  // question.
  const bool calculado = valor("DIFAL_VALOR_ICMS_INICIO") > 0 || valor("DIFAL_VALOR_ICMS_DESTINO") > 0 ||
                         valor("DIFAL_VALOR_COMBATE_POBREZA") > 0;
  if (!calculado || MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
                               MB_YESNO + MB_ICONQUESTION) == IDYES)
    CalcularDIFALDevolucao();
  // Runs even when the user declines, after the calculation if there was one, so that the bases
  // use the poverty value now in the item.
  if (LiminarComIcmsDestacado())
    verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"),
                      texto("SITUACAO_TRIBUTARIA_COFINS"), texto("SITUACAO_TRIBUTARIA_PIS"));
}

void TF_NotasFiscaisDevolucaoItensDetalhe::CalcularDIFALDevolucao() {
  const data::Query& n = nota();
  std::string forma = texto("FORMA_CALCULO_DIFAL");
  // A form already stored in the item is reused; the entry rule is searched only while the field
  // is empty.
  if (forma.empty()) {
    ChaveRegraDifalEntrada chave;
    chave.cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
    // The states are taken as in the original entry: the supplier's is the origin and the
    // company's the destination, although the goods now travel the other way.
    chave.ufOrigem = n.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
    chave.ufDestino = n.FieldByName("UF_EMPRESA").AsString();
    chave.dataEntrada = n.FieldByName("DATA_ENTRADA").AsDateTime();
    chave.codigoNaturezaOperacao = valor("CODIGO_NATUREZA_OPERACAO");
    chave.idClassificacaoFiscal = valor("ID_CLASSIFICACAO_FISCAL");
    chave.enquadramento = n.FieldByName("ENQUADRAMENTO").AsFloat();
    chave.naturezaEstabelecimento = n.FieldByName("NATUREZA_ESTABELECIMENTO").AsFloat();
    chave.sequencialCategoriaEntrada = n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat();
    chave.codigoMaterial = valor("CODIGO_MATERIAL");
    chave.codigoFornecedor = n.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    forma = BuscaRegraImpostoEntradaAuto(chave);
  }
  // A share not filled in becomes 100, so it does not trip the test for missing rates below.
  if (valor("DIFAL_PERCENTUAL_PARTILHA") <= 0) grava("DIFAL_PERCENTUAL_PARTILHA", 100);
  if (valor("DIFAL_PERCENTUAL_POBREZA") <= 0) grava("DIFAL_PERCENTUAL_POBREZA", 0);

  EntradaDifalDevolucao entrada;
  entrada.forma = forma;
  entrada.base = valor("BASE_CALCULO_ICMS");
  entrada.interestadual = valor("DIFAL_ALIQUOTA_INTERESTADUAL");
  entrada.destino = valor("DIFAL_ALIQUOTA_ICMS_DESTINO");
  entrada.pobreza = valor("DIFAL_PERCENTUAL_POBREZA");
  entrada.partilha = valor("DIFAL_PERCENTUAL_PARTILHA");
  entrada.reducao = valor("DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  // Without a destination or interstate rate no difference can be computed, so the three result
  // values are cleared and the form becomes "N". The destination base is not cleared.
  if (entrada.destino <= 0 || entrada.interestadual <= 0 || entrada.partilha <= 0) {
    for (const char* campo : {"DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
      grava(campo, 0);
    forma = "N";
  } else if (valor("VALOR_MERCADORIA") > 0) {
    // An item with no merchandise value skips the calculation and keeps its earlier results.
    // Otherwise the order is fixed: the rate difference feeds the base, the base feeds the value,
    // and CalculaDifalDevolucao needs both.
    const double dif = DiferencialAliquota(entrada.interestadual, entrada.destino);
    entrada.baseDif =
        CalculaBaseDifAliquota(forma, entrada.base, dif, entrada.interestadual, entrada.destino, 0, 0);
    // The two rates go in the opposite order from the call above: destination first, then
    // interstate.
    entrada.valorDif =
        CalculaValorDifAliquota(forma, entrada.base, entrada.baseDif, dif, entrada.destino, entrada.interestadual);
    const DifalDevolucao difal = CalculaDifalDevolucao(entrada);
    grava("DIFAL_BASE_ICMS_DESTINO", difal.baseDestino);
    grava("DIFAL_VALOR_ICMS_DESTINO", difal.valorDestino);
    grava("DIFAL_VALOR_ICMS_INICIO", difal.valorInicio);
    grava("DIFAL_VALOR_COMBATE_POBREZA", difal.valorFundo);
  }
  // Stored in every case, so the next calculation of this item starts from the same form.
  escreve("FORMA_CALCULO_DIFAL", Variant(forma));
}

}  // namespace korva::notes
