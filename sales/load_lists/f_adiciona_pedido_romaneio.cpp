/*
 * Builds the assembly screen's controls, wires them to handlers and copies the state kept by the
 * operations back onto the controls. A handler for adding or removing hands any selected rows to
 * the operations as row numbers, runs the operation, clears the grid selection and ends in Mostra.
 * Those calls go through Operacoes(), so the loading-order twin's own versions run on the same
 * screen. The two queries also switch buttons from their open and scroll events, without waiting
 * for a handler. FormShow must run before the user acts, as it prepares and opens the candidate
 * orders.
 */
#include "sales/load_lists/f_adiciona_pedido_romaneio.h"

#include <algorithm>

#include "frame/search/pesquisa_global5.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/datetime.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/hour_glass.h"
#include "sales/load_lists/f_digitacao_pedido_seleciona_romaneio.h"
#include "sales/load_lists/romaneio_sql.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

// The instance created last: the constructor sets it and the destructor clears it, so it is null
// while no screen exists.
TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio = nullptr;

namespace {

struct Coluna {
  const char* campo;
  const char* titulo;
};

// Appends in the order given. The order matters, because the customer-name column is later found
// by its position.
void Colunas(TDBGrid& grid, std::initializer_list<Coluna> colunas) {
  for (const Coluna& coluna : colunas) grid.AddColumn(coluna.campo, coluna.titulo);
}

// Runs on each opening of a query; a result without one of the two columns is accepted and that
// format is skipped.
void Formatos(data::DataSet& dados) {
  if (data::Field* valor = dados.FindField("VALOR_TOTAL")) valor->DisplayFormat = ",0.00";
  if (data::Field* peso = dados.FindField("PESO_TOTAL_PEDIDO")) peso->DisplayFormat = "###,###0.000";
}

}  // namespace

