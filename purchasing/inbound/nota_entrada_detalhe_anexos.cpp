// The inbound-invoice detail: the tab "Anexos" — files attached to the invoice, kept in the
// database, edited in TF_Nota_Entrada_Detalhe_Anexos_Novo, and, read-only, the attachments of the
// invoice's payables and of the cattle settlements that paid them. A file opens from a copy in
// the temporary folder whose name never leaves that folder.
#include <fstream>
#include <iterator>
#include <string>

#include "finance/payables/f_titulo_pagar_detalhe_anexos.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_anexos_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

// The file's content is not part of the insert; kSqlGravaArquivo stores it separately. The
// parameters carry the dataset's field names, hence the plural ID_NOTA_ENTRADA_ANEXOS beside the
// singular column.
constexpr const char* kSqlInsereAnexo = R"(INSERT INTO korva_mat.NOTA_ENTRADA_ANEXOS
  (DESCRICAO, NOME_ARQUIVO, ID_NOTA_ENTRADA_ANEXO, SEQUENCIAL_NOTA_ENTRADA)
VALUES (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA))";

// The OLD_ prefix asks the update object for the field's value before the edit, so the row is
// found by the key it was read with.
constexpr const char* kSqlModificaAnexo = R"(UPDATE korva_mat.NOTA_ENTRADA_ANEXOS
   SET DESCRICAO = :DESCRICAO,
       NOME_ARQUIVO = :NOME_ARQUIVO
 WHERE ID_NOTA_ENTRADA_ANEXO = :OLD_ID_NOTA_ENTRADA_ANEXOS)";

constexpr const char* kSqlExcluiAnexo = R"(DELETE FROM korva_mat.NOTA_ENTRADA_ANEXOS
 WHERE ID_NOTA_ENTRADA_ANEXO = :OLD_ID_NOTA_ENTRADA_ANEXOS)";

// An UPDATE by id changes nothing when the id is absent, so the attachment's row has to be in the
// table before this runs.
constexpr const char* kSqlGravaArquivo = R"(UPDATE korva_mat.NOTA_ENTRADA_ANEXOS
   SET ARQUIVO = :ARQUIVO
 WHERE ID_NOTA_ENTRADA_ANEXO = :ID_NOTA_ENTRADA_ANEXOS)";

