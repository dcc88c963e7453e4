// The payable editor's page "Anexos": the files attached to the payable, their editor, opening a
// stored file, and the attachments of the inbound invoice selected on the page "Nota Entrada".
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/payables/f_titulo_pagar_detalhe_anexos.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// Leaves out the ARQUIVO column, so filling the grid does not load the contents of every file; the
// click on the file name reads them for one row.
const char* const kSqlTituloPagarAnexos =
    "SELECT /*PRG #4044*/ id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo "
    "FROM korva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR "
    "ORDER BY id_titulo_pagar_anexos";
// Stores the description and the file name but not ARQUIVO; the update below does not touch that
// column either.
const char* const kSqlTituloPagarAnexosInsert =
    "INSERT /*PRG #4044*/ INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, "
    "descricao, nome_arquivo) VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)";
// The OLD_ parameter carries the key as it was read, so the row is still found if the edit changed
// the key itself.
const char* const kSqlTituloPagarAnexosUpdate =
    "UPDATE /*PRG #4044*/ korva_fin.titulo_pagar_anexos SET id_titulo_pagar_anexos = :ID_TITULO_PAGAR_ANEXOS, "
    "sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO "
    "WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS";
const char* const kSqlTituloPagarAnexosDelete =
    "DELETE /*PRG #4044*/ FROM korva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS";

}  // namespace

// Buttons, popup items and the grid's double click share the same three handlers. A shortcut or a
// double click can arrive while the matching button is disabled, so the handlers test the button's
// Enabled themselves.
void TF_Titulo_Pagar_Detalhe::construirAnexos() {
  TTabSheet* p = TabAnexos;
  cxGridAnexosDBTV = Add<TGridView>("cxGridAnexosDBTV", p);
  cxGridAnexosDBTV->SetDataSource(&DS_TituloPagarAnexos);
  ColunaAnexo(*this, cxGridAnexosDBTV, "cxGridAnexosDBTVDESCRICAO", "DESCRICAO", "Descrição");
  cxGridAnexosDBTVNOME_ARQUIVO =
      ColunaAnexo(*this, cxGridAnexosDBTV, "cxGridAnexosDBTVNOME_ARQUIVO", "NOME_ARQUIVO", "Arquivo");
  cxGridAnexosDBTVNOME_ARQUIVO->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
  };
  cxGridAnexosDBTV->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  B_AdicionaAnexos = Add<TSpeedButton>("B_AdicionaAnexos", p);
  B_AdicionaAnexos->Caption = "&Adiciona";
  B_AdicionaAnexos->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
  B_ModificaAnexos = Add<TSpeedButton>("B_ModificaAnexos", p);
  B_ModificaAnexos->Caption = "&Modifica";
  B_ModificaAnexos->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  B_ExcluiAnexos = Add<TSpeedButton>("B_ExcluiAnexos", p);
  B_ExcluiAnexos->Caption = "E&xclui   ";
  B_ExcluiAnexos->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
  // All three start disabled: tabAnexosShow enables the add button, and the other two follow
  // whether the list has rows.
  for (TSpeedButton* botao : {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos}) botao->Enabled = false;
  PopupAnexos = Add<TPopupMenu>("PopupAnexos");
  AdicionaAnexo1 = AddMenuItem(*this, "AdicionaAnexo1", PopupAnexos, "&Adiciona");
  AdicionaAnexo1->ShortCut = TextToShortCut("Ins");
  AdicionaAnexo1->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
  ModificaAnexo1 = AddMenuItem(*this, "ModificaAnexo1", PopupAnexos, "&Modifica");
  ModificaAnexo1->ShortCut = TextToShortCut("Alt+Enter");
  ModificaAnexo1->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  ExcluiAnexo1 = AddMenuItem(*this, "ExcluiAnexo1", PopupAnexos, "&Exclui");
  ExcluiAnexo1->ShortCut = TextToShortCut("Ctrl+Del");
  ExcluiAnexo1->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
  cxGridAnexosDBTV->PopupMenu = PopupAnexos;

  Q_TituloPagarAnexos.Name = "Q_TituloPagarAnexos";
  Q_TituloPagarAnexos.SQL.SetText(kSqlTituloPagarAnexos);
  UPD_TituloPagarAnexos.Name = "UPD_TituloPagarAnexos";
  UPD_TituloPagarAnexos.InsertSQL.SetText(kSqlTituloPagarAnexosInsert);
  UPD_TituloPagarAnexos.ModifySQL.SetText(kSqlTituloPagarAnexosUpdate);
  UPD_TituloPagarAnexos.DeleteSQL.SetText(kSqlTituloPagarAnexosDelete);
  Q_TituloPagarAnexos.SetUpdateObject(&UPD_TituloPagarAnexos);
  Q_TituloPagarAnexos.SetCachedUpdates(true);
  Q_TituloPagarAnexos.AfterOpen = [this](data::DataSet& d) { Q_TituloPagarAnexosAfterOpen(d); };
  Q_TituloPagarAnexos.AfterInsert = [this](data::DataSet& d) { Q_TituloPagarAnexosAfterInsert(d); };
  Q_TituloPagarAnexos.BeforePost = [this](data::DataSet& d) { Q_TituloPagarAnexosBeforePost(d); };
  DS_TituloPagarAnexos.SetDataSet(&Q_TituloPagarAnexos);
}

