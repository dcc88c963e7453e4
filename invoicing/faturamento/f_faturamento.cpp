// The invoicing screen: construction, showing, the company choice and the tab change.
#include "invoicing/faturamento/f_faturamento.h"

#include "frame/forms/filter_controls.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/faturamento_controles.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "invoicing/nota_faturada/f_faturamento_impressao_parametros.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/ordem_entrega_report.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_Faturamento* F_Faturamento = nullptr;

namespace {

constexpr TColor kCorAptos = 16752190;  // light blue
constexpr TColor kCorFaturados = clNavy;
constexpr TColor kCorAutorizados = clGreen;
// Heights of pnlTopo. FormShow picks 68 normally and 130 when ATIVAR_CONTROLE_DT_FATURAMENTO is 1,
// because pnl_DataFaturamento then replaces the plain date panel and needs more room.
constexpr int kAlturaTopo = 68;
constexpr int kAlturaTopoControleData = 130;


TGridColumn* Coluna(TF_Faturamento& form, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption, bool visivel = true) {
  return ColunaGrade(form, grid, name, field, caption, "", visivel);
}

TButton* Botao(TF_Faturamento& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  return button;
}

}  // namespace

// A state filter that reruns the search as soon as it is clicked. The initial mark is passed to
// AddFilterCheckBox before OnClick is attached, so ticking cbPendentes during construction cannot
// start b_executaClick on a half-built screen.
TCheckBox* CaixaEstado(TF_Faturamento& form, TWinControl* parent, const std::string& name, const std::string& caption,
                       TColor cor, bool marcado) {
  TCheckBox* box = AddFilterCheckBox(form, parent, name, caption, marcado);
  box->Font.Color = cor;
  box->OnClick = [&form](TObject* sender) { form.b_executaClick(sender); };
  return box;
}

// Builds a display column: Editing is false, so its cells cannot be typed into. The mark column
// cxRomaneio is therefore added directly in construirGrade, without this setting.
TGridColumn* ColunaGrade(TF_Faturamento& form, TGridView* grid, const std::string& name, const std::string& field,
                         const std::string& caption, const std::string& formato, bool visivel) {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->Visible = visivel;
  column->Properties.DisplayFormat = formato;
  return column;
}

// The position of an item is its meaning: AplicaPeriodo takes index 0 to 5 as the presets, from
// "Hoje" = 0 to "Mês Passado" = 5, which leaves 6 for the custom period. A new item must not shift
// these unless the code reading the index changes too.
TComboBox* ComboPeriodos(TF_Faturamento& form, TWinControl* parent, const std::string& name) {
  TComboBox* periodo = form.Add<TComboBox>(name, parent);
  periodo->Style = csDropDownList;
  for (const char* item : {"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês", "Mês Passado",
                           "Periodo Personalizado"})
    periodo->Items.Add(item);
  periodo->SetItemIndex(0);
  return periodo;
}

KORVA_REGISTER_FORM(TF_Faturamento);

// The order matters: queries and data sources are set up first because the grids and lookups bind
// to them, then the pages, which are the parents of the controls added by the construir methods.
// Q_Empresa is opened later, in FormCreate, and Q_Parametros in FormShow.
TF_Faturamento::TF_Faturamento(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Faturamento de Saída";
  construirConsultas();

  pgcPrincipal = Add<TPageControl>("pgcPrincipal");
  tbsExpedicao = Add<TTabSheet>("tbsExpedicao", pgcPrincipal);
  tbsExpedicao->Caption = " Expedição ";
  tbsRomaneio = Add<TTabSheet>("tbsRomaneio", pgcPrincipal);
  tbsRomaneio->Caption = " Romaneio ";
  pgcRomaneio = Add<TPageControl>("pgcRomaneio", tbsRomaneio);
  tbsFaturamento = Add<TTabSheet>("tbsFaturamento", pgcPrincipal);
  tbsFaturamento->Caption = " Faturamento ";
  tbsMDFe = Add<TTabSheet>("tbsMDFe", pgcPrincipal);
  tbsMDFe->Caption = " MDFe ";
  pgcPrincipal->SetActivePage(tbsFaturamento);
  // Attached after the first page is chosen, so that SetActivePage above cannot reach
  // pgcPrincipalChange while the controls it refreshes do not exist yet.
  pgcPrincipal->OnChange = [this](TObject* sender) { pgcPrincipalChange(sender); };

  construirTopo();
  construirControleData();
  construirGrade();
  construirBotoes();
  construirExpedicao();
  construirMontagem();
  construirMDFe();

  // The periodic refresh, once a minute (60000 ms). It is created stopped; FormShow and
  // combo_empresasCloseUp start it when PesquisaAutomatica answers true, and stop it for companies
  // with simplified shipping.
  Timer1 = Add<TTimer>("Timer1");
  Timer1->Enabled = false;
  Timer1->Interval = 60000;
  Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };

  OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

