/*
 * Builds the goods-return wizard as twelve hidden-tab pages and moves the clerk between them by
 * the kind of the open return. Control starts in FormShow, which picks page 5 or page 6, and then
 * passes from click handler to click handler. The handlers fetch the open return through
 * Devolucao(), switch on its tipo, show a page with VaiPara and set that page's buttons. Button
 * state carries the progress: a disabled button holds the clerk on a step, and some captions
 * decide whether a click goes on or concludes. All paths end either in ConcluiDevolucao, which
 * keeps the return, or in DesfazDevolucao, which undoes it, and the form closes only when that
 * call succeeds.
 */
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

#include "finance/receivables/telas_abertas.h"
#include "finance/returns/devolucao_aberta.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/returns/devolucao_mercadoria.h"
#include "sales/returns/f_motivo_devolucao.h"

namespace korva::sales {

// Points at the latest wizard constructed. The destructor sets it back to null, so it must be
// checked before use outside the wizard's life.
TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

using namespace finance;

const char* const kPesquisaMotivo =
    "SELECT /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" "
    "FROM korva_ven.motivo_devolucao_venda";

// Orders of the return's client and of the returned order's agent with a receivable not written
// off yet; the client and the agent are bound, never written into the text.
const char* const kCondicaoPedidoAbatimento =
    " FROM korva_ven.pedido p WHERE EXISTS (SELECT 1 FROM korva_fin.relacionamento_titulo_receber r,\n"
    "   korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
    "   AND r.sequencial_pedido = p.sequencial_pedido AND t.Data_Baixa IS NULL)\n"
    " AND p.codigo_cliente = :codigo_cliente AND p.codigo_representante = :codigo_representante";

// Shares its condition with kValidaPedido, so an order listed by the search also meets the check
// that follows. The condition starts with a space because it is glued straight after the column
// list.
const std::string kPesquisaPedidoAbatimento =
    std::string("SELECT /* PRG #5123 */ p.sequencial_pedido \"Pedido\", p.codigo_empresa \"Empresa\", "
                "p.sequencial_romaneio \"Romaneio\", p.data_emissao \"Emissão\"") +
    kCondicaoPedidoAbatimento;

// Same condition narrowed to one order number: a row means the order may take the abatement, no
// row means it may not. A change to the shared condition alters both the list and this check.
const std::string kValidaPedido = std::string("SELECT /* PRG #5123 */ p.sequencial_pedido") +
                                  kCondicaoPedidoAbatimento + " AND p.sequencial_pedido = :sequencial_pedido";

// Reads the operation of the order's category. The join drops an order without a matching
// category, so the caller must handle an empty result.
const char* const kVerificaCategoria =
    "SELECT /* PRG #5123 */ C.OPERACAO OPERACAO_CATEGORIA FROM korva_ven.pedido P, korva_ven.CATEGORIA_PEDIDO C\n"
    " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// Virtual key codes as OnKeyDown receives them: F1 is 112, so F3 is 112 + 2 = 114.
constexpr Word kF3 = 114;
constexpr Word kEnter = 13;

}  // namespace

KORVA_REGISTER_FORM(TF_DevolucaoMercadoriaAssistente);

// The order of steps matters: the global pointer and the shared address are set first, then the
// controls, then the queries. The open return is not touched here, so the form can be constructed
// without one; it is needed from FormShow on.
TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent* owner) : TForm(owner) {
  SetName("F_DevolucaoMercadoriaAssistente");
  Caption = "Assistente - Devolução Mercadoria";
  Position = poScreenCenter;
  Width = 498;
  Height = 307;
  F_DevolucaoMercadoriaAssistente = this;
  // While the wizard lives, the receivable detail reads its titulo_devolucao.
  finance::Telas().TituloDevolucao = &titulo_devolucao;
  // The control pointers have no initial value in the class, so no handler may run before this
  // call has created them.
  MontaPaginas();
  MontaDados();
  // Wired last, and run at show time rather than at construction, because FormShow needs an open
  // return and finished pages.
  OnShow = [this](TObject* s) { FormShow(s); };
}

// Withdraws the two addresses the constructor published, so nothing keeps pointing into a
// destroyed form.
TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
  // Each address is cleared only if it is still this form's. If a second wizard was constructed
  // meanwhile, its own addresses stay in place.
  if (finance::Telas().TituloDevolucao == &titulo_devolucao) finance::Telas().TituloDevolucao = nullptr;
  if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

