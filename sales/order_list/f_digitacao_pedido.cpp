// The order list: construction, showing, the grid and its print mark, the buttons' enabling and
// the buttons that open other screens.
#include "sales/order_list/f_digitacao_pedido.h"

#include "edoc/sefaz/f_sefaz.h"
#include "frame/files/grid_export.h"
#include "frame/forms/filter_controls.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_preferences.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_dialogs/f_digitacao_pedido_consulta_saldo.h"
#include "sales/order_dialogs/f_digitacao_pedido_parametro_relatorio.h"
#include "sales/order_list/pedido_lista_sql.h"

namespace korva::sales {

// Builds and runs the sales order list: a filter panel, a banded grid of orders with their items
// as detail, and buttons for marking, printing, the stock query and load lists. The constructor
// sets the statements and their events before it builds the controls; FormCreate then picks the
// company and keeps the unfiltered list statement, from which FormShow starts again. MainTable is
// shared by the grid, the header rules in cabecalho and, through them, lista. Focus changes decide
// which buttons are enabled, and printing passes order keys to the print form through an IN-list
// table.
TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

// Packs red into the low byte, green into the next and blue above it: Rgb(30, 144, 255) gives
// 0xFF901E. Parts are not clamped, so a value above 255 would spill into the neighbouring colour.
constexpr TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// IN-list of korva.clausula_in holding the orders listed, printed or handed to load-list assembly.
constexpr int kClausulaPedidos = 2;

// The component name joins the view's name and the field, so PESO can exist in both grids as
// view_PedidoPESO and view_ItemPedidoPESO; a field can therefore be added only once per view.
// Columns start read-only, and a caller that wants input must switch Editing on itself.
TGridColumn* Coluna(TF_DigitacaoPedido& form, TGridView* view, const std::string& campo, const std::string& titulo,
                    int banda, const std::string& formato = "") {
  TGridColumn* column = form.Add<TGridColumn>(view->Name() + campo, view);
  column->FieldName = campo;
  column->Caption = titulo;
  column->BandIndex = banda;
  column->Editing = false;
  column->Properties.DisplayFormat = formato;
  return column;
}

// Only creates and labels the button; the caller assigns OnClick, because the handlers are members
// of the form.
TButton* Botao(TF_DigitacaoPedido& form, TWinControl* parent, const std::string& name, const std::string& caption,
               const std::string& hint) {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  button->Hint = hint;
  return button;
}

TSpeedButton* Rapido(TF_DigitacaoPedido& form, TWinControl* parent, const std::string& name, const std::string& hint) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Hint = hint;
  return button;
}

}  // namespace

KORVA_REGISTER_FORM(TF_DigitacaoPedido);

// The base class is built first, then cabecalho over MainTable and its update object, then lista
// over cabecalho. The grid must be built before the buttons, since construirBotoes attaches the
// double click to view_Pedido.
TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner)
    : TF_EntryGrid5(owner), cabecalho(MainTable, UPD_MainTable), lista(cabecalho) {
  Caption = "Digitação Pedido Venda";
  B_Exclui->Visible = false;
  Exclui1->Visible = false;
  B_Pesquisa_Principal->Caption = "Est&oque";
  B_Pesquisa_Principal->Visible = true;

  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresaPedido);
  DS_Empresa.Name = "DS_Empresa";
  DS_Empresa.SetDataSet(&Q_Empresa);
  // Runs on each opening of the company query. An empty result gives 0 for the simplified dispatch
  // flag instead of reading a missing row, and the null test covers an opening before the grid
  // exists. TIPO_NOME_CLIENTE "R" titles the client name column "Razão Social"; other values give
  // "Nome Fantasia".
  Q_Empresa.AfterOpen = [this](data::DataSet&) {
    ProcessoSimplificadoExpedicaoManual = Q_Empresa.IsEmpty() ? 0
        : Q_Empresa.FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA").AsInteger();
    if (view_Pedido != nullptr) {
      TGridColumn* nome = view_Pedido->ColumnByFieldName("NOME_CLIENTE");
      if (nome != nullptr && !Q_Empresa.IsEmpty())
        nome->Caption = Q_Empresa.FieldByName("TIPO_NOME_CLIENTE").AsString() == "R" ? "Razão Social" : "Nome Fantasia";
    }
  };
  // Keeps the flag in step with the current company row, for example when FormCreate moves the
  // query with Locate or First after it was opened.
  Q_Empresa.AfterScroll = [this](data::DataSet&) {
    ProcessoSimplificadoExpedicaoManual = Q_Empresa.FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA").AsInteger();
  };

  MainTable.SQL.SetText(kSqlListaPedidos);
  MainTable.AfterOpen = [this](data::DataSet& dataSet) { MainTableAfterOpen(dataSet); };
  Q_ItemPedido.Name = "Q_ItemPedido";
  Q_ItemPedido.SQL.SetText(kSqlItemPedidoLista);
  DS_ItemPedido.SetDataSet(&Q_ItemPedido);
  // The items statement also needs the company, which is taken from the current order's row at the
  // last moment before opening, so MainTable must be open and placed on the wanted order.
  Q_ItemPedido.BeforeOpen = [this](data::DataSet&) {
    Q_ItemPedido.ParamByName("CODIGO_EMPRESA").SetAsFloat(MainTable.FieldByName("CODIGO_EMPRESA").AsFloat());
  };
  Q_Nota_Saida.SQL.SetText(kSqlNotaSaidaPedido);
  Q_VerificaBoletimOcorrencia.SQL.SetText(kSqlBoletimOcorrenciaPedido);
  Q_Funcionario.SQL.SetText(
      "SELECT NVL(PERMITE_LIBERAR_PRECO_VENDA, 0) PERMITE_LIBERAR_PRECO_VENDA FROM korva_rh.funcionario "
      "WHERE USERNAME = USER");

  construirFiltros();
  construirPesquisas();
  construirGrade();
  construirBotoes();
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
  if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

