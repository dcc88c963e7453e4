/*
 * Turns a condition written in a memo and a list of order columns into one statement wrapped round
 * the list's own. Filtro keeps a pointer to the caller's query, collects its column names and own
 * parameters, then shows the dialog or, with Oculto, goes straight to B_OKClick. The operator
 * buttons only append text to MemoWhere, so the memo is the one source of the condition. B_OKClick
 * reads it back, fills ResultCommand and ParametersValues, and tries the statement on Query1
 * before the dialog may close with mrOk. The caller's query is only read here.
 */
#include "frame/filters/filtro_global.h"

#include <algorithm>

#include "frame/filters/condicao_filtro.h"
#include "frame/filters/erro_filtro.h"
#include "frame/filters/filter_values.h"
#include "frame/forms/toolbar_strip.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

constexpr const char* kSemCampo = "Selecione um campo disponível!";
constexpr const char* kEstiloData = "Estilo válido : DD/MM/AAAA";
constexpr const char* kSufixoDesc = " desc";

TSpeedButton* Botao(TForm& form, TComponent* parent, const std::string& name, const std::string& caption) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Caption = caption;
  return button;
}

// A text between single quotes, every single quote inside it doubled.
std::string Aspas(const std::string& texto) { return QuotedStr(texto); }

// The length is tested first because size minus five would wrap round for a shorter text. "DATA
// desc" has nine characters and its last five are compared, in any case; "desc" alone has four and
// is refused.
bool TerminaComDesc(const std::string& item) {
  return item.size() >= 5 && SameText(std::string_view(item).substr(item.size() - 5), kSufixoDesc);
}

}  // namespace

void AplicaParametros(data::Query& query, const std::vector<ParametroFiltro>& parametros) {
  for (const ParametroFiltro& parametro : parametros) {
    // Rows are taken in order, so when a name comes twice the later row decides its value and
    // type.
    data::Param& param = query.ParamByName(parametro.Nome);
    param.SetDataType(parametro.Tipo);
    param.SetValue(parametro.Valor);
  }
}

