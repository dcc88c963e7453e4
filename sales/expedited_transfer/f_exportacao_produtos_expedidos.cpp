/*
 * Moves expedited boxes between an origin and a destination order shown side by side. Leaving an
 * order field validates it and settles whether it is in the local or the master database
 * (link_PedidoOrigem, link_PedidoDestino); leaving an item field opens its box list; the arrow
 * buttons pass grids, links and item keys to TransfereEtiquetas. The order exit therefore has to
 * come before the item exit, and that before a move. NF-e cancellation drives the same handlers
 * from code: executandoCancelamentoNFe drops the confirmation of whole-list moves, and
 * vSimilarComposicao tells whether everything may move at once or only item by item.
 */
#include "sales/expedited_transfer/f_exportacao_produtos_expedidos.h"

#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/expedited_transfer/exportacao_produtos_sql.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

// Orders of the master database are looked for only when its link is attached to the session.
bool BancoMestreLigado() {
  return data::DatabaseByName("Data_Base").Connection().HasDatabaseLink("MASTER");
}

// The caller owns the returned query and must keep it while reading fields. In a chained call such
// as Consulta(...)->IsEmpty() it lives until the end of that expression.
std::unique_ptr<data::Query> Consulta(const std::string& sql, const ParametrosSql& parametros) {
  return AbreConsulta(sql, parametros);
}

// Shows the message and leaves by the exception of Abort. Callers count on it not returning: the
// lines after a call may read fields of the query just found empty, or record the refused number
// as accepted.
void Erro(const std::string& texto) {
  MessageDlg(texto, mtError, {mbOK});
  Abort();
}

}  // namespace

