// The payable editor: its screen, data sets, creation and destruction.
#include "finance/payables/f_titulo_pagar_detalhe.h"

#include <map>

#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/payables/f_gerar_parcelas_contas_pagar.h"
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe_anexos.h"
#include "finance/payables/f_titulo_pagar_detalhe_custo.h"
#include "finance/payables/f_titulo_pagar_detalhe_ocorrencia.h"
#include "finance/payables/titulo_pagar_detalhe_sql.h"
#include "frame/forms/rotulo_campo.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

// Builds the payable editor in code rather than from a form resource. The constructor creates the
// toolbar, the header and the tabs, sets up the data sets and attaches the events, but opens no
// query. The fields of the payable itself carry just a field name until LigaTitulo points them at
// the list's data source, while the grids keep data sources of their own. FormCreate then makes
// the helper dialogs and fills the origin choices from the configuration, and FormDestroy frees
// those dialogs. The small helpers at the end answer state questions that depend on MainTable or
// on the payables list, either of which may be null.
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// Caption and stored code of each origin, in the order the radio group shows them. FormCreate may
// leave out "C", which shifts what follows: "O" stands at index 6 with it and at 5 without it. For
// that reason code should look positions up through IndiceOrigem and not use numbers taken from
// this table.
constexpr ItemOrigem kOrigens[] = {
    {"Notas de Entradas", "M"}, {"Contratos", "T"}, {"Adiantamento", "A"}, {"Outras Despesas", "D"},
    {"Previsões", "P"},         {"Acadêmico", "C"}, {"Conversão", "O"},    {"Folha Pagamento", "L"},
};

// What names a field of the payable on the form (the field's display label).
std::string Legenda(const std::string& field) {
  // Built once, on the first call, and shared by all later ones. A field that is not in the map
  // gives an empty caption; ID_CONTRATO, DOCUMENTO, DATA_EMISSAO, MULTA and MORA_DIARIA are such
  // fields, and their edits rely on a label created just before them.
  static const std::map<std::string, const char*> legendas = {
      {"CODIGO_EMPRESA_LOCAL", "Local"},
      {"CODIGO_EMPRESA", "Empresa"},
      {"CODIGO_ESPECIE", "Espécie"},
      {"NUMERO_TITULO", "Número"},
      {"CODIGO_FORNECEDOR", "Fornecedor"},
      {"DATA_VENCIMENTO_ORIGINAL", "Vencimento Original"},
      {"DATA_VENCIMENTO", "Vencimento"},
      {"CODIGO_INDICE", "Moeda"},
      {"DATA_FECHAMENTO_CAMBIO", "Fechamento Câmbio"},
      {"VALOR_FECHAMENTO_CAMBIO", "Valor Câmbio"},
      {"VALOR", "Valor"},
      {"JUROS_MULTA", "Multa"},
      {"JUROS_MORA", "Mora Diária"},
      {"VALOR_JUROS", "Valor Juros"},
      {"TAXA_BOLETO", "Taxa de Boleto"},
      {"DESCONTO", "Desconto"},
      {"DATA_DESCONTO", "Até"},
      {"DESCONTO_DIARIO", "Desconto Diário Até Vencimento"},
      {"CODIGO_BANCO", "Banco Portador"},
      {"NUMERO_TITULO_BANCO", "Nº Título Banco"},
      {"DESPESAS", "Despesas"}};
  auto it = legendas.find(field);
  // The empty case is spelled std::string() so that both branches convert to a string; a null char
  // pointer here could not be turned into one.
  return it == legendas.end() ? std::string() : it->second;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Titulo_Pagar_Detalhe);

// The order of the steps matters. The header and the tab sheets must exist before the construir
// methods that place controls on them, and FirstTabField needs an edit that construirCabecalho
// creates. No payable data is touched here, since MainTable and the list's data source are
// connected later.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  SetName("F_Titulo_Pagar_Detalhe");
  Caption = "Título Pagar Detalhe";
  // The newest instance takes over the global pointer; the destructor clears it again on the
  // condition that no later instance has replaced it.
  F_Titulo_Pagar_Detalhe = this;

  b_parcela = AddToolbarButton(*this, ToolBar1, "b_parcela", "G&erar Parcelas", "Gera as parcelas do título");
  Parcela1 = AddMenuItem(*this, "Parcela1", PopupMenu1, "G&erar Parcelas");
  b_parcela->OnClick = [this](TObject* s) { b_parcelaClick(s); };
  // The menu entry hands the toolbar button to ClickHandler instead of calling b_parcelaClick
  // itself, so the command is tied to the button and not to a second copy of its handler.
  Parcela1->OnClick = [this](TObject*) { ClickHandler(b_parcela); };

  construirCabecalho();
  PageControl1 = Add<TPageControl>("PageControl1");
  // Each sheet gets PageControl1 as its parent, so the page control has to be created first. The
  // order of the calls below is the order in which the tabs are created.
  const auto aba = [this](const std::string& name, const std::string& caption) {
    TTabSheet* tab = Add<TTabSheet>(name, PageControl1);
    tab->Caption = caption;
    return tab;
  };
  TabDocumento = aba("TabDocumento", "Documento");
  TabDistribuicao = aba("TabDistribuicao", "Distribuição Financeira");
  TabFavorecido = aba("TabFavorecido", "Favorecido");
  TabModalidade = aba("TabModalidade", "Modalidade Pagamento");
  TabHistoricoPagamento = aba("TabHistoricoPagamento", "Histórico Pagamento");
  TabOcorrencias = aba("TabOcorrencias", "Ocorrências");
  TabAnexos = aba("TabAnexos", "Anexos");
  TabSheet6 = aba("TabSheet6", "Nota Entrada");
  TabHistoricoCancelamentoPagFor = aba("TabHistoricoCancelamentoPagFor", "Histórico Cancelamento PagFor");
  TabConversao = aba("TabConversao", "Conversão");
  TabTitulosAdiantamento = aba("TabTitulosAdiantamento", "Títulos de Adiantamento");
  TabHistoricoCancelamentoBaixa = aba("TabHistoricoCancelamentoBaixa", "Hist. Cancelamento Baixa");
  // The first page is chosen before OnChange is attached, so this selection does not reach
  // PageControl1Change while the tabs are still empty and the queries have no SQL.
  PageControl1->SetActivePage(TabDocumento);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  construirConsultas();
  construirDocumento();
  construirDistribuicao();
  construirFavorecido();
  construirModalidade();
  construirHistorico();
  construirOutrasAbas();
  LigaPesquisas();
  construirRelatorioHistorico();
  // DBEdit15 (CODIGO_ESPECIE) comes from construirCabecalho; setting this any earlier in the
  // constructor would store a pointer that has not been assigned yet.
  FirstTabField = DBEdit15;

  OnShow = [this](TObject* sender) { FormShow(sender); };
  // Leads to the release of the dialogs FormCreate makes. They belong to the application's owner
  // and not to this form, so destroying the form's own components would not free them.
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  // With two instances alive, the global points at the second. Destroying the first must leave it
  // alone, or code that uses the global would lose an editor that still exists.
  if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

