// The invoiced-notes screen: construction, creation and destruction, the public operations
// and the instance the invoicing screen and the manual-invoice list share.
#include "invoicing/nota_faturada/f_nota_faturada.h"

#include <fstream>

#include "finance/receivables/telas_abertas.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/nota_faturada/f_nota_faturada_volumes.h"
#include "invoicing/nota_faturada/f_receituarios.h"
#include "invoicing/nota_faturada/nota_faturada_queries.h"
#include "platform/base/file_writes.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva {

// Constructs the screen in fixed steps, ties its data sets, buttons and menu items to the class's
// handlers, and shares one instance among its users through a count. The constructor prepares the
// statements without opening them and lends Q_Nota_Fiscal to the receivables; the destructor takes
// that pointer back. FormCreate then creates the note editor and two dialogs, which FormDestroy
// frees. After that, Ativa_Query and CalculaPeso load the data, the latter for the load list
// current on the invoicing screen. Creation and release must come in pairs, because the release
// that brings the count to zero frees the form.
TF_Nota_Faturada* F_Nota_Faturada = nullptr;

namespace {

using namespace nota_faturada;

// Users of the shared instance.
int usuariosNotaFaturada = 0;

// The width is only a starting value: a caller may change it on the returned button, as
// construirBotoes does for b_Exportacao_Frete.
TSpeedButton* Botao(TF_Nota_Faturada& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Caption = caption;
  button->Flat = true;
  button->Width = 102;
  return button;
}

TLabel* Rotulo(TF_Nota_Faturada& form, TWinControl* parent, const std::string& name, const std::string& caption,
               TColor cor = clWindowText) {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  label->Font.Color = cor;
  return label;
}

// Gives the query its name and statement but does not open it. Parameters such as "romaneio" are
// set by the method that opens it.
void Consulta(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

}  // namespace

// The object is built on the first call, so code that runs during static initialisation can
// already use it. FormCreate reads the editor factory from it, so a factory set after the screen
// is created has no effect on that screen.
TFormulariosNotaFaturada& FormulariosNotaFaturada() {
  static TFormulariosNotaFaturada formularios;
  return formularios;
}

// Each call counts as one user, even when the instance already exists. With two callers the count
// is 2: the first release brings it to 1 and returns, the second brings it to 0 and frees the
// form.
TF_Nota_Faturada* CriaNotaFaturada() {
  if (F_Nota_Faturada == nullptr) {
    F_Nota_Faturada = CreateOwned<TF_Nota_Faturada>(ApplicationOwner());
    // A new instance starts with no users; this call is then counted below like any other.
    usuariosNotaFaturada = 0;
  }
  ++usuariosNotaFaturada;
  return F_Nota_Faturada;
}

void LiberaNotaFaturada() {
  // The null test comes first so that a release arriving after the application object has
  // destroyed the screen does not take the count to -1. While the screen exists, a caller must
  // release only as often as it created, or the form goes while another user still holds it.
  if (F_Nota_Faturada == nullptr || --usuariosNotaFaturada > 0) return;
  F_Nota_Faturada->Free();  // the destructor clears the variable
}

KORVA_REGISTER_FORM(TF_Nota_Faturada);

// construirMenu has to run before construirGrade, which copies the PopupMenu2 pointer into the
// grid. The menu and button handlers read their members only when clicked, so they set no order of
// their own.
TF_Nota_Faturada::TF_Nota_Faturada(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Notas Faturadas";
  construirConsultas();
  construirBotoes();
  construirMenu();
  construirGrade();
  construirRodape();

  // The list's own buttons replace the base's tool-bar buttons.
  for (TSpeedButton* button : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) button->Visible = false;
  for (TMenuItem* item : {Novo1, Altera1, Exclui1, Filtro1, Imprime1}) item->Visible = false;
  // The receivables link the titles they create to this screen's current note.
  finance::Telas().NotaFaturada = &Q_Nota_Fiscal;
}

// Both outside pointers are cleared only when they still refer to this object, so destroying one
// instance does not detach another. This runs before the member Q_Nota_Fiscal is destroyed, so the
// receivables are not left with its address. Resetting the count covers destruction by the owner,
// without LiberaNotaFaturada.
TF_Nota_Faturada::~TF_Nota_Faturada() {
  if (finance::Telas().NotaFaturada == &Q_Nota_Fiscal) finance::Telas().NotaFaturada = nullptr;
  if (F_Nota_Faturada == this) {
    F_Nota_Faturada = nullptr;
    usuariosNotaFaturada = 0;
  }
}

void TF_Nota_Faturada::construirConsultas() {
  Consulta(Q_Nota_Fiscal, "Q_Nota_Fiscal", kSqlNotaFiscal);
  Upd_Nota_Fiscal.Name = "Upd_Nota_Fiscal";
  Upd_Nota_Fiscal.ModifySQL.SetText(kSqlModificaNota);
  Upd_Nota_Fiscal.InsertSQL.SetText(kSqlInsereNota);
  Upd_Nota_Fiscal.DeleteSQL.SetText(kSqlExcluiNota);
  Q_Nota_Fiscal.SetUpdateObject(&Upd_Nota_Fiscal);
  // Posted changes stay in the data set until the updates are applied, and the three statements of
  // Upd_Nota_Fiscal then write them.
  Q_Nota_Fiscal.SetCachedUpdates(true);
  Q_Nota_Fiscal.AfterOpen = [this](data::DataSet& ds) { Q_Nota_FiscalAfterOpen(ds); };
  Q_Nota_Fiscal.AfterScroll = [this](data::DataSet& ds) { Q_Nota_FiscalAfterScroll(ds); };
  Q_Nota_Fiscal.BeforeInsert = [this](data::DataSet& ds) { Q_Nota_FiscalBeforeInsert(ds); };
  Q_Nota_Fiscal.AfterInsert = [this](data::DataSet& ds) { Q_Nota_FiscalAfterInsert(ds); };
  Q_Nota_Fiscal.BeforePost = [this](data::DataSet& ds) { Q_Nota_FiscalBeforePost(ds); };
  Q_Nota_Fiscal.AfterPost = [this](data::DataSet& ds) { Q_Nota_FiscalAfterPost(ds); };
  Q_Nota_Fiscal.BeforeDelete = [this](data::DataSet& ds) { Q_Nota_FiscalBeforeDelete(ds); };
  Q_Nota_Fiscal.AfterDelete = [this](data::DataSet& ds) { Q_Nota_FiscalAfterDelete(ds); };
  DS_Nota_Fiscal.SetDataSet(&Q_Nota_Fiscal);

  Consulta(Q_Total, "Q_Total", kSqlTotal);
  Consulta(Q_Peso_Romaneio, "Q_Peso_Romaneio", kSqlPesoRomaneio);
  DS_Peso_Romaneio.SetDataSet(&Q_Peso_Romaneio);
  Consulta(Q_Parametros, "Q_Parametros", kSqlParametros);
  Consulta(Q_Romaneio, "Q_Romaneio", kSqlRomaneio);
  Consulta(Q_VerificaFreteCTRC, "Q_VerificaFreteCTRC", kSqlVerificaFreteCTRC);
  Consulta(Q_VerificaMarchant, "Q_VerificaMarchant", kSqlVerificaMarchant);
  Consulta(Q_VerificaDistribuicao, "Q_VerificaDistribuicao", kSqlVerificaDistribuicao);
  Consulta(Q_Distribuido, "Q_Distribuido", kSqlDistribuido);
  Consulta(Q_VerificaBExcluir, "Q_VerificaBExcluir", kSqlVerificaBExcluir);
  construirImpressao();
}

void TF_Nota_Faturada::construirBotoes() {
  B_Desfazer = AddToolbarButton(*this, ToolBar1, "B_Desfazer", "&Desfazer",
                                "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.");
  B_Desfazer->ShowHint = true;
  b_imprime_nota = AddToolbarButton(*this, ToolBar1, "b_imprime_nota", "&Nota Fiscal");
  b_imprime_boleto = AddToolbarButton(*this, ToolBar1, "b_imprime_boleto", "&Boleto");
  b_imprime_duplicata = AddToolbarButton(*this, ToolBar1, "b_imprime_duplicata", "&Duplicata");
  b_Selecionar = AddToolbarButton(*this, ToolBar1, "b_Selecionar", "Selecionar &Todos");

  Panel_Botoes = Add<TPanel>("Panel_Botoes");
  Panel_Botoes->Align = alRight;
  Panel_Botoes->Width = 110;
  b_volumes = Botao(*this, Panel_Botoes, "b_volumes", "&Alterar Volumes");
  b_Exportacao_Frete = Botao(*this, Panel_Botoes, "b_Exportacao_Frete", "Gerar CTRC");
  // The caption given above is only the initial one; LegendaBotaoFrete sets it from
  // Q_VerificaFreteCTRC.
  b_Exportacao_Frete->OtherCaptions = {"Gerar CTRC", "CTRC"};
  b_Exportacao_Frete->Width = 75;
  SpeedButton2 = Botao(*this, Panel_Botoes, "SpeedButton2", "Alterar Obs");
  SpeedButton1 = Botao(*this, Panel_Botoes, "SpeedButton1", "Liberar Notas");
  b_ordem_entrega = Botao(*this, Panel_Botoes, "b_ordem_entrega", "&Ordem Entrega");
  b_Adiciona = Botao(*this, Panel_Botoes, "b_Adiciona", "&Adiciona");
  b_modifica = Botao(*this, Panel_Botoes, "b_modifica", "&Modifica");
  b_excluir = Botao(*this, Panel_Botoes, "b_excluir", "&Exclui");
  b_Cancelar = Botao(*this, Panel_Botoes, "b_Cancelar", "&Cancela");
  b_receituario = Botao(*this, Panel_Botoes, "b_receituario", "&Receituário");

  // The inner lambda copies the member pointer and the form's address, because it stays in the
  // button long after this method has returned.
  const auto liga = [this](TSpeedButton* button, void (TF_Nota_Faturada::*handler)(TObject*)) {
    button->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  liga(B_Desfazer, &TF_Nota_Faturada::B_DesfazerClick);
  liga(b_imprime_nota, &TF_Nota_Faturada::b_imprime_notaClick);
  liga(b_imprime_boleto, &TF_Nota_Faturada::b_imprime_boletoClick);
  liga(b_imprime_duplicata, &TF_Nota_Faturada::b_imprime_duplicataClick);
  liga(b_Selecionar, &TF_Nota_Faturada::b_SelecionarClick);
  liga(b_volumes, &TF_Nota_Faturada::b_volumesClick);
  liga(b_Exportacao_Frete, &TF_Nota_Faturada::b_Exportacao_FreteClick);
  liga(SpeedButton2, &TF_Nota_Faturada::SpeedButton2Click);
  liga(SpeedButton1, &TF_Nota_Faturada::SpeedButton1Click);
  liga(b_ordem_entrega, &TF_Nota_Faturada::b_ordem_entregaClick);
  liga(b_Adiciona, &TF_Nota_Faturada::b_AdicionaClick);
  liga(b_modifica, &TF_Nota_Faturada::b_modificaClick);
  liga(b_excluir, &TF_Nota_Faturada::b_excluirClick);
  liga(b_Cancelar, &TF_Nota_Faturada::b_CancelarClick);
  liga(b_receituario, &TF_Nota_Faturada::b_receituarioClick);
}

void TF_Nota_Faturada::construirMenu() {
  PopupMenu2 = Add<TPopupMenu>("PopupMenu2");
  NotaFiscal1 = AddMenuItem(*this, "NotaFiscal1", PopupMenu2, "&Nota Fiscal", "Alt+N");
  Boleto1 = AddMenuItem(*this, "Boleto1", PopupMenu2, "&Boleto", "Alt+B");
  Duplicata1 = AddMenuItem(*this, "Duplicata1", PopupMenu2, "&Duplicata", "Alt+D");
  SelecionarTodos1 = AddMenuItem(*this, "SelecionarTodos1", PopupMenu2, "Selecionar &Todos", "Alt+T");
  Adiciona1 = AddMenuItem(*this, "Adiciona1", PopupMenu2, "&Adiciona", "Ins");
  Modifica1 = AddMenuItem(*this, "Modifica1", PopupMenu2, "&Modifica", "Enter");
  Exclui2 = AddMenuItem(*this, "Exclui2", PopupMenu2, "&Exclui", "Ctrl+Del");
  Cancela1 = AddMenuItem(*this, "Cancela1", PopupMenu2, "&Cancela", "Alt+C");
  Legenda1 = AddMenuItem(*this, "Legenda1", PopupMenu2, "&Legenda", "Alt+L");

  // The button is looked up at click time and goes through ClicaBotao, so a menu item or its
  // shortcut cannot run an action whose button may not be used. Adding, changing and deleting pass
  // true, which also asks for a visible button.
  NotaFiscal1->OnClick = [this](TObject*) { ClicaBotao(b_imprime_nota, false); };
  Boleto1->OnClick = [this](TObject*) { ClicaBotao(b_imprime_boleto, false); };
  Duplicata1->OnClick = [this](TObject*) { ClicaBotao(b_imprime_duplicata, false); };
  SelecionarTodos1->OnClick = [this](TObject*) { ClicaBotao(b_Selecionar, false); };
  Adiciona1->OnClick = [this](TObject*) { ClicaBotao(b_Adiciona, true); };
  Modifica1->OnClick = [this](TObject*) { ClicaBotao(b_modifica, true); };
  Exclui2->OnClick = [this](TObject*) { ClicaBotao(b_excluir, true); };
  Cancela1->OnClick = [this](TObject*) { ClicaBotao(b_Cancelar, false); };
  // The legend has no button of its own, so its handler is called directly.
  Legenda1->OnClick = [this](TObject* sender) { Legenda1Click(sender); };
}

void TF_Nota_Faturada::construirGrade() {
  Panel_Legenda = Add<TPanel>("Panel_Legenda");
  Panel_Legenda->Align = alBottom;
  Label_Legenda = Rotulo(*this, Panel_Legenda, "Label_Legenda", "  Legenda:");
  Label_Gerada = Rotulo(*this, Panel_Legenda, "Label_Gerada", "Gerada", clGreen);
  Label_Impressa = Rotulo(*this, Panel_Legenda, "Label_Impressa", "Impressa", clBlack);
  Label_Cancelada = Rotulo(*this, Panel_Legenda, "Label_Cancelada", "Cancelada", clGray);
  Label_Denegada = Rotulo(*this, Panel_Legenda, "Label_Denegada", "Denegada", 10853917);

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_Nota_Fiscal);
  DBGrid1->Options += dgMultiSelect;
  // With default drawing off, the cells show only what DBGrid1DrawColumnCell paints.
  DBGrid1->DefaultDrawing = false;
  DBGrid1->PopupMenu = PopupMenu2;
  // Grid is inherited: it tells the base class which grid this screen uses.
  Grid = DBGrid1;
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  static constexpr Coluna kColunas[] = {
      {"NUMERO_PEDIDO", "Pedido", 50},        {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 55},
      {"NOTA_SAIDA", "Nota Fiscal", 60},      {"CODIGO_CLIENTE", "Cliente", 50},
      {"RAZAO_SOCIAL", "Razão Social", 225},  {"NOME_FANTAZIA", "Fantasia", 0},
      {"VALOR_TOTAL", "Valor", 80},           {"DESCRICAO_SITUACAO", "Situação", 60},
      {"BOLETO", "Boleto", 40},               {"DUPLICATA", "Duplicata", 50},
      {"SELO_FISCAL_NUMERO", "Selo Fiscal", 70}, {"SELO_FISCAL_DIGITO", "Díg.", 25},
      {"SELO_FISCAL_SERIE", "Serie", 35},     {"DATA_EMISSAO", "Emissão", 65},
      {"DATA_SAIDA", "Saída", 65}};
  int indice = 0;
  for (const Coluna& coluna : kColunas) {
    TColumn& column = DBGrid1->AddColumn(coluna.campo, coluna.titulo, coluna.largura);
    // Being read-only depends on position: indexes 0 to 9, NUMERO_PEDIDO to DUPLICATA, are locked,
    // while the three seal columns and the two dates can be edited. A column inserted among the
    // first ten would push DUPLICATA to index 10 and make it editable, unless the limit changes
    // too.
    column.ReadOnly = indice++ < 10;
  }
  DBGrid1->OnDrawColumnCell = [this](TObject* sender, const TRect& rect, int dataCol, TColumn* column,
                                     TGridDrawState state) { DBGrid1DrawColumnCell(sender, rect, dataCol, column, state); };
  DBGrid1->OnTitleClick = [this](TColumn* column) { OnCliqueTitulo(column); };
  DBGrid1->OnDblClick = [this](TObject*) { ClicaBotao(b_modifica, true); };
}

void TF_Nota_Faturada::construirRodape() {
  Panel_Totais = Add<TPanel>("Panel_Totais");
  Panel_Totais->Align = alBottom;
  Label1 = Rotulo(*this, Panel_Totais, "Label1", "Quantidade");
  // Label3 and Label4 start empty; MostraTotais fills them.
  Label3 = Rotulo(*this, Panel_Totais, "Label3", "");
  Label2 = Rotulo(*this, Panel_Totais, "Label2", "Peso Total");
  DBText1 = Add<TDBText>("DBText1", Panel_Totais);
  // The weight is data-bound, so it follows each reopening of Q_Peso_Romaneio in CalculaPeso
  // without code to copy it.
  DBText1->SetDataSource(&DS_Peso_Romaneio);
  DBText1->SetDataField("PESO");
  Label5 = Rotulo(*this, Panel_Totais, "Label5", "Valor Total");
  Label4 = Rotulo(*this, Panel_Totais, "Label4", "");
}

// --- life ---

void TF_Nota_Faturada::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // MainTable is inherited and gives the base class the data set this screen works on.
  MainTable = &Q_Nota_Fiscal;
  // As the application's form creation does, the variable names the form before its creation
  // step runs, so that the forms created below can bind to its data sources.
  if (F_Nota_Faturada == nullptr) F_Nota_Faturada = this;
  // Keeps the print statement as built, because the layouts append their selection to the query's
  // text. It has to be copied before the first print.
  sql_impressao = Q_Imprime_Nota.SQL.Text();
  TFormulariosNotaFaturada& formularios = FormulariosNotaFaturada();
  // Without a registered factory the pointer stays null and the screen still opens; EdicaoNota
  // raises when the editor is asked for.
  if (formularios.criaEdicaoNotaSaida) edicaoNota_ = formularios.criaEdicaoNotaSaida(*this);
  F_Nota_Faturada_Volumes = CreateOwned<TF_Nota_Faturada_Volumes>(*this);
  F_Receituarios = CreateOwned<TF_Receituarios>(*this);
}