// The handlers set here capture `this`, and both data sources point at queries held by the same
// object, so none of them may be used after the screen is gone. The twin's constructor runs after
// this one and replaces some of the settings.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* owner, ListaPedidoRomaneio& lista)
    : TF_Single_Form5(owner), AdicionaPedidoRomaneio(lista) {
  SetName("F_AdicionaPedidoRomaneio");
  Caption = "Adiciona Pedido ao Romaneio";
  F_AdicionaPedidoRomaneio = this;

  auto botao = [this](const std::string& nome, const std::string& texto, TWinControl* pai) {
    TSpeedButton* b = Add<TSpeedButton>(nome, pai);
    b->Caption = texto;
    return b;
  };
  b_enviar = botao("b_enviar", "&Enviar Expedição", Panel_ToolBar);
  // Stays off until Mostra finds EnviarHabilitado set by an operation.
  b_enviar->Enabled = false;
  b_enviar->OnClick = [this](TObject* s) { b_EnviarClick(s); };
  b_Romaneio = botao("b_Romaneio", "Romaneio", Panel_ToolBar);
  b_Romaneio->Enabled = false;
  b_Romaneio->OnClick = [this](TObject* s) { b_RomaneioClick(s); };
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Observações";
  Edit1 = Add<TEdit>("Edit1");
  chkMeusPedidos = Add<TCheckBox>("chkMeusPedidos");
  chkMeusPedidos->Caption = "Visualizar Somente  meus Pedidos";
  lblIdentificar = Add<TLabel>("lblIdentificar");
  lblIdentificar->Caption = "Identificar clientes por";
  rdgNomeSocialRazaoSocial = Add<TRadioGroup>("rdgNomeSocialRazaoSocial");
  rdgNomeSocialRazaoSocial->Items.Add("Nome Fantasia");
  rdgNomeSocialRazaoSocial->Items.Add("Razão Social");
  rdgNomeSocialRazaoSocial->SetItemIndex(0);
  CHK_FiltroData = Add<TCheckBox>("CHK_FiltroData");
  CHK_FiltroData->Caption = "Data Entrega";
  EDT_DataInicial = Add<TDateEdit>("EDT_DataInicial");
  LBL_A = Add<TLabel>("LBL_A");
  LBL_A->Caption = "a";
  EDT_DataFinal = Add<TDateEdit>("EDT_DataFinal");
  B_Filtrar = botao("B_Filtrar", "Filtrar", this);

  GroupBox1 = Add<TGroupBox>("GroupBox1");
  GroupBox1->Caption = "Pedidos";
  DS_Pedidos.SetDataSet(&Q_Pedidos);
  DBGrid1 = Add<TDBGrid>("DBGrid1", GroupBox1);
  DBGrid1->SetDataSource(&DS_Pedidos);
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgAlwaysShowSelection, dgMultiSelect};
  DBGrid1->Hint = "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";
  // FANTASIA must stay the sixth column (index 5) here and in DBGrid2, as the name switch
  // addresses it by index. DATA_ENTREGA is shown twice, under two titles.
  Colunas(*DBGrid1, {{"NUMERO_PEDIDO", "Pedido"},
                     {"DATA_EMISSAO", "Emissão"},
                     {"DATA_ENTREGA", "Entrega"},
                     {"VALOR_TOTAL", "Valor"},
                     {"CODIGO_CLIENTE", "Código"},
                     {"FANTASIA", "Nome Fantasia Cliente"},
                     {"LOCAL_ENTREGA", "Local de Entrega"},
                     {"CODIGO_MODALIDADE_FRETE", "Frete"},
                     {"CEP", "CEP"},
                     {"CIDADE", "Cidade"},
                     {"UF", "UF"},
                     {"BAIRRO", "Bairro"},
                     {"DESCRICAO_COMPOSICAO", "Tipo Comissão"},
                     {"DATA_ENTREGA", "Previsão Embarque"},
                     {"PESO_TOTAL_PEDIDO", "Peso Pedido"}});
  // A double click acts as ">", so it adds the whole selection and not just the row under the
  // mouse.
  DBGrid1->OnDblClick = [this](TObject* s) { b_AdicionaClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };

  Panel4 = Add<TPanel>("Panel4");
  b_Adiciona_Todos = botao("b_Adiciona_Todos", ">>", Panel4);
  b_Adiciona_Todos->OnClick = [this](TObject* s) { b_Adiciona_TodosClick(s); };
  b_Adiciona = botao("b_Adiciona", ">", Panel4);
  b_Adiciona->OnClick = [this](TObject* s) { b_AdicionaClick(s); };
  b_Remove_Todos = botao("b_Remove_Todos", "<<", Panel4);
  b_Remove_Todos->Enabled = false;
  b_Remove_Todos->OnClick = [this](TObject* s) { b_Remove_TodosClick(s); };
  b_Remove = botao("b_Remove", "<", Panel4);
  b_Remove->Enabled = false;
  b_Remove->OnClick = [this](TObject* s) { b_RemoveClick(s); };

  GroupBox2 = Add<TGroupBox>("GroupBox2");
  GroupBox2->Caption = "Romaneio";
  DS_Pedido_Romaneio.SetDataSet(&Q_Pedido_Romaneio);
  DBGrid2 = Add<TDBGrid>("DBGrid2", GroupBox2);
  DBGrid2->SetDataSource(&DS_Pedido_Romaneio);
  DBGrid2->Options = DBGrid1->Options;
  Colunas(*DBGrid2, {{"ORDEM_CARREGAMENTO", "Ord."},
                     {"NUMERO_PEDIDO", "Pedido"},
                     {"DATA_EMISSAO", "Emissão"},
                     {"VALOR_TOTAL", "Valor"},
                     {"CODIGO_CLIENTE", "Código"},
                     {"FANTASIA", "Nome Fantasia Cliente"},
                     {"LOCAL_ENTREGA", "Local de Entrega"},
                     {"CODIGO_MODALIDADE_FRETE", "Frete"},
                     {"DATA_ENTREGA", "Previsão Embarque"},
                     {"CIDADE", "Cidade"},
                     {"UF", "UF"},
                     {"BAIRRO", "Bairro"},
                     {"PESO_TOTAL_PEDIDO", "Peso Pedido"}});

  Panel3 = Add<TPanel>("Panel3");
  b_Sobe = botao("b_Sobe", "Sobe", Panel3);
  b_Sobe->OnClick = [this](TObject* s) { b_SobeClick(s); };
  b_Desce = botao("b_Desce", "Desce", Panel3);
  b_Desce->OnClick = [this](TObject* s) { b_DesceClick(s); };
  Label2 = Add<TLabel>("Label2");
  Label2->Caption = "Quantidade Pedidos";
  Label4 = Add<TLabel>("Label4");
  Label4->Caption = "0";
  Label3 = Add<TLabel>("Label3");
  Label3->Caption = "Peso";
  Label5 = Add<TLabel>("Label5");
  Label5->Caption = "0.000";

  // Reopening the candidates, after a filter for instance, sets the add buttons again from the row
  // count alone; b_RomaneioClick therefore combines them with AdicionaHabilitado afterwards.
  Q_Pedidos.AfterOpen = [this](data::DataSet& dados) {
    Formatos(dados);
    b_Adiciona->Enabled = b_Adiciona_Todos->Enabled = !dados.IsEmpty();
  };
  Q_Pedido_Romaneio.AfterOpen = [this](data::DataSet& dados) {
    Formatos(dados);
    b_Remove->Enabled = b_Remove_Todos->Enabled = !dados.IsEmpty();
  };
  // The operation works out the three flags for the row now current, then they are copied to the
  // buttons; copying first would show the previous row's state.
  Q_Pedido_Romaneio.AfterScroll = [this](data::DataSet&) {
    Operacoes().Q_Pedido_RomaneioAfterScroll();
    b_Remove->Enabled = b_Remove_Todos->Enabled = RemoveHabilitado;
    b_Sobe->Enabled = SobeHabilitado;
    b_Desce->Enabled = DesceHabilitado;
  };
  rdgNomeSocialRazaoSocial->OnClick = [this](TObject* s) { rdgNomeSocialRazaoSocialPropertiesChange(s); };
  chkMeusPedidos->OnClick = [this](TObject* s) { chkMeusPedidosClick(s); };
  CHK_FiltroData->OnClick = [this](TObject* s) { CHK_FiltroDataClick(s); };
  B_Filtrar->OnClick = [this](TObject* s) { B_FiltrarClick(s); };
  OnCloseQuery = [this](TObject* s, bool& podeFechar) { FormCloseQuery(s, podeFechar); };
  // Lets the operations ask for a load list without knowing the dialog: they get its number, or
  // nothing on a cancel.
  SelecionaRomaneio = [this](const std::string& filtro) { return SelecionaRomaneioDialogo(filtro); };
}

TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio() {
  // A newer instance may have taken the pointer over; only the instance it still names may clear
  // it.
  if (F_AdicionaPedidoRomaneio == this) F_AdicionaPedidoRomaneio = nullptr;
}

void TF_AdicionaPedidoRomaneio::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  WindowState = wsMaximized;
}

// Each showing starts as if no existing list were open, then reads the candidates before the boxes
// are set. A user limited to their own orders gets the box ticked and locked; others get it clear
// and free.
void TF_AdicionaPedidoRomaneio::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  existe_romaneio = false;
  PreparaPedidos();
  AbrePedidos();
  AtualizaBotaoRomaneio();
  if (!chkMeusPedidos->Visible) {
    // The loading-order twin has no own-orders box.
  } else if (!lista_.VisualizaPedidosUsuario()) {
    chkMeusPedidos->SetChecked(false);
    chkMeusPedidos->Enabled = true;
  } else {
    // Ticking the box reads the user's own orders again.
    chkMeusPedidos->SetChecked(true);
    chkMeusPedidos->Enabled = false;
  }
  EDT_DataInicial->Enabled = EDT_DataFinal->Enabled = B_Filtrar->Enabled = CHK_FiltroData->Checked();
  // Called directly, so the name column is also set on the twin, where the group has no click
  // handler.
  rdgNomeSocialRazaoSocialPropertiesChange(rdgNomeSocialRazaoSocial);
  Mostra();
}