KORVA_REGISTER_FORM(TF_ExportacaoProdutosExpedidos);

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent* owner) : TF_Single_Form(owner) {
  SetName("F_ExportacaoProdutosExpedidos");
  Caption = "Exportação de Produtos Expedidos";
  WindowState = wsMaximized;
  F_ExportacaoProdutosExpedidos = this;

  // Builds one side of the screen. The pointers are taken by reference, so the call fills the
  // form's own fields, and `nomes` ("Origem" or "Destino") completes the component names. Names
  // that don't follow the suffix pattern, such as lb_ItemOrigem and Lb_ItemDestino, are chosen by
  // comparing it.
  auto grupo = [this](const std::string& nome, const std::string& titulo, TCurrencyEdit*& pedido,
                      TSpeedButton*& pesquisaPedido, TLabel*& cliente, TCurrencyEdit*& item,
                      TSpeedButton*& pesquisaItem, TLabel*& rotuloItem, TDBGrid*& grade, const std::string& nomes,
                      data::DataSource& fonte) {
    TGroupBox* caixa = Add<TGroupBox>(nome);
    caixa->Caption = titulo;
    Add<TLabel>("lblNumeroPedido" + nomes, caixa)->Caption = "Pedido";
    pedido = Add<TCurrencyEdit>("nedtPed" + nomes, caixa);
    pedido->DisplayFormat = "0";
    pesquisaPedido = Add<TSpeedButton>("btnPsqPed" + nomes, caixa);
    cliente = Add<TLabel>("lblPedido" + nomes, caixa);
    cliente->Caption = "-";
    Add<TLabel>("lblItem" + nomes, caixa)->Caption = "Item";
    item = Add<TCurrencyEdit>("Edt_Item" + nomes, caixa);
    item->DisplayFormat = "0";
    pesquisaItem = Add<TSpeedButton>(nomes == "Origem" ? "b_item_origem" : "b_item_destino", caixa);
    rotuloItem = Add<TLabel>(nomes == "Origem" ? "lb_ItemOrigem" : "Lb_ItemDestino", caixa);
    rotuloItem->Caption = "<Todos>";
    grade = Add<TDBGrid>(nomes == "Origem" ? "cxGridOrigem" : "cxGridDestino", caixa);
    grade->SetDataSource(&fonte);
    grade->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect,
                      dgAlwaysShowSelection, dgMultiSelect};
    grade->AddColumn("NUMERO_CAIXA", "Número Caixa");
    grade->AddColumn("PRODUTO", "Produto");
    grade->AddColumn("DATA_PRODUCAO", "Data Produção");
    grade->AddColumn("PESO", "Peso");
    grade->AddColumn("QUANTIDADE", "Qtde");
    grade->AddColumn("CODIGO_SIF", "SIF");
    grade->AddColumn("ID_ITEM_PEDIDO_LOTE", "Seq Item Lote");
    return caixa;
  };
  // The box lists take the local or the master database's statement when their order is chosen.
  Q_Origem.Name = "Q_Origem";
  // This is only a starting text: AbreLista sets the statement again at each opening, for the
  // database where the items were found.
  Q_Origem.SQL.SetText(exportacao_sql::Caixas(false));
  Q_Destino.Name = "Q_Destino";
  Q_Destino.SQL.SetText(exportacao_sql::Caixas(false));
  DS_Origem.SetDataSet(&Q_Origem);
  DS_Destino.SetDataSet(&Q_Destino);
  gbOrigem = grupo("gbOrigem", " Origem ", nedtPedOrigem, btnPsqPedOrigem, lblPedidoOrigem, Edt_ItemOrigem,
                   b_item_origem, lb_ItemOrigem, cxGridOrigem, "Origem", DS_Origem);
  gbDestino = grupo("gbDestino", " Destino ", nedtPedDestino, btnPsqPedDestino, lblPedidoDestino, Edt_ItemDestino,
                    b_item_destino, Lb_ItemDestino, cxGridDestino, "Destino", DS_Destino);

  pnlBotoes = Add<TPanel>("pnlBotoes");
  auto botao = [this](const std::string& nome, const std::string& texto, const std::string& dica,
                      std::function<void(TObject*)> clique) {
    TSpeedButton* b = Add<TSpeedButton>(nome, pnlBotoes);
    b->Caption = texto;
    b->Hint = dica;
    b->OnClick = std::move(clique);
    return b;
  };
  btnOrigemDestino = botao("btnOrigemDestino", ">", "Insere o registro selecionado",
                           [this](TObject* s) { btnOrigemDestinoClick(s); });
  btnOrigemDestinoTodos = botao("btnOrigemDestinoTodos", ">>", "Insere todos registros",
                                [this](TObject* s) { btnOrigemDestinoTodosClick(s); });
  btnDestinoOrigem = botao("btnDestinoOrigem", "<", "Retorna o registro selecionado",
                           [this](TObject* s) { btnDestinoOrigemClick(s); });
  btnDestinoOrigemTodos = botao("btnDestinoOrigemTodos", "<<", "Retorna todos registros",
                                [this](TObject* s) { btnDestinoOrigemTodosClick(s); });

  nedtPedOrigem->OnExit = [this](TObject* s) { nedtPedOrigemExit(s); };
  nedtPedDestino->OnExit = [this](TObject* s) { nedtPedDestinoExit(s); };
  Edt_ItemOrigem->OnExit = [this](TObject* s) { Edt_ItemOrigemExit(s); };
  Edt_ItemDestino->OnExit = [this](TObject* s) { Edt_ItemDestinoExit(s); };
  btnPsqPedOrigem->OnClick = [this](TObject* s) { btnPsqPedOrigemClick(s); };
  btnPsqPedDestino->OnClick = [this](TObject* s) { btnPsqPedDestinoClick(s); };
  b_item_origem->OnClick = [this](TObject* s) { b_item_origemClick(s); };
  b_item_destino->OnClick = [this](TObject* s) { b_item_destinoClick(s); };
  // F3 in a field presses its search.
  const std::pair<TCurrencyEdit*, TSpeedButton*> pesquisas[] = {{nedtPedOrigem, btnPsqPedOrigem},
                                                                {nedtPedDestino, btnPsqPedDestino},
                                                                {Edt_ItemOrigem, b_item_origem},
                                                                {Edt_ItemDestino, b_item_destino}};
  // The init-capture copies the button pointer into the handler, which outlives both the loop
  // variable and the local `pesquisas` array.
  for (const auto& [campo, pesquisa] : pesquisas)
    campo->OnKeyDown = [botao = pesquisa](TObject*, uint16_t& Key, TShiftState) {
      if (Key == VK_F3) botao->Click();
    };
  // The arrow buttons depend on both lists, so opening, scrolling or closing either one recomputes
  // all four.
  for (data::Query* lista : {&Q_Origem, &Q_Destino}) {
    lista->AfterOpen = [this](data::DataSet&) { AtualizaBotoesTransferencia(); };
    lista->AfterScroll = [this](data::DataSet&) { AtualizaBotoesTransferencia(); };
    lista->AfterClose = [this](data::DataSet&) { AtualizaBotoesTransferencia(); };
  }
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
  AtualizaBotoesTransferencia();
}

