#include "frame/search/pesquisa_global5_report.h"

#include <algorithm>
#include <vector>

#include "frame/search/predicado.h"
#include "frame/sorting/sql_sort.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/hour_glass.h"
#include "platform/ui/standard_controls.h"

namespace korva {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

constexpr const char* kParametro = "VALOR_PESQUISA";
constexpr TColor kFundoSelecionado = 6956042;  // red 10, green 36, blue 106

// Leaves the data set's controls uninformed while rows are ticked, and tells them once at the end.
class SemControles {
 public:
  explicit SemControles(data::DataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
  ~SemControles() { dataSet_.EnableControls(); }
  SemControles(const SemControles&) = delete;
  SemControles& operator=(const SemControles&) = delete;

 private:
  data::DataSet& dataSet_;
};

void RemoveItem(TComboBox* combo, const std::string& nome) {
  for (int i = combo->Items.Count() - 1; i >= 0; --i)
    if (AnsiUpperCase(combo->Items[i]) == AnsiUpperCase(nome)) combo->Items.Delete(i);
}

}  // namespace

KORVA_REGISTER_FORM(TF_PesquisaGlobal5Report);

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* owner) : TForm(owner) {
  Caption = "Pesquisa ";
  BorderStyle = bsDialog;
  Position = poScreenCenter;
  BuildToolbarStripInto(*this);
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK");
  B_Cancela = AddToolbarButton(*this, ToolBar1, "B_Cancela", "&Cancela");
  B_Localiza = AddToolbarButton(*this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
  B_Localiza->Enabled = false;
  B_Tabela = AddToolbarButton(*this, ToolBar1, "B_Tabela", "&Tabela");
  B_Tabela->Visible = false;

  Panel1 = Add<TPanel>("Panel1");
  Panel1->Align = alTop;
  Add<TLabel>("lblCampo", Panel1)->Caption = "Campo";
  ComboBox1 = Add<TComboBox>("ComboBox1", Panel1);
  ComboBox1->Style = csDropDownList;
  Add<TLabel>("lblOperador", Panel1)->Caption = "Operador";
  ComboBox2 = Add<TComboBox>("ComboBox2", Panel1);
  ComboBox2->Style = csDropDownList;
  for (const char* operador : {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"})
    ComboBox2->Items.Add(operador);
  Add<TLabel>("lblConteudo", Panel1)->Caption = "Conteúdo";
  Word_Search = Add<TEdit>("Word_Search", Panel1);
  RadioMaiuscula = Add<TRadioButton>("RadioMaiuscula", Panel1);
  RadioMaiuscula->Caption = "&Maiúsculas";
  RadioMinuscula = Add<TRadioButton>("RadioMinuscula", Panel1);
  RadioMinuscula->Caption = "Mi&núsculas";
  RadioIdentico = Add<TRadioButton>("RadioIdentico", Panel1);
  RadioIdentico->Caption = "&Idêntico";
  RadioMaiuscula->SetChecked(true);
  pnlAtivo = Add<TPanel>("pnlAtivo", Panel1);
  chkAtivos = Add<TCheckBox>("chkAtivos", pnlAtivo);
  chkAtivos->Caption = "Ativos";
  chkAtivos->SetChecked(true);
  chkInativos = Add<TCheckBox>("chkInativos", pnlAtivo);
  chkInativos->Caption = "Inativos";

  pnlMultiplasSelecao = Add<TPanel>("pnlMultiplasSelecao");
  pnlMultiplasSelecao->Align = alBottom;
  b_SelecionarTodos = Add<TButton>("b_SelecionarTodos", pnlMultiplasSelecao);
  b_SelecionarTodos->Caption = "Selecionar Todos";
  b_DesmarcarTodos = Add<TButton>("b_DesmarcarTodos", pnlMultiplasSelecao);
  b_DesmarcarTodos->Caption = "Desmarcar Todos";
  b_InverterSelecao = Add<TButton>("b_InverterSelecao", pnlMultiplasSelecao);
  b_InverterSelecao->Caption = "Inverter Seleção";

  // The rows are edited in memory only: cached updates through an update object without
  // statements.
  Query.Name = "Query";
  UPD_Query.Name = "UPD_Query";
  Query.SetCachedUpdates(true);
  Query.SetUpdateObject(&UPD_Query);
  DataSource1.SetDataSet(&Query);
  cxGrid1DBTableView1 = Add<TGridView>("cxGrid1DBTableView1");
  cxGrid1DBTableView1->Align = alClient;
  cxGrid1DBTableView1->SetDataSource(&DataSource1);
  grdColunSelecionado = Add<TGridColumn>("grdColunSelecionado", cxGrid1DBTableView1);
  grdColunSelecionado->Properties.Kind = TGridColumnKind::CheckBox;
  grdColunSelecionado->Properties.ValueChecked = Variant("1");
  grdColunSelecionado->Properties.ValueUnchecked = Variant("0");
  for (int i = 0; i < kColunasSimples; ++i) {
    Colunas[i] = Add<TGridColumn>("cxGrid1DBTableView1Column" + std::to_string(i + 1), cxGrid1DBTableView1);
    Colunas[i]->Editing = false;
  }
  grdAtivo = Add<TGridColumn>("grdAtivo", cxGrid1DBTableView1);
  grdAtivo->Visible = false;
  grdAtivo->Editing = false;

  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Pesquisar1 = AddMenuItem(*this, "Pesquisar1", PopupMenu1, "&Localizar", "F3");
  N1 = AddMenuItem(*this, "N1", PopupMenu1, "-");
  OK1 = AddMenuItem(*this, "OK1", PopupMenu1, "OK", "Enter");
  Cancela1 = AddMenuItem(*this, "Cancela1", PopupMenu1, "Cancela", "Esc");
  cxGrid1DBTableView1->PopupMenu = PopupMenu1;
  PopupMenu2 = Add<TPopupMenu>("PopupMenu2");
  Localizar1 = AddMenuItem(*this, "Localizar1", PopupMenu2, "&Localizar", "Enter");
  Panel1->PopupMenu = PopupMenu2;

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  B_OK->OnClick = [this](TObject* sender) { B_OKClick(sender); };
  B_Cancela->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };
  B_Localiza->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };
  chkAtivos->OnClick = [this](TObject* sender) { chkAtivosClick(sender); };
  chkInativos->OnClick = [this](TObject* sender) { chkInativosClick(sender); };
  Word_Search->OnChange = [this](TObject* sender) { Word_SearchChange(sender); };
  Word_Search->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    Word_SearchKeyDown(sender, key, shift);
  };
  cxGrid1DBTableView1->OnDblClick = [this](TObject* sender) { cxGrid1DBTableView1DblClick(sender); };
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    cxGrid1DBTableView1CustomDrawCell(sender, cell, style);
  };
  b_SelecionarTodos->OnClick = [this](TObject* sender) { b_SelecionarTodosClick(sender); };
  b_DesmarcarTodos->OnClick = [this](TObject* sender) { b_DesmarcarTodosClick(sender); };
  b_InverterSelecao->OnClick = [this](TObject* sender) { b_InverterSelecaoClick(sender); };
  Pesquisar1->OnClick = [this](TObject*) { ClickHandler(B_Localiza); };
  OK1->OnClick = [this](TObject*) { ClickHandler(B_OK); };
  Cancela1->OnClick = [this](TObject*) { ClickHandler(B_Cancela); };
  Localizar1->OnClick = [this](TObject*) {
    ClickHandler(B_Localiza);
    if (cxGrid1DBTableView1->CanFocus()) SetActiveControl(cxGrid1DBTableView1);
  };
}