KORVA_REGISTER_FORM(TF_FiltroGlobal);

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TForm(owner) {
  Caption = "Filtro";
  BorderStyle = bsDialog;
  Position = poScreenCenter;

  Panel_ToolBar = Add<TPanel>("Panel_ToolBar");
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  ToolBar1 = Add<TToolBar>("ToolBar1", Panel_ToolBar);
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK");
  B_Cancela = AddToolbarButton(*this, ToolBar1, "B_Cancela", "&Cancela");

  PageControl1 = Add<TPageControl>("PageControl1");
  TabSheet1 = Add<TTabSheet>("TabSheet1", PageControl1);
  TabSheet1->Caption = "Critério de Seleção";
  Label1 = Add<TLabel>("Label1", TabSheet1);
  Label1->Caption = "Campos disponíveis";
  Label2 = Add<TLabel>("Label2", TabSheet1);
  Label2->Caption = "Critério";
  ListFieldWhere = Add<TListBox>("ListFieldWhere", TabSheet1);
  ListFieldWhere->Sorted = true;
  ListFieldWhere->Items.SetSorted(true);
  MemoWhere = Add<TMemo>("MemoWhere", TabSheet1);
  SpeedButton1 = Botao(*this, TabSheet1, "SpeedButton1", "&Limpar");
  SpeedButton2 = Botao(*this, TabSheet1, "SpeedButton2", "&Restaurar");
  GroupBox1 = Add<TGroupBox>("GroupBox1", TabSheet1);
  GroupBox1->Caption = "Operadores";
  SpeedButton3 = Botao(*this, GroupBox1, "SpeedButton3", "=");
  SpeedButton6 = Botao(*this, GroupBox1, "SpeedButton6", "<>");
  SpeedButton14 = Botao(*this, GroupBox1, "SpeedButton14", "<");
  SpeedButton16 = Botao(*this, GroupBox1, "SpeedButton16", ">");
  SpeedButton13 = Botao(*this, GroupBox1, "SpeedButton13", "<=");
  SpeedButton15 = Botao(*this, GroupBox1, "SpeedButton15", ">=");
  SpeedButton7 = Botao(*this, GroupBox1, "SpeedButton7", "Iniciado por");
  SpeedButton11 = Botao(*this, GroupBox1, "SpeedButton11", "Contendo");
  SpeedButton10 = Botao(*this, GroupBox1, "SpeedButton10", "Finalizado por");
  SpeedButton12 = Botao(*this, GroupBox1, "SpeedButton12", "Período");
  SpeedButton9 = Botao(*this, GroupBox1, "SpeedButton9", "E");
  SpeedButton8 = Botao(*this, GroupBox1, "SpeedButton8", "OU");
  SpeedButton4 = Botao(*this, GroupBox1, "SpeedButton4", "(");
  SpeedButton5 = Botao(*this, GroupBox1, "SpeedButton5", ")");

  TabSheet2 = Add<TTabSheet>("TabSheet2", PageControl1);
  TabSheet2->Caption = "Classificação";
  Label3 = Add<TLabel>("Label3", TabSheet2);
  Label3->Caption = "Campos disponíveis";
  Label4 = Add<TLabel>("Label4", TabSheet2);
  Label4->Caption = "Classificar por";
  ListFieldOrder = Add<TListBox>("ListFieldOrder", TabSheet2);
  ListFieldOrder->Sorted = true;
  ListFieldOrder->Items.SetSorted(true);
  // Left unsorted, unlike the two field lists: the order of its items is the order of the columns
  // in the order by.
  ListFieldOrderSelect = Add<TListBox>("ListFieldOrderSelect", TabSheet2);
  B_adiciona = Botao(*this, TabSheet2, "B_adiciona", "&Adiciona >>");
  B_Remove = Botao(*this, TabSheet2, "B_Remove", "<< &Remove");
  ckDesc = Add<TCheckBox>("ckDesc", TabSheet2);
  ckDesc->Caption = "Decrescente";

  Query1.Name = "Query1";

  // The sender is passed on untouched, because several buttons share one handler and
  // ComparacaoClick, TextoClick and ConectorClick tell them apart by comparing that pointer with
  // the members.
  const auto liga = [this](TControl* control, void (TF_FiltroGlobal::*handler)(TObject*)) {
    control->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  liga(SpeedButton1, &TF_FiltroGlobal::SpeedButton1Click);
  liga(SpeedButton2, &TF_FiltroGlobal::SpeedButton2Click);
  for (TControl* button : {SpeedButton3, SpeedButton6, SpeedButton14, SpeedButton16, SpeedButton13, SpeedButton15})
    liga(button, &TF_FiltroGlobal::ComparacaoClick);
  for (TControl* button : {SpeedButton7, SpeedButton11, SpeedButton10}) liga(button, &TF_FiltroGlobal::TextoClick);
  liga(SpeedButton12, &TF_FiltroGlobal::SpeedButton12Click);
  for (TControl* button : {SpeedButton9, SpeedButton8, SpeedButton4, SpeedButton5})
    liga(button, &TF_FiltroGlobal::ConectorClick);
  liga(B_adiciona, &TF_FiltroGlobal::B_adicionaClick);
  liga(B_Remove, &TF_FiltroGlobal::B_RemoveClick);
  ListFieldOrder->OnDblClick = [this](TObject* sender) { B_adicionaClick(sender); };
  ListFieldOrderSelect->OnDblClick = [this](TObject* sender) { B_RemoveClick(sender); };
  liga(B_OK, &TF_FiltroGlobal::B_OKClick);
  liga(B_Cancela, &TF_FiltroGlobal::B_CancelaClick);
}

// MainTable is kept by address, so it must live as long as the dialog may use it. SQL_MAINTABLE,
// the extra condition, the memo and the chosen order have to be filled before the call, as they
// are read from here on.
std::string TF_FiltroGlobal::Filtro(data::Query& MainTable, bool Oculto) {
  MTable = &MainTable;
  // The list's own parameters are those of its initial statement: the values an earlier filter
  // bound belong to the earlier condition, which is read again.
  data::Query inicial;
  inicial.SQL.SetText(SQL_MAINTABLE);
  parametrosDaLista_.clear();
  // With :COD in the initial statement and COD and FILTRO_1 in the query, only COD is kept; the
  // old FILTRO_1 would otherwise stand beside the new condition's own FILTRO_1.
  for (const auto& param : MainTable.GetParams())
    if (inicial.GetParams().FindParam(param->Name()) != nullptr)
      parametrosDaLista_.push_back({param->Value(), param->Name(), param->DataType()});
  ParametersValues = parametrosDaLista_;
  ParametersCount = static_cast<int>(ParametersValues.size());

  ListFieldWhere->Items.Clear();
  ListFieldOrder->Items.Clear();
  // A column the caller has already chosen stays out of the available list in either form: with
  // "DATA desc" chosen, DATA is offered for the condition but not a second time for the order.
  const StringList& escolhidos = ListFieldOrderSelect->Items;
  for (const std::string& nome : MainTable.FieldNames()) {
    ListFieldWhere->Items.Add(nome);
    if (escolhidos.IndexOf(nome) < 0 && escolhidos.IndexOf(nome + kSufixoDesc) < 0) ListFieldOrder->Items.Add(nome);
  }
  StrWhere = TextoCriterio();

  // No dialog is shown, yet the same checks run. A refused statement leaves by an exception, so
  // the return is reached only with a tested ResultCommand.
  if (Oculto) {
    B_OKClick(B_OK);
    return ResultCommand;
  }
  if (ShowModal() == mrOk) return ResultCommand;
  // Cancelled: the statement stays as it is, with the values it has.
  ParametersValues = parametrosDaLista_;
  ParametersCount = static_cast<int>(ParametersValues.size());
  return MainTable.SQL.Text();
}

// Comma text puts quotes round an item holding a blank, which would make "DATA desc" a single
// column name. Swapping the closing quote and the suffix turns NOME,"DATA desc" into NOME,"DATA"
// desc. The search goes on after each replacement, so no item is handled twice.
std::string TF_FiltroGlobal::AjustaOrdemDecrescente() const {
  std::string texto = ListFieldOrderSelect->Items.CommaText();
  const std::string errado = std::string(kSufixoDesc) + "\"";
  const std::string certo = std::string("\"") + kSufixoDesc;
  for (size_t at = texto.find(errado); at != std::string::npos; at = texto.find(errado, at + certo.size()))
    texto.replace(at, errado.size(), certo);
  return texto;
}

std::string TF_FiltroGlobal::CampoSelecionado() const {
  const int index = ListFieldWhere->ItemIndex();
  return index < 0 ? std::string() : ListFieldWhere->Items[index];
}

// The class of the selected column decides how the value is written; a column the query does not
// know is treated as numeric. A refusal leaves by EAbort, before the calling button has appended
// anything to the memo.
std::string TF_FiltroGlobal::FormataValorFiltro(const std::string& valor) {
  const std::string campo = CampoSelecionado();
  data::Field* field = MTable != nullptr ? MTable->FindField(campo) : nullptr;
  const ClasseCampoFiltro classe = field != nullptr ? ClasseDoCampo(field->DataType()) : ClasseCampoFiltro::Outro;
  switch (classe) {
    case ClasseCampoFiltro::Texto: return Aspas(valor);
    case ClasseCampoFiltro::Data:
      return "TO_DATE('" + FormatDateTime("dd/mm/yyyy", DataDoFiltro(valor, kEstiloData)) + "', 'DD-MM-YYYY')";
    case ClasseCampoFiltro::Outro: break;
  }
  // A number, written as SQL writes one; anything else is refused naming the field.
  try {
    NumeroDoFiltro(valor, campo);
  } catch (const EConvertError& recusa) {
    MessageDlg(recusa.what(), mtError, {mbOK});
    Abort();
  }
  // There is a value to take, since NumeroDoFiltro, called above for its check alone, has already
  // raised for a text that is no number. "1,5" comes out as 1.5.
  return *NumeroEscrito(valor);
}

std::string TF_FiltroGlobal::TextoCriterio() const {
  const std::vector<std::string>& linhas = MemoWhere->Paragraphs();
  std::string texto;
  for (size_t i = 0; i < linhas.size(); ++i) texto += (i > 0 ? "\r\n" : "") + linhas[i];
  return texto;
}

void TF_FiltroGlobal::Acrescenta(const std::string& texto) { MemoWhere->SetText(TextoCriterio() + texto); }

void TF_FiltroGlobal::SpeedButton1Click(TObject* /*Sender*/) { MemoWhere->SetText(""); }

void TF_FiltroGlobal::SpeedButton2Click(TObject* /*Sender*/) { MemoWhere->SetText(StrWhere); }

void TF_FiltroGlobal::ComparacaoClick(TObject* Sender) {
  struct Comparacao {
    TSpeedButton* botao;
    const char* operador;
    const char* titulo;
  };
  const Comparacao comparacoes[] = {{SpeedButton3, "=", "Valor igual a"},     {SpeedButton6, "<>", "Diferente de"},
                                    {SpeedButton14, "<", "Menor que"},        {SpeedButton16, ">", "Maior que"},
                                    {SpeedButton13, "<=", "Menor ou igual a"}, {SpeedButton15, ">=", "Maior ou igual a"}};
  const auto* comparacao = std::find_if(std::begin(comparacoes), std::end(comparacoes),
                                        [Sender](const Comparacao& c) { return c.botao == Sender; });
  if (comparacao == std::end(comparacoes)) return;
  const std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg(kSemCampo, mtError, {mbOK});
    return;
  }
  const std::string valor = InputBox(comparacao->titulo, comparacao->titulo, "");
  if (valor.empty()) return;
  // The value is formatted before Acrescenta runs, so a refused one leaves the memo as it was.
  // With VALOR selected, >= pressed and 10,5 typed, the memo gains "VALOR" >= 10.5.
  Acrescenta(" \"" + campo + "\" " + comparacao->operador + " " + FormataValorFiltro(valor));
}