// Builds the filter panel. Handlers are attached after the initial item index of each combo box is
// set, so these starting values do not run them.
void TF_DigitacaoPedido::construirFiltros() {
  pnTop = Add<TPanel>("pnTop");
  pnTop->Align = alTop;
  Add<TLabel>("lblEmpresa", pnTop)->Caption = "Empresa";
  ComboEmpresa = AddCompanyCombo(*this, "ComboEmpresa", pnTop, &DS_Empresa);
  ComboEmpresa->OnClick = [this](TObject* sender) { ComboEmpresaCloseUp(sender); };

  Add<TLabel>("lblPeriodo", pnTop)->Caption = "Período";
  ComboPeriodo = Add<TComboBox>("ComboPeriodo", pnTop);
  ComboPeriodo->Style = csDropDownList;
  ComboPeriodo->Items.SetText("Hoje\nOntem\nEsta Semana\nSemana Passada\nEste Mês\nMês Passado\nPeriodo Personalizado");
  ComboPeriodo->SetItemIndex(0);
  ComboPeriodo->OnChange = [this](TObject* sender) { ComboPeriodoChange(sender); };
  lblDe = Add<TLabel>("lblDe", pnTop);
  lblDe->Caption = "De";
  Data = Add<TDateEdit>("Data", pnTop);
  lblA = Add<TLabel>("lblA", pnTop);
  lblA->Caption = "a";
  edtDataFinal = Add<TDateEdit>("DataFinal", pnTop);
  // The date boxes and their labels start hidden because the initial period is "Hoje", which needs
  // no typed dates.
  for (TControl* c : std::initializer_list<TControl*>{lblDe, Data, lblA, edtDataFinal}) c->Visible = false;

  Add<TLabel>("lblTipoData", pnTop)->Caption = "Data";
  ComboTipoData = Add<TComboBox>("ComboTipoData", pnTop);
  ComboTipoData->Style = csDropDownList;
  ComboTipoData->Items.SetText("Emitidos\nFaturados");
  ComboTipoData->SetItemIndex(0);

  Add<TLabel>("lblCampo", pnTop)->Caption = "Campo";
  ComboCampo = Add<TComboBox>("ComboCampo", pnTop);
  ComboCampo->Style = csDropDownList;
  // The order of these entries is part of the code's logic: RegVenda takes index 6, "Região de
  // Venda", as the region search. An entry inserted before it would make RegVenda read the wrong
  // field's text as a region.
  ComboCampo->Items.SetText(
      "Número Pedido\nCategoria\nRomaneio\nCliente\nCNPJ/CPF Cliente\nEquipe de Venda\nRegião de Venda");
  ComboCampo->SetItemIndex(0);
  ComboCampo->OnChange = [this](TObject* sender) { ComboCampoCloseUp(sender); };
  Add<TLabel>("lblOperador", pnTop)->Caption = "Operador";
  ComboOperador = Add<TComboBox>("ComboOperador", pnTop);
  ComboOperador->Style = csDropDownList;
  ComboOperador->Items.SetText("Contendo\nIniciado\nFinalizado\n=\n<\n<=\n>\n>=\n<>");
  // Index 3 is "=", counting from "Contendo" at 0.
  ComboOperador->SetItemIndex(3);
  Add<TLabel>("lblConteudo", pnTop)->Caption = "Conteúdo";
  Word_Search = Add<TEdit>("Word_Search", pnTop);
  Word_Search->CharCase = ecUpperCase;
  Word_Search->OnChange = [this](TObject* sender) { Word_SearchChange(sender); };
  Word_Search->OnEnter = [this](TObject* sender) { Word_SearchEnter(sender); };
  Word_Search->OnExit = [this](TObject* sender) { Word_SearchExit(sender); };
  Word_Search->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    Word_SearchKeyDown(sender, key, shift);
  };
  lbCliente = Add<TLabel>("lbCliente", pnTop);
  lbEquipeVendas = Add<TLabel>("lbEquipeVendas", pnTop);
  lbRegiaoVenda = Add<TLabel>("lbRegiaoVenda", pnTop);

  pnl_aguardando_liberacao_preco = Add<TPanel>("pnl_aguardando_liberacao_preco", pnTop);
  cb_somente_aguardando_liberacao = AddFilterCheckBox(*this, pnl_aguardando_liberacao_preco,
                                                      "cb_somente_aguardando_liberacao",
                                                      "Somente Pedidos aguardando li&beração de preço", false);
  // A click searches at once. FormShow has to detach this handler while it resets the box, or
  // showing the form would start a search.
  cb_somente_aguardando_liberacao->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };

  gbSituacoes = Add<TGroupBox>("gbSituacoes", pnTop);
  gbSituacoes->Caption = "Situações";
  // One row per situation box: the address of the form's pointer to fill, the component name, the
  // caption and the colour.
  struct Caixa {
    TCheckBox** box;
    const char* nome;
    const char* titulo;
    TColor cor;
  };
  // The colours are more than decoration: the grid's cell drawing reads each box's font colour
  // back and paints the orders of that situation with it, so the boxes double as the legend. A new
  // situation needs an entry here and one in the drawing handler's table.
  const Caixa caixas[] = {
      {&cbIncompletos, "cbIncompletos", " Incompletos", clRed},
      {&cbPendentes, "cbPendentes", " Pendentes", Rgb(30, 144, 255)},
      {&cbAprovados, "cbAprovados", " Aprovados", clBlue},
      {&cbEmExpedicao, "cbEmExpedicao", " Em Expedição", Rgb(0, 255, 128)},
      {&cbFaturados, "cbFaturados", " Faturados", clGray},
      {&cbCancelados, "cbCancelados", " Cancelados", Rgb(140, 0, 140)},
      {&cbReprovados, "cbReprovados", " Reprovados", Rgb(255, 111, 40)},
      {&cbExpedidos, "cbExpedidos", " Expedidos", clGreen},
  };
  for (const Caixa& caixa : caixas) {
    *caixa.box = AddFilterCheckBox(*this, gbSituacoes, caixa.nome, caixa.titulo, true);
    (*caixa.box)->Font.Color = caixa.cor;
    (*caixa.box)->OnClick = [this](TObject* sender) { SituacaoClick(sender); };
  }
  cbTodasSituacoes = AddFilterCheckBox(*this, gbSituacoes, "cbTodasSituacoes", " &Todas Situações ", true);
  cbTodasSituacoes->OnClick = [this](TObject* sender) { cbTodasSituacoesClick(sender); };
}

