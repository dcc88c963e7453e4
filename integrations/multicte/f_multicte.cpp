// The Multi CTe screen: construction, lifecycle and the data-set events.
#include "integrations/multicte/f_multicte.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "integrations/multicte/multicte_queries.h"
#include "platform/ui/form_classes.h"

namespace korva::integrations {

namespace {

// Binds a text in the heading to a field of Q_Romaneio through DS_Romaneio. The binding holds the
// address of the form's own data source, so it stays valid across every close and reopen of the
// query.
TDBText* Texto(TF_MultiCTe& form, TWinControl* parent, const std::string& name, const std::string& field) {
  TDBText* text = form.Add<TDBText>(name, parent);
  text->SetDataSource(&form.DS_Romaneio);
  text->SetDataField(field);
  return text;
}

void Rotulo(TF_MultiCTe& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  form.Add<TLabel>(name, parent)->Caption = caption;
}

TButton* Botao(TF_MultiCTe& form, TWinControl* parent, const std::string& name, const std::string& caption,
               const std::string& hint = "") {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  button->Hint = hint;
  button->ShowHint = !hint.empty();
  return button;
}

TGroupBox* Grupo(TF_MultiCTe& form, const std::string& name, const std::string& caption) {
  TGroupBox* group = form.Add<TGroupBox>(name);
  group->Caption = caption;
  return group;
}

// The column is created under form.cxGridNotasFiscais, so the grid must be assigned before the
// first call. Columns start read-only; the caller opens the one the user may change. The band is
// the position in the order of the AddBand calls.
TGridColumn* Coluna(TF_MultiCTe& form, const std::string& name, const std::string& field, const std::string& caption,
                    int band) {
  TGridColumn* column = form.Add<TGridColumn>(name, form.cxGridNotasFiscais);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->BandIndex = band;
  return column;
}

}  // namespace

KORVA_REGISTER_FORM(TF_MultiCTe);

// Data sets come first, so the texts and the grid are bound to sources that already have their
// query. No query is opened here: FSequencialRomaneio is still 0 and gets its value from the
// creator of the screen afterwards.
TF_MultiCTe::TF_MultiCTe(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Multi CTe";
  ConstroiConsultas();
  ConstroiTela();
}

// Gives each query its SQL text and ties it to its data source or update object, without opening
// any. The two registration queries, Q_ItemMultiCTe and Q_RomaneioMultiCTe, are the ones written
// to the database; they alone get insert and modify statements and event handlers.
void TF_MultiCTe::ConstroiConsultas() {
  Q_Romaneio.Name = "Q_Romaneio";
  Q_Romaneio.SQL.SetText(kSqlRomaneio);
  DS_Romaneio.Name = "DS_Romaneio";
  DS_Romaneio.SetDataSet(&Q_Romaneio);

  // SEL is a screen-only tick: the update object's statements are empty, so a posted note stays
  // in memory and nothing is written.
  Q_NotasFiscais.Name = "Q_NotasFiscais";
  Q_NotasFiscais.SQL.SetText(kSqlNotasFiscais);
  UPD_NotasFiscais.Name = "UPD_NotasFiscais";
  Q_NotasFiscais.SetUpdateObject(&UPD_NotasFiscais);
  DS_NotasFiscais.Name = "DS_NotasFiscais";
  DS_NotasFiscais.SetDataSet(&Q_NotasFiscais);

  Q_DadosAPI.Name = "Q_DadosAPI";
  Q_DadosAPI.SQL.SetText(kSqlDadosAPI);
  Q_Remetente.Name = "Q_Remetente";
  Q_Remetente.SQL.SetText(kSqlRemetente);
  Q_Transportadora.Name = "Q_Transportadora";
  Q_Transportadora.SQL.SetText(kSqlTransportadora);

  Q_ItensNotaFiscal.Name = "Q_ItensNotaFiscal";
  Q_ItensNotaFiscal.SQL.SetText(kSqlItensNotaFiscal);
  Q_Veiculo.Name = "Q_Veiculo";
  Q_Veiculo.SQL.SetText(kSqlVeiculo);
  Q_ParametroMultiCte.Name = "Q_ParametroMultiCte";
  Q_ParametroMultiCte.SQL.SetText(kSqlParametroMultiCte);

  Q_ParametrosEDoc.Name = "Q_ParametrosEDoc";
  Q_ParametrosEDoc.SQL.SetText(kSqlParametrosEDoc);
  XMLDocument1 = Add<purchasing::TXMLDocument>("XMLDocument1");

  Q_ItemMultiCTe.Name = "Q_ItemMultiCTe";
  Q_ItemMultiCTe.SQL.SetText(kSqlItemMultiCTe);
  UPD_ItemMultiCTe.Name = "UPD_ItemMultiCTe";
  UPD_ItemMultiCTe.ModifySQL.SetText(kSqlItemMultiCTeModifica);
  UPD_ItemMultiCTe.InsertSQL.SetText(kSqlItemMultiCTeInsere);
  // With cached updates a Post changes only the memory copy; the insert or modify statement runs
  // at ApplyUpdates, which the AfterPost handler calls. Without that handler a posted row would
  // never reach the database.
  Q_ItemMultiCTe.SetCachedUpdates(true);
  Q_ItemMultiCTe.SetUpdateObject(&UPD_ItemMultiCTe);
  // The handlers capture the form itself. The query is a member of the form, so it cannot call
  // them after the form is gone. AfterInsert fills the key before the caller sets its own fields,
  // and AfterPost writes the finished row.
  Q_ItemMultiCTe.AfterInsert = [this](data::DataSet& dataSet) { Q_ItemMultiCTeAfterInsert(dataSet); };
  Q_ItemMultiCTe.AfterPost = [this](data::DataSet& dataSet) { Q_ItemMultiCTeAfterPost(dataSet); };

  Q_RomaneioMultiCTe.Name = "Q_RomaneioMultiCTe";
  Q_RomaneioMultiCTe.SQL.SetText(kSqlRomaneioMultiCTe);
  UPD_RomaneioMultiCTe.Name = "UPD_RomaneioMultiCTe";
  UPD_RomaneioMultiCTe.ModifySQL.SetText(kSqlRomaneioMultiCTeModifica);
  UPD_RomaneioMultiCTe.InsertSQL.SetText(kSqlRomaneioMultiCTeInsere);
  Q_RomaneioMultiCTe.SetCachedUpdates(true);
  Q_RomaneioMultiCTe.SetUpdateObject(&UPD_RomaneioMultiCTe);
  // Same pair of events as for the items, on the load's own registration row.
  Q_RomaneioMultiCTe.AfterInsert = [this](data::DataSet& dataSet) { Q_RomaneioMultiCTeAfterInsert(dataSet); };
  Q_RomaneioMultiCTe.AfterPost = [this](data::DataSet& dataSet) { Q_RomaneioMultiCTeAfterPost(dataSet); };
}

// Creates the controls from the heading down to the progress log and wires each button to its
// method. A parent must exist before its children, so each panel or group box is created ahead of
// the texts and buttons placed in it.
void TF_MultiCTe::ConstroiTela() {
  B_Localiza = AddToolbarButton(*this, ToolBar1, "B_Localiza", "&Localiza", "Localizar Notas Fiscais");
  B_Localiza->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };

  pnlCabecalho = Add<TPanel>("pnlCabecalho");
  Rotulo(*this, pnlCabecalho, "lblTituloRomaneio", "Romaneio");
  lblRomaneio = Texto(*this, pnlCabecalho, "lblRomaneio", "SEQUENCIAL_ROMANEIO");
  Rotulo(*this, pnlCabecalho, "lblTituloTransportador", "Transportador");
  lblTransportador = Texto(*this, pnlCabecalho, "lblTransportador", "DESCRICAO_TRANSPORTADOR");
  Rotulo(*this, pnlCabecalho, "lblTituloPlaca", "Placa");
  lblPlaca = Texto(*this, pnlCabecalho, "lblPlaca", "PLACA_VEICULO");
  Rotulo(*this, pnlCabecalho, "lblTituloSituacaoCarga", "Sitação Carga");
  lblSituacaoCarga = Texto(*this, pnlCabecalho, "lblSituacaoCarga", "DESCR_SIT_CARGA_MULTICTE");
  // This box sits inside the heading panel and is created directly, because Grupo takes no parent.
  // Its texts read the same Q_Romaneio row as the rest of the heading.
  gbMDFeCabecalho = Add<TGroupBox>("gbMDFeCabecalho", pnlCabecalho);
  gbMDFeCabecalho->Caption = "MDFe";
  Rotulo(*this, gbMDFeCabecalho, "lblTituloMDFeNumero", "Número");
  lblMDFeNumero = Texto(*this, gbMDFeCabecalho, "lblMDFeNumero", "MDFE_DESCRICAO_NUMERO");
  Rotulo(*this, gbMDFeCabecalho, "lblTituloMDFeSituacao", "Situação");
  lblMDFeSituacao = Texto(*this, gbMDFeCabecalho, "lblMDFeSituacao", "MDFE_DESCRICAO_SITUACAO");