void TF_FiltroGlobal::TextoClick(TObject* Sender) {
  const std::string campo = CampoSelecionado();
  if (campo.empty()) throw Exception("Nenhum campo foi selecionado !");
  const char* titulo = Sender == SpeedButton7 ? "Iniciado por" : Sender == SpeedButton11 ? "Contendo" : "Finalizado por";
  const std::string texto = Trim(InputBox(titulo, titulo, ""));
  if (texto.empty()) return;
  // The text typed is the text searched: its wildcards are escaped.
  const std::string literal = TextoLiteralLike(texto);
  // The outer % signs are added after the escaping, or they would be escaped too and match only
  // themselves. For Contendo, 50% becomes 50\% and then %50\%%. Aspas comes last and doubles any
  // quote in the finished pattern.
  std::string padrao =
      Sender == SpeedButton7 ? literal + "%" : Sender == SpeedButton11 ? "%" + literal + "%" : "%" + literal;
  Acrescenta(" \"" + campo + "\" like " + Aspas(padrao) + " escape " + kEscapeLike);
}

void TF_FiltroGlobal::SpeedButton12Click(TObject* /*Sender*/) {
  const std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg(kSemCampo, mtError, {mbOK});
    return;
  }
  const std::string inicial = InputBox("Valor Inicial", "Valor Inicial", "");
  if (inicial.empty()) return;
  // The first value is checked before the second is asked for, and nothing reaches the memo until
  // both are accepted. BETWEEN includes both ends and finds nothing when the first is greater than
  // the second.
  const std::string primeiro = FormataValorFiltro(inicial);
  const std::string final_ = InputBox("Valor Final", "Valor Final", "");
  if (final_.empty()) return;
  const std::string segundo = FormataValorFiltro(final_);
  Acrescenta(" \"" + campo + "\" BETWEEN " + primeiro + " AND " + segundo);
}