// Builds the order grid, then the item grid, and links them last, when both views and their key
// columns exist.
void TF_DigitacaoPedido::construirGrade() {
  view_Pedido = Add<TGridView>("view_Pedido");
  view_Pedido->Align = alClient;
  view_Pedido->SetDataSource(&DS_MainTable);
  view_Pedido->KeyFieldNames = "SEQUENCIAL_PEDIDO";
  view_Pedido->ShowFooter = true;
  view_Pedido->ShowGroupByBox = false;
  // The band number passed to Coluna is the position in this list: 1 is "Pedido", 4 is
  // "Faturamento", 8 is the untitled last band of the print mark. Inserting a band shifts all the
  // columns that follow it.
  for (const char* banda : {"", "Pedido", "Condições Comerciais", "Cliente", "Faturamento", "Criação", "Alteração",
                            "Cancelamento", ""})
    view_Pedido->AddBand(banda);
  // The key links each order to its items; it is not shown.
  Coluna(*this, view_Pedido, "SEQUENCIAL_PEDIDO", "Sequencial", 0)->Visible = false;
  // The footer format holds only quoted text, so this column's footer serves as a caption for the
  // count shown beside it under the order number.
  TGridColumn* quantidade = Coluna(*this, view_Pedido, "CODIGO_EMPRESA", "Emp.", 0);
  quantidade->FooterKind = skCount;
  quantidade->FooterFormat = "'Quantidade->'";
  // Each row counts one order (QTD_PEDIDOS is 1 on every row).
  TGridColumn* numero = Coluna(*this, view_Pedido, "NUMERO_PEDIDO", "Nº Pedido", 0);
  numero->FooterKind = skCount;
  // The sections are for positive, negative and zero values: 12 rows show "12 Pedidos", while an
  // empty list shows no text instead of "0 Pedidos".
  numero->FooterFormat = ",0' Pedidos';;''";
  Coluna(*this, view_Pedido, "SITUACAO_PED", "Situação", 0);
  Coluna(*this, view_Pedido, "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 1);
  Coluna(*this, view_Pedido, "SEQUENCIAL_ROMANEIO", "Romaneio", 1);
  Coluna(*this, view_Pedido, "DATA_ENTREGA", "Data Entrega", 1, "dd/mm/yyyy");
  Coluna(*this, view_Pedido, "CODIGO_CLIENTE", "Cliente", 1);
  // This caption is only the starting value; the AfterOpen event of Q_Empresa replaces it
  // according to the company's setting.
  Coluna(*this, view_Pedido, "NOME_CLIENTE", "Nome Fantasia", 1);
  // The second section of the format puts negative values in parentheses instead of showing a
  // minus sign. The footer uses a plain format of its own.
  TGridColumn* peso = Coluna(*this, view_Pedido, "PESO", "Peso Total", 1, ",0.000;(,0.000)");
  peso->FooterKind = skSum;
  peso->FooterFormat = ",0.000";
  TGridColumn* desconto = Coluna(*this, view_Pedido, "TOTAL_DESCONTOS", "Desconto", 1, ",0.00;(,0.00)");
  desconto->FooterKind = skSum;
  desconto->FooterFormat = ",0.00";
  TGridColumn* valor = Coluna(*this, view_Pedido, "VALOR_TOTAL_GRID", "Valor Total", 1, ",0.00;(,0.00)");
  valor->FooterKind = skSum;
  valor->FooterFormat = ",0.00";
  Coluna(*this, view_Pedido, "CODIGO_REPRESENTANTE", "Agente Vendas", 2);
  Coluna(*this, view_Pedido, "NOME_FANTASIA_REPRESENTANTE", "Nome", 2);
  Coluna(*this, view_Pedido, "DESCRICAO_TABELA_PRECO", "Tabela de Preço", 2);
  Coluna(*this, view_Pedido, "DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento", 2);
  Coluna(*this, view_Pedido, "DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 2);
  Coluna(*this, view_Pedido, "TIPO_PESSOA", "Tipo Pessoa", 3);
  Coluna(*this, view_Pedido, "CGC_CLIENTE", "CNPJ/CPF", 3);
  Coluna(*this, view_Pedido, "CLIENTE_CEP", "CEP", 3);
  Coluna(*this, view_Pedido, "CLIENTE_CIDADE", "Cidade", 3);
  Coluna(*this, view_Pedido, "CLIENTE_UF", "UF", 3);
  Coluna(*this, view_Pedido, "REGIAO_VENDA", "Região de Venda", 3);
  Coluna(*this, view_Pedido, "MODELO_NF", "Modelo", 4);
  Coluna(*this, view_Pedido, "ESPECIE", "Espécie", 4);
  Coluna(*this, view_Pedido, "NR_NF", "Nota Fiscal", 4);
  Coluna(*this, view_Pedido, "SERIE", "Série", 4);
  Coluna(*this, view_Pedido, "DATA_FATURAMENTO", "Data", 4);
  Coluna(*this, view_Pedido, "SITUACAO_NF", "Situação", 4);
  Coluna(*this, view_Pedido, "USUARIO_CRIACAO", "Usuário", 5);
  Coluna(*this, view_Pedido, "DATA_CRIACAO_TRATADA", "Data", 5);
  Coluna(*this, view_Pedido, "USUARIO_ALTERACAO", "Usuário", 6);
  Coluna(*this, view_Pedido, "DATA_ALTERACAO", "Data", 6, "dd/mm/yyyy hh:mm");
  Coluna(*this, view_Pedido, "USUARIO_CANCELAMENTO", "Usuário", 7);
  Coluna(*this, view_Pedido, "DATA_CANCELAMENTO", "Data", 7);
  view_PedidoSELECIONA = Coluna(*this, view_Pedido, "SELECIONA", "Imprime", 8);
  view_PedidoSELECIONA->Properties.Kind = TGridColumnKind::CheckBox;
  // Coluna makes columns read-only, so the mark is the one column of the order grid the user can
  // edit.
  view_PedidoSELECIONA->Editing = true;
  view_Pedido->OnFocusedRecordChanged = [this](TGridView*, int, int) { view_PedidoFocusedRecordChanged(); };
  // A selected cell gets its fixed colours and returns at once, so the situation colour cannot
  // make its text unreadable on the dark background. Otherwise odd record indexes (1, 3, 5) are
  // shaded, and the text colour comes from the box whose situation matches.
  view_Pedido->OnCustomDrawCell = [this](TGridView*, const TGridCell& cell, TCellStyle& style) {
    if (cell.Selected) {
      style.Font.Color = clWhite;
      style.Color = Rgb(10, 36, 106);
      return;
    }
    if (cell.RecordIndex % 2 == 1) style.Color = Rgb(244, 244, 244);
    const std::string situacao = view_Pedido->RecordValue(cell.RecordIndex, "SITUACAO_PED").AsString();
    // The texts must equal the SITUACAO_PED values of the list statement exactly, accents
    // included. A value that matches none keeps the default text colour.
    const std::pair<const char*, TCheckBox*> cores[] = {
        {"Incompleto", cbIncompletos}, {"Pendente", cbPendentes},     {"Aprovado", cbAprovados},
        {"Em Expedição", cbEmExpedicao}, {"Faturado", cbFaturados}, {"Cancelado", cbCancelados},
        {"Reprovado", cbReprovados},   {"Expedido", cbExpedidos}};
    for (const auto& [texto, caixa] : cores)
      if (situacao == texto) style.Font.Color = caixa->Font.Color;
  };
  cxGridBandTV = view_Pedido;

  view_ItemPedido = Add<TGridView>("view_ItemPedido");
  view_ItemPedido->SetDataSource(&DS_ItemPedido);
  view_ItemPedido->KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  view_ItemPedido->ShowFooter = true;
  view_ItemPedido->Editable = false;
  Coluna(*this, view_ItemPedido, "SEQUENCIAL_PEDIDO", "Pedido", 0)->Visible = false;
  Coluna(*this, view_ItemPedido, "CODIGO_PRODUTO", "Produto", 0);
  Coluna(*this, view_ItemPedido, "NOME", "Descrição", 0);
  Coluna(*this, view_ItemPedido, "QUANTIDADE", "Quantidade", 0)->FooterKind = skSum;
  Coluna(*this, view_ItemPedido, "PESO", "Peso", 0)->FooterKind = skSum;
  Coluna(*this, view_ItemPedido, "TIPO_UNIDADE_MEDIDA", "Und.", 0);
  Coluna(*this, view_ItemPedido, "VALOR_UNITARIO", "Unitário", 0);
  TGridColumn* total = Coluna(*this, view_ItemPedido, "VALOR_TOTAL", "Total", 0);
  total->FooterKind = skSum;
  total->FooterFormat = ",0.00";
  Coluna(*this, view_ItemPedido, "QUANTIDADE_ORIGINAL", "Qtde Original", 0)->FooterKind = skSum;
  for (const char* campo : {"QUANTIDADE", "PESO", "QUANTIDADE_ORIGINAL"})
    view_ItemPedido->ColumnByFieldName(campo)->FooterFormat = ",0.000";
  // The items are the orders' detail level, linked by the order's key.
  view_Pedido->SetDetailLevel(view_ItemPedido, "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO");
}

// Works on the records the view holds, from index 0 up; with no records the loop does nothing.
// Printing also calls it to collapse the items.
void TF_DigitacaoPedido::ExpandeItens(bool expandir) {
  for (int record = 0; record < view_Pedido->RecordCount(); ++record)
    if (expandir)
      view_Pedido->ExpandRecord(record);
    else
      view_Pedido->CollapseRecord(record);
}

void TF_DigitacaoPedido::construirBotoes() {
  pnlBottom = Add<TPanel>("pnlBottom");
  pnlBottom->Align = alBottom;
  b_SelecionarTodos = Rapido(*this, pnlBottom, "b_SelecionarTodos", "Selecionar Todos");
  b_SelecionarTodos->OnClick = [this](TObject*) { MarcaTodos(1); };
  b_DesmarcarTodos = Rapido(*this, pnlBottom, "b_DesmarcarTodos", "Desmarcar Todos");
  b_DesmarcarTodos->OnClick = [this](TObject*) { MarcaTodos(0); };
  b_InverterSelecao = Rapido(*this, pnlBottom, "b_InverterSelecao", "Inverter Seleção");
  b_InverterSelecao->OnClick = [this](TObject*) { InverteSelecao(); };
  btnExportaExcel = Rapido(*this, pnlBottom, "btnExportaExcel", "Exportar para Excel");
  btnExportaExcel->OnClick = [this](TObject* sender) { btnExportaExcelClick(sender); };
  b_Expandir = Rapido(*this, pnlBottom, "b_Expandir", "Expandir Ítens");
  b_Expandir->OnClick = [this](TObject*) { ExpandeItens(true); };
  b_Retrair = Rapido(*this, pnlBottom, "b_Retrair", "Retrair Ítens");
  b_Retrair->OnClick = [this](TObject*) { ExpandeItens(false); };

  Panel1 = Add<TPanel>("Panel1");
  Panel1->Align = alBottom;
  B_Carregamento = Botao(*this, Panel1, "B_Carregamento", "&Gerar Romaneio", "Gerar Romaneio");
  B_Carregamento->OnClick = [this](TObject* sender) { B_CarregamentoClick(sender); };
  B_Cancela = Botao(*this, Panel1, "B_Cancela", "&Cancela", "Cancelar Pedido");
  B_Cancela->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };
  B_MoverPedido = Botao(*this, Panel1, "B_MoverPedido", "&Mover", "Mover o pedido para outra Empresa");
  B_MoverPedido->OnClick = [this](TObject* sender) { B_MoverPedidoClick(sender); };

  cxButton1 = Add<TButton>("cxButton1", Template_Panel1);
  // Hidden from the start; its handler saves the situation boxes as the user's preference.
  cxButton1->Visible = false;
  cxButton1->OnClick = [this](TObject* sender) { cxButton1Click(sender); };

  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };
  view_Pedido->OnDblClick = [this](TObject*) { B_AlteraClick(B_Altera); };
  B_Pesquisa_Principal->OnClick = [this](TObject* sender) { B_Pesquisa_PrincipalClick(sender); };
  Localiza1 = Add<TMenuItem>("Localiza1", PopupMenu1);
  Localiza1->Caption = "Localiza";
  // Goes through the button's own Click, so menu and button share one handler and a later change
  // to it reaches both.
  Localiza1->OnClick = [this](TObject*) { B_Localiza->Click(); };
  Estoque1 = Add<TMenuItem>("Estoque1", PopupMenu1);
  Estoque1->Caption = "Estoque";
  Estoque1->OnClick = [this](TObject*) { B_Pesquisa_Principal->Click(); };
}