// Both file statements take :ID_ANEXO and return the same two columns, which lets the opening code
// switch between them by the row's TIPO alone.
constexpr const char* kSqlArquivoNota =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM korva_mat.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXO = :ID_ANEXO";
constexpr const char* kSqlArquivoTitulo =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM korva_fin.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirAnexos() {
  Q_NotaEntradaAnexos.Name = "Q_NotaEntradaAnexos";
  Q_NotaEntradaAnexos.SQL.SetText(finance::kSqlAnexosNotaEntrada);
  UPD_NotaEntradaAnexos.Name = "UPD_NotaEntradaAnexos";
  UPD_NotaEntradaAnexos.InsertSQL.SetText(kSqlInsereAnexo);
  UPD_NotaEntradaAnexos.ModifySQL.SetText(kSqlModificaAnexo);
  UPD_NotaEntradaAnexos.DeleteSQL.SetText(kSqlExcluiAnexo);
  Q_NotaEntradaAnexos.SetUpdateObject(&UPD_NotaEntradaAnexos);
  // Posted rows are held in memory until the updates are applied, and then go out through the
  // three statements of UPD_NotaEntradaAnexos.
  Q_NotaEntradaAnexos.SetCachedUpdates(true);
  Q_NotaEntradaAnexos.AfterScroll = [this](data::DataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };
  // Shares the scroll handler so that the buttons are also set right after opening, including when
  // there are no rows.
  Q_NotaEntradaAnexos.AfterOpen = [this](data::DataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };
  Q_NotaEntradaAnexos.AfterInsert = [this](data::DataSet& d) { Q_NotaEntradaAnexosAfterInsert(d); };
  Q_NotaEntradaAnexos.BeforePost = [this](data::DataSet& d) { Q_NotaEntradaAnexosBeforePost(d); };
  DS_NotaEntradaAnexos.SetDataSet(&Q_NotaEntradaAnexos);

  view_Anexos = Add<TGridView>("view_Anexos", tabAnexos);
  view_Anexos->SetDataSource(&DS_NotaEntradaAnexos);
  // Rows change only through the dialog, never in the grid's cells.
  view_Anexos->Editable = false;
  finance::ColunaAnexo(*this, view_Anexos, "cxGridAnexosDBTVORIGEM", "ORIGEM", "Origem");
  finance::ColunaAnexo(*this, view_Anexos, "cxGridAnexosDBTVDESCRICAO", "DESCRICAO", "Descrição");
  cxGridAnexosDBTVNOME_ARQUIVO =
      finance::ColunaAnexo(*this, view_Anexos, "cxGridAnexosDBTVNOME_ARQUIVO", "NOME_ARQUIVO", "Arquivo");
  cxGridAnexosDBTVNOME_ARQUIVO->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
  };
  view_Anexos->OnDblClick = [this](TObject* s) { view_AnexosDblClick(s); };
  B_AdicionaAnexos = Add<TSpeedButton>("B_AdicionaAnexos", tabAnexos);
  B_AdicionaAnexos->Hint = "Adiciona Anexo";
  B_AdicionaAnexos->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
  B_ModificaAnexos = Add<TSpeedButton>("B_ModificaAnexos", tabAnexos);
  B_ModificaAnexos->Hint = "Modifica Anexo";
  B_ModificaAnexos->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  B_ExcluiAnexos = Add<TSpeedButton>("B_ExcluiAnexos", tabAnexos);
  B_ExcluiAnexos->Hint = "Exclui Anexo";
  B_ExcluiAnexos->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
  PopupAnexos = Add<TPopupMenu>("PopupAnexos");
  // The menu items call the same handlers as the buttons. Those handlers test the button's Enabled
  // flag, so a shortcut cannot get past a disabled button.
  AdicionaAnexo1 = AddMenuItem(*this, "AdicionaAnexo1", PopupAnexos, "Adiciona", "Ins");
  AdicionaAnexo1->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
  ModificaAnexo1 = AddMenuItem(*this, "ModificaAnexo1", PopupAnexos, "Modifica", "Alt+Enter");
  ModificaAnexo1->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  ExcluiAnexo1 = AddMenuItem(*this, "ExcluiAnexo1", PopupAnexos, "Exclui", "Ctrl+Del");
  ExcluiAnexo1->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
  view_Anexos->PopupMenu = PopupAnexos;

  // A single dialog serves adding, changing and deleting. It also holds arquivoAnexado, the path
  // that Q_NotaEntradaAnexosAfterPost reads.
  anexosForm_ = CreateOwned<TF_Nota_Entrada_Detalhe_Anexos_Novo>(*this, *this);
}

