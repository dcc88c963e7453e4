// The sales-note item editor's DIEF operation of a substitution item and the DIFAL of an
// interstate sale to a final consumer: the tab, the calculation form of the ICMS group, the
// recipient's classification, the single and double bases and the poverty fund.
#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/difal_item.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

void TF_NotasFiscaisFaturamentoItensDetalhe::configurarDief(const std::string& p_operacao,
                                                            const std::string& p_localOperacao,
                                                            double p_valorImposto) {
  ConfiguraOperacaoDief(*cbOperacaoDief, qryDief, item(), p_operacao, p_localOperacao, p_valorImposto);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::habilitarDIFAL() {
  HabilitaAbaDifal(*TabDIFAL, texto("CODIGO_NATUREZA_OPERACAO"));
}

std::string TF_NotasFiscaisFaturamentoItensDetalhe::FormaDifalConsumidorFinal() {
  return notes::FormaDifalConsumidorFinal(item().FieldByName("CODIGO_PRODUTO").Value(),
                                          nota().FieldByName("CODIGO_CLIENTE").AsFloat(),
                                          nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
}

void TF_NotasFiscaisFaturamentoItensDetalhe::CalcularDIFAL() {
  CalculaDifalItem(item(), Q_Entidade, FormaDifalConsumidorFinal());
}

void TF_NotasFiscaisFaturamentoItensDetalhe::btnCalcularDifalClick(TObject* /*Sender*/) {
  if (ConfirmaCalculoDifal(item())) CalcularDIFAL();
}

}  // namespace korva::notes