// Looks the return up at each call instead of keeping a pointer, and turns a missing one into an
// exception before a handler can dereference null. The method is const yet gives a modifiable
// reference, because the return does not belong to the form.
finance::DevolucaoAberta& TF_DevolucaoMercadoriaAssistente::Devolucao() const {
  finance::DevolucaoAberta* devolucao = finance::DevolucaoAtual();
  if (devolucao == nullptr) throw Exception("Não há devolução em andamento para o assistente de devolução.");
  return *devolucao;
}

// Places a page's action button directly on its sheet, unlike Navegacao, which uses the bottom
// bar. The page must be 0 to 11: indexing a std::array with [] checks no bounds.
TSpeedButton* TF_DevolucaoMercadoriaAssistente::Botao(int pagina, const std::string& nome, const std::string& caption) {
  TSpeedButton* botao = Add<TSpeedButton>(nome, Pagina[static_cast<size_t>(pagina)]);
  botao->Caption = caption;
  return botao;
}

// The wizard's steps (cancel, back, next, finish) stand in a row at the bottom of their page.
TSpeedButton* TF_DevolucaoMercadoriaAssistente::Navegacao(int pagina, const std::string& nome, const std::string& caption) {
  // The sheet must already exist, so MontaPaginas fills the whole Pagina array before it asks for
  // a button.
  TTabSheet* folha = Pagina[static_cast<size_t>(pagina)];
  const std::string barra = "pnlNavegacao" + std::to_string(pagina);
  // The bar is found again by its name. For page 3 the first call creates "pnlNavegacao3" and the
  // later ones reuse it, so the buttons of one page share one bar. dynamic_cast on a null result
  // gives null, which leads to the creation below.
  auto* painel = dynamic_cast<TPanel*>(FindComponent(barra));
  if (painel == nullptr) {
    painel = Add<TPanel>(barra, folha);
    painel->Align = alBottom;
  }
  TSpeedButton* botao = Add<TSpeedButton>(nome, painel);
  botao->Caption = caption;
  return botao;
}