// The global is cleared only while it still points here, so destroying one instance does not wipe
// the pointer to another.
TF_Faturamento::~TF_Faturamento() {
  if (F_Faturamento == this) F_Faturamento = nullptr;
}

// Sets names, SQL, events and data sources without opening anything, so the handlers are in place
// before the first open. Q_AgruparRomaneios gets no SQL because it is a memory data set.
void TF_Faturamento::construirConsultas() {
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresa);
  Q_Empresa.AfterScroll = [this](data::DataSet& dataSet) { Q_EmpresaAfterScroll(dataSet); };
  DS_Empresa.SetDataSet(&Q_Empresa);

  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);

  // The mark column is edited in memory only; the load list's own columns are written by the
  // detail form's save through the update statement.
  Q_Romaneio.Name = "Q_Romaneio";
  Q_Romaneio.SQL.SetText(kSqlRomaneio);
  Upd_Romaneio.Name = "Upd_Romaneio";
  Upd_Romaneio.ModifySQL.SetText(kSqlUpdRomaneio);
  Q_Romaneio.SetUpdateObject(&Upd_Romaneio);
  Q_Romaneio.SetCachedUpdates(true);
  Q_Romaneio.BeforePost = [this](data::DataSet& dataSet) { Q_RomaneioBeforePost(dataSet); };
  Q_Romaneio.AfterOpen = [this](data::DataSet& dataSet) { Q_RomaneioAfterOpen(dataSet); };
  Q_Romaneio.AfterPost = [this](data::DataSet& dataSet) { Q_RomaneioAfterPost(dataSet); };
  DS_Romaneio.SetDataSet(&Q_Romaneio);
  // A null field means the change concerns the whole row, such as moving to another one, and not a
  // single value. Only a change of SELECAO_EDOC is passed on, so scrolling through the list does
  // not run the selection handler.
  DS_Romaneio.OnDataChange = [this](data::DataSource&, data::Field* field) {
    if (field != nullptr && SameText(field->FieldName(), "SELECAO_EDOC")) cxRomaneioPropertiesEditValueChanged(cxRomaneio);
  };

  Q_ObservacaoFaturamento.Name = "Q_ObservacaoFaturamento";
  Q_ObservacaoFaturamento.SQL.SetText(kSqlObservacaoFaturamento);
  // Makes this a detail query: its parameters are taken from the current row of Q_Romaneio, so the
  // observations follow the focused load list.
  Q_ObservacaoFaturamento.SetDataSource(&DS_Romaneio);
  Q_ObservacaoFaturamento.AfterOpen = [this](data::DataSet& dataSet) { Q_ObservacaoFaturamentoAfterOpen(dataSet); };
  DS_ObservacaoFaturamento.SetDataSet(&Q_ObservacaoFaturamento);

  Q_ControleDataFaturamento.Name = "Q_ControleDataFaturamento";
  Q_ControleDataFaturamento.SQL.SetText(kSqlControleDataFaturamento);
  Q_ControleDataFaturamento.BeforeOpen = [this](data::DataSet& dataSet) { Q_ControleDataFaturamentoBeforeOpen(dataSet); };
  DS_ControleDataFaturamento.SetDataSet(&Q_ControleDataFaturamento);
  Q_Painel.Name = "Q_Painel";
  Q_Painel.SQL.SetText(kSqlPainel);
  Q_Painel.BeforeOpen = [this](data::DataSet& dataSet) { Q_PainelBeforeOpen(dataSet); };
  DS_Painel.SetDataSet(&Q_Painel);
  Q_Pesagem.Name = "Q_Pesagem";
  Q_Pesagem.SQL.SetText(kSqlPesagem);
  Q_Pesagem.AfterOpen = [this](data::DataSet& dataSet) { Q_PesagemAfterOpen(dataSet); };
  DsPesagem.SetDataSet(&Q_Pesagem);
  Q_PesoRomaneios.Name = "Q_PesoRomaneios";
  Q_PesoRomaneios.SQL.SetText(kSqlPesoRomaneios);
  Q_PesoRomaneios.AfterOpen = [this](data::DataSet& dataSet) { Q_PesoRomaneiosAfterOpen(dataSet); };
  DsPesoRomaneios.SetDataSet(&Q_PesoRomaneios);
  Q_PesoTipoFrota.Name = "Q_PesoTipoFrota";
  Q_PesoTipoFrota.SQL.SetText(kSqlPesoTipoFrota);
  Q_PesoTipoFrota.AfterOpen = [this](data::DataSet& dataSet) { Q_PesoTipoFrotaAfterOpen(dataSet); };
  Q_AgruparRomaneios.Name = "Q_AgruparRomaneios";
  DS_AgruparRomaneios.SetDataSet(&Q_AgruparRomaneios);
}