// An edit that no label just named gets its field's caption beside it.
TDBEdit* TF_Titulo_Pagar_Detalhe::Campo(const std::string& name, TWinControl* parent, const std::string& field) {
  // RotulaCampo returns null when it makes no label, which is the case when a label was just
  // created for the edit. The label comes before the edit, so its NamedControl can be filled in
  // once the edit exists.
  TLabel* rotulo = RotulaCampo(*this, *parent, name, Legenda(field));
  TDBEdit* edit = Add<TDBEdit>(name, parent);
  if (rotulo != nullptr) rotulo->NamedControl = edit;
  edit->SetDataField(field);
  // The normal window colour is set for each edit made here. A field that starts disabled has to
  // be painted clBtnFace after this call, as DBDateEdit1 is.
  edit->Color = clWindow;
  return edit;
}

// For captions that stand beside a DBText, because Texto creates no label of its own. Most callers
// drop the result; labels that change or hide later are kept in fields of the form.
TLabel* TF_Titulo_Pagar_Detalhe::NovoRotulo(const std::string& name, TWinControl* parent, const std::string& caption) {
  TLabel* rotulo = Add<TLabel>(name, parent);
  rotulo->Caption = caption;
  return rotulo;
}

// Sets the field name and no data source, so the text has nothing to show until LigaTitulo runs.
TDBText* TF_Titulo_Pagar_Detalhe::Texto(const std::string& name, TWinControl* parent, const std::string& field) {
  TDBText* texto = Add<TDBText>(name, parent);
  texto->SetDataField(field);
  return texto;
}

// Pairs a search button with its edit, so that F3 in the edit does what a click on the button
// does. It assigns the edit's OnKeyDown, so a handler set before this call is replaced. The
// button's own OnClick is not set here.
TSpeedButton* TF_Titulo_Pagar_Detalhe::Pesquisa(const std::string& name, TWinControl* parent, TDBEdit* edit) {
  TSpeedButton* botao = Add<TSpeedButton>(name, parent);
  botao->Hint = "Pesquisa (F3)";
  // The button pointer is captured by value; a reference to the local variable would dangle as
  // soon as this method returns.
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) botao->Click();
  };
  return botao;
}

