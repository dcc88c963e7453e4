// The sales-note item editor's monophasic ICMS of fuels: the panel and the edits a monophasic CST
// opens, the ICMS group's monophasic rule loaded into the item, and the ad rem values per taxable
// quantity.
#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "platform/base/text.h"

namespace korva::notes {

namespace {

// The group's rule for the item's CST, found through any product of the item product's material.
constexpr const char* kSqlRegraMonofasica = R"(/*PRG# 4489*/
SELECT I.ADREMICMSRETEN, I.ADREMICMSRET, I.REDUCAO, I.MOTREDADREM, I.ICMS_DIFERIDO, I.ALIQUOTA,
       I.ALIQUOTA_DESTINO, P.INDICE_MISTURA
  FROM korva_ven.ITEM_GRUPO_ICMS I, korva_ven.PRODUTO P, korva_ven.PRODUTO PR, korva_mat.MATERIAL MA
 WHERE P.SEQUENCIAL_GRUPO_ICMS = I.ID_GRUPO_ICMS
   AND P.CODIGO_MATERIAL = MA.CODIGO_MATERIAL
   AND PR.CODIGO_MATERIAL = MA.CODIGO_MATERIAL
   AND PR.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND I.DESTINO = :DESTINO
   AND I.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA)";

const char* const kMonofasicos[] = {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET",
                                    "ADREMICMSRET", "VICMSMONORET",   "VICMSMONOOP",    "VICMSMONODIF"};

double Numero(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }

std::string Sufixo(const std::string& cst) { return cst.size() >= 2 ? cst.substr(cst.size() - 2) : cst; }

double Positivo(double valor) { return valor > 0 ? valor : 0; }

}  // namespace