void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick(TObject* /*Sender*/) {
  if (!B_AdicionaAnexos->Enabled) return;
  // A header still being edited goes through GravaCabecalho first, since the new attachment row
  // will carry this invoice's number.
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) GravaCabecalho();
  anexosForm_->NovoRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(TObject* /*Sender*/) {
  // Changing needs a current row, so a closed or empty query ends here; adding has no such
  // condition.
  if (!B_ModificaAnexos->Enabled || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) GravaCabecalho();
  anexosForm_->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(TObject* /*Sender*/) {
  if (!B_ExcluiAnexos->Enabled || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) GravaCabecalho();
  anexosForm_->ExcluiRegistro(Q_NotaEntradaAnexos, true, 0);
}

// Goes through the button, so a double click on a payable's attachment ends at the handler's
// Enabled test.
void TF_Nota_Entrada_Detalhe_Novo::view_AnexosDblClick(TObject* /*Sender*/) { B_ModificaAnexos->Click(); }

// Lets only the invoice's own attachments, TIPO "N", be changed or deleted. The add button is not
// touched, as adding does not depend on the current row.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll(data::DataSet& DataSet) {
  const std::string situacao = Situacao();
  // In these situations the buttons keep whatever state they already have; going on would enable
  // them again on each scroll to an own row.
  if (situacao == "F" || situacao == "C" || situacao == "R") return;
  // Payables' attachments belong to the payables screens.
  const bool proprio = !DataSet.IsEmpty() && DataSet.FieldByName("TIPO").AsString() == "N";
  B_ModificaAnexos->Enabled = proprio;
  B_ExcluiAnexos->Enabled = proprio;
  ModificaAnexo1->Enabled = proprio;
  ExcluiAnexo1->Enabled = proprio;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert(data::DataSet& DataSet) {
  // Drawn once and used for both ids. With 51 from the sequence, ID_NOTA_ENTRADA_ANEXOS is 51 for
  // the update statements and ID_ANEXO is 51 for opening the file.
  const double id = ProximoValorSequencia("korva_mat.SQ_NOTA_ENTRADA_ANEXOS");
  DataSet.FieldByName("ID_NOTA_ENTRADA_ANEXOS").SetAsFloat(id);
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  // TIPO and ORIGEM are not in the insert statement; they make the new row behave like a fetched
  // one in the grid, in the scroll handler and when its file is opened.
  DataSet.FieldByName("TIPO").SetAsString("N");
  DataSet.FieldByName("ORIGEM").SetAsString("Nota Entrada");
  DataSet.FieldByName("ID_ANEXO").SetAsFloat(id);
}

// Abort() cancels the post, so the row stays in edit for correction. Trim makes a value of spaces
// count as missing, and the file name is tested first.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost(data::DataSet& DataSet) {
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

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost(data::DataSet& DataSet) {
  // A reference, not a copy: clearing it at the end resets the dialog's own path.
  std::string& arquivo = anexosForm_->arquivoAnexado;
  // No path means that no new file was picked, as when only the description changed; the stored
  // content is then left alone.
  if (arquivo.empty()) return;
  // Binary mode keeps the bytes as they are; text mode on Windows would convert line endings and
  // damage the file.
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) throw Exception("Não foi possível ler o arquivo " + arquivo + ".");
  // The whole file is read into memory. The extra parentheses around the first iterator stop the
  // line from being parsed as a function declaration.
  Bytes conteudo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  data::Query gravacao;
  gravacao.SQL.SetText(kSqlGravaArquivo);
  gravacao.ParamByName("ARQUIVO").SetAsBlob(std::move(conteudo));
  gravacao.ParamByName("ID_NOTA_ENTRADA_ANEXOS").SetValue(DataSet.FieldByName("ID_NOTA_ENTRADA_ANEXOS").Value());
  gravacao.ExecSQL();
  // Reached only when the write succeeded. A path left behind would make the next post store this
  // file under another attachment.
  arquivo.clear();
}

// Fetches the content only on demand, by the row's ID_ANEXO. That id has meaning only together
// with TIPO: "N" looks it up among the invoice's attachments, any other value among the payables'.
void TF_Nota_Entrada_Detalhe_Novo::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* /*Sender*/) {
  if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
  const Variant id = Q_NotaEntradaAnexos.FieldByName("ID_ANEXO").Value();
  const bool daNota = Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() == "N";
  const auto arquivo = ConsultaSQL(daNota ? kSqlArquivoNota : kSqlArquivoTitulo, {{"ID_ANEXO", id}});
  // No stored row for the id, as with an attachment not yet written to the database, means nothing
  // to open and no message.
  if (arquivo->IsEmpty()) return;
  // The last argument is built from the id and not from the stored file name: id 51 gives
  // "anexo_51".
  finance::AbreArquivoAnexo(arquivo->FieldByName("NOME_ARQUIVO").AsString(), arquivo->FieldByName("ARQUIVO").AsBytes(),
                            "anexo_" + id.AsString());
}

}  // namespace korva::purchasing