void TF_Faturamento::construirTopo() {
  pnlTopo = Add<TPanel>("pnlTopo", tbsFaturamento);
  pnlTopo->Height = kAlturaTopo;

  Add<TLabel>("lblEmpresa", pnlTopo)->Caption = "Empresa";
  combo_empresas = AddCompanyCombo(*this, "combo_empresas", pnlTopo, &DS_Empresa);
  // Locate comes first: LeDataFaturamento, called from combo_empresasCloseUp, reads the company
  // from the current row of Q_Empresa, not from the combo. Moving that row also runs
  // Q_EmpresaAfterScroll, which renews vRamoAtividade.
  combo_empresas->OnClick = [this](TObject* sender) {
    Q_Empresa.Locate("CODIGO_EMPRESA", combo_empresas->KeyValue());
    combo_empresasCloseUp(sender);
  };

  Add<TLabel>("lblPeriodo", pnlTopo)->Caption = "Período";
  ComboPeriodo = ComboPeriodos(*this, pnlTopo, "ComboPeriodo");
  ComboPeriodo->OnClick = [this](TObject* sender) { ComboPeriodoCloseUp(sender); };

  pnlPeriodoPersonalizado = Add<TPanel>("pnlPeriodoPersonalizado", pnlTopo);
  pnlPeriodoPersonalizado->Visible = false;
  Add<TLabel>("lblDe", pnlPeriodoPersonalizado)->Caption = "De";
  DataInicial = Add<TDateEdit>("DataInicial", pnlPeriodoPersonalizado);
  Add<TLabel>("lblAte", pnlPeriodoPersonalizado)->Caption = "a";
  DataFinal = Add<TDateEdit>("DataFinal", pnlPeriodoPersonalizado);

  cbPendentes = CaixaEstado(*this, pnlTopo, "cbPendentes", "Pendentes", clWindowText, true);
  cbAptosFaturar = CaixaEstado(*this, pnlTopo, "cbAptosFaturar", "Aptos a Faturar", kCorAptos, false);
  cbFaturados = CaixaEstado(*this, pnlTopo, "cbFaturados", "Faturados", kCorFaturados, false);
  cbAutorizados = CaixaEstado(*this, pnlTopo, "cbAutorizados", "Autorizados", kCorAutorizados, false);
  // The run's progress, on the row of the state boxes: its place is kept while it is hidden, so
  // that nothing under it moves while a run shows it.
  LblMensagem = Add<TLabel>("LblMensagem", pnlTopo);
  LblMensagem->Visible = false;

  // Two panels for the same invoicing date, of which FormShow makes exactly one visible. Code that
  // sets the date must pick the edit by FparametroControleDataFaturamento, as LeDataFaturamento
  // does: AdrockDateTimeEdit3_new for 1, AdrockDateTimeEdit3 otherwise.
  pnl_dataFaturamentoOriginal = Add<TPanel>("pnl_dataFaturamentoOriginal", pnlTopo);
  Add<TLabel>("lblDataFaturamento", pnl_dataFaturamentoOriginal)->Caption = "Data Faturamento";
  AdrockDateTimeEdit3 = Add<TDateEdit>("AdrockDateTimeEdit3", pnl_dataFaturamentoOriginal);
  pnl_DataFaturamento = Add<TPanel>("pnl_DataFaturamento", pnlTopo);
  pnl_DataFaturamento->Visible = false;
  Add<TLabel>("lblDataFaturamentoNew", pnl_DataFaturamento)->Caption = "Data Faturamento";
  AdrockDateTimeEdit3_new = Add<TDateEdit>("AdrockDateTimeEdit3_new", pnl_DataFaturamento);

}