void TF_Nota_Faturada::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (edicaoNota_ != nullptr) edicaoNota_->Free();
  // Each unit's variable names the form this screen created.
  const auto libera = [this](auto*& criado) {
    if (criado != nullptr && criado->Owner() == this) {
      criado->Free();
      criado = nullptr;
    }
  };
  libera(F_Nota_Faturada_Volumes);
  libera(F_Receituarios);
  edicaoNota_ = nullptr;
}

// --- public operations ---

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
  // The key must be read before Close, since the current row is lost with it. It is null when the
  // query was closed or empty.
  const Variant atual = Q_Nota_Fiscal.Active() && !Q_Nota_Fiscal.IsEmpty()
                            ? Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()
                            : Variant::Null();
  Q_Nota_Fiscal.Close();
  Q_Nota_Fiscal.ParamByName("romaneio").SetValue(Variant(Sequencial_Romaneio));
  // The open and scroll handlers run from here, while Q_Total still holds the totals of the
  // previous load.
  Q_Nota_Fiscal.Open();
  // If note 120 was current and is still listed, the cursor returns to it; if it was deleted or
  // belongs to another load list, the cursor goes to the first row. A null key skips the search.
  if (VarIsNull(atual) || !Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", atual)) Q_Nota_Fiscal.First();
  Q_Total.Close();
  Q_Total.ParamByName("romaneio").SetValue(Variant(Sequencial_Romaneio));
  Q_Total.Open();
}

