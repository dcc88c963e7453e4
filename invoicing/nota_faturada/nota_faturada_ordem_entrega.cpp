// The invoiced-notes screen: the delivery order of the current note's load list.
#include "frame/korva_clausula_in.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/nota_faturada_queries.h"
#include "invoicing/nota_faturada/ordem_entrega_report.h"
#include "platform/print/document_delivery.h"
#include "platform/ui/dialogs.h"

namespace korva {

// Collects the notes that share the current note's load list, puts their keys in IN-list 0 and
// previews the delivery-order report, or shows a message when there are none.
void TF_Nota_Faturada::b_ordem_entregaClick(TObject* /*Sender*/) {
  data::Query notas;
  notas.Name = "Q_NotasOrdemEntrega";
  notas.SQL.SetText(nota_faturada::kSqlNotasOrdemEntrega);
  notas.ParamByName("romaneio").SetValue(Q_Nota_Fiscal.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  notas.Open();
  LimpaClausulaIn(0);
  for (; !notas.Eof(); notas.Next()) InsereClausulaIn(0, notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  // IsEmpty looks at the result set, not the cursor, so it still holds after the loop; Abort keeps
  // the preview from running.
  if (notas.IsEmpty()) {
    MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
    Abort();
  }
  nota_faturada::OrdemEntrega ordem;
  print::PreviewReport(ordem.Prepara());
}

}  // namespace korva