// Can only switch the remove and move buttons off, when no list is open; with a list open they
// keep what the open and scroll events gave them. The add buttons are not touched here.
void TF_AdicionaPedidoRomaneio::Mostra() {
  GroupBox2->Caption = TituloRomaneio;
  Label4->Caption = QuantidadePedidos.empty() ? "0" : QuantidadePedidos;
  Label5->Caption = Peso;
  B_Sair->Enabled = SairHabilitado;
  b_enviar->Enabled = EnviarHabilitado;
  // One flag drives both properties, so the button disappears when it can't be used.
  b_Romaneio->Enabled = b_Romaneio->Visible = RomaneioHabilitado;
  // Without an open list there is nothing to take out or move.
  if (!Q_Pedido_Romaneio.Active()) b_Remove->Enabled = b_Remove_Todos->Enabled = b_Sobe->Enabled = b_Desce->Enabled = false;
}

// Visits each bookmark to learn its RecNo, then returns to the row that was current. The numbers
// come in the order of the grid's own selection list, and they hold only until the data set is
// read again. A grid without an open data set gives an empty list.
std::vector<int> TF_AdicionaPedidoRomaneio::LinhasSelecionadas(TDBGrid& grid) {
  std::vector<int> linhas;
  data::DataSet* dados = grid.DataSet();
  if (dados == nullptr || !dados->Active()) return linhas;
  const data::Bookmark atual = dados->GetBookmark();
  for (const data::Bookmark& marca : grid.SelectedRows().ItemList()) {
    dados->GotoBookmark(marca);
    linhas.push_back(dados->RecNo());
  }
  dados->GotoBookmark(atual);
  return linhas;
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick(TObject* /*Sender*/) {
  // Taken before the operation runs, since the operation may reread the query and change which
  // order a row number means. The grid selection is cleared afterwards for the same reason.
  Selecionados = LinhasSelecionadas(*DBGrid1);
  Operacoes().b_AdicionaClick();
  DBGrid1->SelectedRows().Clear();
  Mostra();
}

void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(TObject* /*Sender*/) {
  Operacoes().b_Adiciona_TodosClick();
  DBGrid1->SelectedRows().Clear();
  Mostra();
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick(TObject* /*Sender*/) {
  // As with adding, the rows are read before the list can change.
  SelecionadosRomaneio = LinhasSelecionadas(*DBGrid2);
  Operacoes().b_RemoveClick();
  DBGrid2->SelectedRows().Clear();
  Mostra();
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(TObject* /*Sender*/) {
  Operacoes().b_Remove_TodosClick();
  DBGrid2->SelectedRows().Clear();
  Mostra();
}

void TF_AdicionaPedidoRomaneio::b_SobeClick(TObject* /*Sender*/) {
  // The qualified name runs the operation of AdicionaPedidoRomaneio itself, passing over any
  // override; b_DesceClick and b_EnviarClick do the same.
  AdicionaPedidoRomaneio::b_SobeClick();
  Mostra();
}

void TF_AdicionaPedidoRomaneio::b_DesceClick(TObject* /*Sender*/) {
  AdicionaPedidoRomaneio::b_DesceClick();
  Mostra();
}

void TF_AdicionaPedidoRomaneio::b_EnviarClick(TObject* /*Sender*/) {
  // The remarks are emptied only after a successful send, so a refused one keeps the typed text
  // for the next try.
  if (AdicionaPedidoRomaneio::b_EnviarClick(this, Edit1->Text())) Edit1->SetText("");
  Mostra();
}

void TF_AdicionaPedidoRomaneio::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  // The operation decides whether the window may close; the controls are renewed even on a
  // refusal, as it may have changed the state.
  CanClose = Operacoes().FormCloseQuery(this, Edit1->Text());
  Mostra();
}

void TF_AdicionaPedidoRomaneio::b_RomaneioClick(TObject* /*Sender*/) {
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  const Variant escolhido = pesquisa->Open(romaneio_sql::kPesquisaRomaneioUsuario, 1, 1, 1, pgWordSearch);
  // Leaving the search without a choice changes nothing on the screen.
  if (escolhido.IsNullOrEmpty()) return;
  Operacoes().AbreRomaneioUsuario(escolhido.AsDouble());
  // Both conditions are needed: the flag says whether the opened list accepts orders, the query
  // whether there are orders to offer.
  b_Adiciona->Enabled = b_Adiciona_Todos->Enabled = AdicionaHabilitado && !Q_Pedidos.IsEmpty();
  Mostra();
  b_Remove->Enabled = b_Remove_Todos->Enabled = RemoveHabilitado;
  b_Sobe->Enabled = SobeHabilitado;
  b_Desce->Enabled = DesceHabilitado;
}

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(TObject* /*Sender*/) {
  // Set before the operation, so that it runs with the new state of the box.
  MeusPedidos = chkMeusPedidos->Checked();
  AdicionaPedidoRomaneio::chkMeusPedidosClick();
  AtualizaBotaoRomaneio();
  Mostra();
}

// Ticking offers today as both ends of the period, unticking blanks them. The orders are not read
// again here; that waits for B_Filtrar.
void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(TObject* /*Sender*/) {
  const bool ativo = CHK_FiltroData->Checked();
  EDT_DataInicial->Enabled = EDT_DataFinal->Enabled = B_Filtrar->Enabled = ativo;
  if (ativo) {
    EDT_DataInicial->SetDate(Date());
    EDT_DataFinal->SetDate(Date());
  } else {
    EDT_DataInicial->SetText("");
    EDT_DataFinal->SetText("");
  }
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick(TObject* /*Sender*/) {
  // Keeps the grid from following each step of the query. Every exit must enable the controls
  // again, hence the catch that enables them and passes the exception on; otherwise the grid would
  // stay frozen.
  Q_Pedidos.DisableControls();
  try {
    AdicionaPedidoRomaneio::B_FiltrarClick(EDT_DataInicial->Date(), EDT_DataFinal->Date());
  } catch (...) {
    Q_Pedidos.EnableControls();
    throw;
  }
  Q_Pedidos.EnableControls();
}

void TF_AdicionaPedidoRomaneio::CliqueTitulo(TColumn* Column) {
  // Lives until the handler ends, so it covers the whole sort.
  HourGlass ampulheta;
  OrdenaPorLinhas(Column, RegraWhere::SemMarcadorOrderBy);
}

void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(TObject* /*Sender*/) {
  // Index 1 is "Razão Social"; any other value, also no choice at all, shows the trade name.
  const bool razaoSocial = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
  for (TDBGrid* grid : {DBGrid1, DBGrid2}) {
    TColumn& coluna = grid->Columns(5);
    coluna.FieldName = razaoSocial ? "RAZAO_SOCIAL_CLIENTE" : "FANTASIA";
    coluna.Title.Caption = razaoSocial ? "Razão Social" : "Nome Fantasia";
  }
}

// The dialog answers through the member sequencial_romaneio, so that is emptied first to tell a
// choice from an older number. With "120" open, a cancel puts "120" back and returns nothing;
// choosing "135" leaves "135" in the member and returns 135.0.
std::optional<double> TF_AdicionaPedidoRomaneio::SelecionaRomaneioDialogo(const std::string& filtro) {
  Owned<TF_DigitacaoPedidoSelecionaRomaneio> dialogo(CreateOwned<TF_DigitacaoPedidoSelecionaRomaneio>(*this));
  dialogo->vFiltroDigitacaoPedido = filtro;
  const std::string anterior = sequencial_romaneio;
  sequencial_romaneio.clear();
  dialogo->ShowModal();
  // Closed with the window's own box: nothing was chosen, as a cancel.
  if (dialogo->cancela || sequencial_romaneio.empty()) {
    sequencial_romaneio = anterior;
    return std::nullopt;
  }
  return std::stod(sequencial_romaneio);
}

}  // namespace korva::sales