// A move needs both lists open and at least one box on the side it leaves; the receiving side may
// be empty. With 3 boxes at the origin and an open, empty destination, > and >> are enabled while
// < and << are not.
void TF_ExportacaoProdutosExpedidos::AtualizaBotoesTransferencia() {
  const bool origem = Q_Origem.Active(), destino = Q_Destino.Active();
  btnOrigemDestino->Enabled = btnOrigemDestinoTodos->Enabled = origem && !Q_Origem.IsEmpty() && destino;
  btnDestinoOrigem->Enabled = btnDestinoOrigemTodos->Enabled = destino && !Q_Destino.IsEmpty() && origem;
}

void TF_ExportacaoProdutosExpedidos::AbreLista(data::Query& lista, const std::string& tipo, double pedido,
                                               double produto) {
  // The list is closed before its statement is replaced, and the parameters are bound after that,
  // since they belong to the new text. Closing and opening also refresh the arrow buttons through
  // the list's handlers. A `produto` of 0 lists the boxes of all products.
  lista.Close();
  lista.SQL.SetText(exportacao_sql::Caixas(tipo == "REMOTO"));
  lista.ParamByName("sequencial_pedido").SetAsFloat(pedido);
  lista.ParamByName("codigo_produto").SetAsFloat(produto);
  lista.Open();
}

// True when the first row returned has either flag equal to 1; an order with no row counts as
// having no composite.
bool TF_ExportacaoProdutosExpedidos::PossuiComposto(double pedido, bool remoto) {
  auto composto = Consulta(exportacao_sql::VerificaComposto(remoto), {{"sequencial_pedido", Variant(pedido)}});
  return !composto->IsEmpty() && (composto->FieldByName("ROMANEIO_COMPOSICAO").AsInteger() == 1 ||
                                  composto->FieldByName("COMPOSICAO_VIRTUAL").AsInteger() == 1);
}

