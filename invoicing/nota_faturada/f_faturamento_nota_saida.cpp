// The outbound-note editor: building the form on the invoiced-notes screen's note record, showing
// it (statements by line of business, the lock, the butcher-distribution release, the fiscal
// seal), and the header and receivable lookups with their exit checks.
#include "invoicing/nota_faturada/f_faturamento_nota_saida.h"

#include "finance/receivables/telas_abertas.h"
#include "frame/forms/habilita_controles.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "frame/sorting/title_sort.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/nota_faturada/f_faturamento_nota_saida_item.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/faturamento_nota_saida_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "frame/forms/rotulo_campo.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/menus.h"

namespace korva::invoicing {

// Points at the open editor: the constructor sets it, the destructor clears it, and
// RegistraEdicaoNotaSaida's second hook reads Edit3 through it, so it must be tested for null.
TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

namespace {

using namespace nota_saida;

// The seal edits take this much of the header panel.
constexpr int kAlturaSelo = 22;

TDBEdit* Campo(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
               const std::string& field) {
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  return edit;
}

// For fields the user reads but does not type, such as names looked up by an exit check; disabled
// and out of the tab order.
TDBEdit* Descricao(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
                   const std::string& field) {
  TDBEdit* edit = Campo(form, parent, name, fonte, field);
  edit->Enabled = false;
  edit->TabStop = false;
  return edit;
}

TButton* Botao(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TButton* botao = form.Add<TButton>(name, parent);
  botao->Caption = caption;
  return botao;
}

// ReadOnly keeps typing out of the cells; the rows are changed through buttons, menus or a double
// click instead.
TDBGrid* Grade(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte) {
  TDBGrid* grade = form.Add<TDBGrid>(name, parent);
  grade->SetDataSource(&fonte);
  grade->ReadOnly = true;
  return grade;
}

TTabSheet* Pagina(TForm& form, TPageControl* paginas, const std::string& name, const std::string& caption) {
  TTabSheet* pagina = form.Add<TTabSheet>(name, paginas);
  pagina->Caption = caption;
  return pagina;
}

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// F3 in an edit clicks its search button.
void F3Pesquisa(TCustomEdit* edit, TSpeedButton* botao) {
  // The handler keeps the button's pointer, so edit and button must live equally long; here both
  // belong to the same form.
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) botao->Click();
  };
}

// Null and empty both become an empty string here and 0 in Numero, so callers can compare without
// testing for null first.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : VarToStr(valor); }
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// The one-column search of the older dialog: result column 2, word search.
Variant PesquisaGlobal(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& valores = {}) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  // Closed before its text changes, and the parameters are set after it, since they are named by
  // the new statement.
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) F_PesquisaGlobal->Query.ParamByName(nome).SetValue(valor);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

TF_Faturamento& Faturamento() {
  // FormShow and the order lookups read the load list from the invoicing screen, so the editor
  // cannot be shown without it.
  if (F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  return *F_Faturamento;
}

}  // namespace

// Registered with its own builder because the editor needs the invoiced-notes screen as owner, not
// just some component.
KORVA_REGISTER_FORM_BUILT(TF_Faturamento_Nota_Saida, TF_Nota_Faturada,
                          [](TComponent&, TF_Nota_Faturada& lista) { return new TF_Faturamento_Nota_Saida(&lista); });