void TF_Faturamento::construirGrade() {
  cxGrid1DBTableView1 = Add<TGridView>("cxGrid1DBTableView1", tbsFaturamento);
  cxGrid1DBTableView1->SetDataSource(&DS_Romaneio);
  cxGrid1DBTableView1->KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  // The mark column, built directly so that it does not get ColunaGrade's read-only setting.
  // DS_Romaneio's OnDataChange watches this field by name, so the name must stay the same in both
  // places.
  cxRomaneio = Add<TGridColumn>("cxRomaneio", cxGrid1DBTableView1);
  cxRomaneio->FieldName = "SELECAO_EDOC";
  cxRomaneio->Caption = "";
  cxRomaneio->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1SEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1SEQUENCIAL_ROMANEIO_MESTRE", "SEQUENCIAL_ROMANEIO_MESTRE",
         "Rom. Mestre");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1POSSUI_TRANSBORDO", "POSSUI_TRANSBORDO", "Transbordo");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1PLACA_VEICULO", "PLACA_VEICULO", "Placa");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1DATA_ROMANEIO", "DATA_ROMANEIO", "Data");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1DATA_FATURAMENTO", "DATA_FATURAMENTO", "Data Faturamento");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1PEDIDOS", "PEDIDOS", "Pedido");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1NOTAS_FISCAIS", "NOTAS_FISCAIS", "Notas Fiscais");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1NOTAS_IMPRESSAS", "NOTAS_IMPRESSAS", "Notas Autorizadas");
  // This column and the next start hidden and their pointers are kept, because AjustaMultiCTe and
  // AjustaMonitoramento show them along with their buttons when the company's parameters ask for
  // it.
  cxGrid1DBTableView1MultiCTe =
      Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1MultiCTe", "SITUACAO_MULTI_CTE", "Multi CTe", false);
  cxGrid1DBTableView1Monitoramento =
      Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1Monitoramento", "MONITORAMENTO", "Monitoramento", false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1QTD_CTE", "QTD_CTE", "CTes ");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1QTD_CTE_AUTORIZADOS", "QTD_CTE_AUTORIZADOS", "CTes Autorizados");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1QUANTIDADE_BOLETOS", "QUANTIDADE_BOLETOS", "Boletos");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1QUANTIDADE_DUPLICATAS", "QUANTIDADE_DUPLICATAS", "Duplicatas");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1DESCRICAO_REGIAO_VENDA", "DESCRICAO_REGIAO_VENDA",
         "Região de Venda");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1OBSERVACOES_ROMANEIO", "OBSERVACOES_ROMANEIO", "Observações");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1SEQUENCIAL_TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
         "Transportadora");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1RAZAO_SOCIAL", "RAZAO_SOCIAL", "Razão Social");
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1GERA_MDFE_AUTOMATICO", "GERA_MDFE_AUTOMATICO",
         "MDFe Automático");
  // From here on the columns are created hidden: they carry their values in the grid's rows
  // without showing them, which is why their captions are just field names.
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1TIPO_ROMANEIO", "TIPO_ROMANEIO", "TIPO_ROMANEIO", false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1LIBERADO", "LIBERADO", "LIBERADO", false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1local_expedicao", "LOCAL_EXPEDICAO", "local_expedicao", false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1CODIGO_MODALIDADE_FRETE", "CODIGO_MODALIDADE_FRETE",
         "CODIGO_MODALIDADE_FRETE", false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1CODIGO_VEICULO", "CODIGO_VEICULO", "CODIGO_VEICULO", false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1CODIGO_MOTORISTA", "CODIGO_MOTORISTA", "CODIGO_MOTORISTA",
         false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1ID_MDFE", "ID_MDFE", "ID_MDFE", false);
  Coluna(*this, cxGrid1DBTableView1, "cxGrid1DBTableView1RM", "RM", "RM", false);
  cxGrid1DBTableView1->OnFocusedRecordChanged = [this](TGridView* sender, int previous, int focused) {
    cxGrid1DBTableView1FocusedRecordChanged(sender, previous, focused);
  };
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    cxGrid1DBTableView1CustomDrawCell(sender, cell, style);
  };

  gbObservacoesFaturamento = Add<TGroupBox>("gbObservacoesFaturamento", tbsFaturamento);
  gbObservacoesFaturamento->Caption = "Observações p/ faturamento";
  gbObservacoesFaturamento->Visible = false;
  cxGridObservacoes = Add<TGridView>("cxGridObservacoes", gbObservacoesFaturamento);
  cxGridObservacoes->SetDataSource(&DS_ObservacaoFaturamento);
  Add<TGridColumn>("cxGridObservacoesNUMERO_PEDIDO", cxGridObservacoes)->FieldName = "NUMERO_PEDIDO";
  Add<TGridColumn>("cxGridObservacoesOBSERVACAO_NOTA", cxGridObservacoes)->FieldName = "OBSERVACAO_NOTA";
}