// Rebinds the list to the payable currently loaded. It has to run again after that payable
// changes, as the parameter keeps its value until then; the AfterOpen handler then resets the
// buttons.
void TF_Titulo_Pagar_Detalhe::AbreAnexos() {
  Q_TituloPagarAnexos.Close();
  Q_TituloPagarAnexos.ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_TituloPagarAnexos.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(data::DataSet& DataSet) {
  const bool temAnexos = !DataSet.IsEmpty();
  B_ModificaAnexos->Enabled = temAnexos;
  B_ExcluiAnexos->Enabled = temAnexos;
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(TObject* /*Sender*/) {
  B_AdicionaAnexos->Enabled = true;
  // Calls the AfterOpen handler by hand to bring the buttons in line with the list already loaded,
  // without querying again.
  Q_TituloPagarAnexosAfterOpen(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TObject* /*Sender*/) {
  // A payable only looked at (neither in edit nor in insert) takes no attachment; the list is
  // refreshed all the same.
  const bool editava = Editando();
  // The edit state was taken before any save, because saving below can end it and the last test
  // needs to know how things stood at the click.
  if (B_AdicionaAnexos->Enabled && editava) {
    data::Query& t = *MainTable;
    if (ModoDevolucao()) {
      // A payable still being inserted is saved first, since the attachment refers to it by key.
      // Gravar ends with the payable in edit, so this branch needs no Edit of its own.
      if (t.State() == data::dsInsert) Gravar(t);
      Q_TituloPagarAnexos.Insert();
      anexos_->MainTable = &Q_TituloPagarAnexos;
      anexos_->ShowModal();
    } else {
      if (t.State() == data::dsInsert) {
        Grava();
        // Grava may leave the payable in browse state, so it is put back into edit before the
        // attachment editor opens.
        if (!Editando()) t.Edit();
      }
      anexos_->NovoRegistro(Q_TituloPagarAnexos);
    }
  }
  // Returns a payable that was in edit at the click to that state if the save or the dialog ended
  // it. One that was only being viewed stays so, and v_nota_entrada_fechado also prevents it.
  if (B_AdicionaAnexos->Enabled && editava && !v_nota_entrada_fechado && !Editando() && MainTable->Active() &&
      !MainTable->IsEmpty())
    MainTable->Edit();
  AbreAnexos();
}

// Gives a new attachment its key and its owner as soon as the row exists. The payable's key must
// be known by then, which is one reason the add handler saves a new payable before inserting.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_TITULO_PAGAR_ANEXOS").SetValue(Variant(ProximoValorSequencia("KORVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
}

// Runs before the row is accepted; Abort keeps it in the editor for correction. Trim makes a text
// of blanks count as empty. The file is tested first, so with both missing the user sees just the
// file message.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(data::DataSet& DataSet) {
  if (Trim(DataSet.FieldByName("NOME_ARQUIVO").AsString()).empty()) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", mtError, {mbOK});
    Abort();
  }
  if (Trim(DataSet.FieldByName("DESCRICAO").AsString()).empty()) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.", mtError,
               {mbOK});
    Abort();
  }
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TObject* /*Sender*/) {
  if (!B_ModificaAnexos->Enabled || !Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
  data::Query& t = *MainTable;
  // Same rule as for adding: a payable still in insert is saved before its attachments are worked
  // on, through Gravar in a goods return and Grava otherwise.
  if (t.State() == data::dsInsert) {
    if (ModoDevolucao()) {
      Gravar(t);
    } else {
      Grava();
    }
    // Has an effect after Grava at most, as Gravar already returns in edit.
    if (!Editando()) t.Edit();
  }
  // In a goods return the row is put into edit here and the form is shown directly; otherwise
  // AlteraRegistro takes over both steps.
  if (ModoDevolucao()) {
    Q_TituloPagarAnexos.Edit();
    anexos_->MainTable = &Q_TituloPagarAnexos;
    anexos_->ShowModal();
  } else {
    anexos_->AlteraRegistro(Q_TituloPagarAnexos);
  }
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TObject* /*Sender*/) {
  if (!B_ExcluiAnexos->Enabled || !Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
  if (ModoDevolucao()) {
    Q_TituloPagarAnexos.Delete();
  } else {
    anexos_->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
  }
  // Reloading also recomputes the buttons: if the list comes back empty, modify and delete are
  // disabled.
  AbreAnexos();
}

// Fetches name and contents by the row's key at the moment of the click. A row that the database
// does not hold gives no result, and nothing is opened.
void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* /*Sender*/) {
  if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
  const Variant id = Q_TituloPagarAnexos.FieldByName("ID_TITULO_PAGAR_ANEXOS").Value();
  data::Query arquivo;
  arquivo.SQL.SetText(
      "SELECT /*PRG #4044*/ nome_arquivo, arquivo FROM korva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :ID");
  arquivo.ParamByName("ID").SetValue(id);
  arquivo.Open();
  if (arquivo.IsEmpty()) return;
  // The last argument is built from the key, so attachment 57 passes anexo_57 and two attachments
  // with the same file name still differ.
  AbreArquivoAnexo(arquivo.FieldByName("NOME_ARQUIVO").AsString(), arquivo.FieldByName("ARQUIVO").AsBytes(),
                   "anexo_" + id.AsString());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(TObject* /*Sender*/) {
  if (!b_AnexosNota->Enabled || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
  // The viewer is owned by this local variable, so it is released on the early return as well as
  // after the dialog closes.
  Owned<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> visualizador =
      CreateForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>();
  // Loaded before the form is shown, so an invoice without attachments gives a warning instead of
  // an empty window.
  visualizador->AbreAnexos(Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  if (visualizador->Q_NotaEntradaAnexos.IsEmpty()) {
    MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", mtWarning, {mbOK});
    return;
  }
  visualizador->ShowModal();
}

}  // namespace korva::finance
