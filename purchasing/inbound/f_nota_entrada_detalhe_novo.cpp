// The inbound-invoice detail: construction, creation and destruction.
#include <map>

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

#include "frame/forms/rotulo_campo.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_consulta_divergencia.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_cabecalho_queries.h"
#include "purchasing/inbound/nota_entrada_detalhe_queries.h"

namespace korva::purchasing {

// The destructor resets this only while it still points to the form being destroyed, so closing
// one detail does not clear the pointer to another. Code that reads it has to expect null.
TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo = nullptr;
// This flag and the next are globals, not members: a value set for one detail form holds for the
// others in the process too, until it is set back.
bool vImportacaoXML = false;
bool vImportacaoMultiCTe = false;

namespace {

// FormCreate halves the height of the financial tab for the distribution group, so 360 here gives
// that group 180. Changing it moves both.
constexpr int kAlturaAbaFinanceiro = 360;
// Milliseconds, the unit of a timer's interval: 6000 is one tick every 6 seconds once the timer is
// enabled.
constexpr int kIntervaloSefaz = 6000;
// The virtual key code of F3, which the key handlers at the end compare with the key pressed.
constexpr Word kF3 = 114;

// What names a header field of the invoice on the form (the field's display label).
const char* Legenda(const std::string& field) {
  // Built once, on the first call. The values are string literals, so the pointers handed out stay
  // valid for the whole run.
  static const std::map<std::string, const char*> legendas = {
      {"CODIGO_EMPRESA", "Empresa"},
      {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
      {"CGC_FORNECEDOR", "CNPJ"},
      {"NOTA_ENTRADA", "Nota"},
      {"DOCUMENTO", "Documento"},
      {"ESPECIE", "Espécie"},
      {"SERIE", "Série"},
      {"NOTA_COMPLEMENTO", "Nota Origem"},
      {"SERIE_COMPLEMENTO", "Série Origem"},
      {"DATA_ENTRADA", "Data Entrada"},
      {"DATA_EMISSAO", "Data Emissão"},
      {"DESCONTOS", "Descontos"},
      {"VALOR_IPI", "Valor IPI"},
      {"TOTAL_PRODUTOS", "Total Produtos"},
      {"DESPESAS_ACESSORIAS", "Despesas Acessórias"},
      {"CODIGO_FUNCIONARIO", "Solicitante"},
      {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
      {"CODIGO_EMPENHO", "Empenho"},
      {"CODIGO_OBJETO_CUSTO", "Objeto Custo"},
      {"PESO_BRUTO", "Peso Bruto"},
      {"PESO_LIQUIDO", "Peso Líquido"},
      {"UF_PLACA", "UF"},
      {"CODIGO_TIPO_LIGACAO", "Tipo Ligação"},
      {"CODIGO_GRUPO_TENSAO", "Grupo Tensão"}};
  // Null tells Campo to make no label. CODIGO_FORNECEDOR and CODIGO_INDICE are left out of the
  // table because the header gives them labels of its own; adding them here would show two
  // captions.
  auto it = legendas.find(field);
  return it == legendas.end() ? nullptr : it->second;
}

// An edit that no label just named gets its field's caption beside it, shown while the edit is.
TDBEdit* Campo(TF_Nota_Entrada_Detalhe_Novo& form, TWinControl* parent, const std::string& name,
               data::DataSource* source, const std::string& field) {
  // The label is created before the edit, so the caption precedes the field it names among the
  // parent's controls. For DBEditSerie on SERIE that means a label "Série" first, then the edit.
  const char* legenda = Legenda(field);
  TLabel* rotulo = legenda == nullptr ? nullptr : RotulaCampo(form, *parent, name, legenda);
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  // The link can only be made now that the edit exists. It is skipped for a field without a
  // caption, where rotulo is null.
  if (rotulo != nullptr) rotulo->NamedControl = edit;
  edit->SetDataSource(source);
  edit->SetDataField(field);
  edit->TabStop = true;
  edit->Color = clWindow;
  return edit;
}

TSpeedButton* Botao(TF_Nota_Entrada_Detalhe_Novo& form, TWinControl* parent, const std::string& name,
                    const std::string& caption) {
  // An empty caption is allowed and common here: the lookup buttons beside a code field have no
  // text, while the action buttons carry words such as "Adiciona".
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Caption = caption;
  return button;
}

TGridView* Grade(TF_Nota_Entrada_Detalhe_Novo& form, TWinControl* parent, const std::string& name,
                 data::DataSource* source) {
  TGridView* grid = form.Add<TGridView>(name, parent);
  grid->SetDataSource(source);
  // The grid only displays. Lines are added, changed and removed through buttons and menus next to
  // it, and Coluna switches off editing for its columns as well.
  grid->Editable = false;
  return grid;
}

TGridColumn* Coluna(TF_Nota_Entrada_Detalhe_Novo& form, TGridView* grid, const std::string& field,
                    const std::string& caption) {
  // The name joins grid and field: view_Itens and CODIGO_NATUREZA_OPERACAO give
  // view_ItensCODIGO_NATUREZA_OPERACAO. The tax grid shows the same field without a clash, but one
  // field used twice in the same grid would yield two components of one name.
  TGridColumn* column = form.Add<TGridColumn>(grid->Name() + field, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  return column;
}

TTabSheet* Aba(TF_Nota_Entrada_Detalhe_Novo& form, TPageControl* pages, const std::string& name,
               const std::string& caption) {
  // The sheet is created with the page control as its parent, so the tabs stand in the order of
  // the calls to this function.
  TTabSheet* sheet = form.Add<TTabSheet>(name, pages);
  sheet->Caption = caption;
  return sheet;
}

// Prepares a list but does not open it: it sets name, SQL and caching and ties the data source to
// the query. The source and the query are both members of the form, so the pointer kept by the
// source lasts as long as the form's grids.
void ListaEditavel(data::Query& query, data::DataSource& source, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
  // Each list's rows are written by the handlers of its own tab; until those attach their
  // update objects the lists are read-only.
  query.SetCachedUpdates(true);
  source.SetDataSet(&query);
}

}  // namespace

// The constructor takes the invoice list by reference, so the form is registered against the
// list's class rather than as one that needs an owner only.
KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Novo, TF_Nota_Entrada_Novo);

// The order of the calls is part of the design. The build steps create controls that later ones
// use as parents, so a step may move up only if nothing it touches is made further down. The list
// form is held by reference and has to outlive this one, because the header fields are bound to
// its data source.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner, TF_Nota_Entrada_Novo& lista)
    : TF_DetailGrid2(owner), lista_(lista) {
  Caption = "Detalhes Nota Entrada";
  // Comes first so that the data sources already have their queries when the grids and the lookup
  // are bound to them.
  construirConsultas();
  construirCabecalho();
  construirPaginasSuperiores();
  // Creates the tabs, grids and buttons of the lower half. It has to precede the steps that fill
  // or wire those pages.
  construirPaginas();
  construirEventosItens();
  construirEventosTitulos();
  construirTributacao();
  construirOutraTributacao();
  construirContrato();
  construirCategoria();
  // The order groups' lists go into the groups the category controls.
  construirOrdens();
  construirDivergencias();
  construirProtocolo();
  construirConferencia();
  construirTransporte();
  construirPropriedadeRural();
  construirPessoa();
  construirDocumento();
  construirComissao();
  construirSelecao();
  construirHistoricoEquip();
  construirContabil();
  construirCusto();
  construirBoletins();
  construirRateioFrete();
  construirInvoices();
  construirAnexos();
  construirRelacionados();
  // Created and switched off before construirSefaz, which can then rely on the pointer. Disabled,
  // it does not tick until some code enables it.
  TimerSefaz = Add<TTimer>("TimerSefaz");
  TimerSefaz->Interval = kIntervaloSefaz;
  TimerSefaz->Enabled = false;
  construirSefaz();
  // Attached last. FormDestroy frees the two child forms that FormCreate makes, so these two
  // methods have to be changed together.
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
  // The comparison keeps a detail that was opened later: if the global already points to that one,
  // it is left alone.
  if (F_Nota_Entrada_Detalhe_Novo == this) F_Nota_Entrada_Detalhe_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::construirConsultas() {
  // These six lists have a grid or an editor that changes them, so they go through ListaEditavel
  // and get cached updates.
  ListaEditavel(Q_Item_Entrada, DS_Item_Entrada, "Q_Item_Entrada", kSqlItemEntrada);
  ListaEditavel(Q_Grid_Tributacao, ds_grid_tributacao, "Q_Grid_Tributacao", kSqlGridTributacao);
  ListaEditavel(Q_Outra_Tributacao, DS_Outra_Tributacao, "Q_Outra_Tributacao", kSqlOutraTributacao);
  ListaEditavel(Q_Titulo_Pagar, DS_Titulo_Pagar, "Q_Titulo_Pagar", kSqlTituloPagar);
  ListaEditavel(Q_DistribuicaoCusto, DS_DistribuicaoCusto, "Q_DistribuicaoCusto", kSqlDistribuicaoCusto);
  ListaEditavel(Q_HistoricoEquip, DS_HistoricoEquip, "Q_HistoricoEquip", kSqlHistoricoEquip);
  // The remaining queries are only read and get no caching. This one has a data source because
  // dbcomboTipo takes its choices from it; the two after it feed no control and are left without
  // one.
  Q_TipoDocRelacionados.Name = "Q_TipoDocRelacionados";
  Q_TipoDocRelacionados.SQL.SetText(kSqlTipoDocRelacionados);
  DS_TipoDocRelacionados.SetDataSet(&Q_TipoDocRelacionados);
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_NumeroNFe.Name = "Q_NumeroNFe";
  Q_NumeroNFe.SQL.SetText(kSqlNumeroNFe);
}

void TF_Nota_Entrada_Detalhe_Novo::construirCabecalho() {
  // The header edits work directly on the current record of the list form. There is no copy, so
  // what is typed here changes that record, and moving the list to another invoice changes what
  // these fields show.
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  b_conferir_nota = AddToolbarButton(*this, ToolBar1, "b_conferir_nota", "&Fechar Nota", "Fecha/Reabre a Nota");
  // One button both closes and reopens the invoice, so the two texts it can carry are declared
  // together. The ampersand marks the shortcut letter: F to close, R to reopen.
  b_conferir_nota->OtherCaptions = {"&Fechar Nota", "&Reabrir Nota"};
  b_baixar = AddToolbarButton(*this, ToolBar1, "b_baixar", "&Baixar Divergências", "Baixa as divergências da nota");
  b_reabrir = AddToolbarButton(*this, ToolBar1, "b_reabrir", "Rea&brir Divergências", "Liberar alteração nota");
  btnProtocolo = AddToolbarButton(*this, ToolBar1, "btnProtocolo", "&Protocolo");
  // A single dash is the menu's separator line. The entries below it repeat the four toolbar
  // buttons in the context menu.
  N2 = AddMenuItem(*this, "N2", PopupMenu1, "-");
  FecharNota1 = AddMenuItem(*this, "FecharNota1", PopupMenu1, "Fechar Nota");
  BaixarDivergencias1 = AddMenuItem(*this, "BaixarDivergencias1", PopupMenu1, "Baixar Divergências");
  ReabrirDivergencias1 = AddMenuItem(*this, "ReabrirDivergencias1", PopupMenu1, "Reabrir Divergências");
  Protocolo1 = AddMenuItem(*this, "Protocolo1", PopupMenu1, "Protocolo");

  Panel1 = Add<TPanel>("Panel1");
  pnTopoEsquerdo = Add<TPanel>("pnTopoEsquerdo", Panel1);
  // The pattern used through the header: an edit for the code, a button beside it for the lookup
  // and, where there is one, a text bound to the description. The text shows another field of the
  // same record, so it follows the record and cannot be typed in.
  DBEdit5 = Campo(*this, pnTopoEsquerdo, "DBEdit5", nota, "CODIGO_EMPRESA");
  b_empresa = Botao(*this, pnTopoEsquerdo, "b_empresa", "");
  DBText2 = Add<TDBText>("DBText2", pnTopoEsquerdo);
  DBText2->SetDataSource(nota);
  DBText2->SetDataField("RAZAO_SOCIAL_EMPRESA");
  DBEdit28 = Campo(*this, pnTopoEsquerdo, "DBEdit28", nota, "SEQUENCIAL_CATEGORIA_ENTRADA");
  DBEdit28->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { DBEdit28KeyDown(sender, key, shift); };
  b_categoria = Botao(*this, pnTopoEsquerdo, "b_categoria", "");
  // Legenda has no entry for CODIGO_INDICE, so the caption is added by hand, before the edit it
  // belongs to.
  Add<TLabel>("LabelMoeda", pnTopoEsquerdo)->Caption = "Moeda";
  DBEditIndice = Campo(*this, pnTopoEsquerdo, "DBEditIndice", nota, "CODIGO_INDICE");
  b_indice = Botao(*this, pnTopoEsquerdo, "b_indice", "");
  DBText10 = Add<TDBText>("DBText10", pnTopoEsquerdo);
  DBText10->SetDataSource(nota);
  DBText10->SetDataField("DESCRICAO_INDICE");

  Label1 = Add<TLabel>("Label1", Panel1);
  Label1->Caption = "Fornecedor";
  DBEdit1 = Campo(*this, Panel1, "DBEdit1", nota, "CODIGO_FORNECEDOR");
  b_fornecedor = Add<TSpeedButton>("b_fornecedor", Panel1);
  // The party's name beside its code, in a place of its own: nothing moves as it fills in.
  DBText1 = Add<TDBText>("DBText1", Panel1);
  DBText1->SetDataSource(nota);
  DBText1->SetDataField("RAZAO_SOCIAL_FORNECEDOR");
  DBEdtCNPJPessoa = Campo(*this, Panel1, "DBEdtCNPJPessoa", nota, "CGC_FORNECEDOR");
  DBEditNotaEntrada = Campo(*this, Panel1, "DBEditNotaEntrada", nota, "NOTA_ENTRADA");
  DBEditDocumento = Campo(*this, Panel1, "DBEditDocumento", nota, "DOCUMENTO");
  // "a" is Portuguese for "to": it stands between DOCUMENTO and NUMERO_COMPLEMENTO so that the
  // pair reads as a range, such as 100 a 105. The second field has no caption in Legenda, so
  // nothing else is written between them.
  LabelA = Add<TLabel>("LabelA", Panel1);
  LabelA->Caption = "a";
  DBEditNumeroComplemento = Campo(*this, Panel1, "DBEditNumeroComplemento", nota, "NUMERO_COMPLEMENTO");
  DBEditEspecie = Campo(*this, Panel1, "DBEditEspecie", nota, "ESPECIE");
  DBEditSerie = Campo(*this, Panel1, "DBEditSerie", nota, "SERIE");
  dbNFOrigem = Campo(*this, Panel1, "dbNFOrigem", nota, "NOTA_COMPLEMENTO");
  DBEditSerieOrigem = Campo(*this, Panel1, "DBEditSerieOrigem", nota, "SERIE_COMPLEMENTO");
  DBDateEdit1 = Campo(*this, Panel1, "DBDateEdit1", nota, "DATA_ENTRADA");
  dbDataEmissao = Campo(*this, Panel1, "dbDataEmissao", nota, "DATA_EMISSAO");
  DBEdit8 = Campo(*this, Panel1, "DBEdit8", nota, "DESCONTOS");
  // The handler runs when the field is left, not at each keystroke, so it sees the amount once it
  // is entered. The product total and the accessory expenses below work the same way.
  DBEdit8->OnExit = [this](TObject* sender) { DBEdit8Exit(sender); };
  DBEditValorIPI = Campo(*this, Panel1, "DBEditValorIPI", nota, "VALOR_IPI");
  DBEdit7 = Campo(*this, Panel1, "DBEdit7", nota, "TOTAL_PRODUTOS");
  DBEdit7->OnExit = [this](TObject* sender) { DBEdit7Exit(sender); };
  DBEdit9 = Campo(*this, Panel1, "DBEdit9", nota, "DESPESAS_ACESSORIAS");
  DBEdit9->OnEnter = [this](TObject* sender) { DBEdit9Enter(sender); };
  DBEdit9->OnExit = [this](TObject* sender) { DBEdit9Exit(sender); };
  // Fields that belong together get a panel of their own inside Panel1, so that caption, edit and
  // button can be shown, hidden or disabled as a unit by setting one property.
  panel_Solicitante = Add<TPanel>("panel_Solicitante", Panel1);
  DBEditSolicitante = Campo(*this, panel_Solicitante, "DBEditSolicitante", nota, "CODIGO_FUNCIONARIO");

  panel_propriedade = Add<TPanel>("panel_propriedade", Panel1);
  Add<TLabel>("LabelPropriedade", panel_propriedade)->Caption = "Propriedade Rural";
  DBEdit32 = Campo(*this, panel_propriedade, "DBEdit32", nota, "ID_PROPRIEDADE_RURAL");
  b_propriedade = Botao(*this, panel_propriedade, "b_propriedade", "");
  DBText15 = Add<TDBText>("DBText15", panel_propriedade);
  DBText15->SetDataSource(nota);
  DBText15->SetDataField("DESC_PROPRIEDADE_RURAL");
  pnlChaveAcesso = Add<TPanel>("pnlChaveAcesso", Panel1);
  DBEditChaveAcesso = Campo(*this, pnlChaveAcesso, "DBEditChaveAcesso", nota, "CHAVE_ACESSO_NFE");
  imgChaveValidaSefaz = Add<TImage>("imgChaveValidaSefaz", pnlChaveAcesso);
  // The three result images start hidden, so that no verdict on the access key shows before there
  // is one. FormCreate empties the result label for the same reason.
  imgChaveValidaSefaz->Visible = false;
  imgSefazValida = Add<TImage>("imgSefazValida", pnlChaveAcesso);
  imgSefazValida->Visible = false;
  imgSefazInvalida = Add<TImage>("imgSefazInvalida", pnlChaveAcesso);
  imgSefazInvalida->Visible = false;
  lblResultadoSefaz = Add<TLabel>("lblResultadoSefaz", pnlChaveAcesso);
  btnConsultaSefaz = Botao(*this, pnlChaveAcesso, "btnConsultaSefaz", "Consultar");
  btnSincronizaSefaz = Botao(*this, pnlChaveAcesso, "btnSincronizaSefaz", "Sincronizar");
  pnlObjetoCusto = Add<TPanel>("pnlObjetoCusto", Panel1);
  DBEdit23 = Campo(*this, pnlObjetoCusto, "DBEdit23", nota, "CODIGO_EMPENHO");
  DBEdit24 = Campo(*this, pnlObjetoCusto, "DBEdit24", nota, "CODIGO_OBJETO_CUSTO");
  pnlPeso = Add<TPanel>("pnlPeso", Panel1);
  // The returned pointers are dropped here, so no member reaches these two edits; code that needs
  // them has to look them up by component name.
  Campo(*this, pnlPeso, "DBEditPesoBruto", nota, "PESO_BRUTO");
  Campo(*this, pnlPeso, "DBEditPesoLiquido", nota, "PESO_LIQUIDO");
  pnlRecepcao = Add<TPanel>("pnlRecepcao", Panel1);
  Add<TLabel>("lblRecepcao", pnlRecepcao)->Caption = "Recepção Produto";
  DBEdit16 = Campo(*this, pnlRecepcao, "DBEdit16", nota, "ID_RECEPCAO_PRODUTO");
  PnlContaCorrente = Add<TPanel>("PnlContaCorrente", Panel1);
  Pnl_FechamentoComissaEntidade = Add<TPanel>("Pnl_FechamentoComissaEntidade", Panel1);
  lblFechamentoComissao = Add<TLabel>("lblFechamentoComissao", Pnl_FechamentoComissaEntidade);
  // One label serves two cases, and its two possible texts are listed here. No caption is chosen
  // at this point, so the code that shows the panel has to set one.
  lblFechamentoComissao->OtherCaptions = {"Fechamento Comissão Compra", "Fechamento Frete Compra"};

  grbContratoDespesas = Add<TGroupBox>("grbContratoDespesas", Panel1);
  grbContratoDespesas->Caption = "Contrato Despesas";
  // Each caption before what it names: the contract and its description, the payable, its value
  // and its due date.
  Add<TLabel>("lblContrato", grbContratoDespesas)->Caption = "Contrato";
  edtContrato = Campo(*this, grbContratoDespesas, "edtContrato", nota, "ID_CONTRATO");
  btnContrato = Botao(*this, grbContratoDespesas, "btnContrato", "");
  txtContrato = Add<TDBText>("txtContrato", grbContratoDespesas);
  txtContrato->SetDataSource(nota);
  txtContrato->SetDataField("DESCRICAO_CONTRATO");
  Add<TLabel>("lblParcela", grbContratoDespesas)->Caption = "Parcela";
  edtParcela = Campo(*this, grbContratoDespesas, "edtParcela", nota, "NUMERO_TITULO");
  btnParcela = Botao(*this, grbContratoDespesas, "btnParcela", "");
  Add<TLabel>("lblValor", grbContratoDespesas)->Caption = "Valor";
  // Value and contract description are display texts, while the contract, the instalment and its
  // due date are edits: only the latter can be typed.
  txtValor = Add<TDBText>("txtValor", grbContratoDespesas);
  txtValor->SetDataSource(nota);
  txtValor->SetDataField("VALOR_TITULO");
  Add<TLabel>("lblDataVencimento", grbContratoDespesas)->Caption = "Vencimento";
  edtDataVencimento = Campo(*this, grbContratoDespesas, "edtDataVencimento", nota, "VENCIMENTO_PARCELA");
  SpeedButton8 = Botao(*this, Panel1, "SpeedButton8", "");
  SpeedButton9 = Botao(*this, Panel1, "SpeedButton9", "");
  gbCartaFrete = Add<TGroupBox>("gbCartaFrete", Panel1);
  gbCartaFrete->Caption = "Carta Frete";
  // This group and the next are hidden from the start and appear only when some code sets Visible,
  // so an invoice that needs neither does not show them.
  gbCartaFrete->Visible = false;
  GRB_RegraFinanceira = Add<TGroupBox>("GRB_RegraFinanceira", Panel1);
  GRB_RegraFinanceira->Caption = "Regra Financeira";
  GRB_RegraFinanceira->Visible = false;
  cxDB_RegraFinanceira = Add<TDBRadioGroup>("cxDB_RegraFinanceira", GRB_RegraFinanceira);
  // Items and Values are matched by position: "Reembolso" stores R and "Compensação" stores C in
  // REGRA_FINANCEIRA_DEVOLUCAO. Both lists must keep the same length and order, or a choice would
  // be saved under the other's letter.
  for (const char* regra : {"Reembolso", "Compensação"}) cxDB_RegraFinanceira->Items.Add(regra);
  for (const char* valor : {"R", "C"}) cxDB_RegraFinanceira->Values.Add(valor);
  cxDB_RegraFinanceira->SetDataSource(&lista_.DS_Nota_Entrada);
  cxDB_RegraFinanceira->SetDataField("REGRA_FINANCEIRA_DEVOLUCAO");
  cxDB_RegraFinanceira->TabStop = true;
}

void TF_Nota_Entrada_Detalhe_Novo::construirPaginasSuperiores() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  pnlPageControl2 = Add<TPanel>("pnlPageControl2");
  PageControl2 = Add<TPageControl>("PageControl2", pnlPageControl2);
  tbsTransporte = Aba(*this, PageControl2, "tbsTransporte", "Transporte");
  tbsContabil = Aba(*this, PageControl2, "tbsContabil", "Contábil");
  tbsEnergia = Aba(*this, PageControl2, "tbsEnergia", "Energia");
  // The upper tabs begin hidden. Their controls exist and are bound all the same, so showing a tab
  // later is only a matter of TabVisible.
  for (TTabSheet* aba : {tbsTransporte, tbsContabil, tbsEnergia}) aba->TabVisible = false;
  pnlTransporte = Add<TPanel>("pnlTransporte", tbsTransporte);
  Pn_ModalidadeFrete = Add<TPanel>("Pn_ModalidadeFrete", pnlTransporte);
  Label17 = Add<TLabel>("Label17", Pn_ModalidadeFrete);
  Label17->Caption = "Modalidade Frete";
  DBLookupComboBox2 = Add<TDBLookupComboBox>("DBLookupComboBox2", Pn_ModalidadeFrete);
  DBLookupComboBox2->SetDataSource(nota);
  DBLookupComboBox2->SetDataField("TIPO_FRETE");
  Pn_ModalidadeTransporte = Add<TPanel>("Pn_ModalidadeTransporte", pnlTransporte);
  Label20 = Add<TLabel>("Label20", Pn_ModalidadeTransporte);
  Label20->Caption = "Modalidade Transporte";
  DBEdit17 = Campo(*this, Pn_ModalidadeTransporte, "DBEdit17", nota, "CODIGO_MODALIDADE_TRANSPORTE");
  b_modalidade = Botao(*this, Pn_ModalidadeTransporte, "b_modalidade", "");
  DBText19 = Add<TDBText>("DBText19", Pn_ModalidadeTransporte);
  DBText19->SetDataSource(nota);
  DBText19->SetDataField("DESCRICAO_MODALIDADE_TRANSP");
  Panel24 = Add<TPanel>("Panel24", pnlTransporte);
  Label19 = Add<TLabel>("Label19", Panel24);
  Label19->Caption = "Transportadora";
  DBEdit13 = Campo(*this, Panel24, "DBEdit13", nota, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = Botao(*this, Panel24, "b_transportadora", "");
  DBText18 = Add<TDBText>("DBText18", Panel24);
  DBText18->SetDataSource(nota);
  DBText18->SetDataField("RAZAO_SOCIAL");
  Label18 = Add<TLabel>("Label18", pnlTransporte);
  Label18->Caption = "Placa Veículo / UF";
  DBEdit14 = Campo(*this, pnlTransporte, "DBEdit14", nota, "PLACA_VEICULO");
  DBEdit15 = Campo(*this, pnlTransporte, "DBEdit15", nota, "UF_PLACA");
  Panel4 = Add<TPanel>("Panel4", pnlTransporte);
  // Origin and destination are built alike, each with its own description field: CID_ORIG_DESC
  // goes with ORIGEM_FRETE, CID_DEST_DESC with DESTINO_FRETE. Crossing them would show the wrong
  // city beside a correct code.
  LabelCidadeOrigem = Add<TLabel>("LabelCidadeOrigem", Panel4);
  LabelCidadeOrigem->Caption = "Município Origem";
  DBEdit19 = Campo(*this, Panel4, "DBEdit19", nota, "ORIGEM_FRETE");
  btnCidadeOrigem = Botao(*this, Panel4, "btnCidadeOrigem", "");
  DBText3 = Add<TDBText>("DBText3", Panel4);
  DBText3->SetDataSource(nota);
  DBText3->SetDataField("CID_ORIG_DESC");
  LabelCidadeDestino = Add<TLabel>("LabelCidadeDestino", Panel4);
  LabelCidadeDestino->Caption = "Município Destino";
  DBEdit22 = Campo(*this, Panel4, "DBEdit22", nota, "DESTINO_FRETE");
  btnCidadeDestino = Botao(*this, Panel4, "btnCidadeDestino", "");
  DBText20 = Add<TDBText>("DBText20", Panel4);
  DBText20->SetDataSource(nota);
  DBText20->SetDataField("CID_DEST_DESC");
  PnlQuantVol = Add<TPanel>("PnlQuantVol", tbsTransporte);
  LabelQuantidadeVolumes = Add<TLabel>("LabelQuantidadeVolumes", PnlQuantVol);
  LabelQuantidadeVolumes->Caption = "Quantidade Volumes";
  DBEdit12 = Campo(*this, PnlQuantVol, "DBEdit12", nota, "QUANTIDADE_VOLUMES");
  LabelEspecieVolumes = Add<TLabel>("LabelEspecieVolumes", PnlQuantVol);
  LabelEspecieVolumes->Caption = "Espécie Volumes";
  DBEdit18 = Campo(*this, PnlQuantVol, "DBEdit18", nota, "ESPECIE_VOLUMES");
  pnlEnergia = Add<TPanel>("pnlEnergia", tbsEnergia);
  // No labels are made here by hand: Campo finds "Tipo Ligação" and "Grupo Tensão" in Legenda.
  Campo(*this, pnlEnergia, "DBEditTipoLigacao", nota, "CODIGO_TIPO_LIGACAO");
  Campo(*this, pnlEnergia, "DBEditGrupoTensao", nota, "CODIGO_GRUPO_TENSAO");
}

void TF_Nota_Entrada_Detalhe_Novo::construirPaginas() {
  PageControl1 = Add<TPageControl>("PageControl1");
  TabSheetItens = Aba(*this, PageControl1, "TabSheetItens", "I&tens");
  TabSheetImpostos = Aba(*this, PageControl1, "TabSheetImpostos", "Imp&ostos");
  TabSheetFrete = Aba(*this, PageControl1, "TabSheetFrete", "Rateio de Frete");
  TabSheetCusto = Aba(*this, PageControl1, "TabSheetCusto", "Fin&anceiro");
  // Set explicitly because FormCreate derives the height of the distribution group from it.
  TabSheetCusto->Height = kAlturaAbaFinanceiro;
  TabSheetEquipamento = Aba(*this, PageControl1, "TabSheetEquipamento", "Histórico do Bem");
  TabInvoice = Aba(*this, PageControl1, "TabInvoice", "Invoices");
  tsDocumentosRelacionados = Aba(*this, PageControl1, "tsDocumentosRelacionados", "Documentos Relacionados");
  tabAnexos = Aba(*this, PageControl1, "tabAnexos", "Anexos");
  TabSheetConferencia = Aba(*this, PageControl1, "TabSheetConferencia", "Conferência");
  // These four tabs apply to some invoices only and stay hidden until they are asked for; the
  // others are visible from the start.
  for (TTabSheet* aba : {TabSheetImpostos, TabSheetEquipamento, TabInvoice, tsDocumentosRelacionados})
    aba->TabVisible = false;
  // A second page control nested in the last tab: the three divergence lists are its pages, not
  // pages of PageControl1, so PageControl1Change does not fire when the user moves between them.
  pgcConferencia = Add<TPageControl>("pgcConferencia", TabSheetConferencia);
  tbsDivergenciaNota = Aba(*this, pgcConferencia, "tbsDivergenciaNota", "Divergências Nota");
  tbsDivergenciaCompra = Aba(*this, pgcConferencia, "tbsDivergenciaCompra", "Divergências Compra");
  tbsDivergenciaResolvida = Aba(*this, pgcConferencia, "tbsDivergenciaResolvida", "Divergências Resolvidas");
  // The first page is chosen before OnChange is attached, so PageControl1Change cannot run for
  // this choice while the pages are still empty.
  PageControl1->SetActivePage(TabSheetItens);
  PageControl1->OnChange = [this](TObject* sender) { PageControl1Change(sender); };

  // The sheets must exist by now, because these four methods use them as parents for their
  // controls.
  construirItens();
  construirImpostos();
  construirFinanceiro();
  construirOutrasPaginas();
}

void TF_Nota_Entrada_Detalhe_Novo::construirItens() {
  pnlBotoesItem = Add<TPanel>("pnlBotoesItem", TabSheetItens);
  b_AdicionaItem = Botao(*this, pnlBotoesItem, "b_AdicionaItem", "Adiciona");
  b_ModificaItem = Botao(*this, pnlBotoesItem, "b_ModificaItem", "Modifica");
  b_ExcluiItem = Botao(*this, pnlBotoesItem, "b_ExcluiItem", "Exclui");
  gbPesquisaItem = Add<TGroupBox>("gbPesquisaItem", TabSheetItens);
  Add<TLabel>("lblCampoItem", gbPesquisaItem)->Caption = "Campo";
  cbCampoItem = Add<TComboBox>("cbCampoItem", gbPesquisaItem);
  // With this style the user can only pick one of the two entries, not type another. Position 0 is
  // "Código" and 1 is "Descrição", so code that goes by the index depends on the order of the list
  // below.
  cbCampoItem->Style = csDropDownList;
  for (const char* item : {"Código", "Descrição"}) cbCampoItem->Items.Add(item);
  Add<TLabel>("lblPesquisaItem", gbPesquisaItem)->Caption = "Conteúdo";
  edtPesquisaItem = Add<TEdit>("edtPesquisaItem", gbPesquisaItem);
  edtPesquisaItem->TabStop = true;
  view_Itens = Grade(*this, TabSheetItens, "view_Itens", &DS_Item_Entrada);
  view_ItensSELECIONADO = Coluna(*this, view_Itens, "SELECIONADO", "");
  // Draws the value as a check box. The column is still read-only like the others, since both
  // Grade and Coluna switch off editing, so the grid itself does not change the mark.
  view_ItensSELECIONADO->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, view_Itens, "CODIGO_MATERIAL", "Material");
  Coluna(*this, view_Itens, "CODIGO_NATUREZA_OPERACAO", "CFOP");
  Coluna(*this, view_Itens, "QUANTIDADE", "Quantidade");
  view_ItensVALOR_TOTAL = Coluna(*this, view_Itens, "VALOR_TOTAL", "Valor Total");
  view_ItensNOTA_REMESSA = Coluna(*this, view_Itens, "NOTA_REMESSA", "Nota Remessa");
  // Hidden by default. The member pointer is kept so that the column can be shown when remittance
  // notes matter.
  view_ItensNOTA_REMESSA->Visible = false;
  // This group and the one for animals get only their buttons here; construirOrdens adds the lists
  // later.
  GroupBox1 = Add<TGroupBox>("GroupBox1", TabSheetItens);
  GroupBox1->Caption = "Ordem Compra";
  b_add_ordem = Botao(*this, GroupBox1, "b_add_ordem", "Adiciona");
  b_exclui_ordem = Botao(*this, GroupBox1, "b_exclui_ordem", "Exclui");
  gbOrdemAnimais = Add<TGroupBox>("gbOrdemAnimais", TabSheetItens);
  gbOrdemAnimais->Caption = "Ordem Compra Animais";
  btnAdicionaOc = Botao(*this, gbOrdemAnimais, "btnAdicionaOc", "Adiciona");
  btnExcluiOc = Botao(*this, gbOrdemAnimais, "btnExcluiOc", "Exclui");
}

void TF_Nota_Entrada_Detalhe_Novo::construirImpostos() {
  pnlNatureza = Add<TPanel>("pnlNatureza", TabSheetImpostos);
  Add<TLabel>("lblNatureza", pnlNatureza)->Caption = "Natureza Operação";
  // A combo box despite its name, and bound to no field: what it holds does not reach the invoice
  // record by itself. F3 in it does the same as the button beside it.
  Edit1 = Add<TComboBox>("Edit1", pnlNatureza);
  Edit1->TabStop = true;
  Edit1->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { Edit1KeyDown(sender, key, shift); };
  SpeedButton1 = Botao(*this, pnlNatureza, "SpeedButton1", "");
  Label32 = Add<TLabel>("Label32", pnlNatureza);
  GrIcmsIpi = Add<TGroupBox>("GrIcmsIpi", TabSheetImpostos);
  GrIcmsIpi->Caption = " ICMS/IPI/PIS/COFINS/ISS ";
  view_Tributacao = Grade(*this, GrIcmsIpi, "view_Tributacao", &ds_grid_tributacao);
  Coluna(*this, view_Tributacao, "TIPO_IMPOSTO", "Tipo Imposto");
  Coluna(*this, view_Tributacao, "CODIGO_NATUREZA_OPERACAO", "Natureza");
  Coluna(*this, view_Tributacao, "DESCRICAO_NATUREZA_OPERACAO", "Descrição");
  Coluna(*this, view_Tributacao, "TRIBUTACAO", "Tipo");
  Coluna(*this, view_Tributacao, "BASE_CALCULO", "Base Cálculo");
  Coluna(*this, view_Tributacao, "ALIQUOTA", "Alíquota");
  Coluna(*this, view_Tributacao, "IMPOSTO_CREDITADO", "Valor Imposto");
  Coluna(*this, view_Tributacao, "OBSERVACOES", "Observações");
  Panel13 = Add<TPanel>("Panel13", GrIcmsIpi);
  b_adiciona_tributacao = Botao(*this, Panel13, "b_adiciona_tributacao", "Adiciona");
  b_exclui_tributacao = Botao(*this, Panel13, "b_exclui_tributacao", "Exclui");
  PopupTributacao = Add<TPopupMenu>("PopupTributacao");
  MenuItem3 = AddMenuItem(*this, "MenuItem3", PopupTributacao, "Exclui");
  // The menu belongs to this grid alone and offers only the removal; adding a tax line goes
  // through the button in Panel13.
  view_Tributacao->PopupMenu = PopupTributacao;
  GrOutrosImpostos = Add<TGroupBox>("GrOutrosImpostos", TabSheetImpostos);
  GrOutrosImpostos->Caption = " Outros Impostos ";
  // Other taxes have their own query and grid, apart from the ICMS/IPI group, so a line added here
  // does not appear in the one above.
  view_OutrosImpostos = Grade(*this, GrOutrosImpostos, "view_OutrosImpostos", &DS_Outra_Tributacao);
  Coluna(*this, view_OutrosImpostos, "NOME_IMPOSTO", "Imposto");
  Coluna(*this, view_OutrosImpostos, "BASE_CALCULO", "Base Cálculo");
  Coluna(*this, view_OutrosImpostos, "ALIQUOTA", "Alíquota");
  Coluna(*this, view_OutrosImpostos, "IMPOSTO_CREDITADO", "Valor");
  b_add_tributacao = Botao(*this, GrOutrosImpostos, "b_add_tributacao", "Adiciona");
  b_modifica_tributacao = Botao(*this, GrOutrosImpostos, "b_modifica_tributacao", "Modifica");
  b_del_tributacao = Botao(*this, GrOutrosImpostos, "b_del_tributacao", "Exclui");
}

void TF_Nota_Entrada_Detalhe_Novo::construirFinanceiro() {
  view_Titulo_Pagar = Grade(*this, TabSheetCusto, "view_Titulo_Pagar", &DS_Titulo_Pagar);
  Coluna(*this, view_Titulo_Pagar, "DATA_VENCIMENTO", "Vencimento");
  Coluna(*this, view_Titulo_Pagar, "NUMERO_TITULO", "Título");
  Coluna(*this, view_Titulo_Pagar, "CIFRA", "Moeda");
  Coluna(*this, view_Titulo_Pagar, "MORA_DIARIA", "Mora Diária");
  Coluna(*this, view_Titulo_Pagar, "MULTA", "Multa");
  TGridColumn* valorTitulo = Coluna(*this, view_Titulo_Pagar, "VALOR_TITULO", "Valor");
  // The footer adds up the instalments shown, to be compared with the invoice. With the format
  // below, 1000 and 234.5 give 1234.50, written with the thousands and decimal separators of the
  // locale.
  valorTitulo->FooterKind = skSum;
  valorTitulo->FooterFormat = ",0.00";
  b_add_vencimento = Botao(*this, TabSheetCusto, "b_add_vencimento", "Adiciona");
  b_modifica_vencimento = Botao(*this, TabSheetCusto, "b_modifica_vencimento", "Modifica");
  b_exclui_vencimento = Botao(*this, TabSheetCusto, "b_exclui_vencimento", "Exclui");
  PopupMenu3 = Add<TPopupMenu>("PopupMenu3");
  AdicionaTitulo1 = AddMenuItem(*this, "AdicionaTitulo1", PopupMenu3, "Adiciona");
  ModificaTitulo1 = AddMenuItem(*this, "ModificaTitulo1", PopupMenu3, "Modifica");
  ExcluiTitulo1 = AddMenuItem(*this, "ExcluiTitulo1", PopupMenu3, "Exclui");
  view_Titulo_Pagar->PopupMenu = PopupMenu3;

  GrCusto = Add<TGroupBox>("GrCusto", TabSheetCusto);
  GrCusto->Caption = "Distribuição Financeira";
  pnDistribuicaoFinanceiraTopo = Add<TPanel>("pnDistribuicaoFinanceiraTopo", GrCusto);
  lblEmpenho = Add<TLabel>("lblEmpenho", GrCusto);
  lblEmpenho->Caption = "Empenho";
  // The distribution is made by commitment or by accounting account, and the label can carry
  // either name.
  lblEmpenho->OtherCaptions = {"Empenho", "Conta Contábil"};
  view_Custo = Grade(*this, GrCusto, "view_Custo", &DS_DistribuicaoCusto);
  // These three columns are kept in members because they depend on the same choice; the cost
  // object and the value next to them apply to both cases and need no pointer.
  view_CustoDESCRICAO_EMPENHO = Coluna(*this, view_Custo, "DESCRICAO_EMPENHO", "Empenho");
  view_CustoCONTA = Coluna(*this, view_Custo, "CONTA", "Conta");
  view_CustoDESCRICAO_CONTA_CONTABIL = Coluna(*this, view_Custo, "DESCRICAO_CONTA_CONTABIL", "Conta Contábil");
  Coluna(*this, view_Custo, "DESCRICAO_OBJETO_CUSTO", "Objeto de Custo");
  Coluna(*this, view_Custo, "VALOR", "Valor");
  b_AdicionaCusto = Botao(*this, GrCusto, "b_AdicionaCusto", "Adiciona");
  b_ModificaCusto = Botao(*this, GrCusto, "b_ModificaCusto", "Modifica");
  b_ExcluiCusto = Botao(*this, GrCusto, "b_ExcluiCusto", "Exclui");
  PopupCusto = Add<TPopupMenu>("PopupCusto");
  MenuItem2 = AddMenuItem(*this, "MenuItem2", PopupCusto, "Adiciona");
  MenuItem4 = AddMenuItem(*this, "MenuItem4", PopupCusto, "Modifica");
  MenuItem5 = AddMenuItem(*this, "MenuItem5", PopupCusto, "Exclui");
  view_Custo->PopupMenu = PopupCusto;
}

void TF_Nota_Entrada_Detalhe_Novo::construirOutrasPaginas() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  view_HistoricoEquip = Grade(*this, TabSheetEquipamento, "view_HistoricoEquip", &DS_HistoricoEquip);
  Coluna(*this, view_HistoricoEquip, "CODIGO_BEM", "Bem");
  Coluna(*this, view_HistoricoEquip, "DESCRICAO", "Descrição");
  Coluna(*this, view_HistoricoEquip, "OBSERVACAO", "Observação");

  dbcomboTipo = Add<TDBLookupComboBox>("dbcomboTipo", tsDocumentosRelacionados);
  dbcomboTipo->SetDataSource(nota);
  dbcomboTipo->SetDataField("TIPO_DOCUMENTOS_RELACIONADOS");
  // The combo lists the rows of Q_TipoDocRelacionados: it shows DESCRICAO and stores the CODIGO of
  // the chosen row in the invoice's TIPO_DOCUMENTOS_RELACIONADOS. The query must be open for the
  // list to have entries.
  dbcomboTipo->ListSource = &DS_TipoDocRelacionados;
  dbcomboTipo->KeyField = "CODIGO";
  dbcomboTipo->ListField = "DESCRICAO";
  checkRateioManual = Add<TDBCheckBox>("checkRateioManual", tsDocumentosRelacionados);
  checkRateioManual->Caption = "Rateio Manual";
  checkRateioManual->SetDataSource(nota);
  checkRateioManual->SetDataField("RATEIO_MANUAL");
  // The field holds 1 or 0 rather than a boolean, so both values have to be given for the box to
  // read and write it.
  checkRateioManual->SetValueChecked("1");
  checkRateioManual->SetValueUnchecked("0");
}

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(TObject* Sender) {
  // The base class goes first, so the child forms are created on a detail that its base has
  // already set up.
  TF_DetailGrid2::FormCreate(Sender);
  lblResultadoSefaz->Caption.clear();
  // release() takes the item form out of its smart pointer: from here on this form owns it and has
  // to free it, which FormDestroy does. The divergence form below is handled the same way.
  itemForm_ = CreateForm<TF_Nota_Entrada_Detalhe_Item_Novo>(*this).release();
  divergencias_ = CreateForm<TF_Consulta_Divergencia_Detalhe_Novo>().release();
  // The global follows the detail created last, so with two details open it points to the second
  // one's divergences. divergencias_ keeps this form's own pointer apart from it.
  F_Consulta_Divergencia_Detalhe_Novo = divergencias_;
  codigo_fornecedor_pesquisa_lupa = 0;
  // Gives the distribution half of the tab and leaves the rest to the payables: 360 / 2 = 180.
  GrCusto->Height = TabSheetCusto->Height / 2;
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(TObject* /*Sender*/) {
  // The null checks, together with setting the pointers back to null, make a second call do
  // nothing; they also cover a form destroyed before FormCreate made its children.
  if (itemForm_ != nullptr) {
    itemForm_->Free();
    itemForm_ = nullptr;
  }
  // Another detail open meanwhile keeps its own list.
  if (F_Consulta_Divergencia_Detalhe_Novo == divergencias_) F_Consulta_Divergencia_Detalhe_Novo = nullptr;
  // Freed only after the global has been compared and cleared, so the global does not keep
  // pointing to a form that is gone.
  if (divergencias_ != nullptr) {
    divergencias_->Free();
    divergencias_ = nullptr;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // The Enabled test matters because Click() called from code does not depend on the button's
  // state: without it, F3 would open the category search even while the button is disabled.
  if (Key == kF3 && b_categoria->Enabled) b_categoria->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // The same rule for the operation nature: F3 does what a mouse click on SpeedButton1 would, and
  // nothing while that button is disabled.
  if (Key == kF3 && SpeedButton1->Enabled) SpeedButton1->Click();
}

}  // namespace korva::purchasing