// b_MultiCTe, b_Monitoramento and b_ordem_entrega are created hidden and shown later from the
// company's data, the first two by their Ajusta methods and the last by FormShow.
void TF_Faturamento::construirBotoes() {
  B_Localiza = AddToolbarButton(*this, ToolBar1, "B_Localiza", "&Localiza", "Localizar Romaneio");
  B_Localiza->OnClick = [this](TObject* sender) { b_executaClick(sender); };
  b_faturar = AddToolbarButton(*this, ToolBar1, "b_faturar", "&Faturar", "Gerar Notas Fiscais para os Pedidos do Romaneio");
  b_faturar->OnClick = [this](TObject* sender) { b_faturarClick(sender); };
  b_Pedidos = AddToolbarButton(*this, ToolBar1, "b_Pedidos", "Pe&didos", "Exibir Pedidos do Romaneio");
  b_Pedidos->OnClick = [this](TObject* sender) { b_PedidosClick(sender); };
  b_eDoc = AddToolbarButton(*this, ToolBar1, "b_eDoc", "&eDoc", "Abrir gerenciador eDoc");
  b_eDoc->OnClick = [this](TObject* sender) { b_eDocClick(sender); };
  b_fechamento = AddToolbarButton(*this, ToolBar1, "b_fechamento", "F&echamento", "Fechar Romaneio");
  b_fechamento->OnClick = [this](TObject* sender) { b_fechamentoClick(sender); };
  b_frete = AddToolbarButton(*this, ToolBar1, "b_frete", "Fre&te", "Incluir Frete");
  b_frete->Visible = false;
  b_frete->OnClick = [this](TObject* sender) { b_freteClick(sender); };
  b_distribuir = AddToolbarButton(*this, ToolBar1, "b_distribuir", "Dis&tribuir", "Distribuir Pedidos");
  b_distribuir->Visible = false;
  b_distribuir->OnClick = [this](TObject* sender) { b_distribuirClick(sender); };
  b_ordem_entrega = AddToolbarButton(*this, ToolBar1, "b_ordem_entrega", "&Ordem Entrega", "Imprime Ordem de Entrega");
  b_ordem_entrega->Visible = false;
  b_ordem_entrega->OnClick = [this](TObject* sender) { b_ordem_entregaClick(sender); };

  // These menu items go through ClickHandler on the matching tool bar button instead of calling
  // the action themselves, so a shortcut such as Ctrl+F and a click on b_faturar share one path.
  Faturar1 = AddMenuItem(*this, "Faturar1", PopupMenu3, "&Faturar", "Ctrl+F");
  Faturar1->OnClick = [this](TObject*) { ClickHandler(b_faturar); };
  Pedidos1 = AddMenuItem(*this, "Pedidos1", PopupMenu3, "&Pedidos", "Ctrl+P");
  Pedidos1->OnClick = [this](TObject*) { ClickHandler(b_Pedidos); };
  eDoc1 = AddMenuItem(*this, "eDoc1", PopupMenu3, "e&Doc", "Ctrl+D");
  eDoc1->OnClick = [this](TObject*) { ClickHandler(b_eDoc); };
  Fechamento1 = AddMenuItem(*this, "Fechamento1", PopupMenu3, "F&echamento", "Ctrl+E");
  Fechamento1->OnClick = [this](TObject*) { ClickHandler(b_fechamento); };
  Frete1 = AddMenuItem(*this, "Frete1", PopupMenu3, "Fre&te", "Ctrl+T");
  Frete1->Visible = false;
  Frete1->OnClick = [this](TObject*) { ClickHandler(b_frete); };
  ExecutaConsulta1 = AddMenuItem(*this, "ExecutaConsulta1", PopupMenu3, "Executa Consulta", "F9");
  ExecutaConsulta1->OnClick = [this](TObject* sender) { b_executaClick(sender); };

  pnlBotoes = Add<TPanel>("pnlBotoes", tbsFaturamento);
  b_SelecionarTodos = Botao(*this, pnlBotoes, "b_SelecionarTodos", "Selecionar Todos");
  b_SelecionarTodos->OnClick = [this](TObject* sender) { b_SelecionarTodosClick(sender); };
  b_DesmarcarTodos = Botao(*this, pnlBotoes, "b_DesmarcarTodos", "Desmarcar Todos");
  b_DesmarcarTodos->OnClick = [this](TObject* sender) { b_DesmarcarTodosClick(sender); };
  b_InverterSelecao = Botao(*this, pnlBotoes, "b_InverterSelecao", "Inverter Seleção");
  b_InverterSelecao->OnClick = [this](TObject* sender) { b_InverterSelecaoClick(sender); };
  b_MultiCTe = Botao(*this, pnlBotoes, "b_MultiCTe", "Multi CTe");
  b_MultiCTe->Visible = false;
  b_MultiCTe->OnClick = [this](TObject* sender) { b_MultiCTeClick(sender); };
  b_Monitoramento = Botao(*this, pnlBotoes, "b_Monitoramento", "Monitoramento");
  b_Monitoramento->Visible = false;
  b_Monitoramento->OnClick = [this](TObject* sender) { b_MonitoramentoClick(sender); };
  b_Agrupar = Botao(*this, pnlBotoes, "b_Agrupar", "&Agrupar");
  b_Agrupar->Hint = "Agrupar romaneios faturados em único romaneio";
  b_Agrupar->OnClick = [this](TObject* sender) { b_AgruparClick(sender); };
}