  ConstroiGrade();

  b_SelecionarTodos = Botao(*this, nullptr, "b_SelecionarTodos", "", "Selecionar Todos");
  b_SelecionarTodos->OnClick = [this](TObject* sender) { b_SelecionarTodosClick(sender); };
  b_DesmarcarTodos = Botao(*this, nullptr, "b_DesmarcarTodos", "", "Desmarcar Todos");
  b_DesmarcarTodos->OnClick = [this](TObject* sender) { b_DesmarcarTodosClick(sender); };
  b_InverterSelecao = Botao(*this, nullptr, "b_InverterSelecao", "", "Inverter Seleção");
  b_InverterSelecao->OnClick = [this](TObject* sender) { b_InverterSelecaoClick(sender); };

  // The operations' handlers belong to the send, resolve, cancel and document steps.
  gbOperacoes = Grupo(*this, "gbOperacoes", "Operações");
  btnEnviarNFe = Botao(*this, gbOperacoes, "btnEnviarNFe", "Envia");
  // One button serves the first send and the repeated one, and both captions are registered here.
  // It starts as "Envia", the caption given to Botao.
  btnEnviarNFe->OtherCaptions = {"Envia", "Reenvia"};
  btnEnviarNFe->OnClick = [this](TObject* sender) { btnEnviarNFeClick(sender); };
  btnResolveNFe = Botao(*this, gbOperacoes, "btnResolveNFe", "Resolve");
  btnResolveNFe->OnClick = [this](TObject* sender) { btnResolveNFeClick(sender); };
  btnCancelaNFe = Botao(*this, gbOperacoes, "btnCancelaNFe", "Cancela");
  btnCancelaNFe->OnClick = [this](TObject* sender) { btnCancelaNFeClick(sender); };
  gbCTe = Grupo(*this, "gbCTe", "CTe");
  btnVisualizaCTe = Botao(*this, gbCTe, "btnVisualizaCTe", "Visualizar");
  btnVisualizaCTe->OnClick = [this](TObject* sender) { btnVisualizaCTeClick(sender); };
  btnImprimeCTe = Botao(*this, gbCTe, "btnImprimeCTe", "Imprimir");
  btnImprimeCTe->OnClick = [this](TObject* sender) { btnImprimeCTeClick(sender); };
  gbMDFe = Grupo(*this, "gbMDFe", "MDFe");
  btnVisualizaMDFe = Botao(*this, gbMDFe, "btnVisualizaMDFe", "Visualizar");
  btnVisualizaMDFe->OnClick = [this](TObject* sender) { btnVisualizaMDFeClick(sender); };
  btnImprimeMDFe = Botao(*this, gbMDFe, "btnImprimeMDFe", "Imprimir");
  btnImprimeMDFe->OnClick = [this](TObject* sender) { btnImprimeMDFeClick(sender); };
  gbProgresso = Grupo(*this, "gbProgresso", "Progresso");
  RichProgresso = Add<TRichEdit>("RichProgresso", gbProgresso);
  // The log is for reading only; its lines come from exibirLog.
  RichProgresso->ReadOnly = true;
}

