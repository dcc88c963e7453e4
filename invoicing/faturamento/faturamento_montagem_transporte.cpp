// The header pages of the invoicing screen's load-list tab: the load list's dates, freight
// modality, seal and remarks ("Romaneio"), and its transport data ("Transporte": plate and its
// state, carrier, vehicle with its standard crew, driver and deliverers), each code checked and
// its name looked up when its edit is left, each with its search on F3 or its button.
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_montagem_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Creates a label and a data-bound control under the same parent and ties the control to one
// column of the load list being edited, through DS_RomaneioTMP. T can be any control offering
// SetDataSource and SetDataField, which lets edits, memos and lookup combos share this path. What
// the user types therefore goes to the dataset's field, and the exit handlers read it from there.
template <class T>
T* Editor(TF_Faturamento& form, const std::string& name, TWinControl* parent, const std::string& field,
          const std::string& rotulo) {
  // The label's name is derived from the control's: "DBEdit2" gives "lblDBEdit2". The labels that
  // show looked-up names carry names of their own, such as "lblTransportadoraNome", so the two
  // kinds do not collide.
  form.Add<TLabel>("lbl" + name, parent)->Caption = rotulo;
  T* control = form.Add<T>(name, parent);
  control->SetDataSource(&form.DS_RomaneioTMP);
  control->SetDataField(field);
  return control;
}

// Builds on Editor and adds the list side of a lookup combo: the value of chave in the chosen list
// row is stored in the load list's column, while descricao is what the user sees. The list's
// dataset has to be open for the combo to offer anything.
TDBLookupComboBox* Lista(TF_Faturamento& form, const std::string& name, TWinControl* parent, const std::string& field,
                         const std::string& rotulo, data::DataSource* lista, const std::string& chave,
                         const std::string& descricao) {
  TDBLookupComboBox* combo = Editor<TDBLookupComboBox>(form, name, parent, field, rotulo);
  combo->ListSource = lista;
  combo->KeyField = chave;
  combo->ListField = descricao;
  return combo;
}

// Only creates the button with its hint; construirMontagemCabecalho attaches the click handler
// afterwards.
TSpeedButton* Pesquisa(TF_Faturamento& form, const std::string& name, TWinControl* parent, const std::string& hint) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Hint = hint;
  return button;
}

// Refuses what was entered: shows the message, puts the focus back on foco when it can take it,
// then leaves by Abort. Nothing after a call to it runs, in the caller or in the handlers above
// it, so callers need no return. A null foco leaves the focus where it is.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo, TWinControl* foco) {
  MessageDlg(mensagem, tipo, {mbOK});
  if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
  Abort();
}

// The first-generation search on a statement with :wordsearch; the chosen row's column 2.
Variant PesquisaGlobal(const char* sql) {
  // The search form is one shared object that keeps its settings between uses, so the statement,
  // the result column and the mode are all set again before every Open.
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

}  // namespace

