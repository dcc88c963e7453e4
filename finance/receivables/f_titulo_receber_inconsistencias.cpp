/*
 * Shows the recorded messages of one receivable in a read-only grid. The constructor prepares the
 * query, grid and columns without opening anything; FormShow then takes the key from the list
 * form's current row and runs the query. The list form must outlive this one, which keeps a
 * reference to it.
 */
#include "finance/receivables/f_titulo_receber_inconsistencias.h"

#include "finance/receivables/f_titulo_receber_novo.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

const char* const kSqlInconsistencias =
    "select /*PRG #4049*/ id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem "
    "from korva_fin.titulo_receb_inconsistencia where sequencial_titulo_receber = :sequencial_titulo_receber "
    "order by id_titulo_receb_inconsistencia";

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Titulo_Receber_Inconsistencias, TF_Titulo_Receber_Novo);

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(TComponent* owner, TF_Titulo_Receber_Novo& lista)
    : TCF_DetailGrid7(owner), lista_(lista) {
  Caption = "Detalhes Inconsistência";
  B_Novo->Visible = false;
  B_Grava->Visible = false;
  Q_Inconsistencias.Name = "Q_Inconsistencias";
  Q_Inconsistencias.SQL.SetText(kSqlInconsistencias);
  Q_Inconsistencias.SetCachedUpdates(true);
  DS_Inconsistencias.SetDataSet(&Q_Inconsistencias);

  TGridView* grade = cxGridInconsistenciasDBBandedTableView1 = Add<TGridView>("cxGridInconsistenciasDBBandedTableView1");
  grade->SetDataSource(&DS_Inconsistencias);
  grade->Editable = false;
  grade->ShowGroupByBox = false;
  // Sorting is off so that the rows keep the order given by the query.
  grade->ColumnSorting = false;
  const auto coluna = [&](const char* nome, const char* campo, const char* titulo, bool visivel) {
    TGridColumn* c = Add<TGridColumn>(nome, grade);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Visible = visivel;
    c->Editing = false;
    c->Properties.ReadOnly = true;
    return c;
  };
  // The two keys are columns but stay hidden, so their captions are just the field names.
  colIdInconsistencia =
      coluna("colIdInconsistencia", "ID_TITULO_RECEB_INCONSISTENCIA", "ID_TITULO_RECEB_INCONSISTENCIA", false);
  colSequencialTituloReceber =
      coluna("colSequencialTituloReceber", "SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", false);
  colMensagem = coluna("colMensagem", "MENSAGEM", "Inconsistência", true);
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_Titulo_Receber_Inconsistencias::FormShow(TObject* /*Sender*/) {
  // The same form serves one receivable after another, so the query is closed and run again with
  // the new key at each showing; otherwise the previous receivable's messages would remain.
  Q_Inconsistencias.Close();
  Q_Inconsistencias.ParamByName("sequencial_titulo_receber")
      .SetValue(lista_.Q_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
  Q_Inconsistencias.Open();
}

}  // namespace korva::finance