// --- creation and showing ---

void TF_DigitacaoPedido::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  SqlItemPedido = Q_ItemPedido.SQL.Text();
  // The query must be open before the combo's company is looked up in it. If the current company
  // is not among the rows, the first row is taken and the combo is set to match, so that query and
  // combo agree. With no rows at all, the combo keeps the current company.
  Q_Empresa.Open();
  ComboEmpresa->SetKeyValue(EmpresaAtual());
  if (!Q_Empresa.Locate("CODIGO_EMPRESA", ComboEmpresa->KeyValue()) && !Q_Empresa.IsEmpty()) {
    Q_Empresa.First();
    ComboEmpresa->SetKeyValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant());
  }
  MainTableOriginal = MainTable.SQL.Text();
  cabecalho.validarGravacaoPedido = true;
  // The header rules start with the company chosen above, so this has to follow the fallback to
  // the first row. A null key is passed as 0.
  cabecalho.Inicializa(ComboEmpresa->KeyValue().IsNull() ? 0 : ComboEmpresa->KeyValue().AsDouble());
  // The taxpayer consult of the header rules' SEFAZ checks lives as long as the list.
  cabecalho.sefaz = CreateOwned<edoc::TF_SEFAZ>(*this);
  B_Cancela->Enabled = cabecalho.Q_VerificaPermissao.FieldByName("CANCELAR_PEDIDO").AsInteger() == 1;
  // A missing setting counts as 0, which hides the load-list button. Any other number than 0 shows
  // it, and lista receives the same decision as a bool.
  vGerarRomaneioPedido = ValorConfig("gerar_romaneio_pedido").IsNull()
                             ? 0
                             : static_cast<int>(ValorConfig("gerar_romaneio_pedido").AsDouble());
  B_Carregamento->Visible = vGerarRomaneioPedido != 0;
  lista.vGerarRomaneioPedido = vGerarRomaneioPedido != 0;
}

