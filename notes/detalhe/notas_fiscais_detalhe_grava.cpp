// The issued-notes detail: saving and closing.
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_queries.h"

namespace korva::notes {

namespace {

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

}  // namespace

void TF_NotasFiscaisDetalhe::B_GravaClick(TObject* Sender) {
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_NotasFiscaisDetalhe::ValidarNota() {
  data::Query bloco;
  bloco.SQL.SetText(kSqlValidarNota);
  bloco.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  bloco.ExecSQL();
}

void TF_NotasFiscaisDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) return;

  // A discount still being edited is kept with the note.
  if (Q_Desconto_Nota.Active() && EmEdicao(Q_Desconto_Nota)) {
    Q_Desconto_Nota.Post();
    if (!EmEdicao(*MainTable)) MainTable->Edit();
    Grava();
  }

  // Tax lines changed by hand must still add up on the server; its refusal keeps the form open
  // so the clerk can correct them.
  if (alterou_tributacao) {
    const TCloseAction acao = Action;
    const TModalResult resultado = ModalResult;
    Action = caNone;
    ModalResult = mrNone;
    ValidarNota();
    Action = acao;
    ModalResult = resultado;
  }
}

}  // namespace korva::notes