void TF_FiltroGlobal::ConectorClick(TObject* Sender) {
  if (Sender == SpeedButton9) Acrescenta(" AND ");
  else if (Sender == SpeedButton8) Acrescenta(" OR ");
  else if (Sender == SpeedButton4) Acrescenta(" ( ");
  else if (Sender == SpeedButton5) Acrescenta(" ) ");
}

void TF_FiltroGlobal::B_adicionaClick(TObject* /*Sender*/) {
  const int index = ListFieldOrder->ItemIndex();
  if (index < 0) return;
  // The name is copied before the item is deleted, as the index no longer means this item
  // afterwards.
  std::string nome = ListFieldOrder->Items[index];
  ListFieldOrder->Items.Delete(index);
  ListFieldOrder->SetItemIndex(-1);
  if (ckDesc->Checked()) nome += kSufixoDesc;
  ListFieldOrderSelect->Items.Add(nome);
}

void TF_FiltroGlobal::B_RemoveClick(TObject* /*Sender*/) {
  const int index = ListFieldOrderSelect->ItemIndex();
  if (index < 0) return;
  std::string nome = ListFieldOrderSelect->Items[index];
  ListFieldOrderSelect->Items.Delete(index);
  ListFieldOrderSelect->SetItemIndex(-1);
  // The suffix has to go so that the column returns under its own name: "DATA desc" is cut from
  // nine characters to four.
  if (TerminaComDesc(nome)) nome.resize(nome.size() - 5);
  ListFieldOrder->Items.Add(nome);
}