void TF_DigitacaoPedido::FormShow(TObject* Sender) {
  SqlItemPedido = Q_ItemPedido.SQL.Text();
  origem = "CA";
  lista.origem = origem;
  // The date is read once and used for the date boxes, the parameters and the stored period, so
  // they cannot disagree if midnight passes in between.
  const TDateTime hoje = DataServidor();
  Data->SetDate(hoje);
  edtDataFinal->SetDate(hoje);
  // The frame's show step opens MainTable: the list is not searched on show, so it opens empty.
  MainTable.SQL.SetText(MainTableOriginal);
  TrocaTextoSQL(MainTable, "/*FILTRO*/", " AND 1 = 0 ");
  MainTable.ParamByName("CODIGO_EMPRESA").SetAsFloat(cabecalho.EmpresaSelecionada());
  for (const char* p : {"DATA", "DATA_FINAL"}) MainTable.ParamByName(p).SetAsDateTime(hoje);
  // The period load-list assembly reads until the first search.
  dataInicial_ = dataFinal_ = DateOf(hoje);
  for (const char* p : {"REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA"})
    MainTable.ParamByName(p).SetAsFloat(0);
  // All parameters of MainTable must have their values by now, because this call opens it.
  TF_EntryGrid5::FormShow(Sender);
  Log.clear();
  v_controla_numeracao_pedido = ValorConfig("controla_numeracao_pedido").AsString();
  vCalculoFaturamento = ValorConfig("calculo_faturamento").AsString();
  // Unticked without searching.
  auto aoClicar = cb_somente_aguardando_liberacao->OnClick;
  cb_somente_aguardando_liberacao->OnClick = nullptr;
  cb_somente_aguardando_liberacao->SetChecked(false);
  cb_somente_aguardando_liberacao->OnClick = aoClicar;
  // Closed and reopened so that a permission changed since the last showing takes effect. The
  // statement turns a null permission into 0, and a user without an employee row gets no row; in
  // both cases the panel stays hidden.
  Q_Funcionario.Close();
  Q_Funcionario.Open();
  pnl_aguardando_liberacao_preco->Visible =
      !Q_Funcionario.IsEmpty() && Q_Funcionario.FieldByName("PERMITE_LIBERAR_PRECO_VENDA").AsInteger() == 1;
  ChamadaTelaDetalhe = false;
  try {
    // Stored under the form's name and the group box, the same pair cxButton1Click uses when
    // saving; both calls must keep the same pair or the saved choice is no longer found.
    CarregaPreferenciaUsuario(Name(), *gbSituacoes);
  } catch (const EAbort&) {
    // An abort is passed on, so it has to be caught before the general handler, which would
    // otherwise swallow it as a failed preference load.
    throw;
  } catch (const std::exception&) {
    // The situations keep their design values.
  }
}

