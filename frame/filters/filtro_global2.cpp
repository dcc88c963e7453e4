/*
 * Filters a query by rows of criteria, each with a connector, a column, an operator and up to two
 * values, kept in the memory data set Q_Criterio. Filtro shows the dialog, cuts the query's
 * statement at its where and order by markers, puts the clause built from the rows between the two
 * parts, and tries it on QryTeste before touching the query. An accepted statement is set and
 * opened; when opening fails on the rows themselves, the old one comes back. OK turns true only at
 * the very end, so a cancel and a refusal both leave it false.
 */
#include "frame/filters/filtro_global2.h"

#include "frame/filters/erro_filtro.h"
#include "frame/forms/disposicao_campos.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/sorting/sql_sort.h"
#include "platform/base/text.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

// The class library's no-entry and text cursors.
constexpr TCursor kCursorProibido = static_cast<TCursor>(-18);
constexpr TCursor kCursorTexto = static_cast<TCursor>(-4);

// Clears the kept parameter values however the filter ends.
struct LimpaParametros {
  // Held by reference, so the form's own vector is emptied on a return and on an exception alike.
  std::vector<Variant>& valores;
  ~LimpaParametros() { valores.clear(); }
};

}  // namespace

// The criteria rows' columns, in order; shared with the browse list's remembered criteria.
void DeclaraColunasCriterio(data::Query& query) {
  query.SQL.SetText(
      "SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR, RPAD(' ', 40) VALOR1, "
      "RPAD(' ', 40) VALOR2 FROM DUAL WHERE 1 = 0");
  // The sizes repeat the RPAD widths above (2, 30, 15, 40, 40), so the two must change together;
  // the longest operator, MAIOR IGUAL, takes 11 of its 15.
  query.AddField("CONECTOR", data::FieldType::ftString, 2);
  query.AddField("CAMPO", data::FieldType::ftString, 30);
  query.AddField("OPERADOR", data::FieldType::ftString, 15);
  query.AddField("VALOR1", data::FieldType::ftString, 40);
  query.AddField("VALOR2", data::FieldType::ftString, 40);
}

// Update statements that write nothing: the rows live in memory only.
void ApenasEmMemoria(data::Query& query, data::UpdateSql& update) {
  update.ModifySQL.SetText("/* inserido para permitir alterar */");
  update.InsertSQL.SetText("/* inserido para permitir inserir */");
  update.DeleteSQL.SetText("/* inserido para permitir excluir */");
  query.SetCachedUpdates(true);
  query.SetUpdateObject(&update);
}