void TF_PesquisaGlobal5Report::ResetaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

void TF_PesquisaGlobal5Report::FormCreate(TObject* /*Sender*/) { ResetaParametros(); }

void TF_PesquisaGlobal5Report::FormCloseQuery(TObject* /*Sender*/, bool& /*CanClose*/) {
  if (ModalResult != mrOk) ResetaParametros();
}

void TF_PesquisaGlobal5Report::MontaSql() {
  Query.Close();
  Query.SQL.BeginUpdate();
  Query.SQL.Clear();
  Query.SQL.Add("SELECT T.*  FROM (");
  Query.SQL.Add(parametrosPesquisa.Sql);
  Query.SQL.Add(") T ");
  Query.SQL.Add(kMarcadorWhere);
  Query.SQL.Add(kMarcadorOrderBy);
  Query.SQL.EndUpdate();
}

void TF_PesquisaGlobal5Report::Prepara() {
  TParametrosPesquisa& p = parametrosPesquisa;
  const bool multipla = p.utilizaMultiplasSelecao;
  pnlMultiplasSelecao->Visible = multipla;
  grdColunSelecionado->Visible = multipla;

  if (p.nomeCampoAtivo.empty() && AnsiUpperCase(p.Sql).find("ATIVO") != std::string::npos) p.nomeCampoAtivo = "ATIVO";
  pnlAtivo->Visible = !p.nomeCampoAtivo.empty();
  grdAtivo->FieldName = p.nomeCampoAtivo;

  MontaSql();
  Query.Open();

  B_Localiza->Visible = true;
  Panel1->Visible = true;
  Pesquisar1->Enabled = true;
  ComboBox1->Items.Clear();
  const std::vector<std::string> nomes = Query.FieldNames();
  const int deslocamento = multipla ? 0 : 1;
  if (static_cast<int>(nomes.size()) + deslocamento > kPosicoes)
    throw Exception("A pesquisa tem mais colunas do que a grade pode mostrar.");
  // Binds the view by position; positions the statement does not reach are left unbound.
  grdColunSelecionado->FieldName = multipla ? nomes.front() : "";
  for (int posicao = 1; posicao <= kColunasSimples; ++posicao) {
    const int coluna = posicao - deslocamento;
    TGridColumn* visao = Colunas[posicao - 1];
    visao->FieldName = coluna < static_cast<int>(nomes.size()) ? nomes[static_cast<size_t>(coluna)] : "";
    visao->Caption = visao->FieldName;
    visao->Visible = true;
  }
  if (static_cast<int>(nomes.size()) + deslocamento == kPosicoes) grdAtivo->FieldName = nomes.back();
  for (const std::string& nome : nomes) ComboBox1->Items.Add(nome);

  if (!p.nomeCampoAtivo.empty()) RemoveItem(ComboBox1, p.nomeCampoAtivo);
  for (int posicao = std::max(ComboBox1->Items.Count() + deslocamento, 1); posicao <= kColunasSimples; ++posicao)
    Colunas[posicao - 1]->Visible = false;
  if (multipla) {
    grdColunSelecionado->Caption = "";
    RemoveItem(ComboBox1, "SEL");
  }

  ComboBox1->SetItemIndex(p.DefaultField.AsInteger() - 1);
  ComboBox2->SetItemIndex(p.DefaultOperator.AsInteger() - 1);
  focaPesquisa_ = true;
}