// Works in three passes: the sheets, the controls of each page, then the event handlers. A new
// button needs a member, a creation line under its page and a handler in the last pass.
void TF_DevolucaoMercadoriaAssistente::MontaPaginas() {
  Notebook1 = Add<TPageControl>("Notebook1");
  Notebook1->Align = alClient;
  Notebook1->Style = tsFlatButtons;
  for (size_t i = 0; i < Pagina.size(); ++i) {
    // Sheets are created in index order, so the position in Pagina matches the page index that
    // VaiPara passes to the notebook.
    Pagina[i] = Add<TTabSheet>("Pagina" + std::to_string(i), Notebook1);
    Pagina[i]->Caption = "Pagina" + std::to_string(i);
    // With the tabs hidden the clerk cannot jump between pages, so the routing handlers decide the
    // order of the steps.
    Pagina[i]->TabVisible = false;
  }
  // These labels get no member; they can be reached later only by their component name.
  const auto texto = [this](int pagina, const std::string& nome, const std::string& caption) {
    Add<TLabel>(nome, Pagina[static_cast<size_t>(pagina)])->Caption = caption;
  };
  texto(0, "Label1", "Clique no Botão Atualiza Pedido Devolvido para atualizar");
  texto(0, "Label2", "os Valores de Desconto e quantidade devolvida no ");
  texto(0, "Label3", "Pedido que está sendo devolvido.");
  B_GerarPedido = Botao(0, "B_GerarPedido", "&Atualiza Pedido Devolvido");
  SpeedButton25 = Navegacao(0, "SpeedButton25", "&Cancelar");
  SpeedButton1 = Navegacao(0, "SpeedButton1", "< &Voltar");
  SpeedButton2 = Navegacao(0, "SpeedButton2", "&Avançar >");

  texto(1, "Label4", "Clique no Botão Instrução para realizar o a Concessão de Abatimento.");
  B_Instrucao = Botao(1, "B_Instrucao", "&Instrução");
  SpeedButton26 = Navegacao(1, "SpeedButton26", "&Cancelar");
  SpeedButton5 = Navegacao(1, "SpeedButton5", "< &Voltar");
  SpeedButton3 = Navegacao(1, "SpeedButton3", "&Concluir");

  texto(2, "Label5", "Clique no Botão Instrução para realizar o a Devolução Integral.");
  SpeedButton6 = Botao(2, "SpeedButton6", "&Instrução");
  SpeedButton28 = Navegacao(2, "SpeedButton28", "&Cancelar");
  SpeedButton9 = Navegacao(2, "SpeedButton9", "< &Voltar");
  SpeedButton7 = Navegacao(2, "SpeedButton7", "&Avançar >");

  texto(3, "Label6", "Clique no Botão Baixa Título para efetuar a Baixa do(s) Título(s).");
  B_BaixaTitulo = Botao(3, "B_BaixaTitulo", "&Baixa Título");
  SpeedButton29 = Navegacao(3, "SpeedButton29", "&Cancelar");
  SpeedButton12 = Navegacao(3, "SpeedButton12", "< &Voltar");
  SpeedButton10 = Navegacao(3, "SpeedButton10", "&Concluir");

  texto(4, "Label7", "Clique no Botão Gerar Pedido para Gerar um Novo Pedidopara os produtos devolvidos.");
  b_Pedido = Botao(4, "b_Pedido", "&Gerar Pedido");
  SpeedButton27 = Navegacao(4, "SpeedButton27", "&Cancelar");
  SpeedButton16 = Navegacao(4, "SpeedButton16", "< &Voltar");
  SpeedButton15 = Navegacao(4, "SpeedButton15", "&Avançar >");

  texto(5, "Label8", "Clique no Botão Instrução para realizar a Instrução desejada.");
  SpeedButton4 = Botao(5, "SpeedButton4", "&Instrução");
  SpeedButton30 = Navegacao(5, "SpeedButton30", "&Cancelar");
  SpeedButton11 = Navegacao(5, "SpeedButton11", "< &Voltar");
  SpeedButton8 = Navegacao(5, "SpeedButton8", "&Concluir");

  texto(6, "Label9", "Informe o motivo da Devolução:");
  Label15 = Add<TLabel>("Label15", Pagina[6]);
  Label15->Caption = "Motivo";
  CurrencyEdit1 = Add<TCurrencyEdit>("CurrencyEdit1", Pagina[6]);
  CurrencyEdit1->DisplayFormat = "0";
  SpeedButton17 = Botao(6, "SpeedButton17", "");
  // The reason's description, once a reason is read.
  Label16 = Add<TLabel>("Label16", Pagina[6]);
  SpeedButton21 = Botao(6, "SpeedButton21", "");
  SpeedButton21->Hint = "Cadastro de Motivos de Devolução";
  SpeedButton13 = Navegacao(6, "SpeedButton13", "&Cancelar");
  SpeedButton14 = Navegacao(6, "SpeedButton14", "&Avançar>");

  texto(7, "Label10", "Clique no botão abaixo para lançar o Título a Receber:");
  SpeedButton20 = Botao(7, "SpeedButton20", "&Título a Receber");
  SpeedButton31 = Navegacao(7, "SpeedButton31", "&Cancelar");
  SpeedButton19 = Navegacao(7, "SpeedButton19", "< &Voltar");
  SpeedButton18 = Navegacao(7, "SpeedButton18", "&Concluir");

  texto(8, "Label11", "Se desejar tranportar os Produtos Expedidos do Pedido");
  texto(8, "Label12", "Devolvido para o Pedido a ser Refaturado, clique no");
  texto(8, "Label13", "botão abaixo.");
  SpeedButton22 = Botao(8, "SpeedButton22", "Exportação dos Produtos Expedidos");
  // Its visibility is decided on the way into page 8, by SpeedButton15Click.
  b_ExpManual = Botao(8, "b_ExpManual", "Exportação dos Produtos - Manual");
  SpeedButton32 = Navegacao(8, "SpeedButton32", "&Cancelar");
  SpeedButton24 = Navegacao(8, "SpeedButton24", "< &Voltar");
  SpeedButton23 = Navegacao(8, "SpeedButton23", "&Avançar >");

  texto(9, "Label14", "Clique no Botão Instrução para realizar a Concessão de Abatimento, ou no Botão Titulo Pagar "
                      "para fazer um lançamento no valor do desconto.");
  SpeedButton33 = Botao(9, "SpeedButton33", "&Instrução");
  SpeedButton37 = Botao(9, "SpeedButton37", "&Título Pagar");
  SpeedButton36 = Navegacao(9, "SpeedButton36", "&Cancelar");
  SpeedButton35 = Navegacao(9, "SpeedButton35", "< &Voltar");
  SpeedButton34 = Navegacao(9, "SpeedButton34", "&Concluir");

  texto(10, "Label17", "Informe o Pedido de Venda para Abatimento:");
  texto(10, "Label18", "Pedido");
  CurrencyEdit2 = Add<TCurrencyEdit>("CurrencyEdit2", Pagina[10]);
  CurrencyEdit2->DisplayFormat = "0";
  // The number is not typed: it comes from the order search, opened by SpeedButton38 or F3, which
  // also runs the check.
  CurrencyEdit2->ReadOnly = true;
  SpeedButton38 = Botao(10, "SpeedButton38", "");
  SpeedButton41 = Navegacao(10, "SpeedButton41", "&Cancelar");
  SpeedButton40 = Navegacao(10, "SpeedButton40", "< &Voltar");
  SpeedButton39 = Navegacao(10, "SpeedButton39", "&Avançar >");

  cxRadioGroup1 = Add<TRadioGroup>("cxRadioGroup1", Pagina[11]);
  cxRadioGroup1->Items.Add("Instrução");
  cxRadioGroup1->Items.Add("Título a Pagar");
  // Preselects "Instrução", so SpeedButton42Click has a choice to read even when the clerk touches
  // nothing.
  cxRadioGroup1->SetItemIndex(0);
  SpeedButton44 = Navegacao(11, "SpeedButton44", "&Cancelar");
  SpeedButton43 = Navegacao(11, "SpeedButton43", "< &Voltar");
  SpeedButton42 = Navegacao(11, "SpeedButton42", "&Avançar >");

  const auto liga = [](TSpeedButton* b, auto handler) { b->OnClick = handler; };
  liga(B_GerarPedido, [this](TObject* s) { B_GerarPedidoClick(s); });
  // One handler serves the instruction buttons of pages 1, 5 and 9. Page 2's button has its own,
  // SpeedButton6Click.
  for (TSpeedButton* b : {B_Instrucao, SpeedButton4, SpeedButton33}) liga(b, [this](TObject* s) { B_InstrucaoClick(s); });
  // The cancel buttons of all pages but page 6 ask for confirmation. Page 6's SpeedButton13 is
  // wired separately and cancels at once.
  for (TSpeedButton* b : {SpeedButton25, SpeedButton26, SpeedButton28, SpeedButton29, SpeedButton27, SpeedButton30,
                          SpeedButton31, SpeedButton32, SpeedButton36, SpeedButton41, SpeedButton44})
    liga(b, [this](TObject* s) { CancelarClick(s); });
  for (TSpeedButton* b : {SpeedButton5, SpeedButton11, SpeedButton35}) liga(b, [this](TObject* s) { SpeedButton5Click(s); });
  // Pages 3, 7 and 9 can only conclude from here. Buttons that either go on or conclude, such as
  // SpeedButton3, have handlers that read their caption.
  for (TSpeedButton* b : {SpeedButton10, SpeedButton18, SpeedButton34}) liga(b, [this](TObject* s) { ConcluirClick(s); });
  liga(SpeedButton1, [this](TObject* s) { SpeedButton1Click(s); });
  liga(SpeedButton2, [this](TObject* s) { SpeedButton2Click(s); });
  liga(SpeedButton3, [this](TObject* s) { SpeedButton3Click(s); });
  liga(SpeedButton6, [this](TObject* s) { SpeedButton6Click(s); });
  liga(SpeedButton9, [this](TObject* s) { SpeedButton9Click(s); });
  liga(SpeedButton7, [this](TObject* s) { SpeedButton7Click(s); });
  liga(B_BaixaTitulo, [this](TObject* s) { B_BaixaTituloClick(s); });
  liga(SpeedButton12, [this](TObject* s) { SpeedButton12Click(s); });
  liga(b_Pedido, [this](TObject* s) { b_PedidoClick(s); });
  liga(SpeedButton16, [this](TObject* s) { SpeedButton16Click(s); });
  liga(SpeedButton15, [this](TObject* s) { SpeedButton15Click(s); });
  liga(SpeedButton8, [this](TObject* s) { SpeedButton8Click(s); });
  liga(SpeedButton17, [this](TObject* s) { SpeedButton17Click(s); });
  liga(SpeedButton21, [this](TObject* s) { SpeedButton21Click(s); });
  liga(SpeedButton13, [this](TObject* s) { SpeedButton13Click(s); });
  liga(SpeedButton14, [this](TObject* s) { SpeedButton14Click(s); });
  liga(SpeedButton20, [this](TObject* s) { SpeedButton20Click(s); });
  liga(SpeedButton19, [this](TObject* s) { SpeedButton19Click(s); });
  liga(SpeedButton22, [this](TObject* s) { SpeedButton22Click(s); });
  liga(b_ExpManual, [this](TObject* s) { b_ExpManualClick(s); });
  liga(SpeedButton24, [this](TObject* s) { SpeedButton24Click(s); });
  liga(SpeedButton23, [this](TObject* s) { SpeedButton23Click(s); });
  liga(SpeedButton37, [this](TObject* s) { SpeedButton37Click(s); });
  liga(SpeedButton38, [this](TObject* s) { SpeedButton38Click(s); });
  liga(SpeedButton40, [this](TObject* s) { SpeedButton40Click(s); });
  liga(SpeedButton39, [this](TObject* s) { SpeedButton39Click(s); });
  liga(SpeedButton43, [this](TObject* s) { SpeedButton43Click(s); });
  liga(SpeedButton42, [this](TObject* s) { SpeedButton42Click(s); });
  CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { CurrencyEdit1KeyDown(s, k, sh); };
  CurrencyEdit2->OnExit = [this](TObject* s) { CurrencyEdit2Exit(s); };
  CurrencyEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { CurrencyEdit2KeyDown(s, k, sh); };
}

