// The payables list: "&Recibo" prints the payment receipt of the selected payables in the layout the
// configuration names (IMPRIME_RECIBO_PAGAR), asking for the payment date where the layout needs it.
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_data_pagamento.h"
#include "finance/payables/titulo_pagar_recibo_sql.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/print_forms/preview.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

// Stores the keys of the selected rows in clause list 0, which the receipt statements read, then
// opens the queries of the configured layout and previews it.
void TF_Titulo_Pagar::B_ReciboClick(TObject* /*Sender*/) {
  if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
  TBookmarkList& selecionados = DBGrid1->SelectedRows();
  // The current row must be part of the selection, since the company, the last payment date and
  // the title number in the warning are taken from it.
  if (selecionados.Count() == 0 || !selecionados.CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Título(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    return;
  }
  // Keys of an earlier receipt would otherwise be printed with these.
  LimpaClausulaIn(0);
  const data::Bookmark atual = Q_TituloPagar.GetBookmark();
  for (data::Bookmark marcado : selecionados.ItemList()) {
    Q_TituloPagar.GotoBookmark(marcado);
    InsereClausulaIn(0, Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  }
  // The loop moved the cursor through the selection; the steps below need the row the user was on.
  Q_TituloPagar.GotoBookmark(atual);

  TF_Titulo_Pagar_DataPagamento& recibo = *dataPagamento_;
  recibo.AbreEmpresa(Q_TituloPagar.FieldByName("CODIGO_EMPRESA").Value());
  const Variant configurado = ValorConfig("IMPRIME_RECIBO_PAGAR");
  const std::string layout = configurado.IsNullOrEmpty() ? std::string() : configurado.AsString();
  // LAYOUT_A is the fallback for a missing or unknown configuration value.
  print::Report* relatorio = &recibo.ppReport4;
  if (layout == "LAYOUT_B") relatorio = &recibo.ppReport1;
  if (layout == "LAYOUT_C") relatorio = &recibo.ppReport2;
  if (layout == "LAYOUT_D") relatorio = &recibo.ppReport3;
  if (layout == "LAYOUT_E") relatorio = &recibo.ppReport5;
  if (layout == "LAYOUT_F") relatorio = &recibo.ppRLayout_F;
  const bool pedeData = layout == "LAYOUT_C" || layout == "LAYOUT_D";
  // Clears a date left by an earlier receipt; layouts that do not ask for one keep it empty.
  recibo.data_pagamento->SetText("");
  if (pedeData) {
    // The latest paying settlement of the current row is proposed as the date. Without one there
    // is nothing to print.
    const Variant ultimo =
        ValorSQL(kSqlUltimoPagamento, {{"CHAVE", Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
    if (ultimo.IsNullOrEmpty()) {
      MessageDlg("Não existe Pagamento nesta data!", mtWarning, {mbOK});
      return;
    }
    recibo.data_pagamento->SetDate(ultimo.AsDouble());
    recibo.ShowModal();
    if (!recibo.confirmado) return;
  }
  if (relatorio == &recibo.ppReport4) {
    recibo.Q_Recibo_layoutA.Close();
    recibo.Q_Recibo_layoutA.Open();
  } else {
    // Q_Recibo opens first because Q_Pagamento takes its party from the first row. With no row the
    // party is null, which matches no payment.
    recibo.Q_Recibo.Close();
    recibo.Q_Recibo.Open();
    recibo.Q_Pagamento.Close();
    recibo.Q_Pagamento.ParamByName("codigo_fornecedor")
        .SetValue(recibo.Q_Recibo.IsEmpty() ? Variant::Null() : recibo.Q_Recibo.FieldByName("CODIGO_FORNECEDOR").Value());
    recibo.Q_Pagamento.ParamByName("lista_valor_liquidado").SetValue(Variant(recibo.v_lista_valor_liquidado));
    recibo.Q_Pagamento.Open();
    const data::Field& pago = recibo.Q_Pagamento.FieldByName("VALOR_PAGO");
    // A null, zero or negative paid total prints no receipt.
    if (pago.IsNull() || !(pago.AsFloat() > 0)) {
      MessageDlg("Não existe pagamento para o título " + Q_TituloPagar.FieldByName("NUMERO_TITULO").AsString() + "!",
                 mtWarning, {mbOK});
      return;
    }
  }
  recibo.ppReportBeforePrint(*relatorio);
  PreviewReport(*this, *relatorio);
}

}  // namespace korva::finance