// --- life ---

void TF_Faturamento::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  // The invoiced-notes screen and the print-parameter dialog live as long as this screen (the
  // first shared with the manual-invoice list).
  CriaNotaFaturada();
  // A dialog that already exists is left alone: impressaoParametros_ then stays null and
  // FormDestroy frees nothing. This screen frees just the dialog it created itself.
  if (F_Faturamento_Impressao_Parametros == nullptr)
    impressaoParametros_ = CreateOwned<TF_Faturamento_Impressao_Parametros>(ApplicationOwner());
  Timer1->Enabled = false;
  Q_Empresa.Open();
  // Taken now, while the text is still the one set at construction; a copy made after a refresh
  // could carry that refresh's changes into the following ones.
  PedidosExpedidosSQL = Q_PedidosExpedidos.SQL.Text();
  FexibindoNotasPaineis = false;
}

// Brings the screen to the current company: configuration and dates first, then the company and
// its Q_Parametros row, which decides the visible tabs, the starting page, the timer and the
// invoicing-date panel. The parameters must therefore be open before those steps.
void TF_Faturamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  forma_faturamento = VarToStr(ValorConfig("forma_faturamento"));
  Utiliza_Liberacao_Romaneio = NumeroOuZero(ValorConfig("Utiliza_Liberacao_Romaneio"));
  utiliza_pedido_balcao = NumeroOuZero(ValorConfig("utiliza_pedido_balcao"));

  const TDateTime hoje = DataServidor();
  // A TDateTime counts days, with the time of day as its fraction. Trunc drops the fraction before
  // one day is taken off, so 45123.75 (18:00) gives 45122, the midnight that starts the day
  // before.
  DataInicial->SetDate(static_cast<TDateTime>(Trunc(hoje)) - 1);
  DataFinal->SetDate(hoje);

  combo_empresas->SetKeyValue(EmpresaAtual());
  // When the current company is not in the list, the first row stands in, so the parameters and
  // the invoicing date are still read for a listed company.
  if (!Q_Empresa.Locate("CODIGO_EMPRESA", combo_empresas->KeyValue())) Q_Empresa.First();
  AbreParametros(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());

  ProcessoSimplificadoExpedicaoManual = Q_Parametros.FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA").AsInteger() == 1;
  tbsExpedicao->TabVisible = ProcessoSimplificadoExpedicaoManual;
  tbsRomaneio->TabVisible = ProcessoSimplificadoExpedicaoManual;
  // Simplified shipping opens on the shipping tab, ready for an order number, with the periodic
  // refresh off. Otherwise the invoicing tab opens, and its list is either left to Timer1 or,
  // without automatic search, read at once.
  if (ProcessoSimplificadoExpedicaoManual) {
    Timer1->Enabled = false;
    pgcPrincipal->SetActivePage(tbsExpedicao);
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
  } else {
    pgcPrincipal->SetActivePage(tbsFaturamento);
    if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
    if (PesquisaAutomatica())
      Timer1->Enabled = true;
    else
      b_executaClick(this);
  }
  if (pgcRomaneio->PageCount() > 0) pgcRomaneio->SetActivePageIndex(0);

  empresa = EmpresaEscolhida();
  // UpperCase makes the comparison ignore case, so "Agri" also shows the button. vRamoAtividade
  // comes from Q_EmpresaAfterScroll, which is why the company is located first.
  b_ordem_entrega->Visible = UpperCase(vRamoAtividade) == "AGRI";

  // Must be set before LeDataFaturamento, which uses it to choose the date edit to fill and
  // whether to read the day's state and panel.
  FparametroControleDataFaturamento = Q_Parametros.FieldByName("ATIVAR_CONTROLE_DT_FATURAMENTO").AsInteger();
  const bool controle = FparametroControleDataFaturamento == 1;
  pnl_dataFaturamentoOriginal->Visible = !controle;
  pnl_DataFaturamento->Visible = controle;
  pnlTopo->Height = controle ? kAlturaTopoControleData : kAlturaTopo;
  LeDataFaturamento();

  AjustaMultiCTe();
  // AjustaMonitoramento reads Q_Parametros, so it is opened again if a step above left it closed.
  if (!Q_Parametros.Active()) AbreParametros(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
  AjustaMonitoramento();
}