// Here the mere presence of a row is the answer; no field is read.
bool TF_ExportacaoProdutosExpedidos::PossuiSimilar(double pedido, bool remoto) {
  return !Consulta(exportacao_sql::VerificaSimilar(remoto), {{"sequencial_pedido", Variant(pedido)}})->IsEmpty();
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TObject* /*Sender*/) {
  const double pedido = nedtPedOrigem->Value();
  if (pedido == 0) {
    lblPedidoOrigem->Caption = "-";
    // Recording the 0 makes the same order number be looked up again if it is typed back in.
    pedidoOrigemAntigo = pedido;
    return;
  }
  // Passing through the field without changing the number keeps the open box list and skips the
  // queries.
  if (pedido == pedidoOrigemAntigo) return;
  // The list and the link are cleared before the lookup, so a refused number leaves neither the
  // boxes nor the database of the previous order behind.
  Q_Origem.Close();
  link_PedidoOrigem.clear();
  // A returned order has been invoiced: the goods-return wizard moves its boxes as the NF-e
  // cancellation does.
  const ParametrosSql parametros = {{"sequencial_pedido", Variant(pedido)},
                                    {"cancelamento", Variant(executandoCancelamentoNFe || executandoDevolucao ? 1 : 0)}};
  // The local database is asked first. The master is tried only when the order isn't there, and
  // the link test stands before the query so that no remote statement runs without the link.
  auto local = Consulta(exportacao_sql::PedidoOrigem(false), parametros);
  if (!local->IsEmpty()) {
    lblPedidoOrigem->Caption = local->FieldByName("RAZAO_SOCIAL").AsString();
    link_PedidoOrigem = "LOCAL";
  } else if (BancoMestreLigado() && !Consulta(exportacao_sql::PedidoOrigem(true), parametros)->IsEmpty()) {
    lblPedidoOrigem->Caption = Consulta(exportacao_sql::PedidoOrigem(true), parametros)->FieldByName("RAZAO_SOCIAL").AsString();
    link_PedidoOrigem = "REMOTO";
  } else {
    lblPedidoOrigem->Caption = "";
    // The focus is moved only on a visible form, because DesfazerTransferenciaPedidoOrigemDestino
    // runs these handlers without showing it.
    if (Visible) nedtPedOrigem->SetFocus();
    Erro("Pedido Inexistente ou já Faturado!");
  }
  // Reached only for an accepted order. A refused one has already left through Erro, so leaving
  // the field again repeats the check.
  pedidoOrigemAntigo = pedido;
}

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TObject* /*Sender*/) {
  const double pedido = nedtPedDestino->Value();
  if (pedido != 0 && pedido != pedidoDestinoAntigo) {
    Q_Destino.Close();
    link_PedidoDestino.clear();
    const ParametrosSql parametros = {{"sequencial_pedido", Variant(pedido)}};
    auto local = Consulta(exportacao_sql::PedidoDestino(false), parametros);
    if (!local->IsEmpty()) {
      lblPedidoDestino->Caption = local->FieldByName("RAZAO_SOCIAL").AsString();
      link_PedidoDestino = "LOCAL";
    } else if (BancoMestreLigado() && !Consulta(exportacao_sql::PedidoDestino(true), parametros)->IsEmpty()) {
      lblPedidoDestino->Caption =
          Consulta(exportacao_sql::PedidoDestino(true), parametros)->FieldByName("RAZAO_SOCIAL").AsString();
      link_PedidoDestino = "REMOTO";
    } else {
      lblPedidoDestino->Caption = "";
      if (Visible) nedtPedDestino->SetFocus();
      Erro("Pedido Inexistente, Cancelado ou já Faturado!");
    }
  } else if (pedido == 0) {
    lblPedidoDestino->Caption = "-";
  }
  // This test stands outside the change test above because the origin may have changed since. If
  // destination 500 was accepted and the origin then becomes 500, leaving the destination field
  // again reports it, though 500 was already validated.
  if (pedido == nedtPedOrigem->Value()) {
    if (Visible) nedtPedDestino->SetFocus();
    Erro("Pedido de Origem e Destino iguais, verifique!");
  }
  pedidoDestinoAntigo = pedido;
}

// Resolves the product code typed (0 for all) and opens the origin's box list. The checks come
// before AbreLista, so a refused item leaves the list as it was. nSeqItemPedidoOrigem keeps the
// item key, or 0 for all, as the target of moves back to the origin.
void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TObject* /*Sender*/) {
  const double pedido = nedtPedOrigem->Value();
  if (pedido == 0) return;
  const double produto = Edt_ItemOrigem->Value();
  const ParametrosSql parametros = {{"sequencial_pedido", Variant(pedido)}, {"codigo_produto", Variant(produto)}};
  bool remoto = false;
  auto itens = Consulta(exportacao_sql::ItemOrigem(false), parametros);
  // An empty local result sends the search to the master, and `remoto` then follows the order into
  // the composite and similar checks and the box list.
  if (itens->IsEmpty() && BancoMestreLigado()) {
    itens = Consulta(exportacao_sql::ItemOrigem(true), parametros);
    remoto = true;
  }
  if (itens->IsEmpty()) {
    lb_ItemOrigem->Caption = "";
    Erro("Item Pedido inexistente!");
  }
  if (produto != 0) {
    lb_ItemOrigem->Caption = itens->FieldByName("DESCRICAO").AsString();
    nSeqItemPedidoOrigem = itens->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat();
  } else if (PossuiComposto(pedido, remoto)) {
    lb_ItemOrigem->Caption = "";
    Erro("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!");
  } else if (PossuiSimilar(pedido, remoto)) {
    lb_ItemOrigem->Caption = "";
    Erro("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!");
  } else {
    lb_ItemOrigem->Caption = "<Todos>";
    nSeqItemPedidoOrigem = 0;
  }
  AbreLista(Q_Origem, remoto ? "REMOTO" : "LOCAL", pedido, produto);
  if (Visible && nedtPedDestino->Enabled) nedtPedDestino->SetFocus();
}