// The SQL texts are set once; the parameters are bound afresh at each use through ReabreCom.
void TF_DevolucaoMercadoriaAssistente::MontaDados() {
  Q_ValidaPedido.Name = "Q_ValidaPedido";
  Q_ValidaPedido.SQL.SetText(kValidaPedido);
  Q_Verifica_Categoria.Name = "Q_Verifica_Categoria";
  Q_Verifica_Categoria.SQL.SetText(kVerificaCategoria);
  MontaDadosPedido();
}

// Changes the page and nothing else. The caller sets the button states of the page it opens, and
// no trail of visited pages is kept, so each back handler names its own target.
void TF_DevolucaoMercadoriaAssistente::VaiPara(int pagina) { Notebook1->SetActivePageIndex(pagina); }

// --- show ---

void TF_DevolucaoMercadoriaAssistente::FormShow(TObject* /*Sender*/) {
  // Fetched first, so that a missing return raises before any state of the wizard is reset.
  DevolucaoAberta& devolucao = Devolucao();
  sequencial_pedido_abatimento = 0;
  atualiza_item = false;
  // A return of pure instructions needs no reason and starts on page 5; the other kinds start with
  // the reason on page 6.
  if (devolucao.tipo == kInstrucoes) {
    VaiPara(5);
    // Page 5 is the first page on this route, so there is nothing to go back to. SpeedButton2Click
    // enables the same button when it opens page 5 from page 0.
    SpeedButton11->Enabled = false;
    // The caption is also state: SpeedButton8Click compares it to choose between concluding and
    // opening page 4.
    SpeedButton8->Caption = "&Concluir";
    SpeedButton8->Enabled = false;
  } else {
    VaiPara(6);
    SpeedButton14->Enabled = false;
  }
  SpeedButton1->Enabled = false;
  devolucao.executando = 1;
}