void TF_Nota_Faturada::CalculaPeso() {
  Q_Peso_Romaneio.Close();
  // The load list comes from the invoicing screen, not from the last Ativa_Query, and
  // RomaneioAtual raises when that screen does not exist.
  Q_Peso_Romaneio.ParamByName("romaneio").SetValue(Variant(RomaneioAtual()));
  Q_Peso_Romaneio.Open();
}

// RetRec("123", 5) gives two blanks and "123"; "123456" in 5 columns comes back whole, so a long
// value shifts what follows it on the line.
std::string TF_Nota_Faturada::RetRec(const std::string& Rec, int QUANT) const {
  const int brancos = QUANT - Length(Rec);
  return (brancos > 0 ? StringOfChar(' ', brancos) : std::string()) + Rec;
}

// RetZero("45", 6) gives "000045". It pads text, not numbers: "-5" in 4 columns becomes "00-5".
std::string TF_Nota_Faturada::RetZero(const std::string& ZEROS, int QUANT) const {
  const int zeros = QUANT - Length(ZEROS);
  return (zeros > 0 ? StringOfChar('0', zeros) : std::string()) + ZEROS;
}

// RetSpace("AB", 4) gives "AB" and two blanks, and RetSpace("Produto", 4) gives "Prod". A zero or
// negative QUANT gives an empty string, because the cut is held at 0.
std::string TF_Nota_Faturada::RetSpace(const std::string& Space, int QUANT) const {
  const int brancos = QUANT - Length(Space);
  return LeftStr(Space + (brancos > 0 ? StringOfChar(' ', brancos) : std::string()), QUANT > 0 ? QUANT : 0);
}