// The cast is to a reference, so an owner that is not a TF_Nota_Faturada throws std::bad_cast here
// instead of leaving a null. The editor keeps no note of its own: it edits the current record of
// that screen's Q_Nota_Fiscal.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TComponent* owner)
    : TF_DetailGrid2(owner), lista_(dynamic_cast<TF_Nota_Faturada&>(*owner)) {
  Caption = "Detalhes Nota Fiscal";
  // Builds in a fixed order: PageControl1 must exist before the pages placed on it, and the header
  // may come first because its tab menu looks the pages up only when clicked. The queries come
  // last; until then the grids are bound to data sources that have no dataset.
  construirCabecalho();
  PageControl1 = Add<TPageControl>("PageControl1");
  construirItens();
  construirTransporte();
  construirValores();
  construirTitulos();
  construirConsultas();
  PageControl1->SetActivePage(TabItens);
  FirstTabField = DBEdit1;
  F_Faturamento_Nota_Saida = this;
  // While this editor exists the receivables it drives may have their value changed.
  finance::Telas().FaturamentoNotaSaida = true;
  item_ = CreateOwned<TF_Faturamento_Nota_Saida_Item>(*this);
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() {
  // If a later editor has taken the pointer, both it and the receivables flag are left for that
  // one.
  if (F_Faturamento_Nota_Saida == this) {
    F_Faturamento_Nota_Saida = nullptr;
    finance::Telas().FaturamentoNotaSaida = false;
  }
}

// The screen's live query, not a copy: Edit, SetValue and position changes act on the list as
// well.
data::Query& TF_Faturamento_Nota_Saida::Nota() const { return lista_.Q_Nota_Fiscal; }

bool TF_Faturamento_Nota_Saida::Frigorifico() const {
  // Looks the line of business up by the note's company; a null company is asked for as 0. FRIG
  // and SOAP choose the METODO_C statements in FormShow and the load-list check in DBEdit4Exit.
  const std::string ramo = RamoAtividadeEmpresa(Numero(Nota().FieldByName("CODIGO_EMPRESA").Value()));
  return ramo == "FRIG" || ramo == "SOAP";
}

void TF_Faturamento_Nota_Saida::construirCabecalho() {
  data::DataSource& nota = lista_.DS_Nota_Fiscal;
  Panel1 = Add<TPanel>("Panel1");
  DBEdit1 = Campo(*this, Panel1, "DBEdit1", nota, "NOTA_SAIDA");
  DBEdit2 = Campo(*this, Panel1, "DBEdit2", nota, "ESPECIE");
  DBEdit3 = Campo(*this, Panel1, "DBEdit3", nota, "SERIE");
  DBEditEmissao = Campo(*this, Panel1, "DBEditEmissao", nota, "DATA_EMISSAO");
  DBEditSaida = Campo(*this, Panel1, "DBEditSaida", nota, "DATA_SAIDA");
  DBEdit4 = Campo(*this, Panel1, "DBEdit4", nota, "NUMERO_PEDIDO");
  b_pedido = Add<TSpeedButton>("b_pedido", Panel1);
  DBEdit5 = Campo(*this, Panel1, "DBEdit5", nota, "CODIGO_CLIENTE");
  b_cliente = Add<TSpeedButton>("b_cliente", Panel1);
  DBEditRazaoSocial = Descricao(*this, Panel1, "DBEditRazaoSocial", nota, "RAZAO_SOCIAL");
  DBEdit11 = Campo(*this, Panel1, "DBEdit11", nota, "SEQUENCIAL_CATEGORIA_PEDIDO");
  b_categoria = Add<TSpeedButton>("b_categoria", Panel1);
  DBEditCategoria = Descricao(*this, Panel1, "DBEditCategoria", nota, "DESCRICAO_CATEGORIA");
  LabelSelo = Add<TLabel>("LabelSelo", Panel1);
  LabelSelo->Caption = "Selo Fiscal";
  LabelSeloSerie = Add<TLabel>("LabelSeloSerie", Panel1);
  LabelSeloSerie->Caption = "Série";
  DBEditSeloNumero = Campo(*this, Panel1, "DBEditSeloNumero", nota, "SELO_FISCAL_NUMERO");
  DBEditSeloDigito = Campo(*this, Panel1, "DBEditSeloDigito", nota, "SELO_FISCAL_DIGITO");
  DBEditSeloSerie = Campo(*this, Panel1, "DBEditSeloSerie", nota, "SELO_FISCAL_SERIE");
  for (TDBEdit* selo : {DBEditSeloNumero, DBEditSeloDigito, DBEditSeloSerie}) selo->CharCase = ecUpperCase;
  Panel1->Height = 120;

  // Each lookup has one exit handler, run on leaving the edit and called again by the search
  // button after a choice, so typed and searched codes get the same treatment.
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
  F3Pesquisa(DBEdit4, b_pedido);
  F3Pesquisa(DBEdit5, b_cliente);
  F3Pesquisa(DBEdit11, b_categoria);

  // The hidden tab switches.
  Itens1 = AddMenuItem(*this, "Itens1", PopupMenu1, "&Itens", "Alt+I");
  Transporte1 = AddMenuItem(*this, "Transporte1", PopupMenu1, "Trans&porte", "Alt+P");
  Valores1 = AddMenuItem(*this, "Valores1", PopupMenu1, "&Valores", "Alt+V");
  Titulos1 = AddMenuItem(*this, "Titulos1", PopupMenu1, "Tít&ulos", "Alt+U");
  // Holds pointers to members and not the pages themselves: the Tab members are assigned later in
  // the constructor, and this->*aba reads them at the click.
  const std::pair<TMenuItem*, TTabSheet* TF_Faturamento_Nota_Saida::*> abas[] = {
      {Itens1, &TF_Faturamento_Nota_Saida::TabItens},
      {Transporte1, &TF_Faturamento_Nota_Saida::TabTransporte},
      {Valores1, &TF_Faturamento_Nota_Saida::TabValores},
      {Titulos1, &TF_Faturamento_Nota_Saida::TabTitulos}};
  for (const auto& [item, aba] : abas) {
    // The invisible entries serve as holders of Alt+I, Alt+P, Alt+V and Alt+U.
    item->Visible = false;
    item->OnClick = [this, aba = aba](TObject*) { PageControl1->SetActivePage(this->*aba); };
  }
}

void TF_Faturamento_Nota_Saida::construirItens() {
  data::DataSource& nota = lista_.DS_Nota_Fiscal;
  TabItens = Pagina(*this, PageControl1, "TabItens", "&Itens");
  DBGrid1 = Grade(*this, TabItens, "DBGrid1", DS_Item_Saida);
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Produto", 60);
  DBGrid1->AddColumn("DESCRICAO_PRODUTO", "Descrição", 200);
  DBGrid1->AddColumn("QUANTIDADE", "Qtde", 70);
  DBGrid1->AddColumn("PESO", "Peso", 70);
  DBGrid1->AddColumn("CODIGO_UNIDADE_MEDIDA", "Unidade", 50);
  DBGrid1->AddColumn("VALOR_UNITARIO", "Valor Unitário", 80);
  DBGrid1->AddColumn("VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 80);
  DBGrid1->AddColumn("DESCONTO", "Desc. (%)", 55);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor Total", 80);
  DBGrid1->OnTitleClick = [this](TColumn* coluna) { OrdenaPorColuna(DBGrid1, coluna); };
  PanelItens = Add<TPanel>("PanelItens", TabItens);
  b_adiciona = Botao(*this, PanelItens, "b_adiciona", "&Adiciona");
  b_modifica = Botao(*this, PanelItens, "b_modifica", "&Modifica");
  b_exclui = Botao(*this, PanelItens, "b_exclui", "&Exclui");
  GroupBoxVolumes = Add<TGroupBox>("GroupBoxVolumes", TabItens);
  GroupBoxVolumes->Caption = "&Características dos Volumes";
  RotulaCampo(*this, *GroupBoxVolumes, "DBEditEspecieVolumes", "Espécie");
  DBEditEspecieVolumes = Campo(*this, GroupBoxVolumes, "DBEditEspecieVolumes", nota, "ESPECIE_VOLUMES");
  RotulaCampo(*this, *GroupBoxVolumes, "DBEditQuantidadeVolumes", "Quantidade");
  DBEditQuantidadeVolumes = Campo(*this, GroupBoxVolumes, "DBEditQuantidadeVolumes", nota, "QUANTIDADE_VOLUMES");
  RotulaCampo(*this, *GroupBoxVolumes, "DBEditMarca", "Marca");
  DBEditMarca = Campo(*this, GroupBoxVolumes, "DBEditMarca", nota, "MARCA");
  RotulaCampo(*this, *GroupBoxVolumes, "DBEditPesoLiquido", "Peso Líquido");
  DBEditPesoLiquido = Campo(*this, GroupBoxVolumes, "DBEditPesoLiquido", nota, "PESO_LIQUIDO");
  RotulaCampo(*this, *GroupBoxVolumes, "DBEditPesoBruto", "Peso Bruto");
  DBEditPesoBruto = Campo(*this, GroupBoxVolumes, "DBEditPesoBruto", nota, "PESO_BRUTO");
  DBEditTotalProdutos = Descricao(*this, TabItens, "DBEditTotalProdutos", nota, "TOTAL_PRODUTOS");
  RotulaCampo(*this, *TabItens, "DBMemoCorpo", "Corpo da Nota");
  DBMemoCorpo = Add<TDBMemo>("DBMemoCorpo", TabItens);
  DBMemoCorpo->SetDataSource(&nota);
  DBMemoCorpo->SetDataField("OBSERVACOES_CORPO");

  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  // The grid's menu clicks a button only while the button itself is enabled (its panel may not be).
  const std::pair<const char*, TButton*> itens[] = {{"Adiciona", b_adiciona}, {"Modifica", b_modifica},
                                                    {"Exclui", b_exclui}};
  for (const auto& [nome, botao] : itens) {
    TMenuItem* item = AddMenuItem(*this, std::string(nome) + "Item1", PopupMenu2, nome);
    // botao = botao copies the pointer; a structured binding cannot be captured by name alone
    // before C++20, and the array is gone when the menu is used.
    item->OnClick = [botao = botao](TObject*) {
      if (botao->Enabled) ClickHandler(botao);
    };
  }
  DBGrid1->PopupMenu = PopupMenu2;
}

void TF_Faturamento_Nota_Saida::construirTransporte() {
  data::DataSource& nota = lista_.DS_Nota_Fiscal;
  TabTransporte = Pagina(*this, PageControl1, "TabTransporte", "Trans&porte");
  DBEdit12 = Campo(*this, TabTransporte, "DBEdit12", nota, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = Add<TSpeedButton>("b_transportadora", TabTransporte);
  DBEditRazaoTransportadora =
      Descricao(*this, TabTransporte, "DBEditRazaoTransportadora", nota, "RAZAO_SOCIAL_TRANSPORTADORA");
  DBEdit13 = Campo(*this, TabTransporte, "DBEdit13", nota, "FRETE");
  DBEdit14 = Campo(*this, TabTransporte, "DBEdit14", nota, "ALIQUOTA_FRETE");
  DBRadioGroupFrete = Add<TDBRadioGroup>("DBRadioGroupFrete", TabTransporte);
  DBRadioGroupFrete->Caption = "Frete";
  DBRadioGroupFrete->Items.Add("CIF");
  DBRadioGroupFrete->Items.Add("FOB");
  // Values run parallel to Items: choosing CIF stores "C" in TIPO_FRETE, FOB stores "F". The two
  // lists must keep the same order.
  DBRadioGroupFrete->Values.Add("C");
  DBRadioGroupFrete->Values.Add("F");
  DBRadioGroupFrete->SetDataSource(&nota);
  DBRadioGroupFrete->SetDataField("TIPO_FRETE");
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  F3Pesquisa(DBEdit12, b_transportadora);
  // Freight changes the note's total.
  DBEdit13->OnExit = [this](TObject*) { Atualiza_Totais(); };
  DBEdit14->OnExit = [this](TObject*) { Atualiza_Totais(); };
}

void TF_Faturamento_Nota_Saida::construirValores() {
  data::DataSource& nota = lista_.DS_Nota_Fiscal;
  TabValores = Pagina(*this, PageControl1, "TabValores", "&Valores");
  DBEditProdutos = Descricao(*this, TabValores, "DBEditProdutos", nota, "TOTAL_PRODUTOS");
  DBTextDescontos = Add<TDBText>("DBTextDescontos", TabValores);
  DBTextDescontos->SetDataSource(&DS_Total_Desconto);
  DBTextDescontos->SetDataField("TOTAL_DESCONTO");
  DBEditTotal = Descricao(*this, TabValores, "DBEditTotal", nota, "VALOR_TOTAL");
  DBEditNatureza = Descricao(*this, TabValores, "DBEditNatureza", nota, "CODIGO_NATUREZA_OPERACAO");
  DBEditDescricaoNatureza = Descricao(*this, TabValores, "DBEditDescricaoNatureza", nota, "DESCRICAO_NATUREZA_OPERACAO");

  DBGridDescontos = Add<TDBGrid>("DBGridDescontos", TabValores);
  DBGridDescontos->SetDataSource(&DS_Desconto_Nota);
  // Made without Grade because this grid is not read-only; it starts disabled, so cells cannot be
  // typed in until it is enabled.
  DBGridDescontos->Enabled = false;
  TColumn& tipo = DBGridDescontos->AddColumn("DESCRICAO_TIPO", "Tipo", 120);
  for (const char* opcao : {"Promocional", "Especial", "Concedido", "Troca"}) tipo.PickList.Add(opcao);
  DBGridDescontos->AddColumn("VALOR", "Valor", 90);
  PanelDescontos = Add<TPanel>("PanelDescontos", TabValores);
  b_adiciona_desconto = Botao(*this, PanelDescontos, "b_adiciona_desconto", "A&diciona");
  b_modifica_desconto = Botao(*this, PanelDescontos, "b_modifica_desconto", "Modi&fica");
  b_exclui_desconto = Botao(*this, PanelDescontos, "b_exclui_desconto", "E&xclui");
  b_adiciona_desconto->OnClick = [this](TObject* s) { b_adiciona_descontoClick(s); };
  b_modifica_desconto->OnClick = [this](TObject* s) { b_modifica_descontoClick(s); };
  b_exclui_desconto->OnClick = [this](TObject* s) { b_exclui_descontoClick(s); };

  DBGridTributacao = Grade(*this, TabValores, "DBGridTributacao", DS_Tributacao_Saida);
  DBGridTributacao->AddColumn("TIPO_IMPOSTO", "Imposto", 100);
  DBGridTributacao->AddColumn("TIPO_TRIBUTACAO", "Tributação", 90);
  DBGridTributacao->AddColumn("CODIGO_NATUREZA_OPERACAO", "Natureza Operação", 80);
  DBGridTributacao->AddColumn("BASE_CALCULO", "Base Cálculo", 90);
  DBGridTributacao->AddColumn("ALIQUOTA", "Alíquota", 60);
  DBGridTributacao->AddColumn("IMPOSTO_DEBITADO", "Valor", 90);
  b_gerar = Botao(*this, TabValores, "b_gerar", "Gerar");
  b_gerar->OnClick = [this](TObject* s) { b_gerarClick(s); };
  DBMemoObservacoes = Add<TDBMemo>("DBMemoObservacoes", TabValores);
  DBMemoObservacoes->SetDataSource(&nota);
  DBMemoObservacoes->SetDataField("OBSERVACOES");
}

void TF_Faturamento_Nota_Saida::construirTitulos() {
  TabTitulos = Pagina(*this, PageControl1, "TabTitulos", "Tít&ulos");
  DBGridTitulos = Grade(*this, TabTitulos, "DBGridTitulos", DS_Titulos);
  DBGridTitulos->AddColumn("CODIGO_BANCO", "Banco", 50);
  DBGridTitulos->AddColumn("DATA_EMISSAO", "Data Emissão", 80);
  DBGridTitulos->AddColumn("DATA_VENCIMENTO", "Vencimento", 80);
  DBGridTitulos->AddColumn("NUMERO_TITULO", "Número Título", 100);
  DBGridTitulos->AddColumn("VALOR", "Valor", 90);
  // FormShow renames this column through Columns(5), counting from zero: CODIGO_BANCO is 0, VALOR
  // is 4, this one 5. A column added or moved before it would put the new title on the wrong one.
  DBGridTitulos->AddColumn("CODIGO_EMPENHO", "Empenho", 80);
  DBGridTitulos->AddColumn("DATA_BAIXA", "Data Baixa", 80);
  DBGridTitulos->AddColumn("VALOR_RECEBIDO", "Valor Recebido", 90);
  DBGridTitulos->OnDblClick = [this](TObject* s) { ModificarTitulosClick(s); };

  // These edits are not bound to the note: they hold the receivable codes as plain text, and "0"
  // means none chosen, which the exit checks skip.
  const auto edit = [this](const std::string& nome, const std::string& texto) {
    TEdit* e = Add<TEdit>(nome, TabTitulos);
    e->SetText(texto);
    return e;
  };
  Edit1 = edit("Edit1", "0");
  b_especie_cobranca = Add<TSpeedButton>("b_especie_cobranca", TabTitulos);
  LabelEspecie = Add<TLabel>("LabelEspecie", TabTitulos);
  Edit2 = edit("Edit2", "0");
  b_agente = Add<TSpeedButton>("b_agente", TabTitulos);
  LabelAgente = Add<TLabel>("LabelAgente", TabTitulos);
  Edit3 = edit("Edit3", "0");
  b_condicao = Add<TSpeedButton>("b_condicao", TabTitulos);
  LabelCondicao = Add<TLabel>("LabelCondicao", TabTitulos);
  b_gerar_titulos = Botao(*this, TabTitulos, "b_gerar_titulos", "G&erar Títulos ");
  PopupMenuTitulos = Add<TPopupMenu>("PopupMenuTitulos");
  GerarTitulos1 = AddMenuItem(*this, "GerarTitulos1", PopupMenuTitulos, "G&erar Títulos", "Ctrl+G");
  AdicionarTitulos1 = AddMenuItem(*this, "AdicionarTitulos1", PopupMenuTitulos, "Adiciona&r Títulos", "Ins");
  ModificarTitulos1 = AddMenuItem(*this, "ModificarTitulos1", PopupMenuTitulos, "&Modificar Títu&los", "Enter");
  DBGridTitulos->PopupMenu = PopupMenuTitulos;

  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  b_especie_cobranca->OnClick = [this](TObject* s) { b_especie_cobrancaClick(s); };
  b_agente->OnClick = [this](TObject* s) { b_agenteClick(s); };
  b_condicao->OnClick = [this](TObject* s) { b_condicaoClick(s); };
  F3Pesquisa(Edit1, b_especie_cobranca);
  F3Pesquisa(Edit2, b_agente);
  F3Pesquisa(Edit3, b_condicao);
  b_gerar_titulos->OnClick = [this](TObject* s) { b_gerar_titulosClick(s); };
  // A shortcut can reach the menu entry while the button is disabled, so the button's state is
  // tested here.
  GerarTitulos1->OnClick = [this](TObject* s) {
    if (b_gerar_titulos->Enabled) b_gerar_titulosClick(s);
  };
  AdicionarTitulos1->OnClick = [this](TObject* s) { AdicionarTitulosClick(s); };
  ModificarTitulos1->OnClick = [this](TObject* s) { ModificarTitulosClick(s); };
  // Switching tabs shows the note's discount total again.
  PageControl1->OnChange = [this](TObject*) {
    // Rereads by the current note's key, picking up discounts saved since it was last opened.
    ReabreCom(Q_Total_Desconto, {{"SEQUENCIAL_NOTA_SAIDA", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
  };
}

void TF_Faturamento_Nota_Saida::construirConsultas() {
  // Gives each query its name and statement and, where a control displays it, its data source;
  // Q_Totais and Q_ValidaPedido have no source and pass null.
  const auto consulta = [](data::Query& q, const char* nome, const char* sql, data::DataSource* fonte) {
    q.Name = nome;
    q.SQL.SetText(sql);
    if (fonte != nullptr) fonte->SetDataSet(&q);
  };
  // The standard statements are kept aside because FormShow may replace the text with the METODO_C
  // ones and must be able to put these back.
  sqlItens_ = kSqlItemSaida;
  sqlTitulos_ = kSqlTitulos;
  sqlTotais_ = kSqlTotais;
  consulta(Q_Item_Saida, "Q_Item_Saida", kSqlItemSaida, &DS_Item_Saida);
  Upd_Item_Saida.Name = "Upd_Item_Saida";
  // With cached updates on, posting a row changes only the local copy; these three statements
  // carry inserts, changes and deletions to the database when the updates are applied.
  Upd_Item_Saida.InsertSQL.SetText(kSqlInsereItem);
  Upd_Item_Saida.ModifySQL.SetText(kSqlModificaItem);
  Upd_Item_Saida.DeleteSQL.SetText(kSqlExcluiItem);
  Q_Item_Saida.SetUpdateObject(&Upd_Item_Saida);
  Q_Item_Saida.SetCachedUpdates(true);
  // Formats are set after each open because the fields are looked up by name on the open dataset.
  // FormShow swaps the statement, so both item statements must return these columns.
  Q_Item_Saida.AfterOpen = [](data::DataSet& d) {
    d.FieldByName("VALOR_UNITARIO").DisplayFormat = ",0.000";
    d.FieldByName("VALOR_TOTAL").DisplayFormat = ",0.00";
    d.FieldByName("QUANTIDADE").DisplayFormat = ",0.000";
    d.FieldByName("DESCONTO").DisplayFormat = "0.00";
    d.FieldByName("VALOR_UNITARIO_PAUTA").DisplayFormat = "0.000";
  };
  Q_Item_Saida.OnNewRecord = [this](data::DataSet& d) { Q_Item_SaidaNewRecord(d); };
  Q_Item_Saida.BeforePost = [this](data::DataSet& d) { Q_Item_SaidaBeforePost(d); };
  Q_Item_Saida.AfterPost = [this](data::DataSet& d) { Q_Item_SaidaAfterPost(d); };
  Q_Item_Saida.AfterDelete = [this](data::DataSet& d) { Q_Item_SaidaAfterDelete(d); };

  consulta(Q_Tributacao_Saida, "Q_Tributacao_Saida", kSqlTributacaoSaida, &DS_Tributacao_Saida);
  Q_Tributacao_Saida.AfterOpen = [](data::DataSet& d) {
    d.FieldByName("BASE_CALCULO").DisplayFormat = "0.00";
    d.FieldByName("ALIQUOTA").DisplayFormat = "0.0000";
    d.FieldByName("IMPOSTO_DEBITADO").DisplayFormat = "0.00";
  };
  consulta(Q_Desconto_Nota, "Q_Desconto_Nota", kSqlDescontoNota, &DS_Desconto_Nota);
  Upd_Desconto_Nota.Name = "Upd_Desconto_Nota";
  Upd_Desconto_Nota.ModifySQL.SetText(kSqlModificaDesconto);
  Upd_Desconto_Nota.InsertSQL.SetText(kSqlInsereDesconto);
  Upd_Desconto_Nota.DeleteSQL.SetText(kSqlExcluiDesconto);
  Q_Desconto_Nota.SetUpdateObject(&Upd_Desconto_Nota);
  Q_Desconto_Nota.SetCachedUpdates(true);
  Q_Desconto_Nota.AfterOpen = [](data::DataSet& d) {
    d.FieldByName("VALOR").DisplayFormat = ",0.00";
    d.FieldByName("VALOR_TOTAL").DisplayFormat = ",0.00";
    d.FieldByName("PERCENTUAL").DisplayFormat = "0.00";
  };
  Q_Desconto_Nota.OnNewRecord = [this](data::DataSet& d) { Q_Desconto_NotaNewRecord(d); };
  Q_Desconto_Nota.BeforePost = [this](data::DataSet& d) { Q_Desconto_NotaBeforePost(d); };
  Q_Desconto_Nota.AfterPost = [this](data::DataSet& d) { Q_Desconto_NotaAfterPost(d); };
  consulta(Q_Total_Desconto, "Q_Total_Desconto", kSqlTotalDesconto, &DS_Total_Desconto);
  Q_Total_Desconto.AfterOpen = [](data::DataSet& d) { d.FieldByName("TOTAL_DESCONTO").DisplayFormat = ",0.00"; };
  consulta(Q_Totais, "Q_Totais", kSqlTotais, nullptr);
  Q_Totais.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"TOTAL_PRODUTOS", "TOTAL_DESCONTOS", "TOTAL_NOTA"}) d.FieldByName(campo).DisplayFormat = ",0.00";
  };
  consulta(Q_Titulos, "Q_Titulos", kSqlTitulos, &DS_Titulos);
  Q_Titulos.AfterOpen = [this](data::DataSet& d) { Q_TitulosAfterOpen(d); };
  consulta(Q_ValidaPedido, "Q_ValidaPedido", kSqlValidaPedido, nullptr);
}

// --- showing ---

void TF_Faturamento_Nota_Saida::FormShow(TObject* Sender) {
  // 1.
  FirstTabField = DBEdit1;
  // The lock is set before the base handler and before step 8, which may lift it; placed after
  // step 8 it would undo that release.
  DesabilitaAlteracoes();
  TF_DetailGrid2::FormShow(Sender);
  // 2.
  plano_contas_unificado = static_cast<int>(Numero(ValorConfig("plano_contas_unificado")));
  DBGridTitulos->Columns(5).Title.Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  // 3.
  const bool frigorifico = Frigorifico();
  // The query is closed before its text changes. One of the two statements is written on every
  // show, so a note of another company does not run with the one left from before.
  Q_Item_Saida.Close();
  Q_Item_Saida.SQL.SetText(frigorifico ? kSqlItemSaidaMetodoC : sqlItens_);
  Q_Titulos.Close();
  Q_Titulos.SQL.SetText(frigorifico ? kSqlTitulosMetodoC : sqlTitulos_);
  // 4.
  const Variant chave = Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
  ReabreCom(Q_Item_Saida, {{"SEQUENCIAL_NOTA_SAIDA", chave}});
  ReabreCom(Q_Tributacao_Saida, {{"SEQUENCIAL_NOTA_SAIDA", chave}});
  ReabreCom(Q_Desconto_Nota, {{"SEQUENCIAL_NOTA_SAIDA", chave}});
  ReabreCom(Q_Total_Desconto, {{"SEQUENCIAL_NOTA_SAIDA", chave}});
  ReabreTitulos();
  // 5.
  if (frigorifico) {
    // Species and series are not in DesabilitaAlteracoes, so they are closed here, for FRIG and
    // SOAP.
    DBEdit2->Enabled = false;
    DBEdit3->Enabled = false;
  }
  // 6.
  const Variant condicao = Nota().FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
  if (condicao.IsNullOrEmpty()) {
    // The label is cleared too, as Edit3Exit returns at once for "0" and would leave the previous
    // note's text.
    Edit3->SetText("0");
    LabelCondicao->Caption = "";
  } else {
    // The note stores the condition's sequential, the edit shows its code, so one is translated
    // into the other before Edit3Exit fetches the description for it.
    Edit3->SetText(Texto(BuscaValor("korva_ven.condicao_pagamento", "CODIGO_CONDICAO_PAGAMENTO",
                                    "SEQUENCIAL_CONDICAO_PAGAMENTO", "", condicao)));
    Edit3Exit(Edit3);
  }
  // 7.
  numero_pedido = Nota().FieldByName("NUMERO_PEDIDO").AsString();
  PageControl1->SetActivePage(TabItens);
  // 8.
  data::Query& romaneio = Faturamento().Q_Romaneio;
  // Load lists other than those with MARCHANT above 0 or DISTRIBUIR 'C' keep the lock as set; a
  // null MARCHANT counts as 0. For these the distributed quantity decides: zero or less goes to
  // HabilitaControles for the whole form, more than zero enables just B_Sair.
  if (Numero(romaneio.FieldByName("MARCHANT").Value()) > 0 || romaneio.FieldByName("DISTRIBUIR").AsString() == "C") {
    ReabreCom(lista_.Q_Distribuido, {{"sequencial_romaneio", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").Value()}});
    if (lista_.Q_Distribuido.FieldByName("QUANTIDADE").AsFloat() <= 0)
      HabilitaControles(*this, true);
    else
      B_Sair->Enabled = true;
  }
  // 9.
  const bool selo = Numero(BuscaValor("korva_ven.parametros", "UTILIZA_SELO_FISCAL", "CODIGO_EMPRESA", "",
                                      Nota().FieldByName("CODIGO_EMPRESA").Value())) == 1;
  // Compared with what is on view, so repeated shows do not add up: at 120 with the seal visible,
  // a company without it gives 98, a second such show leaves 98, and one with it goes back to 120.
  if (selo != DBEditSeloNumero->Visible) Panel1->Height += selo ? kAlturaSelo : -kAlturaSelo;
  for (TControl* c : std::initializer_list<TControl*>{DBEditSeloNumero, DBEditSeloDigito, DBEditSeloSerie, LabelSelo,
                                                      LabelSeloSerie})
    c->Visible = selo;
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes() {
  // Buttons are disabled as well as their panels, since the grid menu tests the button's own
  // Enabled and would get past a disabled panel. Carrier, freight type, volumes, remarks and seal
  // edits are not in the list and keep their state.
  for (TControl* c : std::initializer_list<TControl*>{
           DBEdit13, DBEdit14, PanelItens, b_adiciona, b_modifica, b_exclui, DBEdit1, DBEditEmissao, DBEditSaida,
           DBEdit4, b_pedido, DBEdit5, b_cliente, DBEdit11, b_categoria, PanelDescontos, b_adiciona_desconto,
           b_modifica_desconto, b_exclui_desconto})
    c->Enabled = false;
}

// --- header lookups ---

void TF_Faturamento_Nota_Saida::b_pedidoClick(TObject* /*Sender*/) {
  // A speed button does not take the focus, so this moves it to the edit; leaving another field
  // that way runs that field's exit check first.
  Foca(DBEdit4);
  const Variant numero = F_PesquisaGlobal2->Open(
      kSqlPesquisaPedido, {{"ROMANEIO", Faturamento().Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").Value()}}, 1, 3,
      1, pgWordSearch);
  if (numero.IsNull()) return;
  Nota().Edit();
  Nota().FieldByName("NUMERO_PEDIDO").SetValue(numero);
  // Setting the field by code does not fire OnExit, so the check is called directly to bring in
  // the order's sequential and category.
  DBEdit4Exit(DBEdit4);
}

// Settles the note's order and category from the typed number, testing in this order: blank, not
// on the load list, unchanged, unknown, found. Whether the category can be typed depends on the
// outcome: an order fixes it, no order opens DBEdit11.
void TF_Faturamento_Nota_Saida::DBEdit4Exit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  const std::string numero = Trim(nota.FieldByName("NUMERO_PEDIDO").AsString());
  // For a number that matches no order of the company: sequential and category go to 0 and the
  // category is left to the user.
  const auto semPedido = [&] {
    // Only a browsing record needs Edit; one being inserted or edited is already open, and its
    // state is kept.
    if (nota.State() == data::DataSetState::dsBrowse) nota.Edit();
    nota.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(0);
    nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(0);
    nota.FieldByName("DESCRICAO_CATEGORIA").SetAsString("");
    DBEdit11->Enabled = true;
    b_categoria->Enabled = true;
  };
  // 1.
  if (numero.empty()) {
    // With no number the category is emptied and opened for typing; the checks below need a number
    // and are skipped.
    if (nota.State() == data::DataSetState::dsBrowse) nota.Edit();
    nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(0);
    nota.FieldByName("DESCRICAO_CATEGORIA").SetAsString("");
    DBEdit11->Enabled = true;
    b_categoria->Enabled = true;
    return;
  }
  const Variant empresa = Faturamento().Q_Romaneio.FieldByName("CODIGO_EMPRESA").Value();
  // 2.
  if (Frigorifico()) {
    // Comes before the unchanged test, so for FRIG and SOAP even the number the note was opened
    // with must be on the current load list.
    ReabreCom(Q_ValidaPedido,
              {{"PEDIDO", Variant(numero)}, {"ROMANEIO", Faturamento().Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").Value()}});
    if (Q_ValidaPedido.IsEmpty()) {
      ShowMessage("O Pedido digitado não consta no Romaneio a ser Faturado !!!");
      Foca(DBEdit4);
      // Abort ends the handler here, so the note's sequential and category are not changed.
      Abort();
    }
  }
  // 3.
  if (numero == numero_pedido) return;
  data::Query pedido;
  pedido.Name = "Q_Pedido";
  pedido.SQL.SetText(kSqlPedidoCategoria);
  ReabreCom(pedido, {{"PEDIDO", Variant(numero)}, {"EMPRESA", empresa}});
  if (pedido.IsEmpty()) {
    semPedido();
    return;
  }
  if (nota.State() == data::DataSetState::dsBrowse) nota.Edit();
  nota.FieldByName("SEQUENCIAL_PEDIDO").SetValue(pedido.FieldByName("SEQUENCIAL_PEDIDO").Value());
  nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(pedido.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  nota.FieldByName("DESCRICAO_CATEGORIA").SetValue(pedido.FieldByName("DESCRICAO").Value());
  // A category that came from an order may not be typed over.
  DBEdit11->Enabled = false;
  b_categoria->Enabled = false;
}

void TF_Faturamento_Nota_Saida::b_clienteClick(TObject* /*Sender*/) {
  Foca(DBEdit5);
  // The base statement is extended by text: the PEDIDO parameter goes with the added clause, so
  // clause and value are added together. Under METODO_C, or without an order, the search covers
  // all customers the base statement returns.
  std::string sql = kSqlPesquisaCliente;
  std::vector<std::pair<std::string, Variant>> valores;
  const Variant pedido = Nota().FieldByName("SEQUENCIAL_PEDIDO").Value();
  if (Texto(ValorConfig("calculo_faturamento")) != "METODO_C" && !pedido.IsNullOrEmpty()) {
    sql += kSqlPesquisaClienteRepresentante;
    valores.emplace_back("PEDIDO", pedido);
  }
  const Variant codigo = F_PesquisaGlobal2->Open(sql, valores, 3, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  Nota().Edit();
  Nota().FieldByName("CODIGO_CLIENTE").SetValue(codigo);
  DBEdit5Exit(DBEdit5);
}

void TF_Faturamento_Nota_Saida::DBEdit5Exit(TObject* /*Sender*/) {
  const Variant cliente = Nota().FieldByName("CODIGO_CLIENTE").Value();
  // An empty code is accepted here and the name stays as it was.
  if (cliente.IsNullOrEmpty()) return;
  // The status is read from the database at each exit, so a customer blocked since the screen was
  // opened is caught; the name is then not looked up.
  if (Texto(ValorSQL(kSqlClienteBloqueado, {{"CLIENTE", cliente}})) == "B") {
    MessageDlg("Não é possível realizar esta operação com um cliente bloqueado !", mtError, {mbOK});
    Foca(DBEdit5);
    return;
  }
  if (Nota().State() == data::DataSetState::dsBrowse) Nota().Edit();
  Nota().FieldByName("RAZAO_SOCIAL").SetValue(BuscaValor("korva_fin.cliente", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", cliente));
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(TObject* /*Sender*/) {
  Foca(DBEdit11);
  // PesquisaGlobal returns the value of result column 2, so the search statement must have the
  // category's sequential there.
  const Variant codigo = PesquisaGlobal(kSqlPesquisaCategoria);
  if (codigo.IsNull()) return;
  Nota().Edit();
  Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(codigo);
  DBEdit11Exit(DBEdit11);
  // A chosen category goes on with the note's first item.
  ClickHandler(b_adiciona);
}

void TF_Faturamento_Nota_Saida::DBEdit11Exit(TObject* /*Sender*/) {
  const Variant categoria = Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  if (categoria.IsNullOrEmpty()) return;
  // Leaving the field puts a browsing note into edit state even if the code did not change,
  // because the description is written each time.
  if (Nota().State() == data::DataSetState::dsBrowse) Nota().Edit();
  Nota().FieldByName("DESCRICAO_CATEGORIA")
      .SetValue(BuscaValor("korva_ven.categoria_pedido", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "", categoria));
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(TObject* /*Sender*/) {
  Foca(DBEdit12);
  const Variant codigo = PesquisaGlobal(kSqlPesquisaTransportadora);
  if (codigo.IsNull()) return;
  Nota().Edit();
  Nota().FieldByName("SEQUENCIAL_TRANSPORTADORA").SetValue(codigo);
  DBEdit12Exit(DBEdit12);
}

void TF_Faturamento_Nota_Saida::DBEdit12Exit(TObject* /*Sender*/) {
  const Variant transportadora = Nota().FieldByName("SEQUENCIAL_TRANSPORTADORA").Value();
  if (transportadora.IsNullOrEmpty()) return;
  if (Nota().State() == data::DataSetState::dsBrowse) Nota().Edit();
  Nota().FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
      .SetValue(BuscaValor("korva_ven.transportadora", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", "", transportadora));
}

// --- receivable lookups ---

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(TObject* /*Sender*/) {
  Foca(Edit1);
  // These lookups fill form edits, not the note, so no Edit call is needed before the text is set.
  const Variant codigo = PesquisaGlobal(kSqlPesquisaEspecieCobranca);
  if (codigo.IsNull()) return;
  Edit1->SetText(Texto(codigo));
  Edit1Exit(Edit1);
}

void TF_Faturamento_Nota_Saida::Edit1Exit(TObject* /*Sender*/) {
  // Blank, zero and text that is not a number all come out as 0 and skip the lookup; the caption
  // is then left unchanged.
  if (StrToFloatDef(Edit1->Text(), 0) == 0) return;
  LabelEspecie->Caption =
      Texto(BuscaValor("korva_fin.especie_cobranca", "DESCRICAO", "ID_ESPECIE_COBRANCA", "", Variant(Edit1->Text())));
}

void TF_Faturamento_Nota_Saida::b_agenteClick(TObject* /*Sender*/) {
  Foca(Edit2);
  const Variant codigo = PesquisaGlobal(kSqlPesquisaAgente);
  if (codigo.IsNull()) return;
  Edit2->SetText(Texto(codigo));
  Edit2Exit(Edit2);
}

void TF_Faturamento_Nota_Saida::Edit2Exit(TObject* /*Sender*/) {
  if (StrToFloatDef(Edit2->Text(), 0) == 0) return;
  LabelAgente->Caption =
      Texto(BuscaValor("korva_fin.representante", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", "", Variant(Edit2->Text())));
}

void TF_Faturamento_Nota_Saida::b_condicaoClick(TObject* /*Sender*/) {
  Foca(Edit3);
  const Variant codigo = PesquisaGlobal(kSqlPesquisaCondicao, {{"cliente", Nota().FieldByName("CODIGO_CLIENTE").Value()}});
  if (codigo.IsNull()) return;
  Edit3->SetText(Texto(codigo));
  Edit3Exit(Edit3);
}

void TF_Faturamento_Nota_Saida::Edit3Exit(TObject* /*Sender*/) {
  // Compares the text itself, unlike the other two: only an exact "0", the value FormShow puts in,
  // skips the lookup.
  if (Edit3->Text() == "0") return;
  LabelCondicao->Caption = Texto(BuscaValor("korva_ven.condicao_pagamento", "DESCRICAO", "CODIGO_CONDICAO_PAGAMENTO", "",
                                            Variant(Edit3->Text())));
}

// Saves the note and opens it again for editing, so that the caller can go on changing it.
// somenteInsercao narrows this to a note being inserted.
void TF_Faturamento_Nota_Saida::GravaEEdita(bool somenteInsercao) {
  data::Query& nota = Nota();
  const bool inserindo = nota.State() == data::DataSetState::dsInsert;
  const bool editando = nota.State() == data::DataSetState::dsEdit;
  // Inserting goes on in both cases; editing goes on with false and returns with true; a note only
  // being browsed has nothing to save and returns.
  if (!(inserindo || (editando && !somenteInsercao))) return;
  Grava();
  nota.Edit();
}

}  // namespace korva::invoicing

namespace korva {

// Fills two hooks through which other code reaches the editor without naming its class. It must
// run before either hook is used.
void RegistraEdicaoNotaSaida() {
  TFormulariosNotaFaturada& formularios = FormulariosNotaFaturada();
  formularios.criaEdicaoNotaSaida = [](TComponent& owner) -> TF_DetailGrid2* {
    // The owner passed must be the invoiced-notes screen, as the constructor's cast requires.
    return CreateOwned<invoicing::TF_Faturamento_Nota_Saida>(owner);
  };
  formularios.codigoCondicaoPagamentoDigitado = [] {
    // Without an open editor the answer is "0", the same text FormShow uses for a note without a
    // condition.
    return invoicing::F_Faturamento_Nota_Saida != nullptr ? invoicing::F_Faturamento_Nota_Saida->Edit3->Text()
                                                          : std::string("0");
  };
}

}  // namespace korva
