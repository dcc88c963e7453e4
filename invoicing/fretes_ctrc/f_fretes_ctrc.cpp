// The freight-bill list: construction, showing, the filter, the grid with its colours and the
// button states of the current bill, and new, change and delete.
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"

#include <algorithm>

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc_detalhe.h"
#include "invoicing/fretes_ctrc/fretes_ctrc_queries.h"
#include "platform/ui/form_classes.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

// Points to the list built last and is null while none exists, so code reaching the list through
// it has to test it first.
TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace {

using namespace fretes_ctrc;

// Names the query and sets its text without opening it. Parameters are filled later, by the code
// that opens it.
void Consulta(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

TCheckBox* Caixa(TForm& form, TWinControl* parent, const char* name, const char* caption) {
  TCheckBox* caixa = form.Add<TCheckBox>(name, parent);
  caixa->Caption = caption;
  return caixa;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Fretes_CTRC);

TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Conhecimento de Transportes Rodoviário de Cargas";
  construirConsultas();
  construirFiltro();
  construirBotoes();
  construirGrade();
  MainTable = &Q_Fretes;
  // Published last, once the queries, controls and grid exist, so other forms never reach a
  // half-built list through it.
  F_Fretes_CTRC = this;

  RDprint1.TamanhoQteLinhas = 48;
  RDprint1.TamanhoQteColunas = 100;
  RDprint1.TamanhoQteLPP = print::TamanhoLPP::Seis;
  RDprint1.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
  RDprint.TamanhoQteLinhas = 51;
  RDprint.TamanhoQteColunas = 170;
  RDprint.TamanhoQteLPP = print::TamanhoLPP::Seis;
  RDprint.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  RDprint.OpcoesPreview.Preview = true;
  RDprint.OpcoesPreview.BotaoImprimir = print::BotaoImprimir::Invisivel;
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() {
  // The comparison matters when a second list was created meanwhile: destroying the older one must
  // not clear the pointer to the newer.
  if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
}

void TF_Fretes_CTRC::construirConsultas() {
  Consulta(Q_Fretes, "Q_Fretes", kSqlFretes);
  upd_Fretes.Name = "upd_Fretes";
  upd_Fretes.InsertSQL.SetText(kSqlInsereFrete);
  upd_Fretes.ModifySQL.SetText(kSqlModificaFrete);
  upd_Fretes.DeleteSQL.SetText(kSqlExcluiFrete);
  Q_Fretes.SetUpdateObject(&upd_Fretes);
  // With cached updates, a post or a delete stays in memory until ApplyUpdates sends it through
  // the statements of upd_Fretes. CommitUpdates then drops the applied changes from the cache;
  // ExcluirFretes depends on this order.
  Q_Fretes.SetCachedUpdates(true);
  // Set again after each opening, because every filter run closes and reopens the query. The
  // format groups thousands and keeps two decimals, so 1234.5 shows as 1234.50 with a thousands
  // separator, in the signs of the locale.
  Q_Fretes.AfterOpen = [](data::DataSet& ds) {
    for (const char* campo : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
      ds.FieldByName(campo).DisplayFormat = ",0.00";
  };
  // Moving to another bill recomputes the button states, so no handler needs to refresh them after
  // navigating.
  Q_Fretes.AfterScroll = [this](data::DataSet& ds) { Q_FretesAfterScroll(ds); };
  Q_Fretes.AfterInsert = [this](data::DataSet& ds) { Q_FretesAfterInsert(ds); };
  Q_Fretes.BeforePost = [this](data::DataSet& ds) { Q_FretesBeforePost(ds); };
  DS_Fretes.SetDataSet(&Q_Fretes);

  Consulta(Q_Empresa, "Q_Empresa", kSqlEmpresa);
  DS_Empresa.SetDataSet(&Q_Empresa);
  Consulta(Q_Parametros, "Q_Parametros", kSqlParametros);
  Consulta(Q_Verifica_Coligada, "Q_Verifica_Coligada", kSqlVerificaColigada);
  Consulta(Q_Terceiros, "Q_Terceiros", kSqlTerceiros);
  Consulta(Q_LiberaCTRC, "Q_LiberaCTRC", kSqlLiberaCTRC);
  Consulta(Q_PropriedadeRural, "Q_PropriedadeRural", kSqlPropriedadeRural);
  Consulta(Q_Relatorio, "Q_Relatorio", kSqlRelatorio);
  Consulta(Q_Imprime, "Q_Imprime", kSqlImprime);
}

void TF_Fretes_CTRC::construirFiltro() {
  Panel_Filtro = Add<TPanel>("Panel_Filtro");
  Panel_Filtro->Align = alTop;
  Label1 = Add<TLabel>("Label1", Panel_Filtro);
  Label1->Caption = "Empresa";
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1", Panel_Filtro);
  DBLookupComboBox1->ListSource = &DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "NOME";
  Label2 = Add<TLabel>("Label2", Panel_Filtro);
  Label2->Caption = "Período";
  AdrockDateTimeEdit1 = Add<TDateEdit>("AdrockDateTimeEdit1", Panel_Filtro);
  Add<TLabel>("lblAte", Panel_Filtro)->Caption = "a";
  AdrockDateTimeEdit2 = Add<TDateEdit>("AdrockDateTimeEdit2", Panel_Filtro);
  CheckBox1 = Caixa(*this, Panel_Filtro, "CheckBox1", "Pendentes");
  CheckBox2 = Caixa(*this, Panel_Filtro, "CheckBox2", "Impressos");
  CheckBox3 = Caixa(*this, Panel_Filtro, "CheckBox3", "Cancelados");
  // Checked before the click handlers are attached below, so this default cannot start a query
  // while the form is still being built.
  CheckBox1->SetChecked(true);

  for (TCheckBox* caixa : {CheckBox1, CheckBox2, CheckBox3}) caixa->OnClick = [this](TObject*) { FiltrarTipo(); };
  DBLookupComboBox1->OnClick = [this](TObject*) { FiltrarTipo(); };
  // The parameters belong to one company, so they are read again when the user leaves the company
  // field.
  DBLookupComboBox1->OnExit = [this](TObject*) { AbreParametros(); };
  AdrockDateTimeEdit2->OnExit = [this](TObject*) { FiltrarTipo(); };
}

void TF_Fretes_CTRC::construirBotoes() {
  B_Print->Caption = "&Imprime";
  B_Print->Hint = "Imprime o Frete";
  B_Print->Enabled = true;
  const auto botao = [this](const char* name, const char* caption, const char* hint = "") {
    TSpeedButton* button = AddToolbarButton(*this, ToolBar1, name, caption, hint);
    button->Width = 67;
    return button;
  };
  B_Visualiza = botao("B_Visualiza", "&Visualiza");
  B_Libera = botao("B_Libera", "&Liberar");
  B_Cancelar = botao("B_Cancelar", "&Cancelar");
  b_liberar_emissao = botao("b_liberar_emissao", "Libera&r p/ Emissão");
  // Lists both texts the button can carry. Q_FretesAfterScroll switches between them, so a change
  // to either caption must be made in both places.
  b_liberar_emissao->OtherCaptions = {"Libera&r p/ Emissão", "Libera&r p/ Alteração"};
  b_eDoc = botao("b_eDoc", "e&Doc", "Gerenciar o CT-e dos fretes liberados para emissão");
  B_Manifesto = botao("B_Manifesto", "&Manifesto");
  SpeedButton2 = botao("SpeedButton2", "&Imprime Manifesto", "Imprime relatório de conferência");

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  // Preview and print share one handler; the button passed as sender is what differs between the
  // two.
  B_Visualiza->OnClick = [this](TObject* s) { B_PrintClick(s); };
  B_Libera->OnClick = [this](TObject* s) { B_LiberaClick(s); };
  B_Cancelar->OnClick = [this](TObject* s) { B_CancelarClick(s); };
  b_liberar_emissao->OnClick = [this](TObject* s) { b_liberar_emissaoClick(s); };
  b_eDoc->OnClick = [this](TObject* s) { b_eDocClick(s); };
  B_Manifesto->OnClick = [this](TObject* s) { B_ManifestoClick(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
}

void TF_Fretes_CTRC::construirGrade() {
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_Fretes);
  // Several rows can be marked, and Selecionados hands their bookmarks to the actions that work on
  // a group of bills.
  DBGrid1->Options += dgMultiSelect;
  DBGrid1->ReadOnly = true;
  // Automatic drawing is off, so the cells appear only because DBGrid1DrawColumnCell paints them.
  // Without that handler the grid would have no text.
  DBGrid1->DefaultDrawing = false;
  DBGrid1->AddColumn("NUMERO_CTRC", "Número", 60);
  DBGrid1->AddColumn("DATA_EMISSAO", "Emissão", 70);
  DBGrid1->AddColumn("NOME_REMETENTE", "Remetente", 200);
  DBGrid1->AddColumn("NOME_DESTINATARIO", "Destinatário", 200);
  DBGrid1->AddColumn("PESO_FRETE", "Peso Frete", 80);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor Total", 80);
  DBGrid1->AddColumn("PAGO_PAGAR", "Tipo", 60);
  DBGrid1->AddColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 60);
  Grid = DBGrid1;
  DBGrid1->OnDrawColumnCell = [this](TObject* sender, const TRect& rect, int dataCol, TColumn* column,
                                     TGridDrawState state) { DBGrid1DrawColumnCell(sender, rect, dataCol, column, state); };
  DBGrid1->OnTitleClick = [this](TColumn* column) { OnCliqueTitulo(column); };
  DBGrid1->OnDblClick = [this](TObject* s) {
    // Double click obeys the state of the change button, so it cannot open the editor while
    // changing is disabled.
    if (B_Altera->Enabled) B_AlteraClick(s);
  };
}

// --- showing and filtering ---

double TF_Fretes_CTRC::EmpresaSelecionada() const {
  const Variant empresa = DBLookupComboBox1->KeyValue();
  // An empty company becomes 0, which then goes to the queries as the company code instead of a
  // null.
  return empresa.IsNullOrEmpty() ? 0.0 : empresa.AsDouble();
}

void TF_Fretes_CTRC::AbreParametros() { ReabreCom(Q_Parametros, {{"CODIGO_EMPRESA", Variant(EmpresaSelecionada())}}); }

void TF_Fretes_CTRC::FormShow(TObject* Sender) {
  // The order counts: the company must be set before its parameters are opened, and these must be
  // open before FiltrarTipo, because opening the list fires Q_FretesAfterScroll, which reads them
  // to set the buttons.
  TF_EntryGrid2::FormShow(Sender);
  Q_Empresa.Close();
  Q_Empresa.Open();
  // When a caller has set editar_frete, the company and both dates it chose are left alone and the
  // list opens with them.
  if (!editar_frete) {
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    // A date-time holds the day in its whole part and the time in its fraction. The cast drops the
    // time, so 45000.75 becomes 45000 and the period starts on a plain date.
    const TDateTime hoje = static_cast<double>(static_cast<long long>(DataServidor()));
    AdrockDateTimeEdit1->SetDate(hoje);
    AdrockDateTimeEdit2->SetDate(hoje);
  }
  AbreParametros();
  // The electronic issue buttons exist only for a company whose parameters turn CT-e on. A company
  // without a parameter row hides them too.
  b_liberar_emissao->Visible = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("UTILIZA_CTE").AsInteger() == 1;
  b_eDoc->Visible = b_liberar_emissao->Visible;
  FiltrarTipo();
}

void TF_Fretes_CTRC::FiltrarTipo() {
  // The query is closed first so that the new parameter values take effect on the next opening.
  // Each unchecked box sends a blank instead of its code: with Pendentes and Cancelados checked,
  // the three values are "P", " " and "C".
  Q_Fretes.Close();
  Q_Fretes.ParamByName("Pendentes").SetValue(Variant(CheckBox1->Checked() ? "P" : " "));
  Q_Fretes.ParamByName("Impressos").SetValue(Variant(CheckBox2->Checked() ? "I" : " "));
  Q_Fretes.ParamByName("Cancelados").SetValue(Variant(CheckBox3->Checked() ? "C" : " "));
  Q_Fretes.ParamByName("EMPRESA").SetValue(Variant(EmpresaSelecionada()));
  Q_Fretes.ParamByName("DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date());
  Q_Fretes.ParamByName("DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date());
  Q_Fretes.Open();
}

// --- grid and buttons ---

void TF_Fretes_CTRC::Q_FretesAfterScroll(data::DataSet& DataSet) {
  // With an empty list the fields are not read: the situation becomes an empty text and both flags
  // false, which turns off the buttons that need a bill.
  const std::string situacao = DataSet.IsEmpty() ? "" : DataSet.FieldByName("SITUACAO").AsString();
  const bool liberado = !DataSet.IsEmpty() && DataSet.FieldByName("LIBERADO").AsInteger() == 1;
  const bool cteDigitado = !DataSet.IsEmpty() && DataSet.FieldByName("SITUACAO_CTE").AsString() == "D";
  // Only a pending bill can be deleted, and only when NO_Delete does not forbid it. The menu item
  // copies the button, so the two cannot disagree.
  B_Exclui->Enabled = situacao == "P" && !NO_Delete;
  Exclui1->Enabled = B_Exclui->Enabled;
  // The one button works in both directions. A bill not yet released offers the release for issue,
  // and a released one offers the way back for change.
  if (!liberado) {
    b_liberar_emissao->Caption = "Libera&r p/ Emissão";
    b_liberar_emissao->Enabled = true;
  } else {
    b_liberar_emissao->Caption = "Libera&r p/ Alteração";
    b_liberar_emissao->Enabled = cteDigitado;
  }
  b_eDoc->Enabled = liberado;

  // The Active test comes first because the list can scroll while the parameters are closed, and
  // reading a field of a closed query would fail.
  const bool utilizaCte = Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
                          Q_Parametros.FieldByName("UTILIZA_CTE").AsInteger() == 1;
  const bool producao = utilizaCte && Q_Parametros.FieldByName("IDENTIFICACAO_AMBIENTE_CTE").AsInteger() == 1;
  // Overrides the choice made above: for a company using CT-e the button stays on even for a
  // released bill whose SITUACAO_CTE is not "D".
  if (utilizaCte) b_liberar_emissao->Enabled = true;
  // In the production environment these five actions are off whatever the bill's situation, and
  // the return keeps the rules below from turning them on again.
  if (producao) {
    for (TSpeedButton* botao : {B_Visualiza, B_Cancelar, B_Libera, B_Manifesto, SpeedButton2}) botao->Enabled = false;
    return;
  }
  // For "P" printing is on, while return to pending, cancel and the manifest buttons are off. For
  // "I" it is the reverse. Any other situation, such as "C", leaves only the return to pending on
  // among these.
  B_Print->Enabled = situacao == "P";
  B_Libera->Enabled = !situacao.empty() && situacao != "P";
  if (!utilizaCte) B_Visualiza->Enabled = true;
  for (TSpeedButton* botao : {B_Cancelar, B_Manifesto, SpeedButton2}) botao->Enabled = situacao == "I";
}

void TF_Fretes_CTRC::DBGrid1DrawColumnCell(TObject* /*Sender*/, const TRect& Rect, int DataCol, TColumn* Column,
                                           TGridDrawState State) {
  TFont& fonte = DBGrid1->Canvas.Font;
  // A row counts as selected when it is the focused one or belongs to the marked group. White then
  // replaces the situation colour, to stay readable on the highlight.
  const bool selecionada = (State.Contains(gdSelected) && State.Contains(gdFocused)) ||
                           DBGrid1->SelectedRows().CurrentRowSelected();
  if (selecionada) {
    fonte.Color = clWhite;
  } else {
    const std::string situacao = Q_Fretes.FieldByName("SITUACAO").AsString();
    // Blue is pending, black is printed and red is any other situation. This relies on Q_Fretes
    // standing on the row being painted.
    fonte.Color = situacao == "P" ? clBlue : situacao == "I" ? clBlack : clRed;
  }
  // Called last, because it draws the text with the font colour chosen above.
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

std::vector<data::Bookmark> TF_Fretes_CTRC::Selecionados() {
  // Brings the selection up to date with the data set before its bookmarks are handed out, since
  // rows may have gone since they were marked.
  DBGrid1->SelectedRows().Refresh();
  return DBGrid1->SelectedRows().ItemList();
}

bool TF_Fretes_CTRC::temSelecao(const std::string& mensagem, bool focaGrade) {
  // Answers true silently. Otherwise it tells the user, may put focus back on the grid, and
  // returns false so that the caller stops.
  if (!Selecionados().empty()) return true;
  MessageDlg(mensagem, mtInformation, {mbOK});
  if (focaGrade && DBGrid1->CanFocus()) DBGrid1->SetFocus();
  return false;
}

// --- new, change, delete ---

void TF_Fretes_CTRC::Q_FretesAfterInsert(data::DataSet& DataSet) {
  // A new bill starts with its amounts at 0 rather than null. LIBERADO 0 and SITUACAO_CTE "D" are
  // the values Q_FretesAfterScroll tests, so the bill starts as not released.
  const std::pair<const char*, Variant> padroes[] = {
      {"NOTA_PROPRIA", Variant(1)},       {"PROPRIEDADE_RURAL_REMETENTE", Variant(0)},
      {"PROPRIEDADE_RURAL_DESTINATARIO", Variant(0)},
      {"TIPO_VIAGEM", Variant("I")},      {"TIPO_CONHECIMENTO", Variant("N")},
      {"SITUACAO_CTE", Variant("D")},     {"TIPO_SERVICO", Variant(0)},
      {"TIPO_FRETE", Variant("P")},       {"VALOR_SUBTOTAL", Variant(0)},
      {"VALOR_SEC_CAT", Variant(0)},      {"VALOR_DESPESAS", Variant(0)},
      {"VALOR_PEDAGIO", Variant(0)},      {"VALOR_OUTROS", Variant(0)},
      {"VALOR_TOTAL", Variant(0)},        {"BASE_CALCULO", Variant(0)},
      {"ALIQUOTA", Variant(0)},           {"VALOR_ICMS", Variant(0)},
      {"CODIGO_FRETE", Variant(0)},       {"LIBERADO", Variant(0)}};
  for (const auto& [campo, valor] : padroes) DataSet.FieldByName(campo).SetValue(valor);
}

void TF_Fretes_CTRC::AbreEditor(bool novo) {
  // The global is set before the editor runs, so other forms can find it during the edit. The
  // Owned holder releases the editor when this method ends, also when an exception leaves it.
  F_Fretes_CTRC_Detalhe = CreateOwned<TF_Fretes_CTRC_Detalhe>(*this);
  Owned<TF_Fretes_CTRC_Detalhe> editor(F_Fretes_CTRC_Detalhe);
  if (novo)
    editor->NovoRegistro(Q_Fretes);
  else
    editor->AlteraRegistro(Q_Fretes);
}

void TF_Fretes_CTRC::B_NovoClick(TObject* /*Sender*/) { AbreEditor(true); }

void TF_Fretes_CTRC::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // With no bill in the list there is no record to hand to the editor.
  if (Q_Fretes.IsEmpty()) return;
  AbreEditor(false);
}

void TF_Fretes_CTRC::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  ExcluirFretes();
}

void TF_Fretes_CTRC::ExcluirFretes() {
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // The bills are found again by key: each deletion moves the rows of the list.
  std::vector<Variant> chaves;
  // Bookmarks serve only to read the keys here; nothing is deleted until all the keys are
  // collected.
  for (data::Bookmark marcador : Selecionados()) {
    Q_Fretes.GotoBookmark(marcador);
    chaves.push_back(Q_Fretes.FieldByName("ID_FRETE_CTRC").Value());
  }
  // With nothing marked, the current row is the one deleted. An empty list leaves no keys, and the
  // loop below does nothing.
  if (chaves.empty() && !Q_Fretes.IsEmpty()) chaves.push_back(Q_Fretes.FieldByName("ID_FRETE_CTRC").Value());
  data::Database& database = Q_Fretes.GetDatabase();
  // Remembers who opened the transaction. When a caller already has one, every deletion joins it,
  // and committing or rolling back is left to that caller.
  const bool iniciou = !database.InTransaction();
  if (iniciou) database.StartTransaction();
  try {
    for (const Variant& chave : chaves) {
      // A bill no longer in the list is skipped, and the others are still deleted.
      if (!Q_Fretes.Locate("ID_FRETE_CTRC", chave)) continue;
      // The bill's carried notes go with it.
      ExecutaSQL("DELETE FROM korva_pec.frete_ctrc_nota WHERE id_frete_ctrc = :id", {{"id", chave}});
      // Delete only marks the row in the cache; ApplyUpdates sends it to the database, in the same
      // transaction as its notes.
      Q_Fretes.Delete();
      Q_Fretes.ApplyUpdates();
      // Each bill is committed by itself. If the third of five fails, the first two stay deleted
      // and the third keeps its notes.
      if (iniciou && database.InTransaction()) {
        database.Commit();
        // What is committed leaves the cache, so that the next row's apply does not repeat it.
        Q_Fretes.CommitUpdates();
        database.StartTransaction();
      }
    }
    // Closes the transaction opened after the last bill, which has no work left in it, or the
    // first one when no bill was found.
    if (iniciou && database.InTransaction()) database.Commit();
  } catch (...) {
    if (iniciou && database.InTransaction()) database.Rollback();
    // Drops the pending deletion from the cache, so the failed bill shows in the list again and a
    // later apply does not send it. The exception then goes on to the caller.
    Q_Fretes.CancelUpdates();
    throw;
  }
  // Needed when the caller owns the transaction: the loop then never clears the cache, and the
  // applied deletions would be sent again by the next apply.
  Q_Fretes.CommitUpdates();
  // The marks point to rows that are gone, so they are removed before another action reads the
  // selection.
  DBGrid1->SelectedRows().Clear();
}

}  // namespace korva::invoicing