void TF_DigitacaoPedido::FormDestroy(TObject* Sender) { TF_EntryGrid5::FormDestroy(Sender); }

void TF_DigitacaoPedido::BuscaPermissaoUsuario() { cabecalho.BuscaPermissaoUsuario(); }

void TF_DigitacaoPedido::visualizaPedido(bool ativa) { lista.somenteVisualizar = ativa; }

// --- print mark ---

void TF_DigitacaoPedido::GravaMarcas(const std::vector<std::pair<Variant, int>>& marcas) {
  // The marks are posted with vSelecao, which skips the save rules; the current order is kept.
  const Variant atual = MainTable.FieldByName("SEQUENCIAL_PEDIDO").AsVariant();
  // Each mark moves the dataset with Locate; with the controls detached, the bound grid does not
  // follow every move.
  MainTable.DisableControls();
  // The destructor does the clean-up, so it also happens when a Post throws. vSelecao is cleared
  // first, since a flag left on would let the next ordinary save skip its rules; then the former
  // order is found again, and the controls are attached last, when the row is back in place.
  struct Fim {
    TF_DigitacaoPedido& lista;
    const Variant& atual;
    ~Fim() {
      lista.cabecalho.vSelecao = false;
      lista.MainTable.Locate("SEQUENCIAL_PEDIDO", atual);
      lista.MainTable.EnableControls();
    }
  } fim{*this, atual};
  for (const auto& [chave, valor] : marcas) {
    // A row the list no longer holds is skipped rather than marking the current one in its place.
    if (chave.IsNull() || !MainTable.Locate("SEQUENCIAL_PEDIDO", chave)) continue;
    MainTable.Edit();
    MainTable.FieldByName("SELECIONA").SetAsInteger(valor);
    // Must be set before Post, which is where the save rules would run.
    cabecalho.vSelecao = true;
    MainTable.Post();
  }
}