// A refusal ends in Abort before ModalResult is set, so a visible dialog stays open for correction
// and a hidden call leaves Filtro by the exception. Only a statement the database accepted reaches
// mrOk.
void TF_FiltroGlobal::B_OKClick(TObject* /*Sender*/) {
  const std::string erroNoFiltro =
      std::string("Erro no filtro!") + "\n" + "Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.";
  // The values of the condition become parameters of the statement.
  CondicaoFiltro lida;
  try {
    lida = LeCondicaoFiltro(TextoCriterio(), MTable != nullptr ? MTable->FieldNames() : std::vector<std::string>{});
  } catch (const ECondicaoFiltro& recusa) {
    MessageDlg(erroNoFiltro + "\n" + recusa.what(), mtError, {mbOK});
    Abort();
  }
  // Built again from the list's own values at each press, so a second &OK after a refusal does not
  // hold the condition's values twice.
  ParametersValues = parametrosDaLista_;
  ParametersValues.insert(ParametersValues.end(), ParametrosExtra.begin(), ParametrosExtra.end());
  for (auto& [nome, valor] : lida.Parametros) ParametersValues.push_back({std::move(valor), nome, data::ftUnknown});
  ParametersCount = static_cast<int>(ParametersValues.size());

  const std::string& memo = lida.Texto;
  const bool temMemo = !Trim(memo).empty();
  const bool temExtra = !Trim(CONDICAO_EXTRA).empty();
  std::string condicao;
  // The brackets keep an OR in the user's text from escaping the extra condition. AND binds
  // tighter, so A OR B AND EXTRA would let through rows of A that fail the extra; (A OR B) AND
  // (EXTRA) does not.
  if (temMemo && temExtra) condicao = "(" + memo + ") AND (" + CONDICAO_EXTRA + ")";
  else if (temMemo) condicao = "(" + memo + ")";
  else if (temExtra) condicao = "(" + CONDICAO_EXTRA + ")";

  std::string ordem;
  if (ListFieldOrderSelect->Items.Count() > 0)
    ordem = std::string("/* Clausula ORDER BY */") + " order by " + Trim(AjustaOrdemDecrescente());

  // Wrapping the statement lets the condition and the order name the columns of its result,
  // computed ones included, whatever where clause it has inside.
  const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
  ResultCommand = base + (condicao.empty() ? "" : " where " + Trim(condicao)) + ordem;

  // The test carries the same condition and order, so the database checks their names and syntax,
  // while 1 = 0 keeps it from returning rows.
  const std::string teste = base + (condicao.empty() ? " where 1 = 0" : " where " + condicao + " and 1 = 0") + ordem;
  try {
    Query1.Close();
    Query1.SQL.SetText(teste);
    AplicaParametros(Query1, ParametersValues);
    Query1.Open();
    Query1.Close();
  } catch (const EAbort&) {
    // Caught ahead of the general case so that a silent abandon stays silent and gets no message.
    throw;
  } catch (const Exception& falha) {
    Query1.Close();
    // A database that is gone, busy or out of disk is told as itself, not as a wrong criterion.
    if (sql::IsDatabaseFailure(falha)) throw;
    // The database's own message and the statement mean nothing to the clerk: its reason is told
    // in Portuguese, the rest goes to the technical log.
    MessageDlg(MensagemErroFiltro(falha), mtError, {mbOK});
    Abort();
  }
  ModalResult = mrOk;
}

void TF_FiltroGlobal::B_CancelaClick(TObject* /*Sender*/) { ModalResult = mrCancel; }

}  // namespace korva