// Fills the panel above the tabs, which stays in view whichever tab is open. Labels are created
// directly before the control they describe, and that order has to be kept, because Campo decides
// whether to add a caption by what was just created.
void TF_Titulo_Pagar_Detalhe::construirCabecalho() {
  Panel_Cabecalho = Add<TPanel>("Panel_Cabecalho");
  TPanel* p = Panel_Cabecalho;
  NovoRotulo("Label_Chave", p, "Chave");
  DBText_Chave = Texto("DBText_Chave", p, "SEQUENCIAL_TITULO_PAGAR");
  DBEdit13 = Campo("DBEdit13", p, "CODIGO_EMPRESA_LOCAL");
  B_Local = Pesquisa("B_Local", p, DBEdit13);
  DBText_Local = Texto("DBText_Local", p, "RAZAO_SOCIAL_LOCAL");
  DBEdit20 = Campo("DBEdit20", p, "CODIGO_EMPRESA");
  b_Empresa = Pesquisa("b_Empresa", p, DBEdit20);
  DBText_Empresa = Texto("DBText_Empresa", p, "RAZAO_SOCIAL_EMPRESA");
  DBEdit15 = Campo("DBEdit15", p, "CODIGO_ESPECIE");
  B_Especie = Pesquisa("B_Especie", p, DBEdit15);
  DBText_Especie = Texto("DBText_Especie", p, "DESCRICAO_ESPECIE_TITULO");
  DBEdit1 = Campo("DBEdit1", p, "NUMERO_TITULO");
  DBEdit2 = Campo("DBEdit2", p, "CODIGO_FORNECEDOR");
  b_Fornecedor = Pesquisa("b_Fornecedor", p, DBEdit2);
  DBText_Fornecedor = Texto("DBText_Fornecedor", p, "RAZAO_SOCIAL_FORNECEDOR");
  NovoRotulo("Label_CNPJ", p, "CNPJ");
  DBText_CNPJ = Texto("DBText_CNPJ", p, "CGC_FORNECEDOR");
  // The contract label is a field of the form, and not a throwaway NovoRotulo, because it is
  // hidden and shown together with its edit and button.
  Label_Contrato = Add<TLabel>("Label_Contrato", p);
  Label_Contrato->Caption = "Contrato";
  DBEdit18 = Campo("DBEdit18", p, "ID_CONTRATO");
  B_Contrato = Pesquisa("B_Contrato", p, DBEdit18);
  Label_Documento = Add<TLabel>("Label_Documento", p);
  Label_Documento->Caption = "Documento";
  dbdtDocumento = Campo("dbdtDocumento", p, "DOCUMENTO");
  b_Matricula = Add<TSpeedButton>("b_Matricula", p);
  dbdtDocumento->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    // This F3 handler is written out instead of using Pesquisa because it tests Enabled first:
    // while b_Matricula is disabled, the key does nothing.
    if (key == VK_F3 && b_Matricula->Enabled) b_Matricula->Click();
  };
  // The contract and document groups both start hidden. Each consists of a label, an edit and a
  // button that have to change visibility together, or a caption would remain without its field.
  for (TControl* c : Controles{Label_Contrato, DBEdit18, B_Contrato, Label_Documento,
                                                      dbdtDocumento, b_Matricula})
    c->Visible = false;
  // Bound to ORIGEM but left without choices here. FormCreate adds them, as one of them depends on
  // the configuration. With four columns, both the full set of eight and the reduced set of seven
  // take two rows.
  RG_Origem = Add<TDBRadioGroup>("RG_Origem", p);
  RG_Origem->Caption = "Origem";
  RG_Origem->Columns = 4;
  RG_Origem->SetDataField("ORIGEM");
  Label_CotacaoDia = Add<TLabel>("Label_CotacaoDia", p);
  Label_CotacaoDia->Caption = "Cotação Dia";
  DBText_CotacaoDia = Texto("DBText_CotacaoDia", p, "COTACAO_DIA");

  DBEdit20->OnExit = [this](TObject* s) { DBEdit20Exit(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit18->OnExit = [this](TObject* s) { DBEdit18Exit(s); };
  // Four separate events are attached to the group: a change of value, a click, and the focus
  // arriving and leaving. A single mouse selection can therefore run more than one of these
  // handlers, so they should not each repeat the same work.
  RG_Origem->OnChange = [this](TObject* s) { RG_OrigemChange(s); };
  RG_Origem->OnClick = [this](TObject* s) { RG_OrigemClick(s); };
  RG_Origem->OnEnter = [this](TObject* s) { RG_OrigemEnter(s); };
  RG_Origem->OnExit = [this](TObject* s) { RG_OrigemExit(s); };
  B_Contrato->OnClick = [this](TObject* s) { B_ContratoClick(s); };
  b_Matricula->OnClick = [this](TObject* s) { b_MatriculaClick(s); };
}

// Builds the main tab: dates, currency, amounts, bank, the user marks and the two notes. Several
// pairs of edits share one exit handler, attached at the end, so changing a handler can affect a
// field other than the one it is named after.
void TF_Titulo_Pagar_Detalhe::construirDocumento() {
  TTabSheet* p = TabDocumento;
  Label_Emissao = Add<TLabel>("Label_Emissao", p);
  Label_Emissao->Caption = "Emissão";
  Label_Emissao->OtherCaptions = {"Emissão", "Movimento"};
  DBDateEdit1 = Campo("DBDateEdit1", p, "DATA_EMISSAO");
  DBDateEdit1->Enabled = false;  // typed only where the list allows back-dated emission
  // Campo has just painted the edit in the window colour, so the disabled look is set by hand. It
  // is the same pair of settings that Habilita applies for a disabled control.
  DBDateEdit1->Color = clBtnFace;
  DBDateEdit2 = Campo("DBDateEdit2", p, "DATA_VENCIMENTO_ORIGINAL");
  DBDateEdit3 = Campo("DBDateEdit3", p, "DATA_VENCIMENTO");
  DBEdit4 = Campo("DBEdit4", p, "CODIGO_INDICE");
  b_indice = Pesquisa("b_indice", p, DBEdit4);
  DBText_Indice = Texto("DBText_Indice", p, "DESCRICAO_INDICE");
  // The closing date and the closing amount are children of this panel, so hiding or disabling the
  // panel takes both along.
  pnlFechamentoCambio = Add<TPanel>("pnlFechamentoCambio", p);
  pnlFechamentoCambio->Caption = "Fechamento Câmbio";
  DBDateEdit_FechamentoCambio = Campo("DBDateEdit_FechamentoCambio", pnlFechamentoCambio, "DATA_FECHAMENTO_CAMBIO");
  DBEdit3 = Campo("DBEdit3", pnlFechamentoCambio, "VALOR_FECHAMENTO_CAMBIO");
  DBEdit7 = Campo("DBEdit7", p, "VALOR");
  // The fine and the daily interest: the rate, "%", then the amount it comes to.
  dbMultaPerc = Campo("dbMultaPerc", p, "JUROS_MULTA");
  // MULTA has no caption in Legenda, so the sign created between the rate and the amount is what
  // labels the amount edit. The daily interest below follows the same pattern; moving either label
  // would change which edit it goes with.
  NovoRotulo("Label_MultaPerc", p, "%");
  DBEdit8 = Campo("DBEdit8", p, "MULTA");
  dbMoraPerc = Campo("dbMoraPerc", p, "JUROS_MORA");
  NovoRotulo("Label_MoraPerc", p, "%");
  DBEdit9 = Campo("DBEdit9", p, "MORA_DIARIA");
  DBEdit12 = Campo("DBEdit12", p, "VALOR_JUROS");
  dbEdtTaxaBoleto = Campo("dbEdtTaxaBoleto", p, "TAXA_BOLETO");
  AdrockDBCalcEdit4 = Campo("AdrockDBCalcEdit4", p, "DESCONTO");
  // The combo box is not made through Campo, so its caption is requested directly. The returned
  // label is not used, which means that NamedControl is not set for it.
  RotulaCampo(*this, *p, "DBComboBox1", "Tipo");
  DBComboBox1 = Add<TDBComboBox>("DBComboBox1", p);
  DBComboBox1->Items.Add("%");
  DBComboBox1->Items.Add("$");
  DBComboBox1->SetDataField("DESC_TIPO_DESCONTO");
  DBDateEdit4 = Campo("DBDateEdit4", p, "DATA_DESCONTO");
  NovoRotulo("Label_Abatimento", p, "Abatimento");
  DBText_Abatimento = Texto("DBText_Abatimento", p, "ABATIMENTO");
  DBEdit16 = Campo("DBEdit16", p, "DESCONTO_DIARIO");
  NovoRotulo("Label_ValorAtualizado", p, "Valor Atualizado");
  DBText_ValorAtualizado = Texto("DBText_ValorAtualizado", p, "VALOR_ATUALIZADO");
  DBEdit10 = Campo("DBEdit10", p, "CODIGO_BANCO");
  b_Banco = Pesquisa("b_Banco", p, DBEdit10);
  DBText_NomeBanco = Texto("DBText_NomeBanco", p, "NOME_BANCO");
  DBEdit11 = Campo("DBEdit11", p, "NUMERO_TITULO_BANCO");
  DBEdit14 = Campo("DBEdit14", p, "DESPESAS");
  // Who created, saw, approved and redirected the payable, and when.
  auto* usuarios = Add<TGroupBox>("GroupBox_Usuarios", p);
  usuarios->Caption = "Usuários";
  // Each row holds a caption, the user field and the date field, and the component names are
  // derived from the fields. The second row gives Label_USUARIO_VISTO, DBText_USUARIO_VISTO and
  // DBText_DATA_VISTO. Adding a row is enough for a new mark, provided its field names are not
  // already used in the table, as two components would then share a name.
  const char* const marcas[][3] = {{"Criação", "USUARIO_CRIACAO", "DATA_CRIACAO"},
                                   {"Visto", "USUARIO_VISTO", "DATA_VISTO"},
                                   {"Aprovação", "USUARIO_APROVACAO", "DATA_APROVACAO"},
                                   {"Redirecionamento", "USUARIO_REDIRECIONAMENTO", "DATA_HORA_REDIRECIONAMENTO"}};
  for (const auto& [legenda, usuario, data] : marcas) {
    NovoRotulo(std::string("Label_") + usuario, usuarios, legenda);
    // The pointer is not kept. LigaTitulo still finds these texts, because it goes through the
    // form's component list and does not depend on the fields of the class.
    Texto(std::string("DBText_") + usuario, usuarios, usuario);
    Texto(std::string("DBText_") + data, usuarios, data)->Width = 140;
  }
  // A second page control nested inside the Documento tab; its two pages hold one memo each, for
  // OBSERVACAO and for OBSERVACAO_PAGFOR.
  PageControl2 = Add<TPageControl>("PageControl2", p);
  TabObservacao = Add<TTabSheet>("TabObservacao", PageControl2);
  TabObservacao->Caption = "Observação";
  TabObservacaoPagEletronico = Add<TTabSheet>("TabObservacaoPagEletronico", PageControl2);
  TabObservacaoPagEletronico->Caption = "Observação Pagamento Eletrônico";
  edmObservacao = Add<TDBMemo>("edmObservacao", TabObservacao);
  edmObservacao->SetDataField("OBSERVACAO");
  edmObservacaoPagEletronico = Add<TDBMemo>("edmObservacaoPagEletronico", TabObservacaoPagEletronico);
  edmObservacaoPagEletronico->SetDataField("OBSERVACAO_PAGFOR");

  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit10->OnExit = [this](TObject* s) { DBEdit10Exit(s); };
  DBDateEdit2->OnExit = [this](TObject* s) { DBDateEdit2Exit(s); };
  DBDateEdit3->OnExit = [this](TObject* s) { DBDateEdit3Exit(s); };
  DBDateEdit4->OnExit = [this](TObject* s) { DBDateEdit4Exit(s); };
  // Leaving the fine amount runs the same handler as leaving the discount date. A change to
  // DBDateEdit4Exit has to suit both; the sender passed along tells which edit was left.
  DBEdit8->OnExit = [this](TObject* s) { DBDateEdit4Exit(s); };
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  // The exchange closing amount shares the exit handler of VALOR, so both edits set off the same
  // processing when the user leaves them.
  DBEdit3->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  dbMultaPerc->OnExit = [this](TObject* s) { dbMultaPercExit(s); };
  dbMoraPerc->OnExit = [this](TObject* s) { dbMoraPercExit(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  DBEdit16->OnExit = [this](TObject* s) { DBEdit16Exit(s); };
  AdrockDBCalcEdit4->OnExit = [this](TObject* s) { AdrockDBCalcEdit4Exit(s); };
  DBComboBox1->OnExit = [this](TObject* s) { DBComboBox1Exit(s); };
  dbEdtTaxaBoleto->OnExit = [this](TObject* s) { dbEdtTaxaBoletoExit(s); };
}

// Shows how the payable's amount is split among cost objects. The title amount comes from the
// payable's data source through LigaTitulo, while the grid reads DS_Custo_Titulo_Pagar, so the tab
// mixes two data sets that have to belong to the same payable.
void TF_Titulo_Pagar_Detalhe::construirDistribuicao() {
  TTabSheet* p = TabDistribuicao;
  NovoRotulo("Label_DistribuicaoValorTitulo", p, "Valor Título");
  DBText_ValorTitulo = Texto("DBText_ValorTitulo", p, "VALOR");
  Label_Distribuido = Add<TLabel>("Label_Distribuido", p);
  Label_ADistribuir = Add<TLabel>("Label_ADistribuir", p);
  DBGrid2 = Add<TDBGrid>("DBGrid2", p);
  DBGrid2->SetDataSource(&DS_Custo_Titulo_Pagar);
  // Rows cannot be typed into the grid. Adding, changing and removing go through the three
  // handlers below, which the buttons and the popup menu share.
  DBGrid2->ReadOnly = true;
  DBGrid2->AddColumn("VALOR", "Valor");
  DBGrid2->AddColumn("DESCRICAO_OBJETO_CUSTO", "Objeto Custo");
  DBGrid2->AddColumn("DESCRICAO_EMPENHO", "Empenho");
  b_adiciona = Add<TSpeedButton>("b_adiciona", p);
  b_adiciona->Caption = "A&diciona";
  b_modifica = Add<TSpeedButton>("b_modifica", p);
  b_modifica->Caption = "M&odifica";
  b_exclui = Add<TSpeedButton>("b_exclui", p);
  b_exclui->Caption = "E&xclui";
  PopupCusto = Add<TPopupMenu>("PopupCusto");
  Adiciona2 = AddMenuItem(*this, "Adiciona2", PopupCusto, "&Adiciona");
  Modifica2 = AddMenuItem(*this, "Modifica2", PopupCusto, "&Modifica");
  Exclui2 = AddMenuItem(*this, "Exclui2", PopupCusto, "&Exclui");
  DBGrid2->PopupMenu = PopupCusto;
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  // The menu entries call the handlers directly and not through the buttons, so Sender may be a
  // button or a menu item and, for b_modificaClick, also the grid. The handlers must not assume
  // that Sender is a button.
  Adiciona2->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  Modifica2->OnClick = [this](TObject* s) { b_modificaClick(s); };
  Exclui2->OnClick = [this](TObject* s) { b_excluiClick(s); };
  DBGrid2->OnDblClick = [this](TObject* s) { b_modificaClick(s); };

  pnlTabelaRateio = Add<TPanel>("pnlTabelaRateio", p);
  pnlTabelaRateio->Caption = "Tabela";
  edtTabelaRateio = Add<TEdit>("edtTabelaRateio", pnlTabelaRateio);
  btnTabelaRateio = Add<TSpeedButton>("btnTabelaRateio", pnlTabelaRateio);
  lblTabelaRateio = Add<TLabel>("lblTabelaRateio", pnlTabelaRateio);
  btnAplicaTabelaRateio = Add<TSpeedButton>("btnAplicaTabelaRateio", pnlTabelaRateio);
  btnAplicaTabelaRateio->Caption = "Aplicar";
  btnTabelaRateio->OnClick = [this](TObject* s) { btnTabelaRateioClick(s); };
  // Written out because the search button is created after the edit and stands with the label and
  // the apply button of the same panel. The lambda reads btnTabelaRateio from the form when the
  // key is pressed, not when the handler is attached.
  edtTabelaRateio->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) btnTabelaRateio->Click();
  };
  edtTabelaRateio->OnExit = [this](TObject* s) { edtTabelaRateioExit(s); };
  btnAplicaTabelaRateio->OnClick = [this](TObject* s) { btnAplicaTabelaRateioClick(s); };
}

// The user enters the beneficiary's code, and the other controls display what the payable's record
// says about that beneficiary: name, document, bank, branch and account.
void TF_Titulo_Pagar_Detalhe::construirFavorecido() {
  TTabSheet* p = TabFavorecido;
  edtFavorecido = Campo("edtFavorecido", p, "CODIGO_FAVORECIDO");
  btnFavorecido = Add<TSpeedButton>("btnFavorecido", p);
  DBText_RazaoFavorecido = Texto("DBText_RazaoFavorecido", p, "RAZAO_FAVORECIDO");
  // Created just before its edit, so that it serves as the caption; CGC_FAVORECIDO has no entry in
  // Legenda. It starts as "CPF", with "CNPJ" listed as the other text it may carry.
  Label_DocumentoFavorecido = Add<TLabel>("Label_DocumentoFavorecido", p);
  Label_DocumentoFavorecido->Caption = "CPF";
  Label_DocumentoFavorecido->OtherCaptions = {"CPF", "CNPJ"};
  DBEdit_CgcFavorecido = Campo("DBEdit_CgcFavorecido", p, "CGC_FAVORECIDO");
  // The document number is for display: what can be entered on this tab is CODIGO_FAVORECIDO.
  DBEdit_CgcFavorecido->ReadOnly = true;
  DBText_BancoFav = Texto("DBText_BancoFav", p, "BANCO_FAV");
  DBText_AgenciaFav = Texto("DBText_AgenciaFav", p, "CODIGO_AGENCIA_FAV");
  DBText_ContaFav = Texto("DBText_ContaFav", p, "CONTA_CORRENTE_FAV");
  btnFavorecido->OnClick = [this](TObject* s) { btnFavorecidoClick(s); };
  edtFavorecido->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    // F3 honours the button's Enabled state and then calls the handler itself, so in this case
    // Sender is the edit and not the button.
    if (key == VK_F3 && btnFavorecido->Enabled) btnFavorecidoClick(s);
  };
  edtFavorecido->OnExit = [this](TObject* s) { edtFavorecidoExit(s); };
}