void TF_Nota_Faturada::pula_linha(TObject* /*Sender*/) {
  std::string linhas;
  for (int i = 0; i < num; ++i) linhas += "\r\n";
  // Appending keeps the lines already in F. With num at zero or below, the text written is empty.
  WriteWholeFile(F, linhas, "Não foi possível escrever no arquivo " + F, /*append=*/true);
}

// --- the invoicing screen ---

double TF_Nota_Faturada::RomaneioAtual() const {
  // Read anew on each call, so the result follows the row current on the invoicing screen. With no
  // such screen it raises, rather than returning a key that would query the wrong load list.
  if (invoicing::F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  return invoicing::F_Faturamento->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
}

double TF_Nota_Faturada::EmpresaFaturamento() const {
  if (invoicing::F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  // This is the company chosen on the invoicing screen; EmpresaFrigorifico uses the company of the
  // current note instead.
  return invoicing::F_Faturamento->Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat();
}

bool TF_Nota_Faturada::FaturamentoDistribuido() const {
  // Unlike its neighbours, this answers false when the invoicing screen does not exist.
  return invoicing::F_Faturamento != nullptr && invoicing::F_Faturamento->distribuido;
}

bool TF_Nota_Faturada::RomaneioMarchant() {
  if (invoicing::F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  data::Query& romaneio = invoicing::F_Faturamento->Q_Romaneio;
  // Either condition is enough: a MARCHANT value above zero, or "C" in DISTRIBUIR.
  return romaneio.FieldByName("MARCHANT").AsFloat() > 0 || romaneio.FieldByName("DISTRIBUIR").AsString() == "C";
}

bool TF_Nota_Faturada::EmpresaFrigorifico() {
  // With the notes closed there is no current company, so the answer is false and no lookup is
  // made.
  if (!Q_Nota_Fiscal.Active()) return false;
  const std::string ramo = RamoAtividadeEmpresa(Q_Nota_Fiscal.FieldByName("CODIGO_EMPRESA").AsFloat());
  return ramo == "FRIG" || ramo == "SOAP";
}

int TF_Nota_Faturada::ParametroInteiro(const std::string& coluna) const {
  // A closed or empty Q_Parametros reads as 0, so options tested against 1, such as
  // UTILIZA_SELO_FISCAL, count as off until the parameters are loaded.
  if (!Q_Parametros.Active() || Q_Parametros.IsEmpty()) return 0;
  return Q_Parametros.FieldByName(coluna).AsInteger();
}

}  // namespace korva
