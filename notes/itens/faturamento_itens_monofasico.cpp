// The sales-note item editor's monophasic ICMS of fuels: the panel and the edits a monophasic CST
// opens, the ICMS group's monophasic rule loaded into the item, and the ad rem values per taxable
// quantity.
#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "notes/itens/regra_monofasica_item.h"
#include "platform/base/text.h"

namespace korva::notes {

namespace {

double Positivo(double valor) { return valor > 0 ? valor : 0; }

}  // namespace

// The form widens by 138 to make room for the panel, and the CST description shrinks from 399 to
// 189. Captions are refreshed in both cases because they follow the CST, but the edits are touched
// only while the panel is shown.
void TF_NotasFiscaisFaturamentoItensDetalhe::ExibeTributacaoMonofasica(bool visivel) {
  Width = visivel ? 781 : 643;
  DBTextSituacaoICMS->Width = visivel ? 189 : 399;
  Pn_TributacaoMonofasica->Visible = visivel;
  LegendasICMS();
  if (visivel) HabilitaCamposMonofasicos(SufixoCST(texto("SITUACAO_TRIBUTARIA_ICMS")));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaCamposMonofasicos(const std::string& cst) {
  HabilitaEditsMonofasicos({DBEdit21, DBEdit30, DBEditdiferido, edtAliquotaDesoneracao, edtValorDesoneracao,
                            BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_adRemICMSRet,
                            Edt_vICMSMonoRet},
                           TributacaoMonofasica(texto("SITUACAO_TRIBUTARIA_ICMS")), cst);
}

// Resets the values held by the editor, overwrites them with the rule found for product, region
// and CST, and then writes them to the item. V_AliquotaAdRemICMSRetencao is left out of the reset,
// so its last value survives when no rule is found.
void TF_NotasFiscaisFaturamentoItensDetalhe::CarregaRegraMonofasica() {
  V_AliquotaAdRemICMSRetidoAnteriormente = 0;
  V_AliquotaReducaoAdRemICMS = 0;
  V_AliquotaICMSDiferido = 0;
  V_AliquotaAdRemICMS = 0;
  V_IndiceMistura = 0;
  V_AliquotaDestino = 0;
  // The same 9 is written to MOTREDADREM by DBEdit47Exit when a changed CST is off the monophasic
  // path.
  V_MotivoReducaoAdRem = 9;

  const std::string cst = texto("SITUACAO_TRIBUTARIA_ICMS");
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

  // This precedes the state test so that the panel follows the product even when the item cannot
  // be written.
  ExibeTributacaoMonofasica(ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO")) == 1);
  // Only dsEdit goes on from here. Unlike Editando, this test leaves out a row that is being
  // inserted.
  if (item().State() != data::dsEdit) return;
  // The rule as the editor holds it (values kept from an earlier load when none was found now).
  regra = {V_AliquotaAdRemICMSRetencao, V_AliquotaAdRemICMSRetidoAnteriormente, V_AliquotaReducaoAdRemICMS,
           V_MotivoReducaoAdRem, V_AliquotaICMSDiferido, V_AliquotaAdRemICMS, V_AliquotaDestino, V_IndiceMistura};
  AplicaRegraMonofasica(item(), cst, "ALIQUOTA_REDUCAO", regra);
}

double TF_NotasFiscaisFaturamentoItensDetalhe::QuantidadeTributavel(double sequencialProduto) {
  // The korva:: prefix is needed, because the bare name would resolve to this method instead of
  // the library function.
  return korva::QuantidadeTributavel(UnidadeTributavelProduto(sequencialProduto), texto("CODIGO_UNIDADE_MEDIDA"),
                                     valor("QUANTIDADE"), false);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::CalculaICMSMonofasico() {
  // Without a product there is neither a taxable unit nor a rule, so the item is left as it is.
  if (item().FieldByName("SEQUENCIAL_PRODUTO").IsNull()) return;
  ExibeTributacaoMonofasica(ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO")) == 1);
  CalculaICMSMonofasicoDaLinha(item(), texto("SITUACAO_TRIBUTARIA_ICMS"),
                               QuantidadeTributavel(valor("SEQUENCIAL_PRODUTO")));
}

// Remembers the rate on entry, so that leaving the field unchanged does not overwrite a retained
// value typed by hand.
void TF_NotasFiscaisFaturamentoItensDetalhe::BEdt_adRemICMSRetenEnter(TObject* /*Sender*/) {
  old_adRemICMSReten = Positivo(valor("ADREMICMSRETEN"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::BEdt_adRemICMSRetenExit(TObject* /*Sender*/) {
  const double adRem = valor("ADREMICMSRETEN");
  if (adRem == old_adRemICMSReten) return;
  // The value is the rate per unit times the taxable quantity: 1.50 on a base of 200 gives 300.
  grava("VICMSMONORETEN", Centavos(adRem * valor("QBCMONORETEN")));
  // Only a positive rate replaces the one held by the editor. Typing 0 clears the item's value,
  // yet the last positive rate stays available to CarregaRegraMonofasica when it finds no rule.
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

// Works as the retention handler does, on the previously retained tax. The rate held here does not
// outlive the next CarregaRegraMonofasica, which resets it before looking for a rule.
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