void TF_Titulo_Pagar_Detalhe::construirModalidade() {
  TTabSheet* p = TabModalidade;
  NovoRotulo("Label_ValorCarteira", p, "Valor Carteira");
  DBText_ValorCarteira = Texto("DBText_ValorCarteira", p, "VALOR_CARTEIRA");
  DBGrid3 = Add<TDBGrid>("DBGrid3", p);
  DBGrid3->SetDataSource(&DS_Titulo_Modalidade);
  DBGrid3->ReadOnly = true;
  // The caption "Dígito" occurs twice, once for the branch and once for the account. Nothing but
  // the position, directly after the number it belongs to, tells the two apart, so the order of
  // these rows must be kept.
  const std::pair<const char*, const char*> colunas[] = {
      {"CODIGO_BANCO_MODALIDADE", "Banco"},        {"MODALIDADE_PAGAMENTO", "Modalidade"},
      {"DESCRICAO_MODALIDADE", "Descrição"},       {"VALOR", "Valor"},
      {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor"}, {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor"},
      {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},     {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor"},
      {"DIGITO_CONTA_FORNECEDOR", "Dígito"}};
  for (const auto& [campo, titulo] : colunas) DBGrid3->AddColumn(campo, titulo);
  b_AdicionaModalidade = Add<TSpeedButton>("b_AdicionaModalidade", p);
  b_AdicionaModalidade->Caption = "Ad&iciona";
  b_ModificaModalidade = Add<TSpeedButton>("b_ModificaModalidade", p);
  b_ModificaModalidade->Caption = "&Modifica";
  b_ExcluiModalidade = Add<TSpeedButton>("b_ExcluiModalidade", p);
  b_ExcluiModalidade->Caption = "Excl&ui";
  TPopupMenu* menu = Add<TPopupMenu>("PopupModalidade");
  // AddMenuItem returns the new item, so the handler can be attached at once without a field for
  // it. The items need no later access, unlike the buttons, which are kept as fields.
  AddMenuItem(*this, "AdicionaModalidade1", menu, "Ad&iciona")->OnClick = [this](TObject* s) {
    b_AdicionaModalidadeClick(s);
  };
  AddMenuItem(*this, "ModificaModalidade1", menu, "&Modifica")->OnClick = [this](TObject* s) {
    b_ModificaModalidadeClick(s);
  };
  AddMenuItem(*this, "ExcluiModalidade1", menu, "Excl&ui")->OnClick = [this](TObject* s) {
    b_ExcluiModalidadeClick(s);
  };
  DBGrid3->PopupMenu = menu;
  b_AdicionaModalidade->OnClick = [this](TObject* s) { b_AdicionaModalidadeClick(s); };
  b_ModificaModalidade->OnClick = [this](TObject* s) { b_ModificaModalidadeClick(s); };
  b_ExcluiModalidade->OnClick = [this](TObject* s) { b_ExcluiModalidadeClick(s); };
  // A double click goes through the button and is ignored while the button is disabled, so a
  // payable whose modalities may not be changed does not open the dialog this way.
  DBGrid3->OnDblClick = [this](TObject*) {
    if (b_ModificaModalidade->Enabled) b_ModificaModalidade->Click();
  };
}

// Builds the payment history: a read-only grid over DS_Baixa, a print command and the labels for
// the totals in national and foreign currency.
void TF_Titulo_Pagar_Detalhe::construirHistorico() {
  TTabSheet* p = TabHistoricoPagamento;
  DBGrid_Baixa = Add<TDBGrid>("DBGrid_Baixa", p);
  DBGrid_Baixa->SetDataSource(&DS_Baixa);
  DBGrid_Baixa->ReadOnly = true;
  const std::pair<const char*, const char*> colunas[] = {
      {"CONCILIADO", "Conc."},      {"DATA", "Data"},           {"CODIGO_TIPO_BAIXA", "Tipo"},
      {"CIFRA", "Moeda"},           {"VALOR_BRUTO", "Bruto"},   {"ACRESCIMOS", "Acréscimos"},
      {"DESCONTOS", "Descontos"},   {"VALOR_LIQUIDO", "Líquido"}, {"VALOR_COTACAO", "Cotação"},
      {"CODIGO_BANCO", "Banco Portador"},    {"CODIGO_AGENCIA", "Agência"}, {"NUMERO_CONTA", "Conta"},
      {"SITUACAO", "Situação"},     {"DOCUMENTO", "Documento"}, {"OBSERVACAO", "Observações"},
      {"USUARIO", "Usuário"},       {"DATA_CRIACAO", "Data Criação"}};
  for (const auto& [campo, titulo] : colunas) DBGrid_Baixa->AddColumn(campo, titulo);
  B_ImprimeHistorico = Add<TSpeedButton>("B_ImprimeHistorico", p);
  B_ImprimeHistorico->Caption = "Im&prime";
  B_ImprimeHistorico->OnClick = [this](TObject* s) { b_imprimirClick(s); };
  TPopupMenu* menuHistorico = Add<TPopupMenu>("PopupHistorico");
  AddMenuItem(*this, "MenuItem6", menuHistorico, "Imprime")->OnClick = [this](TObject*) {
    // The menu follows the print button: while the button is disabled, the entry does nothing.
    if (B_ImprimeHistorico->Enabled) B_ImprimeHistorico->Click();
  };
  DBGrid_Baixa->PopupMenu = menuHistorico;
  // The cells of this grid are drawn through DBGrid1DrawColumnCell, whose name differs from the
  // grid's; search for that method when the colours of this list have to change.
  DBGrid_Baixa->OnDrawColumnCell = [this](TObject* s, const TRect& r, int c, TColumn* col, TGridDrawState st) {
    DBGrid1DrawColumnCell(s, r, c, col, st);
  };
  Label_EmAberto = Add<TLabel>("Label_EmAberto", p);
  // The total labels are created without a caption and stay blank until one is assigned, so no
  // stale figures appear before a payable has been loaded.
  const auto rotulo = [this, p](const char* nome) { return Add<TLabel>(nome, p); };
  Label_MoedaNacional = rotulo("Label_MoedaNacional");
  Label_Original = rotulo("Label_Original");
  Label_Atualizado = rotulo("Label_Atualizado");
  Label_Liquidado = rotulo("Label_Liquidado");
  Label_Liquidado1 = rotulo("Label_Liquidado1");
  Label_Liquidado2 = rotulo("Label_Liquidado2");
  Label_MoedaEstrangeira = rotulo("Label_MoedaEstrangeira");
  Label_CotacaoOriginal = rotulo("Label_CotacaoOriginal");
  Label_CotacaoAtualizada = rotulo("Label_CotacaoAtualizada");
  Label_EstrangeiraOriginal = rotulo("Label_EstrangeiraOriginal");
  Label_EstrangeiraAtualizado = rotulo("Label_EstrangeiraAtualizado");
  Label_EstrangeiraLiquidado = rotulo("Label_EstrangeiraLiquidado");
}

// Builds the remaining tabs: entry invoices, conversions, advances, occurrences, attachments and
// the two cancellation histories. Four of them end up hidden, so their controls exist and can be
// filled whether or not the user sees the tab.
void TF_Titulo_Pagar_Detalhe::construirOutrasAbas() {
  // A read-only column of a grid view; a summed footer when `rodape` names its format.
  const auto coluna = [this](TGridView* grade, const std::string& campo, const std::string& titulo,
                             const char* rodape = nullptr) {
    // The column's name joins the grid's name and the field, giving DBGrid_NotaEntradaVALOR_PAGO
    // and DBGrid_TipoBaixaVALOR_PAGO. The field alone would give two components of the form the
    // same name, since both grids show VALOR_PAGO.
    TGridColumn* column = Add<TGridColumn>(grade->Name() + campo, grade);
    column->FieldName = campo;
    column->Caption = titulo;
    column->Editing = false;
    // Without a format the column keeps its default footer and is not summed. In each of the two
    // grids, VALOR_PAGO is the one column that passes a format.
    if (rodape != nullptr) {
      column->FooterKind = skSum;
      column->FooterFormat = rodape;
    }
  };
  DBGrid_NotaEntrada = Add<TGridView>("DBGrid_NotaEntrada", TabSheet6);
  DBGrid_NotaEntrada->SetDataSource(&DS_NotaEntrada);
  DBGrid_NotaEntrada->ShowFooter = true;
  // The list type is written out because a nested braced list has no type the compiler could
  // deduce for the loop. The temporary list lives until the loop ends.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"NOTA_ENTRADA", "Nota Entrada"}, {"ESPECIE", "Espécie"}, {"SERIE", "Série"},
           {"DATA_ENTRADA", "Data Entrada"}, {"DATA_EMISSAO", "Data Emissão"}, {"DESC_CATEGORIA", "Categoria"},
           {"VALOR_TOTAL", "Valor Total"}})
    coluna(DBGrid_NotaEntrada, campo, titulo);
  coluna(DBGrid_NotaEntrada, "VALOR_PAGO", "Valor Pago", ",0.00");
  coluna(DBGrid_NotaEntrada, "ADIANTAMENTO", "Valor Adiantamento");
  coluna(DBGrid_NotaEntrada, "ORDEM_COMPRA", "Ordem Compra");
  b_Vencimentos = Add<TSpeedButton>("b_Vencimentos", TabSheet6);
  b_Vencimentos->Caption = "&Vencimentos";
  b_Vencimentos->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  TPopupMenu* menuNota = Add<TPopupMenu>("PopupNotaEntrada");
  AddMenuItem(*this, "Vencimentos1", menuNota, "&Vencimentos")->OnClick = [this](TObject*) {
    if (b_Vencimentos->Enabled) b_Vencimentos->Click();
  };
  // Both grids of this tab send their double click to B_ModificaAnexosClick, so the handler has to
  // work for an invoice row as well as for a settlement row.
  DBGrid_NotaEntrada->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  DBGrid_NotaEntrada->PopupMenu = menuNota;
  b_AnexosNota = Add<TSpeedButton>("b_AnexosNota", TabSheet6);
  b_AnexosNota->Caption = " &Anexos";
  b_AnexosNota->OnClick = [this](TObject* s) { B_AnexosNotaEntradaClick(s); };
  // Starts disabled, as no invoice is loaded at this point.
  b_AnexosNota->Enabled = false;

  Panel_Total = Add<TPanel>("Panel_Total", TabSheet6);
  // The totals panel and the settlement group further down share the invoice tab and both start
  // hidden, so by default the tab shows just the invoice grid and its buttons.
  Panel_Total->Visible = false;
  Label_ValorTitulo = Add<TLabel>("Label_ValorTitulo", Panel_Total);
  Label_Compensado = Add<TLabel>("Label_Compensado", Panel_Total);
  Label_Ressarcido = Add<TLabel>("Label_Ressarcido", Panel_Total);
  Label_Saldo = Add<TLabel>("Label_Saldo", Panel_Total);
  GroupBox_TipoBaixa = Add<TGroupBox>("GroupBox_TipoBaixa", TabSheet6);
  GroupBox_TipoBaixa->Caption = "Tipo Baixa";
  GroupBox_TipoBaixa->Visible = false;
  DBGrid_TipoBaixa = Add<TGridView>("DBGrid_TipoBaixa", GroupBox_TipoBaixa);
  DBGrid_TipoBaixa->SetDataSource(&DS_TipoBaixa);
  DBGrid_TipoBaixa->ShowFooter = true;
  DBGrid_TipoBaixa->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"CHAVE", "Chave"}, {"NUMERO_TITULO", "Número"}, {"FORNECEDOR", "Fornecedor"}, {"DATA_BAIXA", "Data Baixa"}})
    coluna(DBGrid_TipoBaixa, campo, titulo);
  coluna(DBGrid_TipoBaixa, "VALOR_PAGO", "Valor Pago", ",0.00");

  Label_Conversao = Add<TLabel>("Label_Conversao", TabConversao);
  Label_DataConversao = Add<TLabel>("Label_DataConversao", TabConversao);
  Label_ValorConversao = Add<TLabel>("Label_ValorConversao", TabConversao);
  dbg_Origem = Add<TDBGrid>("dbg_Origem", TabConversao);
  dbg_Origem->SetDataSource(&DS_ConversaoOrigem);
  dbg_Destino = Add<TDBGrid>("dbg_Destino", TabConversao);
  dbg_Destino->SetDataSource(&DS_ConversaoDestino);
  // The source and destination grids get identical columns and painting, so a payable reads the
  // same on either side of the conversion; a column added here needs its field in both queries.
  for (TDBGrid* grade : {dbg_Origem, dbg_Destino}) {
    grade->ReadOnly = true;
    for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CHAVE", "Chave"}, {"FORNECEDOR", "Fornecedor"}, {"EMISSAO", "Emissão"}, {"VENCIMENTO", "Vencimento"},
             {"VALOR", "Valor"}, {"LOCAL", "Local"}, {"EMPRESA", "Empresa"}, {"NUMERO_TITULO", "Número Título"},
             {"CONVERSAO", "Conversão"}, {"DATA", "Data"}, {"ESP", "Esp"}})
      grade->AddColumn(campo, titulo);
    // The payable being shown stands out in navy bold.
    grade->OnDrawColumnCell = [this, grade](TObject*, const TRect&, int, TColumn*, TGridDrawState State) {
      data::DataSet* dados = grade->DataSource() != nullptr ? grade->DataSource()->GetDataSet() : nullptr;
      // Painting can happen before a payable is attached or while the query is closed or empty.
      // Reading CHAVE would then have no row to read from, so the cell keeps its default look.
      if (dados == nullptr || MainTable == nullptr || !dados->Active() || dados->IsEmpty()) return;
      const bool proprio = dados->FieldByName("CHAVE").AsString() ==
                           MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
      // Colour and style are set in both cases, not just for the matching row. The canvas keeps
      // its last font, so without the black and plain branch the rows drawn after the match would
      // turn navy and bold too.
      grade->Canvas.Font.Color = proprio ? clNavy : clBlack;
      grade->Canvas.Font.Style = proprio ? TFontStyles{fsBold} : TFontStyles{};
      // Comes after the colour choice so that it wins: navy text would be hard to read on the
      // highlight of a focused selected cell. The bold style stays, so the payable being shown can
      // still be recognised.
      if (State.Contains(gdSelected) && grade->Focused()) grade->Canvas.Font.Color = clWhite;
    };
  }
  DBGrid_TitulosAdiantamento = Add<TDBGrid>("DBGrid_TitulosAdiantamento", TabTitulosAdiantamento);
  DBGrid_TitulosAdiantamento->SetDataSource(&DS_TitulosAdiantamento);
  DBGrid_TitulosAdiantamento->ReadOnly = true;
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"CHAVE", "Chave"}, {"NUMERO_TITULO", "Número Título"}, {"VALOR", "Valor Título"},
           {"DATA_BAIXA", "Data Baixa"}, {"FORNECEDOR", "Fornecedor"}, {"VALOR_PAGO", "Valor Pago"}})
    DBGrid_TitulosAdiantamento->AddColumn(campo, titulo);
  Label_TotalPago = Add<TLabel>("Label_TotalPago", TabTitulosAdiantamento);

  construirOcorrencias();
  construirAnexos();
  DBGrid_HistoricoCancelamentoPagFor = Add<TDBGrid>("DBGrid_HistoricoCancelamentoPagFor", TabHistoricoCancelamentoPagFor);
  DBGrid_HistoricoCancelamentoPagFor->SetDataSource(&DS_HistoricoCancelamentoPagFor);
  DBGrid_HistoricoCancelamentoPagFor->ReadOnly = true;
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"SEQUENCIAL_PAGAMENTO", "Chave"}, {"NUMERO_PAGAMENTO", "Número Pagamento"},
           {"DATA_PAGAMENTO", "Data Pagamento"}, {"MODALIDADE_PAGAMENTO", "Modalidade"}, {"RETORNO", "Retorno"},
           {"DATA_BAIXA", "Data Baixa"}, {"USUARIO_CANCELAMENTO", "Usuário"}, {"DATA_CANCELAMENTO", "Data"}})
    DBGrid_HistoricoCancelamentoPagFor->AddColumn(campo, titulo);
  DBGrid_HistoricoCancelamento = Add<TDBGrid>("DBGrid_HistoricoCancelamento", TabHistoricoCancelamentoBaixa);
  DBGrid_HistoricoCancelamento->SetDataSource(&DS_HistoricoCancelamento);
  DBGrid_HistoricoCancelamento->ReadOnly = true;
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"DATA_CRIACAO", "Cancelamento"}, {"USUARIO", "Usuário"}, {"DATA", "Baixa"}, {"VALOR", "Valor"}})
    DBGrid_HistoricoCancelamento->AddColumn(campo, titulo);
  // These four tabs concern particular kinds of payables, so they start hidden and have to be made
  // visible when one of them applies. The sheets themselves exist throughout, and their controls
  // can be used while hidden.
  for (TTabSheet* aba : {TabSheet6, TabHistoricoCancelamentoPagFor, TabConversao, TabTitulosAdiantamento})
    aba->TabVisible = false;
}