void TF_Faturamento::FormDestroy(TObject* Sender) {
  TF_Single_Form::FormDestroy(Sender);
  LiberaNotaFaturada();
  if (impressaoParametros_ != nullptr) impressaoParametros_->Free();  // the destructor clears the global
  impressaoParametros_ = nullptr;
  Timer1->Enabled = false;
}

void TF_Faturamento::FormKeyDown(TObject* Sender, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F9) b_executaClick(Sender);
  // F5 concludes the shipping of the order the shipping tab shows.
  if (Key == VK_F5) btnConcluirExpedicaoClick(Sender);
}

// --- company ---

double TF_Faturamento::EmpresaEscolhida() const {
  const Variant chave = combo_empresas->KeyValue();
  const double codigo = NumeroOuZero(chave);
  // A key that reads as 0 means no company is chosen, and the current company is used: key 3 gives
  // 3, key 0 gives the code from EmpresaAtual.
  return codigo == 0 ? NumeroOuZero(EmpresaAtual()) : codigo;
}

// Closed first so that Open runs the query again for the new company. The flags, AjustaMultiCTe,
// AjustaMonitoramento and PesquisaAutomatica read this one row, so a change of company must come
// through here before them.
void TF_Faturamento::AbreParametros(double codigoEmpresa) {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(Variant(codigoEmpresa));
  Q_Parametros.Open();
}

bool TF_Faturamento::PesquisaAutomatica() {
  // With Q_Parametros closed the answer is false and its fields are not touched: Active is tested
  // first and && stops there.
  return Q_Parametros.Active() && Q_Parametros.FieldByName("PESQUISA_AUTOMATICA_ROMANEIO").AsInteger() == 1;
}