// --- reason page (6) ---

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(TObject* /*Sender*/) {
  // Runs not only on leaving the field but also from Enter, from the reason search and from
  // SpeedButton14Click, so it must give the same result when repeated for the same code.
  const double codigo = CurrencyEdit1->Value();
  if (codigo != 0) {
    const Variant descricao = BuscaValor("korva_ven.MOTIVO_DEVOLUCAO_VENDA", "DESCRICAO",
                                         "CODIGO_MOTIVO_DEVOLUCAO_VENDA", "", Variant(codigo));
    Label16->Caption = descricao.IsNullOrEmpty() ? std::string() : descricao.AsString();
    SpeedButton14->Enabled = true;
    return;
  }
  // A reason cleared back to 0 takes the way on away again: no return goes on without its reason.
  SpeedButton14->Enabled = false;
  MessageDlg("É necessário informar o motivo da Devolução! ", mtInformation, {mbOK});
  // The handler is also called directly, so focus is requested only when the field can take it.
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3) SpeedButton17Click(SpeedButton17);
  if (Key == kEnter) CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(TObject* /*Sender*/) {
  auto pesquisa = CreateForm<TF_PesquisaGlobal2>();
  const Variant escolhido = pesquisa->Open(kPesquisaMotivo, 1, 2, 1, pgWordSearch);
  // A search closed without a choice leaves the current reason as it was.
  if (escolhido.IsNullOrEmpty()) return;
  CurrencyEdit1->SetValue(escolhido.AsDouble());
  // Setting the value from code does not leave the field, so the exit handler is called by hand to
  // read the description and open the way on.
  CurrencyEdit1Exit(CurrencyEdit1);
}