std::unique_ptr<StringList> TF_PesquisaGlobal5Report::Open() {
  std::unique_ptr<StringList> resultado;
  try {
    Prepara();
    if (ShowModal() == mrOk) {
      resultado = Resultado();
      ResetaParametros();
    }
    Query.Close();
  } catch (const Exception&) {
    // Open never raises: a failing statement or search yields no list.
    Query.Close();
    ResetaParametros();
    return nullptr;
  }
  return resultado;
}

std::unique_ptr<StringList> TF_PesquisaGlobal5Report::Resultado() {
  auto lista = std::make_unique<StringList>();
  const int campo = parametrosPesquisa.ResultField.AsInteger();
  Query.CheckBrowseMode();
  if (!parametrosPesquisa.utilizaMultiplasSelecao) {
    lista->Add(Query.Fields(campo - 1).AsString());
    return lista;
  }
  Query.First();
  if (Query.RecordCount() == 1) {
    lista->Add(Query.Fields(campo).AsString());
    return lista;
  }
  for (; !Query.Eof(); Query.Next())
    if (Query.Fields(0).AsInteger() == 1) lista->Add(Query.Fields(campo).AsString());
  return lista;
}

void TF_PesquisaGlobal5Report::FormShow(TObject* /*Sender*/) {
  if (focaPesquisa_ && Word_Search->CanFocus()) {
    SetActiveControl(Word_Search);
    Word_Search->SelectAll();
  } else if (cxGrid1DBTableView1->CanFocus()) {
    SetActiveControl(cxGrid1DBTableView1);
  }
  // Set without their click handlers, so that the search runs once, with both set.
  const TNotifyEvent ativos = std::move(chkAtivos->OnClick);
  const TNotifyEvent inativos = std::move(chkInativos->OnClick);
  chkAtivos->OnClick = nullptr;
  chkInativos->OnClick = nullptr;
  chkInativos->SetChecked(false);
  chkAtivos->SetChecked(true);
  chkAtivos->OnClick = ativos;
  chkInativos->OnClick = inativos;
  B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject* /*Sender*/) {
  const bool comAtivo = pnlAtivo->Visible;
  if (comAtivo && !chkAtivos->Checked() && !chkInativos->Checked()) {
    MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, {mbOK});
    return;
  }
  MontaSql();
  {
    HourGlass hourGlass;
    const int w = LastLineWith(Query.SQL, kMarcadorWhere);
    const int o = LastLineWith(Query.SQL, kMarcadorOrderBy);
    std::string coluna = AnsiQuotedStr(ComboBox1->Text(), '"');
    std::string valor = Word_Search->Text();
    if (RadioMaiuscula->Checked()) {
      coluna = "Upper(" + coluna + ")";
      valor = AnsiUpperCase(valor);
    } else if (RadioMinuscula->Checked()) {
      coluna = "Lower(" + coluna + ")";
      valor = AnsiLowerCase(valor);
    }
    const TPredicado predicado = Predicado(ComboBox2->Text(), valor, kParametro);
    Query.SQL.BeginUpdate();
    for (int i = 0; i < o - w; ++i) Query.SQL.Delete(w);
    Query.SQL.Insert(w, kMarcadorWhere);
    Query.SQL.Insert(w + 1, "WHERE " + coluna + " " + predicado.Texto);
    if (comAtivo) {
      const std::string& ativo = parametrosPesquisa.nomeCampoAtivo;
      if (chkAtivos->Checked() && !chkInativos->Checked())
        Query.SQL.Add(" AND " + ativo + " = 1 ");
      else if (chkInativos->Checked() && !chkAtivos->Checked())
        Query.SQL.Add(" AND " + ativo + " = 0 ");
      else
        Query.SQL.Add("");
    }
    Query.SQL.EndUpdate();
    Query.ParamByName(kParametro).SetAsString(predicado.Valor);
    Query.Close();
    Query.Open();
  }
  if (Query.RecordCount() == 1)
    ClickHandler(B_OK);
  else if (Query.RecordCount() > 1)
    Query.First();
}