// Keys and new values are collected before anything is posted, because posting moves the dataset
// the view is reading. Rows that already have the value are left out: marks 1, 0, 0 with valor 1
// give two posts. Only rows in the view's display order are touched.
void TF_DigitacaoPedido::MarcaTodos(int valor) {
  if (!MainTable.Active()) return;
  std::vector<std::pair<Variant, int>> marcas;
  for (int record : view_Pedido->DisplayOrder())
    if (view_Pedido->RecordValue(record, "SELECIONA").AsInteger() != valor)
      marcas.emplace_back(view_Pedido->RecordFieldValue(record, "SEQUENCIAL_PEDIDO"), valor);
  GravaMarcas(marcas);
}

// Each displayed row changes, so each is posted: marks 1, 0, 1 become 0, 1, 0. Anything other than
// 1 counts as unmarked and becomes 1.
void TF_DigitacaoPedido::InverteSelecao() {
  if (!MainTable.Active()) return;
  std::vector<std::pair<Variant, int>> marcas;
  for (int record : view_Pedido->DisplayOrder())
    marcas.emplace_back(view_Pedido->RecordFieldValue(record, "SEQUENCIAL_PEDIDO"),
                        view_Pedido->RecordValue(record, "SELECIONA").AsInteger() == 1 ? 0 : 1);
  GravaMarcas(marcas);
}

// Counts over the display order with the same comparison to "1" that B_PrintClick uses to collect
// keys, so a count above 0 means that collection finds at least one order. A closed list gives 0.
int TF_DigitacaoPedido::QuantidadeMarcados() {
  if (!MainTable.Active()) return 0;
  int marcados = 0;
  for (int record : view_Pedido->DisplayOrder())
    if (view_Pedido->RecordValue(record, "SELECIONA").AsString() == "1") ++marcados;
  return marcados;
}

// --- enabling ---

bool TF_DigitacaoPedido::PedidoCancelado() const {
  // All three fields must say cancelled; an order where only one or two do is still treated as not
  // cancelled.
  return MainTable.FieldByName("SITUACAO").AsString() == "C" &&
         MainTable.FieldByName("SITUACAO_PEDIDO").AsString() == "CA" &&
         MainTable.FieldByName("CONDICAO_PEDIDO").AsString() == "CANCELADO";
}

// Opens the permissions only when they are closed, so repeated calls reuse the row already read.
bool TF_DigitacaoPedido::podeCancelar() {
  if (!cabecalho.Q_VerificaPermissao.Active()) BuscaPermissaoUsuario();
  return cabecalho.Q_VerificaPermissao.FieldByName("CANCELAR_PEDIDO").AsInteger() == 1;
}

// Recomputes the buttons for the newly focused order, after rereading the permissions. A closed or
// empty list returns early and leaves the buttons as they were.
void TF_DigitacaoPedido::view_PedidoFocusedRecordChanged() {
  if (!MainTable.Active() || MainTable.IsEmpty()) return;
  BuscaPermissaoUsuario();
  // Blocked only when the order has a load list and that list is dispatched: load list 50 with
  // ROM_EXPEDIDO 0 leaves the button enabled. This comes before the cancelled test, which may
  // still switch the button off.
  B_Carregamento->Enabled = !(MainTable.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat() > 0 &&
                              MainTable.FieldByName("ROM_EXPEDIDO").AsInteger() != 0);
  if (PedidoCancelado()) {
    B_Cancela->Enabled = false;
    B_Carregamento->Enabled = false;
  } else {
    B_Cancela->Enabled = podeCancelar();
  }
  // An order tied to a contract cannot be altered from here; the menu item copies the button's
  // state so that the two agree.
  B_Altera->Enabled = MainTable.FieldByName("ID_CONTRATO").IsNull();
  Altera1->Enabled = B_Altera->Enabled;
}

// --- buttons that open other screens ---

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick(TObject* /*Sender*/) {
  // The owned pointer frees the stock query form when the handler ends, after the modal window has
  // closed.
  Owned<TF_DigitacaoPedidoConsultaSaldo> consulta(CreateOwned<TF_DigitacaoPedidoConsultaSaldo>(*this, *this));
  consulta->ShowModal();
}