// Works on the company in the current row of Q_Empresa, not on the empresa field, so that row must
// be positioned before the call. With the day control on, the panel and the day's state are read
// again after the date is set, so they do not keep showing the previous company's day.
void TF_Faturamento::LeDataFaturamento() {
  data::Query query;
  query.SQL.SetText(kSqlDataFaturamento);
  query.ParamByName("CODIGO_EMPRESA").SetValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant());
  query.Open();
  const TDateTime dia = query.FieldByName("DATA_FATURAMENTO").AsDateTime();
  if (FparametroControleDataFaturamento != 1) {
    AdrockDateTimeEdit3->SetDate(dia);
    return;
  }
  AdrockDateTimeEdit3_new->SetDate(dia);
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

// Shows the button and its column together when ATIVAR_INTEGRACAO_MULTI_CTE is 1, else hides both.
// Left puts the button against the panel's right edge: a 75-wide button in an 800-wide panel
// starts at 725.
void TF_Faturamento::AjustaMultiCTe() {
  b_MultiCTe->Visible = Q_Parametros.FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE").AsInteger() == 1;
  b_MultiCTe->Left = pnlBotoes->Width - b_MultiCTe->Width;
  cxGrid1DBTableView1MultiCTe->Visible = b_MultiCTe->Visible;
}

void TF_Faturamento::AjustaMonitoramento() {
  const std::string layout = Q_Parametros.FieldByName("LAYOUT_INTEGRACAO").AsString();
  // Needs both the parameter at 1 and one of the four listed layouts, compared with case. With 1
  // and "T" the button and column appear; with 1 and "t", or 0 and "T", they are hidden.
  const bool visivel = Q_Parametros.FieldByName("UTILIZA_MONITORAMENTO_VIAGEM").AsInteger() == 1 &&
                       (layout == "P" || layout == "T" || layout == "R" || layout == "X");
  b_Monitoramento->Visible = visivel;
  cxGrid1DBTableView1Monitoramento->Visible = visivel;
}

void TF_Faturamento::combo_empresasCloseUp(TObject* /*Sender*/) {
  empresa = EmpresaEscolhida();
  LeDataFaturamento();
  // Opened for the new company before the simplified-shipping flag, the Multi CTe button and the
  // automatic search are read from it below; earlier reads would still see the previous company's
  // row.
  AbreParametros(empresa);
  ProcessoSimplificadoExpedicaoManual = Q_Parametros.FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA").AsInteger() == 1;
  AjustaMultiCTe();
  if (ProcessoSimplificadoExpedicaoManual) {
    Timer1->Enabled = false;
    pgcPrincipal->SetActivePage(tbsExpedicao);
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
  } else {
    pgcPrincipal->SetActivePage(tbsFaturamento);
    if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
    // Unlike in FormShow, the list is read at once even with automatic search, so the former
    // company's rows do not stay on screen until the timer's next tick.
    b_executaClick(this);
    if (PesquisaAutomatica()) Timer1->Enabled = true;
  }
  AjustaMonitoramento();
}

// Keeps vRamoAtividade in step with the current company row, whether FormShow or the combo moved
// it. A code of 0 falls back to the current company, the same rule as in EmpresaEscolhida.
void TF_Faturamento::Q_EmpresaAfterScroll(data::DataSet& DataSet) {
  const double codigo = DataSet.FieldByName("CODIGO_EMPRESA").AsFloat();
  vRamoAtividade = RamoAtividadeEmpresa(codigo == 0 ? NumeroOuZero(EmpresaAtual()) : codigo);
}

void TF_Faturamento::AdrockDateTimeEdit2Exit(TObject* /*Sender*/) { empresa = EmpresaEscolhida(); }

void TF_Faturamento::pgcPrincipalChange(TObject* Sender) {
  // Data is read on entering a tab instead of being kept fresh behind it. The shipping tab needs
  // nothing here, since it reads a single order once its number is given.
  if (pgcPrincipal->ActivePage() == tbsFaturamento || pgcPrincipal->ActivePage() == tbsMDFe) b_executaClick(Sender);
  if (pgcPrincipal->ActivePage() == tbsRomaneio) PreparaAbaRomaneio();
}

}  // namespace korva::invoicing