void TF_PesquisaGlobal5Report::chkAtivosClick(TObject* /*Sender*/) { B_LocalizaClick(B_Localiza); }

void TF_PesquisaGlobal5Report::chkInativosClick(TObject* /*Sender*/) { B_LocalizaClick(B_Localiza); }

void TF_PesquisaGlobal5Report::Word_SearchChange(TObject* /*Sender*/) {
  B_Localiza->Enabled = !Word_Search->Text().empty();
}

void TF_PesquisaGlobal5Report::Word_SearchKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_RETURN) ClickHandler(B_Localiza);
}

template <class Novo>
void TF_PesquisaGlobal5Report::Marca(Novo novo) {
  if (!Query.Active() || Query.IsEmpty()) return;
  Query.CheckBrowseMode();
  const data::Bookmark atual = Query.GetBookmark();
  std::vector<data::Bookmark> linhas;
  for (int registro : cxGrid1DBTableView1->DisplayOrder()) linhas.push_back(Query.BookmarkAt(registro + 1));
  {
    SemControles semControles(Query);
    data::Field& sel = Query.Fields(0);
    for (const data::Bookmark linha : linhas) {
      Query.GotoBookmark(linha);
      Query.Edit();
      sel.SetValue(Variant(novo(sel.AsInteger())));
      Query.Post();
    }
    Query.GotoBookmark(atual);
  }
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TObject* /*Sender*/) {
  Marca([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TObject* /*Sender*/) {
  Marca([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TObject* /*Sender*/) {
  Marca([](int atual) { return atual == 1 ? 0 : 1; });
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TObject* /*Sender*/) {
  if (parametrosPesquisa.utilizaMultiplasSelecao && Query.Active() && !Query.IsEmpty()) {
    Query.Edit();
    Query.Fields(0).SetValue(Variant(1));
    Query.Post();
  }
  ClickHandler(B_OK);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                                 TCellStyle& Style) {
  if (Cell.Selected || Cell.Focused) {
    Style.Color = kFundoSelecionado;
    Style.Font.Color = clWhite;
    return;
  }
  Style.Font.Color = clBlack;
  if (pnlAtivo->Visible && Sender->RecordValue(Cell.RecordIndex, grdAtivo->FieldName).AsString() != "1")
    Style.Font.Color = clRed;
}

void TF_PesquisaGlobal5Report::B_OKClick(TObject* /*Sender*/) { ModalResult = mrOk; }

void TF_PesquisaGlobal5Report::B_CancelaClick(TObject* /*Sender*/) { ModalResult = mrCancel; }

}  // namespace korva