// Builds the notes grid. The order matters: the grid first, since Coluna uses it as parent, then
// the bands, since columns name them by index, then the columns in the order they are added.
void TF_MultiCTe::ConstroiGrade() {
  cxGridNotasFiscais = Add<TGridView>("cxGridNotasFiscais");
  cxGridNotasFiscais->SetDataSource(&DS_NotasFiscais);
  // Rows are identified by the note's id, which is also carried by a hidden column at the end of
  // the list.
  cxGridNotasFiscais->KeyFieldNames = "ID_NOTA_FISCAL";
  cxGridNotasFiscais->ColumnSorting = false;
  cxGridNotasFiscais->ShowGroupByBox = false;
  // The first band added has index 0 and the second index 1. The last argument of each Coluna call
  // below relies on this: "NUMERO_PEDIDO" with 0 goes under the issued notes, "CTE_NUMERO" with 1
  // under MultiCTe. Swapping the two calls would swap the headings over the columns.
  cxGridNotasFiscais->AddBand("Notas Fiscais Emitidas");
  cxGridNotasFiscais->AddBand("MultiCTe");
  Coluna(*this, "cxGridNotasFiscaisMODELO", "MODELO", "Mod.", 0);
  Coluna(*this, "cxGridNotasFiscaisESPECIE", "ESPECIE", "Esp", 0);
  Coluna(*this, "cxGridNotasFiscaisSERIE", "SERIE", "Série", 0);
  Coluna(*this, "cxGridNotasFiscaisNUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", "Documento", 0);
  Coluna(*this, "cxGridNotasFiscaisSITUACAO_NOTA", "SITUACAO_NOTA", "Situação", 0);
  Coluna(*this, "cxGridNotasFiscaisCODIGO_ENTIDADE_DEST", "CODIGO_ENTIDADE_DEST", "Destinatário", 0);
  Coluna(*this, "cxGridNotasFiscaisNOME_DEST", "NOME_DEST", "Razão Social", 0);
  Coluna(*this, "cxGridNotasFiscaisNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido", 0);
  Coluna(*this, "cxGridNotasFiscaisCTE_INTEGRADO", "CTE_INTEGRADO", "Integrado", 1);
  // The only column the user can edit, so Coluna's read-only default is lifted here. It is kept in
  // a member because other code needs to reach it after construction.
  cxGridNotasFiscaisSEL = Coluna(*this, "cxGridNotasFiscaisSEL", "SEL", "", 1);
  cxGridNotasFiscaisSEL->Editing = true;
  cxGridNotasFiscaisSEL->Properties.Kind = TGridColumnKind::CheckBox;
  // The tick is posted to the data set at the click instead of when the row is left, so a button
  // pressed right after it already finds the new selection.
  cxGridNotasFiscaisSEL->Properties.ImmediatePost = true;
  Coluna(*this, "cxGridNotasFiscaisCTE_NUMERO", "CTE_NUMERO", "CTe", 1);
  Coluna(*this, "cxGridNotasFiscaisDESCRICAO_CTE_SITUACAO", "DESCRICAO_CTE_SITUACAO", "Situação CTe", 1);
  // The selection loops find each row's note by this hidden column.
  Coluna(*this, "cxGridNotasFiscaisID_NOTA_FISCAL", "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", 0)->Visible = false;
}