// Creates the controls of both header pages and wires their events. The two tab sheets must
// already exist, since each control takes one of them as its parent. The order inside matters too:
// a control is created before a handler is assigned to it.
void TF_Faturamento::construirMontagemCabecalho() {
  deDataRomaneio = Editor<TDBEdit>(*this, "deDataRomaneio", tbsDadosRomaneio, "DATA", "Data");
  dblkModalidadeFrete = Lista(*this, "dblkModalidadeFrete", tbsDadosRomaneio, "CODIGO_MODALIDADE_FRETE",
                              "Modalidade Frete", &DS_ModalidadeFrete, "CODIGO_MODALIDADE_FRETE", "DESCRICAO");
  deDataSaida = Editor<TDBEdit>(*this, "deDataSaida", tbsDadosRomaneio, "DATA_SAIDA", "Data Saída");
  dbeLacre = Editor<TDBEdit>(*this, "dbeLacre", tbsDadosRomaneio, "NUMERO_LACRE", "Lacre");
  teHorarioLacre = Editor<TDBEdit>(*this, "teHorarioLacre", tbsDadosRomaneio, "HORARIO_LACRE", "Horário Lacre");
  mmObservacoes = Editor<TDBMemo>(*this, "mmObservacoes", tbsDadosRomaneio, "OBSERVACOES", "Observações");

  // Key and displayed column are the same here, so the combo stores the state's abbreviation
  // exactly as it shows it.
  cmbUF = Lista(*this, "cmbUF", tbsDadosTransporte, "UF_PLACA", "UF", &DS_Estado, "UF", "UF");
  DBEdit1 = Editor<TDBEdit>(*this, "DBEdit1", tbsDadosTransporte, "PLACA_VEICULO", "Placa");
  // Upper case applies to what is typed. A plate taken from the vehicle by
  // PreencheTripulacaoVeiculo is written to the field directly and does not pass through this
  // edit.
  DBEdit1->CharCase = ecUpperCase;

  // One row for each code that has a search button and a name label. The first three members are
  // references to the form's own pointers, so assigning through a row in the loop below sets
  // DBEdit2, b_transportadora, lblTransportadora and so on. A new code needs a row here plus its
  // OnExit and OnClick further down.
  const struct {
    TDBEdit*& edit;
    TSpeedButton*& botao;
    TLabel*& nome;
    const char* name;
    const char* campo;
    const char* rotulo;
    const char* botaoName;
    const char* hint;
    const char* nomeName;
  } transporte[] = {
      {DBEdit2, b_transportadora, lblTransportadora, "DBEdit2", "SEQUENCIAL_TRANSPORTADORA", "Transportadora",
       "b_transportadora", "Pesquisa Transportadoras", "lblTransportadoraNome"},
      {DBEdit7, b_veiculo, lblVeiculo, "DBEdit7", "CODIGO_VEICULO", "Veículo", "b_veiculo", "Pesquisa Veículos",
       "lblVeiculoNome"},
      {DBEdit8, b_motorista, lblMotorista, "DBEdit8", "CODIGO_MOTORISTA", "Motorista", "b_motorista",
       "Pesquisa Motoristas", "lblMotoristaNome"},
      {DBEdit9, b_entregador, lblEntregador, "DBEdit9", "CODIGO_ENTREGADOR", "Entregador 1", "b_entregador",
       "Pesquisa Entregadores", "lblEntregadorNome"},
      {DBE_Entregador2, b_entregador2, lblEntregador2, "DBE_Entregador2", "CODIGO_ENTREGADOR2", "Entregador 2",
       "b_entregador2", "Pesquisa Entregadores", "lblEntregador2Nome"},
  };
  // The rows are const, but the pointers they refer to are not, which is why the loop can fill
  // them in.
  for (const auto& item : transporte) {
    item.edit = Editor<TDBEdit>(*this, item.name, tbsDadosTransporte, item.campo, item.rotulo);
    item.botao = Pesquisa(*this, item.botaoName, tbsDadosTransporte, item.hint);
    item.nome = Add<TLabel>(item.nomeName, tbsDadosTransporte);
    // The handler outlives this method while the table does not, so it captures a copy of the
    // button's pointer instead of a reference to the row.
    TSpeedButton* botao = item.botao;
    item.edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      // F3 goes through the button's click, so key and button share one search path. The click
      // handlers are assigned after this loop; that is fine because the button is only consulted
      // when the key is pressed.
      if (key == VK_F3) ClickHandler(botao);
    };
  }
  // These assignments also serve the searches and the crew fill: PesquisaTransporte calls the
  // edit's OnExit itself after writing a chosen code, so an edit without one would keep an old
  // name beside the new code.
  DBEdit2->OnExit = [this](TObject* sender) { DBEdit2Exit(sender); };
  DBEdit7->OnExit = [this](TObject* sender) { DBEdit7Exit(sender); };
  DBEdit8->OnExit = [this](TObject* sender) { DBEdit8Exit(sender); };
  DBEdit9->OnExit = [this](TObject* sender) { DBEdit9Exit(sender); };
  DBE_Entregador2->OnExit = [this](TObject* sender) { DBE_Entregador2Exit(sender); };
  b_transportadora->OnClick = [this](TObject* sender) { b_transportadoraClick(sender); };
  b_veiculo->OnClick = [this](TObject* sender) { b_veiculoClick(sender); };
  b_motorista->OnClick = [this](TObject* sender) { b_motoristaClick(sender); };
  b_entregador->OnClick = [this](TObject* sender) { b_entregadorClick(sender); };
  b_entregador2->OnClick = [this](TObject* sender) { b_entregador2Click(sender); };
}

// True while the load list's row can be written. The exit handlers test this first, because they
// write names back to the dataset and merely tabbing through the page in browse mode must change
// nothing.
bool TF_Faturamento::CabecalhoEmEdicao() const {
  return Q_RomaneioTMP.State() == data::dsEdit || Q_RomaneioTMP.State() == data::dsInsert;
}