// Mirrors the origin's item exit but accepts code 0 without the composite and similar checks. A
// local order still without items passes the lookup and opens an empty list, which is enough to
// enable moves into it.
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TObject* /*Sender*/) {
  const double pedido = nedtPedDestino->Value();
  if (pedido == 0) return;
  const double produto = Edt_ItemDestino->Value();
  const ParametrosSql parametros = {{"sequencial_pedido", Variant(pedido)}, {"codigo_produto", Variant(produto)}};
  bool remoto = false;
  auto itens = Consulta(exportacao_sql::ItemDestino(false), parametros);
  if (itens->IsEmpty() && BancoMestreLigado()) {
    itens = Consulta(exportacao_sql::ItemDestino(true), parametros);
    remoto = true;
  }
  if (itens->IsEmpty()) Erro("Item Pedido inexistente!");
  if (produto != 0) {
    Lb_ItemDestino->Caption = itens->FieldByName("DESCRICAO").AsString();
    nSeqItemPedidoDestino = itens->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat();
  } else {
    Lb_ItemDestino->Caption = "<Todos>";
    nSeqItemPedidoDestino = 0;
  }
  AbreLista(Q_Destino, remoto ? "REMOTO" : "LOCAL", pedido, produto);
}

// Shared by the four search buttons. Cancelling the search leaves the field and the lists
// untouched. A choice is written to the field by code, so `verifica` runs the exit handler that
// validates it and loads what depends on it.
void TF_ExportacaoProdutosExpedidos::Pesquisa(TCurrencyEdit& campo, const std::string& sql,
                                              const std::function<void()>& verifica) {
  if (Visible) campo.SetFocus();
  auto pesquisa = CreateForm<TF_PesquisaGlobal2>();
  const Variant escolhido = pesquisa->Open(sql, 1, 1, 4, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  campo.SetValue(escolhido.AsDouble());
  verifica();
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(TObject* /*Sender*/) {
  Pesquisa(*nedtPedOrigem,
           executandoCancelamentoNFe ? exportacao_sql::kPesquisaOrigemFaturados : exportacao_sql::kPesquisaOrigem,
           [this] { nedtPedOrigemExit(nedtPedOrigem); });
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(TObject* /*Sender*/) {
  Pesquisa(*nedtPedDestino, exportacao_sql::kPesquisaDestino, [this] { nedtPedDestinoExit(nedtPedDestino); });
}

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(TObject* /*Sender*/) {
  // The order number is written into the statement as the number it is.
  Pesquisa(*Edt_ItemOrigem, exportacao_sql::kPesquisaItens + FormatFloat("0", nedtPedOrigem->Value()),
           [this] { Edt_ItemOrigemExit(Edt_ItemOrigem); });
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(TObject* /*Sender*/) {
  Pesquisa(*Edt_ItemDestino, exportacao_sql::kPesquisaItens + FormatFloat("0", nedtPedDestino->Value()),
           [this] { Edt_ItemDestinoExit(Edt_ItemDestino); });
}

namespace {

bool Confirma(const std::string& texto) {
  return MessageBox(texto, ".:: Confirmação ::.", MB_ICONQUESTION | MB_YESNO) == IDYES;
}

const char* const kConfirmaSelecionadas =
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?";
const char* const kConfirmaTodas =
    "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?";

}  // namespace

// nTodos records which button asked for the move: 0 for selected boxes in either direction, 1 for
// all to the destination, 2 for all back. It is set before the question, so it changes even when
// the user answers no.
void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(TObject* /*Sender*/) {
  nTodos = 0;
  if (!Confirma(kConfirmaSelecionadas)) return;
  // The grids go source first, but the links and the order numbers go receiving side first, and
  // the item key is the receiving one. The two return buttons swap every pair, so a change to the
  // order here has to be made in all four calls.
  TransfereEtiquetas(*cxGridOrigem, *cxGridDestino, false, link_PedidoDestino, link_PedidoOrigem,
                     nSeqItemPedidoDestino, nedtPedDestino->Value(), nedtPedOrigem->Value());
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(TObject* /*Sender*/) {
  nTodos = 1;
  // During an NF-e cancellation the move is started by code, from FormShow, so no question is
  // asked.
  if (!executandoCancelamentoNFe && !Confirma(kConfirmaTodas)) return;
  TransfereEtiquetas(*cxGridOrigem, *cxGridDestino, true, link_PedidoDestino, link_PedidoOrigem,
                     nSeqItemPedidoDestino, nedtPedDestino->Value(), nedtPedOrigem->Value());
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(TObject* /*Sender*/) {
  nTodos = 0;
  if (!Confirma(kConfirmaSelecionadas)) return;
  TransfereEtiquetas(*cxGridDestino, *cxGridOrigem, false, link_PedidoOrigem, link_PedidoDestino,
                     nSeqItemPedidoOrigem, nedtPedOrigem->Value(), nedtPedDestino->Value());
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(TObject* /*Sender*/) {
  nTodos = 2;
  if (!executandoCancelamentoNFe && !Confirma(kConfirmaTodas)) return;
  TransfereEtiquetas(*cxGridDestino, *cxGridOrigem, true, link_PedidoOrigem, link_PedidoDestino,
                     nSeqItemPedidoOrigem, nedtPedOrigem->Value(), nedtPedDestino->Value());
}

void TF_ExportacaoProdutosExpedidos::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  for (TSpeedButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
    b->Enabled = false;
  // Orders set before showing are validated here, which also settles their links, and are then
  // locked. This has to come before the item exits below, which open the lists.
  if (nedtPedOrigem->Value() != 0) {
    nedtPedOrigemExit(nedtPedOrigem);
    nedtPedOrigem->Enabled = false;
  }
  if (nedtPedDestino->Value() != 0) {
    nedtPedDestinoExit(nedtPedDestino);
    nedtPedDestino->Enabled = false;
  }
  // Outside a cancellation the user works by hand from here. When a transfer is being undone the
  // automatic move to the destination must not run, since the caller moves the boxes the other
  // way.
  if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
  // Everything is moved at once only without composite or similar products; with them,
  // Edt_ItemOrigemExit would abort on product code 0.
  if (!vSimilarComposicao) {
    Edt_ItemOrigem->Enabled = true;
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    // The destination list may still be closed, in which case opening the origin has just disabled
    // this button, so it is enabled by hand before the click.
    btnOrigemDestinoTodos->Enabled = true;
    if (Q_Origem.Active() && !Q_Origem.IsEmpty()) btnOrigemDestinoTodos->Click();
    Edt_ItemDestino->Enabled = true;
    // The destination list is opened after the move, so it is read with the boxes already
    // transferred.
    Edt_ItemDestinoExit(Edt_ItemDestino);
  }
  // Item by item only when the origin has composite or similar products.
  const bool itemAItem = vSimilarComposicao;
  for (TControl* controle : std::initializer_list<TControl*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem,
                                                             Edt_ItemDestino, gbOrigem, gbDestino, pnlBotoes,
                                                             btnOrigemDestinoTodos, btnDestinoOrigem,
                                                             btnDestinoOrigemTodos, b_item_origem, b_item_destino})
    controle->Enabled = itemAItem;
  btnPsqPedOrigem->Enabled = btnPsqPedDestino->Enabled = false;
}

// Sets vFinalizadaTransferencia, which ends true only when a cancellation leaves no box at the
// origin. In any other mode, or without an origin order, it stays false.
void TF_ExportacaoProdutosExpedidos::FormClose(TObject* /*Sender*/) {
  vFinalizadaTransferencia = false;
  const double origem = nedtPedOrigem->Value();
  if (!executandoCancelamentoNFe || origem <= 0) return;
  if (vSimilarComposicao) {
    auto produtos = Consulta(exportacao_sql::kProdutosOrigem, {{"sequencial_pedido", Variant(origem)}});
    vFinalizadaTransferencia = !produtos->IsEmpty();
    Edt_ItemOrigem->Enabled = true;
    // Each product is listed alone because code 0 is refused for these orders. One product with
    // boxes left settles the result: with products 10, 20 and 30 and a box remaining in 20, the
    // flag turns false at 20 and the test keeps 30 from setting it back.
    for (; !produtos->Eof(); produtos->Next()) {
      Edt_ItemOrigem->SetValue(produtos->FieldByName("CODIGO_PRODUTO").AsFloat());
      Edt_ItemOrigemExit(Edt_ItemOrigem);
      if (vFinalizadaTransferencia) vFinalizadaTransferencia = Q_Origem.IsEmpty();
    }
  } else {
    // Calls AbreLista directly with product 0 to reread all remaining boxes without the messages
    // of the item exit. An origin whose link was not settled is read locally.
    AbreLista(Q_Origem, link_PedidoOrigem.empty() ? "LOCAL" : link_PedidoOrigem, origem, 0);
    vFinalizadaTransferencia = Q_Origem.IsEmpty();
  }
}

// Prepares a cancellation from `AOrigem` to `ADestino` and shows the form; with either at 0 it
// does nothing.
void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
  if (AOrigem == 0 || ADestino == 0) return;
  executandoCancelamentoNFe = true;
  nedtPedOrigem->SetValue(AOrigem);
  Edt_ItemOrigem->SetValue(0);
  nedtPedDestino->SetValue(ADestino);
  Edt_ItemDestino->SetValue(0);
  // Has to be settled before ShowModal, since FormShow and FormClose both choose their path by it.
  // Only the local database is asked.
  vSimilarComposicao = PossuiComposto(AOrigem, false) || PossuiSimilar(AOrigem, false);
  if (!vDesfazerTransferenciaPedido) ShowModal();
}

// Moves the boxes of `ADestino` back to `AOrigem` without showing the form. It returns true when
// there is nothing to undo and false when boxes of an item-by-item transfer remain; a check that
// fails in the exit handlers leaves by exception instead.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) {
  if (AOrigem == 0 || ADestino == 0) return true;
  // Set before SetarPedidoOrigemDestino, which would otherwise open the window, and before
  // FormShow, which would otherwise repeat the forward move.
  vDesfazerTransferenciaPedido = true;
  executandoCancelamentoNFe = true;
  SetarPedidoOrigemDestino(AOrigem, ADestino);
  for (TCurrencyEdit* campo : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) campo->Enabled = true;
  nedtPedOrigem->SetValue(AOrigem);
  nedtPedDestino->SetValue(ADestino);
  Edt_ItemOrigem->SetValue(0);
  Edt_ItemDestino->SetValue(0);
  // Called directly to validate both orders and settle their links, which the return move needs.
  FormShow(this);
  if (vSimilarComposicao) {
    // Orders with composite or similar products can't be returned in one move, so this branch
    // moves nothing and only checks whether the destination still holds boxes.
    if (ExisteRegistro(exportacao_sql::kCaixasRestantes, {{"sequencial_pedido", Variant(ADestino)}})) {
      MessageDlg("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                 "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" "
                 "de todos os Pedidos de Destino",
                 mtError, {mbOK});
      return false;
    }
    return true;
  }
  Edt_ItemOrigem->Enabled = Edt_ItemDestino->Enabled = true;
  // Both lists are opened for all products before the move: the exits set the item keys to 0, so
  // the boxes go back without being tied to one item.
  Edt_ItemOrigemExit(Edt_ItemOrigem);
  Edt_ItemDestinoExit(Edt_ItemDestino);
  btnDestinoOrigemTodos->Enabled = true;
  // With executandoCancelamentoNFe set, the handler asks no confirmation, which lets it run while
  // the form is hidden.
  btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
  return true;
}

}  // namespace korva::sales