// The two streams exist from here until FormDestroy. The service calls dereference them when they
// write the integration log, so no call may run outside that span.
void TF_MultiCTe::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  FXMLRequest = std::make_unique<std::stringstream>();
  FXMLResponse = std::make_unique<std::stringstream>();
}

// The first read happens on show, not on create, because the creator sets FSequencialRomaneio
// between the two. Setting it after the screen is shown has no effect until the next
// B_LocalizaClick.
void TF_MultiCTe::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_LocalizaClick(Sender);
}

// The base handler runs while the streams still exist; they are released after it, and both
// pointers are null from then on.
void TF_MultiCTe::FormDestroy(TObject* Sender) {
  TF_Single_Form5::FormDestroy(Sender);
  FXMLRequest.reset();
  FXMLResponse.reset();
}

// Runs at Append, before the caller's own values. It draws the key from the sequence, ties the row
// to the current load list and marks it as not yet integrated, so a caller only sets what it
// learns from the service.
void TF_MultiCTe::Q_ItemMultiCTeAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_ITEM_MULTICTE").SetAsFloat(ProximoValorSequencia("KORVA_VEN.SQ_ITEM_MULTICTE"));
  DataSet.FieldByName("SEQUENCIAL_ROMANEIO").SetAsFloat(FSequencialRomaneio);
  DataSet.FieldByName("INTEGRADO").SetAsInteger(0);
}

// Gives a new registration its key and its load list. Callers that reach it through EditaOuInsere
// must not set either field, as an edited row already has both.
void TF_MultiCTe::Q_RomaneioMultiCTeAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_ROMANEIO_MULTICTE").SetAsFloat(ProximoValorSequencia("KORVA_VEN.SQ_ROMANEIO_MULTICTE"));
  DataSet.FieldByName("SEQUENCIAL_ROMANEIO").SetAsFloat(FSequencialRomaneio);
}

// Closes the query before changing its parameter, so Open runs the statement again for the current
// load list and drops what was held in memory. An empty result means the load has no registration
// yet.
void TF_MultiCTe::ReabreRomaneioMultiCTe() {
  Q_RomaneioMultiCTe.Close();
  Q_RomaneioMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(FSequencialRomaneio));
  Q_RomaneioMultiCTe.Open();
}

// Decides by the rows now in memory, so the query has to be reopened for the right key just
// before. A load with no registration gets a new row through Append and its AfterInsert handler; a
// second call after reopening finds that row and edits it, which keeps one row per load.
void TF_MultiCTe::EditaOuInsere(data::Query& q) {
  if (q.IsEmpty())
    q.Append();
  else
    q.Edit();
}

// Does nothing when the query is closed or just browsing, so an error handler can call it without
// knowing how far the failed step got. Left in edit, the row would keep half-set values.
void TF_MultiCTe::CancelaEdicao(data::Query& q) {
  if (q.State() == data::DataSetState::dsEdit || q.State() == data::DataSetState::dsInsert) q.Cancel();
}

// Each posted row is written by itself: the screen opens no transaction.
void TF_MultiCTe::Q_ItemMultiCTeAfterPost(data::DataSet& /*DataSet*/) {
  // ApplyUpdates sends the row to the database and CommitUpdates then clears it from the cache. In
  // the reverse order the change would be dropped unwritten; if ApplyUpdates raises, the cache is
  // left uncleared.
  Q_ItemMultiCTe.ApplyUpdates();
  Q_ItemMultiCTe.CommitUpdates();
}

// Every Post on the registration is therefore stored at once. A later failure in the same
// operation does not undo it, which the cancellation relies on when it records its request before
// the consult.
void TF_MultiCTe::Q_RomaneioMultiCTeAfterPost(data::DataSet& /*DataSet*/) {
  Q_RomaneioMultiCTe.ApplyUpdates();
  Q_RomaneioMultiCTe.CommitUpdates();
}

}  // namespace korva::integrations