// Gives each query its name, SQL and events, and connects the data sources the grids use. Nothing
// is opened here, and parameters have to be supplied before an opening, for some queries by their
// BeforeOpen handler.
void TF_Titulo_Pagar_Detalhe::construirConsultas() {
  const auto consulta = [](data::Query& query, const char* name, const char* sql) {
    query.Name = name;
    query.SQL.SetText(sql);
  };
  consulta(Q_Baixa, "Q_Baixa", kSqlBaixa);
  DS_Baixa.SetDataSet(&Q_Baixa);
  Q_Baixa.AfterOpen = [this](data::DataSet& d) { Q_BaixaAfterOpen(d); };
  consulta(Q_Cotacao, "Q_Cotacao", kSqlCotacao);
  Q_Cotacao.BeforeOpen = [this](data::DataSet& d) { Q_CotacaoBeforeOpen(d); };
  consulta(Q_ValorAtualizado, "Q_ValorAtualizado", kSqlValorAtualizado);
  consulta(Q_Custo_Titulo_Pagar, "Q_Custo_Titulo_Pagar", kSqlCustoTituloPagar);
  Upd_Custo_Titulo_Pagar.Name = "Upd_Custo_Titulo_Pagar";
  Upd_Titulo_Modalidade.Name = "Upd_Titulo_Modalidade";
  Upd_Custo_Titulo_Pagar.InsertSQL.SetText(kSqlCustoTituloPagarInsert);
  Upd_Custo_Titulo_Pagar.ModifySQL.SetText(kSqlCustoTituloPagarUpdate);
  Upd_Custo_Titulo_Pagar.DeleteSQL.SetText(kSqlCustoTituloPagarDelete);
  Q_Custo_Titulo_Pagar.SetUpdateObject(&Upd_Custo_Titulo_Pagar);
  // With cached updates, posted rows wait in memory until they are applied, and the update
  // object's insert, modify and delete statements then write them. A cost row the user adds is
  // thus not in the database yet, and a new editable column has to be added to the select as well
  // as to those statements.
  Q_Custo_Titulo_Pagar.SetCachedUpdates(true);
  // The display format is set after opening, when the fields of the result are available. With
  // this format 0 shows as 0.00 and half a unit as 0.50, with the separators of the locale.
  Q_Custo_Titulo_Pagar.AfterOpen = [](data::DataSet& d) {
    d.FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
  };
  Q_Custo_Titulo_Pagar.AfterInsert = [this](data::DataSet& d) { Q_Custo_Titulo_PagarAfterInsert(d); };
  // The total is refreshed whenever the current cost row changes. ReabreTotalCusto must therefore
  // not move the cursor of Q_Custo_Titulo_Pagar, or it would set off this event again.
  Q_Custo_Titulo_Pagar.AfterScroll = [this](data::DataSet&) { ReabreTotalCusto(); };
  Q_Custo_Titulo_Pagar.BeforePost = [this](data::DataSet& d) { Q_Custo_Titulo_PagarBeforePost(d); };
  Q_Custo_Titulo_Pagar.AfterPost = [this](data::DataSet& d) { Q_Custo_Titulo_PagarAfterPost(d); };
  Q_Custo_Titulo_Pagar.BeforeDelete = [this](data::DataSet& d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
  DS_Custo_Titulo_Pagar.SetDataSet(&Q_Custo_Titulo_Pagar);
  consulta(Q_Total_Custo, "Q_Total_Custo", kSqlTotalCusto);
  consulta(Q_Titulo_Modalidade, "Q_Titulo_Modalidade", kSqlTituloModalidade);
  Upd_Titulo_Modalidade.InsertSQL.SetText(kSqlTituloModalidadeInsert);
  Upd_Titulo_Modalidade.ModifySQL.SetText(kSqlTituloModalidadeUpdate);
  Upd_Titulo_Modalidade.DeleteSQL.SetText(kSqlTituloModalidadeDelete);
  Q_Titulo_Modalidade.SetUpdateObject(&Upd_Titulo_Modalidade);
  // The modalities are cached in the same way as the cost rows, so both sets of changes remain
  // pending until they are applied and can be dropped together with the edit of the payable.
  Q_Titulo_Modalidade.SetCachedUpdates(true);
  Q_Titulo_Modalidade.AfterOpen = [this](data::DataSet& d) { Q_Titulo_ModalidadeAfterOpen(d); };
  Q_Titulo_Modalidade.AfterInsert = [this](data::DataSet& d) { Q_Titulo_ModalidadeAfterInsert(d); };
  Q_Titulo_Modalidade.BeforePost = [this](data::DataSet& d) { Q_Titulo_ModalidadeBeforePost(d); };
  DS_Titulo_Modalidade.SetDataSet(&Q_Titulo_Modalidade);
  consulta(Q_Total_Modalidade, "Q_Total_Modalidade", kSqlTotalModalidade);
  consulta(Q_NotaEntrada, "Q_NotaEntrada", kSqlNotaEntrada);
  DS_NotaEntrada.SetDataSet(&Q_NotaEntrada);
  Q_NotaEntrada.BeforeOpen = [this](data::DataSet& d) { Q_NotaEntradaBeforeOpen(d); };
  Q_NotaEntrada.AfterOpen = [this](data::DataSet& d) { Q_NotaEntradaAfterOpen(d); };
  Q_NotaEntrada.AfterScroll = [this](data::DataSet& d) { Q_NotaEntradaAfterScroll(d); };
  // This statement is composed at run time, unlike the kSql constants. The local string owns the
  // characters that c_str() points to and is gone when the method returns, so the helper above
  // must not be changed to keep the pointer.
  const std::string total = SqlTotal();
  consulta(Q_Total, "Q_Total", total.c_str());
  Q_Total.AfterOpen = [this](data::DataSet& d) { Q_TotalAfterOpen(d); };
  consulta(Q_HistoricoCancelamentoPagFor, "Q_HistoricoCancelamentoPagFor", kSqlHistoricoCancelamentoPagFor);
  DS_HistoricoCancelamentoPagFor.SetDataSet(&Q_HistoricoCancelamentoPagFor);
  consulta(Q_HistoricoCancelamento, "Q_HistoricoCancelamento", kSqlHistoricoCancelamento);
  DS_HistoricoCancelamento.SetDataSet(&Q_HistoricoCancelamento);
  Q_HistoricoCancelamento.AfterOpen = [](data::DataSet& d) { d.FieldByName("VALOR").DisplayFormat = "##,###,##0.00"; };
  consulta(Q_TipoBaixa, "Q_TipoBaixa", kSqlTipoBaixa);
  DS_TipoBaixa.SetDataSet(&Q_TipoBaixa);
  Q_TipoBaixa.AfterOpen = [this](data::DataSet& d) { Q_TipoBaixaAfterOpen(d); };
  consulta(Q_ConversaoOrigem, "Q_ConversaoOrigem", kSqlConversaoOrigem);
  DS_ConversaoOrigem.SetDataSet(&Q_ConversaoOrigem);
  consulta(Q_ConversaoDestino, "Q_ConversaoDestino", kSqlConversaoDestino);
  DS_ConversaoDestino.SetDataSet(&Q_ConversaoDestino);
  Q_ConversaoDestino.AfterScroll = [this](data::DataSet& d) { Q_ConversaoDestinoAfterScroll(d); };
  // Opening and scrolling run the same handler, so the conversion details are also brought up to
  // date for the first row and for an empty result. The handler has to tolerate being run twice
  // for one opening.
  Q_ConversaoDestino.AfterOpen = [this](data::DataSet& d) { Q_ConversaoDestinoAfterScroll(d); };
  consulta(Q_TitulosAdiantamento, "Q_TitulosAdiantamento", kSqlTitulosAdiantamento);
  DS_TitulosAdiantamento.SetDataSet(&Q_TitulosAdiantamento);
  consulta(Q_Resumo, "Q_Resumo", kSqlResumo);
  Q_Resumo.AfterOpen = [this](data::DataSet& d) { Q_ResumoAfterOpen(d); };
  consulta(Q_Aux, "Q_Aux", kSqlMascaraDocumento);
}

// Connects the controls of the payable to the list's data source. It goes through the form's
// components instead of naming them, so a field added with Campo or Texto is included
// automatically. The reverse also holds: a TDBEdit, TDBText or TDBMemo meant for some other data
// set would be redirected here as well.
void TF_Titulo_Pagar_Detalhe::LigaTitulo(data::DataSource* DS_TituloPagar) {
  titulo_ = DS_TituloPagar;
  for (TComponent* componente : ComponentList()) {
    if (auto* edit = dynamic_cast<TDBEdit*>(componente)) edit->SetDataSource(DS_TituloPagar);
    if (auto* texto = dynamic_cast<TDBText*>(componente)) texto->SetDataSource(DS_TituloPagar);
    if (auto* memo = dynamic_cast<TDBMemo*>(componente)) memo->SetDataSource(DS_TituloPagar);
  }
  // The combo box and the radio group are not among the types tested in the loop, so they are
  // connected by name; another control of either type needs its own line here.
  DBComboBox1->SetDataSource(DS_TituloPagar);
  RG_Origem->SetDataSource(DS_TituloPagar);
}

// Runs the base class first, then makes the helper dialogs and fills the origins. The choices must
// be in place before SetItemEnabled, which needs the position of an existing item.
void TF_Titulo_Pagar_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  // The five dialogs receive this editor as an argument but are owned by the application's owner.
  // The form must therefore release them itself, and a dialog added here needs a matching block in
  // FormDestroy.
  custo_ = CreateOwned<TF_Titulo_Pagar_Detalhe_Custo>(ApplicationOwner(), *this);
  modalidade_ = CreateOwned<TF_Titulo_Pagar_Detalhe_Modalidade>(ApplicationOwner(), *this);
  parcelas_ = CreateOwned<TF_GerarParcelasContasPagar>(ApplicationOwner(), *this);
  ocorrencia_ = CreateOwned<TF_Titulo_Pagar_Detalhe_Ocorrencia>(ApplicationOwner(), *this);
  anexos_ = CreateOwned<TF_Titulo_Pagar_Detalhe_Anexos>(ApplicationOwner(), *this);
  const Variant academicoConfig = ValorConfig("UTILIZA_ACADEMICO");
  // A missing or empty setting counts as off and is tested before AsDouble, so no number is read
  // from an empty value. The value 1 turns the academic origin on; 0 or 2 leaves it off.
  const bool academico = !academicoConfig.IsNullOrEmpty() && academicoConfig.AsDouble() == 1;
  // Both lists are emptied first, so running this a second time does not double the choices.
  RG_Origem->Items.Clear();
  RG_Origem->Values.Clear();
  for (const ItemOrigem& item : kOrigens) {
    // Converted to std::string because comparing two char pointers with == would compare addresses
    // and not the text.
    if (std::string(item.valor) == "C" && !academico) continue;
    RG_Origem->Items.Add(item.caption);
    // Items and Values grow together, so that position i in one belongs to position i in the
    // other. The skip above comes before both additions and keeps them in step.
    RG_Origem->Values.Add(item.valor);
  }
  // "A" is not subject to the configuration, so IndiceOrigem finds it at position 2 and not at -1.
  // The choice stays visible either way; the flag decides whether it can be picked.
  RG_Origem->SetItemEnabled(IndiceOrigem("A"), AdiantamentoFornecedorDetalhe);
}