void TF_DigitacaoPedido::btnExportaExcelClick(TObject* /*Sender*/) {
  if (!MainTable.SQL.Text().empty()) ExportaGridExcel(view_Pedido);
}

void TF_DigitacaoPedido::cxButton1Click(TObject* /*Sender*/) {
  if (MessageDlg("Deseja salvar as personalização de filtros da tela?", mtConfirmation, mbYesNo) == mrYes)
    GravaPreferenciaUsuario(Name(), *gbSituacoes);
}

void TF_DigitacaoPedido::B_PrintClick(TObject* Sender) {
  TF_EntryGrid5::B_PrintClick(Sender);
  if (!MainTable.Active() || MainTable.IsEmpty()) return;
  // The marked orders shown by the grid, or the focused order when none is marked, are handed
  // to the order print form under CHAVE 2. The order's key is read from the row itself: the
  // grid shows no column of it.
  LimpaClausulaIn(kClausulaPedidos);
  // The items are collapsed before the marked rows are read.
  ExpandeItens(false);
  Owned<TF_DigitacaoPedidoParametroRelatorio> impressao = CreateForm<TF_DigitacaoPedidoParametroRelatorio>();
  F_DigitacaoPedidoParametroRelatorio = impressao.get();
  // Declared after impressao, so it is destroyed first: the global pointer is null before the form
  // it pointed to is freed, also when an exception leaves the method.
  struct Global {
    ~Global() { F_DigitacaoPedidoParametroRelatorio = nullptr; }
  } global;
  // The test looks at all displayed rows, so a single marked order is enough for the focused one
  // to be ignored unless it is marked too.
  if (QuantidadeMarcados() > 0) {
    std::vector<double> marcados;
    for (int record : view_Pedido->DisplayOrder())
      if (view_Pedido->RecordValue(record, "SELECIONA").AsString() == "1")
        marcados.push_back(view_Pedido->RecordFieldValue(record, "SEQUENCIAL_PEDIDO").AsDouble());
    InsereClausulaIn(kClausulaPedidos, marcados);
  } else {
    InsereClausulaIn(kClausulaPedidos, MainTable.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  }
  std::string sql = impressao->Q_Pedidos.SQL.Text();
  // The 10 in the replacement is the length of the marker. The inserted condition has CHAVE = 2
  // written out, so it must change together with kClausulaPedidos. If the marker is absent, the
  // statement stays as it is.
  const size_t marcador = sql.find("/*FILTRO*/");
  if (marcador != std::string::npos)
    sql.replace(marcador, 10,
                " AND EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
  impressao->Q_Pedidos.SQL.SetText(sql);
  // A closed or empty company query gives an empty name instead of a read from a missing row.
  impressao->RazaoSocialEmpresa = Q_Empresa.Active() && !Q_Empresa.IsEmpty()
                                      ? Q_Empresa.FieldByName("RAZAO_SOCIAL").AsString()
                                      : std::string();
  impressao->ShowModal();
}

// --- what load-list assembly reads ---

int TF_DigitacaoPedido::CodigoEmpresa() const {
  // No company chosen gives 0.
  return ComboEmpresa->KeyValue().IsNull() ? 0 : static_cast<int>(ComboEmpresa->KeyValue().AsDouble());
}
// Returns the stored period, not the date boxes. The user can change the boxes without searching,
// so DataTelaInicial and DataTelaFinal, which read them directly, may give other dates.
TDateTime TF_DigitacaoPedido::DataInicial() const { return dataInicial_; }
TDateTime TF_DigitacaoPedido::DataFinal() const { return dataFinal_; }
TDateTime TF_DigitacaoPedido::DataTelaInicial() const { return Data->Date(); }
TDateTime TF_DigitacaoPedido::DataTelaFinal() const { return edtDataFinal->Date(); }
int TF_DigitacaoPedido::RegVenda() const {
  // The region typed in the search box when the search field is "Região de Venda", else 0.
  if (ComboCampo->ItemIndex() != 6) return 0;
  double regiao = 0;
  // Text that is not a number gives 0, the same result as no region search: "12" gives 12, "SUL"
  // gives 0. A fraction is cut off.
  return TryStrToFloat(Trim(Word_Search->Text()), regiao) ? static_cast<int>(regiao) : 0;
}
bool TF_DigitacaoPedido::AlterarPedidos() {
  // Reads the permission row as it stands and does not open the query, so the permissions must
  // have been loaded before.
  return cabecalho.Q_VerificaPermissao.FieldByName("ALTERAR_PEDIDOS").AsInteger() == 1;
}
bool TF_DigitacaoPedido::VisualizaPedidosUsuario() {
  data::Query& permissao = cabecalho.Q_VerificaPermissao;
  // Unlike AlterarPedidos, this can be called while the permissions are still closed: it sets the
  // current user as the parameter first and then opens the query.
  if (!permissao.Active()) {
    permissao.ParamByName("USUARIO").SetAsString(UsuarioAtual());
    permissao.Open();
  }
  return permissao.FieldByName("VISUALIZA_PEDIDOS_USUARIO").AsInteger() == 1;
}
}  // namespace korva::sales