KORVA_REGISTER_FORM(TF_FiltroGlobal2);

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* owner) : TForm(owner), Q_Criterio("Data_Base"), QryTeste("Data_Base") {
  Caption = "Filtro";
  BorderStyle = bsDialog;
  Position = poScreenCenter;

  Q_Criterio.Name = "Q_Criterio";
  Upd_Criterio.Name = "Upd_Criterio";
  DeclaraColunasCriterio(Q_Criterio);
  ApenasEmMemoria(Q_Criterio, Upd_Criterio);
  Q_Criterio.AfterInsert = [this](data::DataSet& dataSet) { Q_CriterioAfterInsert(dataSet); };
  DS_Criterio.Name = "DS_Criterio";
  DS_Criterio.SetDataSet(&Q_Criterio);
  QryTeste.Name = "QryTeste";

  Panel_ToolBar = Add<TPanel>("Panel_ToolBar");
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  ToolBar1 = Add<TToolBar>("ToolBar1", Panel_ToolBar);
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK");
  B_Cancela = AddToolbarButton(*this, ToolBar1, "B_Cancela", "&Cancela");

  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Critério de Seleção";
  Label2 = Add<TLabel>("Label2");
  Label2->Caption = "Campo";
  Label3 = Add<TLabel>("Label3");
  Label3->Caption = "Operador";
  Label4 = Add<TLabel>("Label4");
  Label4->Caption = "Valor";

  DBCtrlGrid1 = Add<TPanel>("DBCtrlGrid1");
  DBCtrlGrid1->Align = alClient;
  DBComboBox3 = Add<TDBComboBox>("DBComboBox3", DBCtrlGrid1);
  DBComboBox3->Style = csDropDownList;
  DBComboBox3->Items = StringList{"E", "OU"};
  DBComboBox1 = Add<TDBComboBox>("DBComboBox1", DBCtrlGrid1);
  DBComboBox1->Style = csDropDownList;
  DBComboBox2 = Add<TDBComboBox>("DBComboBox2", DBCtrlGrid1);
  DBComboBox2->Style = csDropDownList;
  DBComboBox2->Sorted = true;
  // These texts are data as well as captions: they go into OPERADOR as chosen, and the handlers
  // below compare that column with ENTRE and NULO, so a renamed entry has to be renamed there too.
  DBComboBox2->Items = StringList{"CONTENDO", "DENTRO",      "DIFERENTE", "ENTRE", "FINALIZADO",  "IGUAL",
                                  "INICIADO", "MAIOR",       "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"};
  DBEdit1 = Add<TDBEdit>("DBEdit1", DBCtrlGrid1);
  DBEdit2 = Add<TDBEdit>("DBEdit2", DBCtrlGrid1);
  const std::pair<TDBComboBox*, const char*> combos[] = {
      {DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"}, {DBComboBox2, "OPERADOR"}};
  for (const auto& [combo, campo] : combos) {
    combo->SetDataSource(&DS_Criterio);
    combo->SetDataField(campo);
  }
  DBEdit1->SetDataSource(&DS_Criterio);
  DBEdit1->SetDataField("VALOR1");
  DBEdit2->SetDataSource(&DS_Criterio);
  DBEdit2->SetDataField("VALOR2");

  // Each caption of the criterion's row at the left of its box (the second value's after "a").
  DispoeCampos(*this, *DBCtrlGrid1,
               {{"", {Label1, DBComboBox3}}, {"", {Label2, DBComboBox1}}, {"", {Label3, DBComboBox2}},
                {"", {Label4, DBEdit1}}, {"a", {DBEdit2}}});

  DBNavigator1 = Add<TDBNavigator>("DBNavigator1");
  DBNavigator1->SetDataSource(&DS_Criterio);
  // There is no button to post a row, so LeCriterios has to settle the one still being typed.
  DBNavigator1->SetVisibleButtons({nbInsert, nbDelete});
  DBNavigator1->ConfirmDelete = false;

  DBComboBox2->OnChange = [this](TObject* sender) { DBComboBox2Change(sender); };
  DBEdit1->OnClick = [this](TObject* sender) { DBEdit1Click(sender); };
  // The box can be reached by mouse or by keyboard, so each way in runs the check that may lock
  // it.
  for (TNotifyEvent* event : {&DBEdit2->OnClick, &DBEdit2->OnDblClick, &DBEdit2->OnEnter})
    *event = [this](TObject* sender) { DBEdit2Click(sender); };
  B_OK->OnClick = [this](TObject* sender) { B_OK1Click(sender); };
  B_Cancela->OnClick = [this](TObject* sender) { B_Cancela1Click(sender); };
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("CONECTOR").SetAsString("E");
  DataSet.FieldByName("OPERADOR").SetAsString("IGUAL");
  // A column already selected in the box is left alone; only with none selected does the row get
  // the query's first column, which Filtro put in CampoDefault.
  if (DBComboBox1->ItemIndex() < 0) DataSet.FieldByName("CAMPO").SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(TObject* /*Sender*/) {
  if (!Q_Criterio.Active() || (Q_Criterio.IsEmpty() && Q_Criterio.State() != data::dsInsert)) return;
  const std::string operador = Trim(Q_Criterio.FieldByName("OPERADOR").AsString());
  if (operador == "ENTRE") return;
  // Fields can be written only in an edit or insert state. Going from ENTRE with 10 and 20 to
  // MAIOR keeps 10 and clears 20; going to NULO clears both.
  if (Q_Criterio.State() == data::dsBrowse) Q_Criterio.Edit();
  if (operador == "NULO") Q_Criterio.FieldByName("VALOR1").Clear();
  Q_Criterio.FieldByName("VALOR2").Clear();
}

void TF_FiltroGlobal2::DBEdit1Click(TObject* /*Sender*/) {
  // Worked out again at each click, because the one box serves whichever row is current.
  const bool nulo = Trim(Q_Criterio.FieldByName("OPERADOR").AsString()) == "NULO";
  DBEdit1->ReadOnly = nulo;
  DBEdit1->Cursor = nulo ? kCursorProibido : kCursorTexto;
}

void TF_FiltroGlobal2::DBEdit2Click(TObject* /*Sender*/) {
  const bool entre = Trim(Q_Criterio.FieldByName("OPERADOR").AsString()) == "ENTRE";
  DBEdit2->ReadOnly = !entre;
  DBEdit2->Cursor = entre ? kCursorTexto : kCursorProibido;
}

// Closes the dialog without reading anything: Filtro reads and tests the rows afterwards, so an
// error is told with the dialog already gone.
void TF_FiltroGlobal2::B_OK1Click(TObject* /*Sender*/) { ModalResult = mrOk; }

void TF_FiltroGlobal2::B_Cancela1Click(TObject* /*Sender*/) { ModalResult = mrCancel; }

std::vector<CriterioFiltro> TF_FiltroGlobal2::LeCriterios() {
  std::vector<CriterioFiltro> criterios;
  Q_Criterio.CheckBrowseMode();
  for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next()) {
    criterios.push_back({Q_Criterio.FieldByName("CONECTOR").AsString(), Q_Criterio.FieldByName("CAMPO").AsString(),
                         Q_Criterio.FieldByName("OPERADOR").AsString(), Q_Criterio.FieldByName("VALOR1").AsString(),
                         Q_Criterio.FieldByName("VALOR2").AsString()});
  }
  return criterios;
}

// Receives the statement without its order by part, so that the line added here lands right after
// the condition. A failure of the statement gives false; one of the database itself is raised.
bool TF_FiltroGlobal2::TestaCriterio(const std::vector<std::string>& linhas, bool comCriterios,
                                     const data::Query& MTable,
                                     const std::vector<std::pair<std::string, Variant>>& parametros) {
  bool abriu = false;
  try {
    QryTeste.Close();
    QryTeste.SQL.BeginUpdate();
    QryTeste.SQL.Assign(linhas);
    // With criteria the clause has already opened the where, so the line goes on with AND; with
    // none it has to open the where itself.
    QryTeste.SQL.Add(comCriterios ? "AND 1 = 0" : "WHERE 1 = 0");
    QryTeste.SQL.EndUpdate();
    // The query's parameters are copied by name, and one that the cut statement no longer has is
    // passed over.
    for (const auto& original : MTable.GetParams()) {
      if (data::Param* param = QryTeste.GetParams().FindParam(original->Name())) {
        param->SetValue(original->Value());
        param->SetDataType(original->DataType());
      }
    }
    for (const auto& [nome, valor] : parametros) QryTeste.ParamByName(nome).SetValue(valor);
    QryTeste.Open();
    abriu = true;
  } catch (const Exception& falha) {
    QryTeste.Close();
    // A database that is gone, busy or out of disk is told as itself, not as a wrong criterion.
    if (sql::IsDatabaseFailure(falha)) throw;
    abriu = false;  // any other failure of the statement makes the criterion invalid
  }
  QryTeste.Close();
  return abriu;
}

void TF_FiltroGlobal2::Filtro(data::Query& MTable) {
  DBComboBox1->Items.Clear();
  for (const std::string& nome : MTable.FieldNames()) DBComboBox1->Items.Add(nome);
  CampoDefault = MTable.FieldCount() > 0 ? MTable.Fields(0).FieldName() : std::string();
  LimpaParametros limpa{ParametersValues};
  ParametersValues.clear();
  for (const auto& param : MTable.GetParams()) ParametersValues.push_back(param->Value());

  std::vector<std::string> trabalho = MTable.SQL.Lines();
  OK = false;
  // Opened only when not yet active, so the rows of an earlier call are offered again while the
  // form lives.
  if (!Q_Criterio.Active()) Q_Criterio.Open();
  Q_Criterio.First();
  if (ShowModal() != mrOk) return;

  // Line 0 holding a marker counts as none, as the original's index test did.
  const int b = LastLineWith(MTable.SQL, kMarcadorWhere);
  const int n = LastLineWith(MTable.SQL, kMarcadorOrderBy);
  std::vector<std::string> cauda;
  if (n > 0) {
    cauda.assign(trabalho.begin() + n, trabalho.end());
    trabalho.resize(static_cast<size_t>(n));
  }
  // The size is tested because a where marker beyond the first cut would make resize lengthen the
  // list with empty lines.
  if (b > 0 && static_cast<size_t>(b) < trabalho.size()) trabalho.resize(static_cast<size_t>(b));

  const std::vector<CriterioFiltro> criterios = LeCriterios();
  ClausulaFiltro clausula;
  bool valido = true;
  // A value the field cannot take is told with its reason; the statement could not be valid.
  std::string motivo;
  try {
    // The builder asks for a column's type through this function; a name the query lacks is
    // answered with ftUnknown.
    clausula = MontaClausulaFiltro(criterios, [&MTable](const std::string& campo) {
      const data::Field* field = MTable.FindField(campo);
      return field != nullptr ? field->DataType() : data::FieldType::ftUnknown;
    });
  } catch (const EConvertError& e) {
    valido = false;
    motivo = e.what();
  }
  trabalho.insert(trabalho.end(), clausula.Linhas.begin(), clausula.Linhas.end());
  if (valido) valido = TestaCriterio(trabalho, !criterios.empty(), MTable, clausula.Parametros);

  // Up to here only copies were changed, so the query keeps its old statement.
  if (!valido) {
    MessageDlg(std::string("Erro no Critério de Seleção!") + (motivo.empty() ? "" : "\n" + motivo), mtError, {mbOK});
    return;
  }
  trabalho.insert(trabalho.end(), cauda.begin(), cauda.end());
  const std::vector<std::string> anterior = MTable.SQL.Lines();
  MTable.Close();
  MTable.SQL.Assign(trabalho);
  for (const auto& [nome, valor] : clausula.Parametros) MTable.ParamByName(nome).SetValue(valor);
  try {
    MTable.Open();
  } catch (const Exception& falha) {
    // The rows themselves may fail the criterion where the test read none: the list goes back to
    // its old statement, and the clerk is told why in Portuguese.
    if (sql::IsDatabaseFailure(falha)) throw;
    const std::string motivo = MotivoErroFiltro(falha);
    MTable.Close();
    MTable.SQL.Assign(anterior);
    // The old statement is back, so the positions match those read at the start. The values are
    // still there because limpa empties the vector only when the method ends.
    for (size_t i = 0; i < ParametersValues.size() && i < static_cast<size_t>(MTable.ParamCount()); ++i)
      MTable.GetParams()[static_cast<int>(i)].SetValue(ParametersValues[i]);
    MTable.Open();
    MessageDlg("Erro no Critério de Seleção!\n" + motivo, mtError, {mbOK});
    return;
  }
  OK = true;
}

}  // namespace korva