// Frees the dialogs made in FormCreate. Each pointer is tested and then set to null, so the method
// can run when FormCreate did not, or run twice, without freeing a dialog a second time.
void TF_Titulo_Pagar_Detalhe::FormDestroy(TObject* /*Sender*/) {
  if (custo_ != nullptr) {
    custo_->Free();
    custo_ = nullptr;
  }
  if (modalidade_ != nullptr) {
    modalidade_->Free();
    modalidade_ = nullptr;
  }
  if (parcelas_ != nullptr) {
    parcelas_->Free();
    parcelas_ = nullptr;
  }
  if (ocorrencia_ != nullptr) {
    ocorrencia_->Free();
    ocorrencia_ = nullptr;
  }
  if (anexos_ != nullptr) {
    anexos_->Free();
    anexos_ = nullptr;
  }
}

// Gives the position of an origin code among the choices actually offered, or -1 when it was left
// out, as "C" is when the academic setting is off. Callers passing such a code must check for -1
// before using the result as an index.
int TF_Titulo_Pagar_Detalhe::IndiceOrigem(const std::string& valor) const {
  for (int i = 0; i < RG_Origem->Values.Count(); ++i)
    if (RG_Origem->Values[i] == valor) return i;
  return -1;
}

// Reads the global on each call instead of storing it, so the result follows the list's lifetime
// and may be null, as ModoDevolucao allows for.
TF_Titulo_Pagar* TF_Titulo_Pagar_Detalhe::Lista() const { return F_Titulo_Pagar; }

// True while the payable's record is being changed or inserted. Without a MainTable the answer is
// false, so it may be called before the editor is attached to its data.
bool TF_Titulo_Pagar_Detalhe::Editando() const {
  return MainTable != nullptr && (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert);
}

// The list is tested first because the return setting lives in it; without a list the editor works
// in normal mode. Any nonzero value turns the mode on.
bool TF_Titulo_Pagar_Detalhe::ModoDevolucao() const { return Lista() != nullptr && Lista()->utiliza_devolucao != 0; }

// Changes state and colour together, so a disabled field looks grey like the tab behind it.
// Setting Enabled alone would leave a locked field looking as if it could be edited.
void TF_Titulo_Pagar_Detalhe::Habilita(TControl* control, bool enabled) {
  control->Enabled = enabled;
  control->Color = enabled ? clWindow : clBtnFace;
}

}  // namespace korva::finance