// --- carrier ---

void TF_Faturamento::DBEdit2Exit(TObject* /*Sender*/) {
  if (!CabecalhoEmEdicao()) return;
  data::Field& transportadora = Q_RomaneioTMP.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  // Removes what hangs on the carrier: its name in the dataset, ID_CTE_PEDIDO and the name on the
  // page. The carrier code itself is not touched.
  const auto limpa = [this] {
    Q_RomaneioTMP.FieldByName("RAZAO_SOCIAL").Clear();
    Q_RomaneioTMP.FieldByName("ID_CTE_PEDIDO").Clear();
    lblTransportadora->Caption = "";
  };
  // An empty code and, below, a code the query does not find end the same way: the name is cleared
  // and no message appears.
  if (Trim(transportadora.AsString()).empty()) return limpa();
  data::Query query;
  query.SQL.SetText(kSqlTransportadoraRomaneio);
  query.ParamByName("SEQUENCIAL_TRANSPORTADORA").SetValue(transportadora.AsVariant());
  query.Open();
  if (query.IsEmpty()) return limpa();
  Q_RomaneioTMP.FieldByName("RAZAO_SOCIAL").SetValue(query.FieldByName("RAZAO_SOCIAL").AsVariant());
  lblTransportadora->Caption = query.FieldByName("RAZAO_SOCIAL").AsString();
  // The name is already in the dataset and on the label when this check runs, so the user sees
  // which carrier the message is about. A result of 0 means inactive; the focus then returns to
  // the carrier's edit.
  if (EntidadeAtiva(NumeroOuZero(query.FieldByName("ID_ENTIDADE").AsVariant())) == 0)
    Recusa("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
           mtError, DBEdit2);
}

// --- vehicle and its crew ---

void TF_Faturamento::DBEdit7Exit(TObject* /*Sender*/) {
  if (!CabecalhoEmEdicao()) return;
  const data::Field& codigo = Q_RomaneioTMP.FieldByName("CODIGO_VEICULO");
  // Either sign of an empty code is enough, the text on screen or the field. Without a vehicle
  // only its description goes; the crew and the plate stay as they are.
  if (Trim(DBEdit7->Text()).empty() || codigo.IsNull()) {
    Q_RomaneioTMP.FieldByName("VEICULO_DESCRICAO").Clear();
    lblVeiculo->Caption = "";
    return;
  }
  const Variant veiculo = codigo.AsVariant();
  // Looks the vehicle up only when its code differs from the last one handled. For a repeated code
  // the description and the capacity are not written again and the focus is not moved, but the
  // crew test at the end of the method still runs.
  if (codigo.AsFloat() != vCodigoVeiculoOld) {
    vCodigoVeiculoOld = codigo.AsFloat();
    data::Query query;
    query.SQL.SetText(kSqlVeiculoRomaneio);
    query.ParamByName("CODIGO_EQUIPAMENTO").SetValue(veiculo);
    query.Open();
    if (query.IsEmpty()) Recusa("Atenção! Veículo não localizado. Verifique!", mtWarning, nullptr);
    // Only 'A' counts as active; any other value, an empty one included, is refused. Description
    // and capacity are written after this test, so an inactive vehicle does not put its data on
    // the load list.
    if (query.FieldByName("ATIVO_INATIVO").AsString() != "A")
      Recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning, nullptr);
    Q_RomaneioTMP.FieldByName("VEICULO_DESCRICAO").SetValue(query.FieldByName("DESCRICAO").AsVariant());
    lblVeiculo->Caption = query.FieldByName("DESCRICAO").AsString();
    Q_RomaneioTMP.FieldByName("CAPACIDADE_CARGA").SetValue(query.FieldByName("CAPACIDADE_CARGA").AsVariant());
    if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
  }
  // The standard crew is proposed only when neither a driver nor a first deliverer is on the page,
  // so a crew the user entered is never replaced. The second deliverer is not considered and is
  // not filled either.
  if (Trim(DBEdit8->Text()).empty() && Trim(DBEdit9->Text()).empty()) PreencheTripulacaoVeiculo(veiculo);
}