void TF_NotasFiscaisFaturamentoItensDetalhe::ExibeTributacaoMonofasica(bool visivel) {
  Width = visivel ? 781 : 643;
  DBTextSituacaoICMS->Width = visivel ? 189 : 399;
  Pn_TributacaoMonofasica->Visible = visivel;
  LegendasICMS();
  if (visivel) HabilitaCamposMonofasicos(Sufixo(texto("SITUACAO_TRIBUTARIA_ICMS")));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaCamposMonofasicos(const std::string& cst) {
  // Off is disabled in grey, on enabled in the window colour.
  const auto liga = [](TControl* controle, bool ligado) {
    controle->Enabled = ligado;
    controle->Color = ligado ? clWindow : clGray;
  };
  // The quantity bases and the values are computed, never typed.
  for (TDBEdit* edit : {BEdt_qBCMonoReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_vICMSMonoRet}) liga(edit, false);
  if (!TributacaoMonofasica(texto("SITUACAO_TRIBUTARIA_ICMS"))) {
    liga(DBEdit21, true);
    liga(edtAliquotaDesoneracao, true);
    liga(edtValorDesoneracao, true);
    liga(BEdt_adRemICMSReten, false);
    liga(Edt_adRemICMSRet, false);
    return;
  }
  if (cst == "61") liga(DBEdit21, false);
  liga(DBEdit30, false);
  liga(DBEditdiferido, cst == "53");
  liga(edtAliquotaDesoneracao, false);
  liga(edtValorDesoneracao, false);
  liga(BEdt_adRemICMSReten, cst == "15");
  liga(Edt_adRemICMSRet, cst == "61");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::CarregaRegraMonofasica() {
  V_AliquotaAdRemICMSRetidoAnteriormente = 0;
  V_AliquotaReducaoAdRemICMS = 0;
  V_AliquotaICMSDiferido = 0;
  V_AliquotaAdRemICMS = 0;
  V_IndiceMistura = 0;
  V_AliquotaDestino = 0;
  V_MotivoReducaoAdRem = 9;

  const std::string cst = texto("SITUACAO_TRIBUTARIA_ICMS");
  data::Query regra;
  regra.SQL.SetText(kSqlRegraMonofasica);
  regra.ParamByName("SEQUENCIAL_PRODUTO").SetValue(item().FieldByName("SEQUENCIAL_PRODUTO").Value());
  regra.ParamByName("DESTINO").SetAsString(RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()));
  regra.ParamByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(cst);
  regra.Open();
  if (!regra.IsEmpty()) {
    V_AliquotaAdRemICMSRetencao = Numero(regra.FieldByName("ADREMICMSRETEN"));
    V_AliquotaAdRemICMSRetidoAnteriormente = Numero(regra.FieldByName("ADREMICMSRET"));
    V_AliquotaReducaoAdRemICMS = Numero(regra.FieldByName("REDUCAO"));
    V_MotivoReducaoAdRem = regra.FieldByName("MOTREDADREM").IsNull() ? 9 : regra.FieldByName("MOTREDADREM").AsInteger();
    V_AliquotaICMSDiferido = Numero(regra.FieldByName("ICMS_DIFERIDO"));
    V_AliquotaAdRemICMS = Numero(regra.FieldByName("ALIQUOTA"));
    V_AliquotaDestino = Numero(regra.FieldByName("ALIQUOTA_DESTINO"));
    V_IndiceMistura = Numero(regra.FieldByName("INDICE_MISTURA"));
  }

  ExibeTributacaoMonofasica(ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO")) == 1);
  if (item().State() != data::dsEdit) return;

  const auto zera = [this](std::initializer_list<const char*> campos) {
    for (const char* campo : campos) grava(campo, 0);
  };
  const auto zeraTodos = [this] {
    for (const char* campo : kMonofasicos) grava(campo, 0);
  };
  const std::string sufixo = Sufixo(cst);
  if (!TributacaoMonofasica(cst)) {
    grava("ALIQUOTA_ICMS_NFE", 0);
    zeraTodos();
    grava("MOTREDADREM", 9);
  } else if (sufixo == "02") {
    grava("ALIQUOTA_ICMS_NFE", V_AliquotaAdRemICMS);
    zeraTodos();
    grava("MOTREDADREM", 9);
  } else if (sufixo == "15") {
    grava("ALIQUOTA_ICMS_NFE", V_AliquotaAdRemICMS * (1 - V_AliquotaReducaoAdRemICMS / 100));
    grava("ADREMICMSRETEN", FatorPercentualDestino(V_AliquotaDestino) * V_AliquotaAdRemICMS);
    grava("ALIQUOTA_REDUCAO", V_AliquotaReducaoAdRemICMS);
    grava("MOTREDADREM", V_MotivoReducaoAdRem);
    grava("PERCENTUAL_INDICE_MISTURA", V_IndiceMistura);
    zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
  } else if (sufixo == "53") {
    grava("ALIQUOTA_ICMS_NFE", V_AliquotaAdRemICMS);
    grava("ALIQUOTA_REDUCAO", V_AliquotaReducaoAdRemICMS);
    grava("ICMS_DIFERIDO", V_AliquotaICMSDiferido);
    grava("MOTREDADREM", 9);
    zeraTodos();
  } else if (sufixo == "61") {
    grava("ALIQUOTA_ICMS_NFE", 0);
    grava("ADREMICMSRET", V_AliquotaAdRemICMSRetidoAnteriormente);
    grava("MOTREDADREM", 9);
    zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF"});
  }
}

double TF_NotasFiscaisFaturamentoItensDetalhe::QuantidadeTributavel(double sequencialProduto) {
  return korva::QuantidadeTributavel(UnidadeTributavelProduto(sequencialProduto), texto("CODIGO_UNIDADE_MEDIDA"),
                                     valor("QUANTIDADE"), false);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::CalculaICMSMonofasico() {
  if (item().FieldByName("SEQUENCIAL_PRODUTO").IsNull()) return;
  ExibeTributacaoMonofasica(ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO")) == 1);
  const std::string cst = texto("SITUACAO_TRIBUTARIA_ICMS");
  if (!TributacaoMonofasica(cst)) return;
  EntradaICMSMonofasico entrada;
  entrada.sufixo = Sufixo(cst);
  entrada.quantidade = QuantidadeTributavel(valor("SEQUENCIAL_PRODUTO"));
  entrada.aliquota = valor("ALIQUOTA_ICMS_NFE");
  entrada.indiceMistura = valor("PERCENTUAL_INDICE_MISTURA");
  entrada.diferido = valor("ICMS_DIFERIDO");
  entrada.adRemReten = valor("ADREMICMSRETEN");
  entrada.adRemRet = valor("ADREMICMSRET");
  entrada.percentualDestino = valor("PERCENTUAL_DESTINO");
  entrada.codigoProdutoAnp = texto("CODIGO_PRODUTO_ANP");
  for (const auto& [coluna, calculado] : CalculaValoresICMSMonofasico(entrada)) grava(coluna.c_str(), calculado);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::BEdt_adRemICMSRetenEnter(TObject* /*Sender*/) {
  old_adRemICMSReten = Positivo(valor("ADREMICMSRETEN"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::BEdt_adRemICMSRetenExit(TObject* /*Sender*/) {
  const double adRem = valor("ADREMICMSRETEN");
  if (adRem == old_adRemICMSReten) return;
  grava("VICMSMONORETEN", Centavos(adRem * valor("QBCMONORETEN")));
  if (adRem > 0) {
    old_adRemICMSReten = adRem;
    V_AliquotaAdRemICMSRetencao = adRem;
  } else {
    old_adRemICMSReten = 0;
  }
}

void TF_NotasFiscaisFaturamentoItensDetalhe::Edt_adRemICMSRetEnter(TObject* /*Sender*/) {
  old_adRemICMSRet = Positivo(valor("ADREMICMSRET"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::Edt_adRemICMSRetExit(TObject* /*Sender*/) {
  const double adRem = valor("ADREMICMSRET");
  if (adRem == old_adRemICMSRet) return;
  grava("VICMSMONORET", Centavos(adRem * valor("QBCMONORET")));
  if (adRem > 0) {
    old_adRemICMSRet = adRem;
    V_AliquotaAdRemICMSRetidoAnteriormente = adRem;
  } else {
    old_adRemICMSRet = 0;
  }
}

}  // namespace korva::notes