// Opens the reason register and takes nothing back from it: a reason added there still has to be
// typed or picked with the search.
void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(TObject* /*Sender*/) {
  auto motivos = CreateForm<TF_MotivoDevolucao>();
  motivos->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click(TObject* /*Sender*/) {
  // The reason may have been cleared without leaving the field.
  if (CurrencyEdit1->Value() == 0) {
    CurrencyEdit1Exit(CurrencyEdit1);
    return;
  }
  // Six kinds go straight to the order update on page 0. A return abated on another sale first
  // needs that sale's order, on page 10. For any other kind the click leaves the page unchanged.
  switch (Devolucao().tipo) {
    case kDevolucao:
    case kRefaturamento:
    case kBonificacao:
    case kRetornoBonificacao:
    case kClassificacao:
    case kDevolucaoTituloPagar:
      VaiPara(0);
      SpeedButton1->Enabled = true;
      // FormShow clears atualiza_item, so the first arrival finds this button disabled. Once the
      // flag is true, going back to page 6 and forward again does not lock page 0.
      SpeedButton2->Enabled = atualiza_item;
      break;
    case kDevolucaoAbatimentoOutraVenda:
      VaiPara(10);
      // Disabled on each arrival from page 6, even if an order was accepted before;
      // CurrencyEdit2Exit enables it when the order passes the check.
      SpeedButton39->Enabled = false;
      SpeedButton40->Enabled = true;
      SpeedButton41->Enabled = true;
      break;
    default:
      break;
  }
}

// Undoes the written steps, then empties the item list, then closes. A refused undo returns before
// any item is removed, so the return stays complete and the cancel can be tried again.
// CancelarClick ends here too.
void TF_DevolucaoMercadoriaAssistente::SpeedButton13Click(TObject* /*Sender*/) {
  DevolucaoAberta& devolucao = Devolucao();
  // What the steps wrote is undone first; a piece another clerk changed keeps the wizard open, told.
  if (!DesfazDevolucao(devolucao)) return;
  while (devolucao.itens.Active() && !devolucao.itens.IsEmpty()) devolucao.RemoveItem();
  devolucao.concluido = false;
  Close();
}

// --- abatement-order page (10) ---

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(TObject* /*Sender*/) {
  DevolucaoAberta& devolucao = Devolucao();
  // The agent is not taken from the open return but read from the returned order, while the client
  // comes from the return itself. CurrencyEdit2Exit gets them the same way, so the search and the
  // check agree.
  const Variant representante = BuscaValor("korva_ven.pedido", "codigo_representante", "sequencial_pedido", "",
                                           Variant(devolucao.sequencial_pedido));
  auto pesquisa = CreateForm<TF_PesquisaGlobal2>();
  const Variant escolhido =
      pesquisa->Open(kPesquisaPedidoAbatimento,
                     {{"codigo_cliente", Variant(devolucao.codigo_cliente)}, {"codigo_representante", representante}},
                     1, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  CurrencyEdit2->SetValue(escolhido.AsDouble());
  CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3) SpeedButton38Click(SpeedButton38);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(TObject* /*Sender*/) {
  const double numero = CurrencyEdit2->Value();
  // An empty field reads as 0 and ends here without a query or a message.
  if (numero <= 0) return;
  DevolucaoAberta& devolucao = Devolucao();
  const Variant representante = BuscaValor("korva_ven.pedido", "codigo_representante", "sequencial_pedido", "",
                                           Variant(devolucao.sequencial_pedido));
  ReabreCom(Q_ValidaPedido, {{"codigo_cliente", Variant(devolucao.codigo_cliente)},
                             {"codigo_representante", representante},
                             {"sequencial_pedido", Variant(numero)}});
  // The condition is asked again for this one number, so an order whose last open receivable was
  // written off since the search is refused here.
  if (!Q_ValidaPedido.IsEmpty()) {
    sequencial_pedido_abatimento = numero;
    SpeedButton39->Enabled = true;
  } else {
    SpeedButton39->Enabled = false;
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton39Click(TObject* /*Sender*/) {
  VaiPara(0);
  SpeedButton1->Enabled = true;
  // Disabled on each arrival from page 10, whatever atualiza_item holds, unlike the direct route
  // in SpeedButton14Click.
  SpeedButton2->Enabled = false;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton40Click(TObject* /*Sender*/) { VaiPara(6); }

// --- routing ---

void TF_DevolucaoMercadoriaAssistente::SpeedButton1Click(TObject* /*Sender*/) { VaiPara(6); }

// The main fork of the wizard. From page 0, plain and bonus returns go to page 1, a re-invoicing
// to page 4, a classification to page 9 and an abatement on another sale to page 5. A bonus
// return-back and a return with a payable may conclude without leaving the page.
void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click(TObject* /*Sender*/) {
  DevolucaoAberta& devolucao = Devolucao();
  switch (devolucao.tipo) {
    case kDevolucao:
    case kBonificacao:
      VaiPara(1);
      SpeedButton5->Enabled = true;
      // Page 1's right button serves several routes, so its caption is set on entry; an older one
      // would send the click the wrong way.
      SpeedButton3->Caption = "&Concluir";
      SpeedButton3->Enabled = false;
      break;
    case kRefaturamento:
      VaiPara(4);
      SpeedButton16->Enabled = true;
      SpeedButton15->Enabled = false;
      break;
    case kClassificacao:
      VaiPara(9);
      SpeedButton33->Enabled = true;
      SpeedButton37->Enabled = true;
      break;
    case kRetornoBonificacao: {
      ReabreCom(Q_Verifica_Categoria, {{"SEQUENCIAL_PEDIDO", Variant(devolucao.sequencial_pedido)}});
      // Emptiness is tested first, so the field is never read from a result without rows.
      // Operation "B" concludes at once; any other operation, or no category row, goes through the
      // instruction on page 1.
      if (!Q_Verifica_Categoria.IsEmpty() && Q_Verifica_Categoria.FieldByName("OPERACAO_CATEGORIA").AsString() == "B") {
        Concluir();
      } else {
        VaiPara(1);
        // With this caption SpeedButton3Click goes on to the new receivable on page 7 instead of
        // concluding.
        SpeedButton3->Caption = "&Avançar >";
        SpeedButton3->Enabled = false;
      }
      break;
    }
    case kDevolucaoTituloPagar:
      // One button does two jobs: a click first runs the payable step, and once the caption reads
      // "&Concluir" the next click concludes.
      if (SpeedButton2->Caption == "&Concluir")
        Concluir();
      else
        TituloPagarPagina0();
      break;
    case kDevolucaoAbatimentoOutraVenda:
      VaiPara(5);
      SpeedButton11->Enabled = true;
      SpeedButton8->Caption = "&Concluir";
      SpeedButton8->Enabled = false;
      break;
    default:
      break;
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click(TObject* /*Sender*/) {
  // Compared letter by letter, accelerator mark included. A caption reworded in one place and not
  // here would turn concluding into a move to page 7.
  if (SpeedButton3->Caption == "&Concluir") {
    Concluir();
    return;
  }
  VaiPara(7);
  SpeedButton18->Enabled = false;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton5Click(TObject* /*Sender*/) {
  // A re-invoicing reaches page 1 from the choice on page 11 and goes back there; the other kinds
  // go back to page 0.
  VaiPara(Devolucao().tipo == kRefaturamento ? 11 : 0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton9Click(TObject* /*Sender*/) {
  const DevolucaoAberta& devolucao = Devolucao();
  // Page 2 belongs to the integral return, so for another extent the click does nothing. An
  // integral re-invoicing goes back to page 4 and an integral plain return to page 0.
  if (devolucao.extensao != kIntegral) return;
  if (devolucao.tipo == kRefaturamento) VaiPara(4);
  if (devolucao.tipo == kDevolucao) VaiPara(0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton7Click(TObject* /*Sender*/) {
  VaiPara(3);
  SpeedButton12->Enabled = true;
  // Concluding starts out locked on each arrival at page 3.
  SpeedButton10->Enabled = false;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton12Click(TObject* /*Sender*/) { VaiPara(2); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton16Click(TObject* /*Sender*/) {
  if (Devolucao().tipo == kRefaturamento) VaiPara(0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton15Click(TObject* /*Sender*/) {
  VaiPara(8);
  // Manual export is offered only under this one calculation setting. It is read again each time
  // page 4 leads here, so a changed setting shows on the next pass.
  b_ExpManual->Visible = VarToStr(ValorConfig("CALCULO_FATURAMENTO")) == "METODO_E";
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton8Click(TObject* /*Sender*/) {
  if (SpeedButton8->Caption == "&Concluir") {
    Concluir();
    return;
  }
  VaiPara(4);
  SpeedButton16->Enabled = true;
  SpeedButton15->Enabled = false;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton19Click(TObject* /*Sender*/) {
  VaiPara(1);
  SpeedButton5->Enabled = true;
  // The caption is left alone: SpeedButton3Click opens page 7 only while it is not "&Concluir", so
  // the button still leads forward after coming back.
  SpeedButton3->Enabled = false;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton24Click(TObject* /*Sender*/) {
  VaiPara(4);
  // After page 8 the way from page 4 back to page 0 is closed, while the way forward stays open,
  // the reverse of a first arrival.
  SpeedButton16->Enabled = false;
  SpeedButton15->Enabled = true;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton23Click(TObject* /*Sender*/) {
  const DevolucaoAberta& devolucao = Devolucao();
  // Re-invoicing goes to the choice on page 11, an integral plain return to page 2 and a return
  // with a payable to page 1. Any other combination stays on page 8.
  if (devolucao.tipo == kRefaturamento) {
    VaiPara(11);
    SpeedButton42->Enabled = true;
    SpeedButton43->Enabled = true;
    SpeedButton44->Enabled = true;
  } else if (devolucao.tipo == kDevolucao && devolucao.extensao == kIntegral) {
    VaiPara(2);
    SpeedButton9->Enabled = true;
    SpeedButton7->Enabled = false;
  } else if (devolucao.tipo == kDevolucaoTituloPagar) {
    VaiPara(1);
    SpeedButton5->Enabled = true;
    SpeedButton3->Caption = "&Concluir";
    SpeedButton3->Enabled = false;
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton43Click(TObject* /*Sender*/) { VaiPara(8); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click(TObject* /*Sender*/) {
  if (SpeedButton42->Caption == "&Concluir") {
    // A refused conclusion leaves the form open and executando at 1, as FormShow set it.
    if (!ConcluiDevolucao(Devolucao())) return;
    Devolucao().executando = 0;
    Close();
    return;
  }
  if (Devolucao().tipo != kRefaturamento) return;
  // Index 0 is "Instrução" and 1 is "Título a Pagar", from the order in which MontaPaginas adds
  // them; reordering the items would swap the two routes.
  if (cxRadioGroup1->ItemIndex() == 0) {
    VaiPara(1);
    SpeedButton5->Enabled = true;
    SpeedButton3->Caption = "&Concluir";
    SpeedButton3->Enabled = false;
  } else {
    TituloPagarPagina11();
  }
}

void TF_DevolucaoMercadoriaAssistente::ConcluirClick(TObject* /*Sender*/) { Concluir(); }

void TF_DevolucaoMercadoriaAssistente::Concluir() {
  // The return is kept whole or not at all: refused (told), the wizard stays on its page.
  if (!ConcluiDevolucao(Devolucao())) return;
  // Reached only when ConcluiDevolucao reports success, so a closed form here means the return was
  // kept.
  Close();
}

void TF_DevolucaoMercadoriaAssistente::CancelarClick(TObject* /*Sender*/) {
  // Any answer but yes, including a dialog that is dismissed, leaves the wizard and its steps
  // untouched.
  if (MessageDlg("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", mtWarning,
                 {mbYes, mbNo}) != mrYes)
    return;
  // Delegates to page 6's cancel, so both ways out undo the steps in the same order.
  SpeedButton13Click(SpeedButton13);
}

}  // namespace korva::sales