// Fills the driver and first deliverer from the vehicle's standard crew and then the plate. It
// tries a crew with a deliverer first, then a driver alone, and clears both people when neither is
// found. Needs the dataset in edit or insert state, which DBEdit7Exit has checked.
void TF_Faturamento::PreencheTripulacaoVeiculo(const Variant& veiculo) {
  // Both attempts use the same statement and vehicle; only COM_ENTREGADOR differs, 1 for a crew
  // with a deliverer and 0 for one without.
  const auto le = [&veiculo](data::Query& query, int comEntregador) {
    query.SQL.SetText(kSqlTripulacaoVeiculo);
    query.ParamByName("CODIGO_EQUIPAMENTO").SetValue(veiculo);
    query.ParamByName("COM_ENTREGADOR").SetAsInteger(comEntregador);
    query.Open();
  };
  data::Query tripulacao;
  le(tripulacao, 1);
  if (!tripulacao.IsEmpty()) {
    Q_RomaneioTMP.FieldByName("CODIGO_MOTORISTA").SetValue(tripulacao.FieldByName("CODIGO_MOTORISTA").AsVariant());
    // Writing a field does not fire the edit's exit event, so the handler is called by hand to
    // look up the name and check that the driver is active. If the driver is refused, its Abort
    // also ends this method: the deliverer and the plate are then not filled.
    DBEdit8Exit(DBEdit8);
    Q_RomaneioTMP.FieldByName("CODIGO_ENTREGADOR").SetValue(tripulacao.FieldByName("CODIGO_ENTREGADOR").AsVariant());
    DBEdit9Exit(DBEdit9);
  } else {
    // A crew whose deliverer is 0: the driver travels alone.
    data::Query motorista;
    le(motorista, 0);
    // The row is accepted only if its deliverer code is null or 0, both of which NumeroOuZero
    // turns into 0.
    if (!motorista.IsEmpty() && NumeroOuZero(motorista.FieldByName("CODIGO_ENTREGADOR").AsVariant()) == 0) {
      Q_RomaneioTMP.FieldByName("CODIGO_MOTORISTA").SetValue(motorista.FieldByName("CODIGO_MOTORISTA").AsVariant());
      DBEdit8Exit(DBEdit8);
      Q_RomaneioTMP.FieldByName("CODIGO_ENTREGADOR").Clear();
      Q_RomaneioTMP.FieldByName("ENTREGADOR_NOME").Clear();
      // With the code now null, this call looks nothing up and simply empties the deliverer's
      // label.
      DBEdit9Exit(DBEdit9);
    } else {
      // No standard crew: codes, names and labels are emptied directly, with no need for the exit
      // handlers because there is no one to look up.
      for (const char* campo : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
        Q_RomaneioTMP.FieldByName(campo).Clear();
      lblMotorista->Caption = "";
      lblEntregador->Caption = "";
    }
  }
  // A plate already on the load list is kept. Only an empty one is taken from the vehicle, and the
  // state comes with it so that the two belong to the same registration.
  if (Trim(Q_RomaneioTMP.FieldByName("PLACA_VEICULO").AsString()).empty()) {
    data::Query placa;
    placa.SQL.SetText(kSqlVeiculoRomaneio);
    placa.ParamByName("CODIGO_EQUIPAMENTO").SetValue(veiculo);
    placa.Open();
    if (!placa.IsEmpty()) {
      Q_RomaneioTMP.FieldByName("PLACA_VEICULO").SetValue(placa.FieldByName("PLACA").AsVariant());
      Q_RomaneioTMP.FieldByName("UF_PLACA").SetValue(placa.FieldByName("UF_PLACA").AsVariant());
    }
  }
}

// --- driver and deliverers ---

void TF_Faturamento::FuncionarioExit(TDBEdit* edit, const char* campoNome, TLabel* rotulo, const std::string& mensagem) {
  // Shared by the driver and both deliverers. The code's column comes from the edit's own
  // DataField, so the callers supply only the column for the name, the label and the refusal text.
  if (!CabecalhoEmEdicao()) return;
  const Variant codigo = Q_RomaneioTMP.FieldByName(edit->DataField()).AsVariant();
  // A null code skips the lookup and gives a null name, which the next two lines write out, so
  // emptying the edit also clears the old name.
  const Variant nome = VarIsNull(codigo) ? Variant() : BuscaValor("korva_rh.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", "", codigo);
  Q_RomaneioTMP.FieldByName(campoNome).SetValue(nome);
  rotulo->Caption = VarToStr(nome);
  // No name means no code, an unknown code or an employee without a name. In each case there is
  // nobody to check, and the method ends without a message.
  if (VarToStr(nome).empty()) return;
  const Variant entidade = BuscaValor("korva_rh.FUNCIONARIO", "ID_ENTIDADE", "CODIGO_FUNCIONARIO", "", codigo);
  // The activity state belongs to the entity behind the employee, not to the employee row, hence
  // the second lookup by the same code. An inactive one sends the focus back to the edit it came
  // from.
  if (EntidadeAtiva(NumeroOuZero(entidade)) == 0) Recusa(mensagem, mtError, edit);
}

// Also called directly by PreencheTripulacaoVeiculo, which has just written the driver's code.
void TF_Faturamento::DBEdit8Exit(TObject* /*Sender*/) {
  FuncionarioExit(DBEdit8, "MOTORISTA_NOME", lblMotorista,
                  "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

// Also called by PreencheTripulacaoVeiculo, both after setting the deliverer and after clearing
// him.
void TF_Faturamento::DBEdit9Exit(TObject* /*Sender*/) {
  FuncionarioExit(DBEdit9, "ENTREGADOR_NOME", lblEntregador,
                  "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

// Runs when the edit is left and after a search; the vehicle's standard crew does not reach the
// second deliverer.
void TF_Faturamento::DBE_Entregador2Exit(TObject* /*Sender*/) {
  // The name column ends in the digit, ENTREGADOR_NOME2, the same alias kSqlRomaneio uses for this
  // person.
  FuncionarioExit(DBE_Entregador2, "ENTREGADOR_NOME2", lblEntregador2,
                  "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

// --- searches ---

void TF_Faturamento::PesquisaTransporte(TDBEdit* edit, const std::function<Variant()>& pesquisa) {
  // Common course of all searches: make the row writable, run the search passed in, store the
  // choice and treat it like a typed code. Without an open dataset that has a row there is nothing
  // to choose for, and the click does nothing.
  if (!Q_RomaneioTMP.Active() || Q_RomaneioTMP.IsEmpty()) return;
  // Has to come before the choice is stored: the field cannot be written in browse state, and the
  // exit handler called at the end returns at once unless the row is being edited.
  if (!CabecalhoEmEdicao()) Q_RomaneioTMP.Edit();
  if (edit->CanFocus()) edit->SetFocus();
  const Variant escolhido = pesquisa();
  // A null result means nothing was chosen; the old code stays, and the row remains in edit state.
  if (VarIsNull(escolhido)) return;
  Q_RomaneioTMP.FieldByName(edit->DataField()).SetValue(escolhido);
  // Storing the value does not fire the exit event, so it is called here. A searched code thereby
  // gets the same name lookup and activity check as a typed one.
  if (edit->OnExit) edit->OnExit(edit);
}

// The search returns column 2 of the chosen row, which becomes the carrier's code.
void TF_Faturamento::b_transportadoraClick(TObject* /*Sender*/) {
  PesquisaTransporte(DBEdit2, [] { return PesquisaGlobal(kSqlPesquisaTransportadora); });
}

// Vehicles use a different search form from the other codes. Its existence is tested inside the
// function passed on, so the test runs only once PesquisaTransporte has found a row to fill.
void TF_Faturamento::b_veiculoClick(TObject* /*Sender*/) {
  PesquisaTransporte(DBEdit7, [] {
    if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
    return F_PesquisaGlobal5->Open(kSqlPesquisaVeiculo, 2, 1, 3, pgWordSearch);
  });
}

// Driver and deliverers search the same employee statement; only the edit that receives the code
// differs.
void TF_Faturamento::b_motoristaClick(TObject* /*Sender*/) {
  PesquisaTransporte(DBEdit8, [] { return PesquisaGlobal(kSqlPesquisaFuncionario); });
}

// Fills the first deliverer, whose exit handler then looks up the name.
void TF_Faturamento::b_entregadorClick(TObject* /*Sender*/) {
  PesquisaTransporte(DBEdit9, [] { return PesquisaGlobal(kSqlPesquisaFuncionario); });
}

// Fills the second deliverer by the same employee search.
void TF_Faturamento::b_entregador2Click(TObject* /*Sender*/) {
  PesquisaTransporte(DBE_Entregador2, [] { return PesquisaGlobal(kSqlPesquisaFuncionario); });
}

}  // namespace korva::invoicing
