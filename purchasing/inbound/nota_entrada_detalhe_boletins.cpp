// The inbound-invoice detail: the customer's return bulletins an invoice brings back (linked and
// unlinked at once in the bulletin table, their product values making up the invoice's products
// value), the financial rule of the return, and the origin-invoice search of a complement.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// The virtual key code of F3, which dbNFOrigemKeyDown compares with the key it receives.
constexpr Word kF3 = 114;

// Bulletins linked to the invoice, with the outbound notes of their order, together with the
// bulletins that return one note of their own (options 'C' and 'N').
constexpr const char* kSqlBO = R"(SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA,
       NS.NOTA_SAIDA NF,
       DECODE(B.OPERACAO, 'I', 'Integral', 'P', 'Parcial') TIPO_DEVOLUCAO
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B, korva_mat.NOTA_SAIDA NS
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND NS.SEQUENCIAL_PEDIDO (+) = B.SEQUENCIAL_PEDIDO
UNION
SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA,
       NS.NOTA_SAIDA NF,
       DECODE(B.OPERACAO, 'I', 'Integral', 'P', 'Parcial') TIPO_DEVOLUCAO
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B, korva_mat.NOTA_SAIDA NS
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND B.OPCAO_DEVOLUCAO IN ('C', 'N')
   AND NS.SEQUENCIAL_NOTA_SAIDA = B.SEQUENCIAL_NOTA_SAIDA
 ORDER BY 1)";

// The free bulletins of the invoice's company for its customer or for a customer whose head
// office is the invoice customer's CNPJ.
constexpr const char* kSqlPesquisaBO = R"(SELECT B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data",
       B.SEQUENCIAL_PEDIDO "Pedido",
       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B, korva_fin.CLIENTE C
 WHERE C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
   AND B.NOTA_ENTRADA = 0
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (B.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC_CLIENTE)
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV)";

// Gives zero for a bulletin without items and also for one whose operation is 'R', so
// SpeedButton8Click refuses both with one test. The NVL matters: a null operation compared
// directly with 'R' is neither true nor false, and Oracle would drop the row.
constexpr const char* kSqlItensBO = R"(SELECT COUNT(*)
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B, korva_ven.BOLETIM_OCORRENCIA_DEV_ITEM I
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV)";

// The bulletin's product value: the items grouped by outbound note of the bulletin's order and
// customer, product, unit value and unit (weighed items by their weight), each group rounded;
// the groups summed per note, order and customer. The first row is the bulletin's value.
constexpr const char* kSqlValorBO = R"(SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,
       SUM(VALOR) VALOR
  FROM (SELECT NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO,
               I.VALOR_UNITARIO, NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') UNIDADE, P.CODIGO_UNIDADE_PESO,
               P.CODIGO_UNIDADE_MEDIDA,
               ROUND(SUM(DECODE(NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), 'KG', I.PESO, I.QUANTIDADE) *
                         I.VALOR_UNITARIO), 2) VALOR
          FROM korva_ven.BOLETIM_OCORRENCIA_DEV B, korva_ven.BOLETIM_OCORRENCIA_DEV_ITEM I,
               korva_mat.NOTA_SAIDA NS, korva_ven.PRODUTO P
         WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO
           AND I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND NS.SEQUENCIAL_PEDIDO (+) = B.SEQUENCIAL_PEDIDO
           AND NS.CODIGO_CLIENTE (+) = B.CODIGO_CLIENTE
           AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
         GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO,
                  I.VALOR_UNITARIO, NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), P.CODIGO_UNIDADE_PESO,
                  P.CODIGO_UNIDADE_MEDIDA)
 GROUP BY SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE
 ORDER BY SEQUENCIAL_NOTA_SAIDA)";

// Two separate marks are written: the key of the invoice, and the NOTA_ENTRADA flag that
// kSqlPesquisaBO filters on. With ATUALIZA 1 the flag becomes 1 and the search stops offering the
// bulletin; with ATUALIZA 0 only the key changes and a bulletin at 0 stays selectable.
constexpr const char* kSqlLigaBO = R"(UPDATE korva_ven.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA = DECODE(:ATUALIZA, 1, 1, NOTA_ENTRADA)
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO
   AND NVL(OPERACAO, ' ') <> 'R')";

// The counterpart of kSqlLigaBO, used when adding a bulletin fails halfway. It must receive the
// same ATUALIZA as the link did, otherwise the flag and the key would disagree.
constexpr const char* kSqlLiberaBO = R"(UPDATE korva_ven.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = NULL,
       NOTA_ENTRADA = DECODE(:ATUALIZA, 1, 0, NOTA_ENTRADA)
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO
   AND NVL(OPERACAO, ' ') <> 'R')";

// Unlinking releases the bulletin whatever its operation.
constexpr const char* kSqlDesligaBO = R"(UPDATE korva_ven.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = NULL,
       NOTA_ENTRADA = DECODE(:ATUALIZA, 1, 0, NOTA_ENTRADA)
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO)";

// Finds the number of the invoice that still holds the bulletin. Invoices in situation 'C' or 'R'
// are left out, so a bulletin whose last invoice is in one of those states can be linked again.
constexpr const char* kSqlBOEmNotaViva = R"(SELECT N.NOTA_ENTRADA
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B, korva_mat.NOTA_ENTRADA N
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND N.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA
   AND N.SITUACAO NOT IN ('C', 'R'))";

// Counts the linked bulletins whose order is charged with a species of type 'CT'. The joins are
// inner ones, so a bulletin without an order, or an order without a charge species, never counts.
constexpr const char* kSqlBOPedidoCartao = R"(SELECT COUNT(*)
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV B, korva_ven.PEDIDO P, korva_fin.ESPECIE_COBRANCA E
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
   AND E.TIPO = 'CT')";

// The company's inbound invoices a complement may name as its origin, with their party: the
// customer first for a return (customer) invoice, the supplier first otherwise.
constexpr const char* kSqlOrigemCliente = R"(SELECT N.NOTA_ENTRADA "N° NF", N.SERIE "Série",
       NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) "Cliente",
       NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) "Razão Social",
       N.SEQUENCIAL_NOTA_ENTRADA "Chave NF"
  FROM korva_mat.NOTA_ENTRADA N, korva_mat.CATEGORIA_NOTA_ENTRADA CA, korva_fin.CLIENTE C,
       korva_mat.FORNECEDOR F
 WHERE CA.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The key "Chave NF" has to remain the fifth column here as in kSqlOrigemCliente, because
// b_NF_OrigemClick asks the search for result field 5 whichever text it sends. That is why the
// extra CGC column comes after it.
constexpr const char* kSqlOrigemFornecedor = R"(SELECT N.NOTA_ENTRADA "N° NF", N.SERIE "Série",
       NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) "Fornecedor",
       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) "Razão Social",
       N.SEQUENCIAL_NOTA_ENTRADA "Chave NF",
       NVL(F.CGC, C.CGC) "CGC"
  FROM korva_mat.NOTA_ENTRADA N, korva_mat.CATEGORIA_NOTA_ENTRADA CA, korva_fin.CLIENTE C,
       korva_mat.FORNECEDOR F
 WHERE CA.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Reads the raw party codes rather than the NVL mix of the search, so that the caller knows
// whether the code it copies is a customer's or a supplier's.
constexpr const char* kSqlNotaOrigem = R"(SELECT NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, CODIGO_FORNECEDOR
  FROM korva_mat.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// Fields can be written only in these two states. The methods here call Edit() when this is false,
// and skip it on an invoice being inserted, which must stay in its insert state.
bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

// Null counts as zero, so that sums and subtractions on an invoice without values yet start from
// 0.
double Numero(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }

}  // namespace

// Needs gbBoletim, which construirCategoria creates, so that method has to run first. In turn
// b_NF_Origem is created here and AplicaNumeracao shows or hides it, so both builders must be done
// before a category is applied.
void TF_Nota_Entrada_Detalhe_Novo::construirBoletins() {
  Q_BO.Name = "Q_BO";
  // The list has one row per outbound note, not per bulletin: a bulletin whose order has two notes
  // appears twice. Use it to tell whether any bulletin is linked, not to count them.
  Q_BO.SQL.SetText(kSqlBO);
  DS_BO.SetDataSet(&Q_BO);
  view_BO = Add<TGridView>("view_BO", gbBoletim);
  view_BO->SetDataSource(&DS_BO);
  view_BO->Editable = false;
  const auto coluna = [this](const char* campo, const char* titulo) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_BO") + campo, view_BO);
    column->FieldName = campo;
    column->Caption = titulo;
    column->Editing = false;
    return column;
  };
  coluna("ID_BOLETIM_OCORRENCIA_DEV", "B.O.");
  coluna("DATA", "Data");
  coluna("SEQUENCIAL_PEDIDO", "Pedido");
  coluna("DESC_RECEPCAO_FISICA", "Efetuar Devolução Física")->Visible = false;
  coluna("NF", "N.F.");
  coluna("TIPO_DEVOLUCAO", "Tipo Devolução");
  SpeedButton8->SetParent(gbBoletim);
  SpeedButton9->SetParent(gbBoletim);
  SpeedButton8->Hint = "Adiciona registro ";
  SpeedButton9->Hint = "Exclui registro ";
  SpeedButton8->OnClick = [this](TObject* sender) { SpeedButton8Click(sender); };
  SpeedButton9->OnClick = [this](TObject* sender) { SpeedButton9Click(sender); };
  PopupBO = Add<TPopupMenu>("PopupBO");
  AdicionaBO1 = AddMenuItem(*this, "AdicionaBO1", PopupBO, "Adiciona", "Ins");
  ExcluiBO1 = AddMenuItem(*this, "ExcluiBO1", PopupBO, "Exclui", "Ctrl+Del");
  // The menu items call the button handlers directly, which works even while a button is disabled.
  // For that reason both handlers test Enabled themselves.
  AdicionaBO1->OnClick = [this](TObject* sender) { SpeedButton8Click(sender); };
  ExcluiBO1->OnClick = [this](TObject* sender) { SpeedButton9Click(sender); };
  view_BO->PopupMenu = PopupBO;

  DBEdit7->OnEnter = [this](TObject* sender) { DBEdit7Enter(sender); };

  b_NF_Origem = Add<TSpeedButton>("b_NF_Origem", Panel1);
  b_NF_Origem->Visible = false;
  b_NF_Origem->OnClick = [this](TObject* sender) { b_NF_OrigemClick(sender); };
  dbNFOrigem->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { dbNFOrigemKeyDown(sender, key, shift); };
}

// vSelecao is true only while the item list opens. It is reset on the failure path too, since a
// flag left on would change how later openings of the list are treated.
void TF_Nota_Entrada_Detalhe_Novo::AbreItensComSelecao() {
  vSelecao = true;
  try {
    AbreLista(Q_Item_Entrada);
  } catch (...) {
    vSelecao = false;
    throw;
  }
  vSelecao = false;
}

bool TF_Nota_Entrada_Detalhe_Novo::possuiBoletimPedidoCartao(double sequencial) {
  return ValorSQL(kSqlBOPedidoCartao, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencial)}}).AsInteger() > 0;
}

// Locks the financial rule at 'R' while a linked bulletin belongs to a card order. It is called
// after each change of the bulletin list, and does nothing when AplicaGruposOrdem has left the
// group hidden.
void TF_Nota_Entrada_Detalhe_Novo::AplicaRegraFinanceiraCartao() {
  if (!GRB_RegraFinanceira->Visible) return;
  // Unlocked first, so that removing the last card bulletin gives the choice back to the user. The
  // value already in the field is kept.
  cxDB_RegraFinanceira->Enabled = true;
  if (!possuiBoletimPedidoCartao(SequencialNota())) return;
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("REGRA_FINANCEIRA_DEVOLUCAO").SetAsString("R");
  cxDB_RegraFinanceira->SetItemIndex(0);
  cxDB_RegraFinanceira->Enabled = false;
}

// Refuses a bulletin held by a live invoice, the current one included, since linking it twice
// would add its value twice. Abort raises, so SpeedButton8Click calls this before its try block:
// inside it, the catch would release the bulletin from the invoice that rightly holds it.
void TF_Nota_Entrada_Detalhe_Novo::PesquisaBO(const Variant& BO) {
  const Variant nota = ValorSQL(kSqlBOEmNotaViva, {{"BO", BO}});
  if (nota.IsNull()) return;
  MessageDlg("Este B.O. já está cadastrado para a Nota Fiscal de Nº " + VarToStr(nota) +
                 ". Verifique esta Nota Fiscal ou selecione um novo B.O. !",
             mtWarning, {mbOK});
  Abort();
}

// Adds or removes the value of one bulletin in the invoice's totals, in the dataset only; the link
// itself is written by the callers. It tells a first bulletin from a later one by Q_BO, so the
// list must still show the state before the change when adding.
void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool Adiciona, const Variant& BO) {
  data::DataSet& nota = *MainTable;
  // The query reads the bulletin alone and ignores its link, so it gives the same value after
  // SpeedButton9Click has unlinked it. An order with two notes yields two rows, each with the full
  // value: only the first is read, as summing them would double the return.
  const auto valores = ConsultaSQL(kSqlValorBO, {{"BO", BO}});
  const double valor = valores->IsEmpty() ? 0 : Numero(valores->FieldByName("VALOR"));
  if (!EmEdicao(nota)) nota.Edit();
  data::Field& produtos = nota.FieldByName("TOTAL_PRODUTOS");
  if (!Adiciona) {
    // With products of 133.60 and a bulletin of 50.00, both TOTAL_PRODUTOS and VALOR_TOTAL become
    // 83.60.
    produtos.SetAsFloat(Numero(produtos) - valor);
    nota.FieldByName("VALOR_TOTAL").SetAsFloat(produtos.AsFloat());
    return;
  }
  if (Q_BO.Active() && !Q_BO.IsEmpty()) {
    // A later bulletin accumulates: 83.60 in the invoice and a bulletin of 50.00 give 133.60. The
    // customer set by the first one is left alone.
    produtos.SetAsFloat(Numero(produtos) + valor);
    nota.FieldByName("VALOR_TOTAL").SetAsFloat(produtos.AsFloat());
    return;
  }
  // The first bulletin gives the invoice its customer and, when it has none, its emission date.
  nota.FieldByName("CODIGO_CLIENTE").SetValue(valores->IsEmpty() ? Variant() : valores->FieldByName("CODIGO_CLIENTE").Value());
  // Assigning the field in code does not make the user leave the edit, so its exit handler is
  // called by hand to process the new customer. That customer may be a branch, as the search also
  // offers bulletins of customers under the same head office.
  DBEdit1Exit(DBEdit1);
  if (nota.FieldByName("DATA_EMISSAO").IsNull()) nota.FieldByName("DATA_EMISSAO").SetAsDateTime(DateOf(DataServidor()));
  // The first bulletin replaces the products value instead of adding to it: a typed 500.00
  // followed by a bulletin of 83.60 leaves 83.60.
  produtos.SetAsFloat(valor);
  nota.FieldByName("VALOR_TOTAL").SetAsFloat(valor);
}

// Adds a bulletin in a fixed order: choose, check, change the totals, save the header if needed,
// link, reload. The checks raise before anything is changed. The totals, weight, items and
// financial rule at the end are refreshed even when the search is cancelled.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TObject* /*Sender*/) {
  if (!SpeedButton8->Enabled) return;
  data::DataSet& nota = *MainTable;
  // 1. The bulletins of the invoice's customer and of its branches.
  const Variant bo =
      F_PesquisaGlobal5->Open(kSqlPesquisaBO, 1, 1, 1, pgWordSearch, "",
                              {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
                               {"CODIGO_CLIENTE", nota.FieldByName("CODIGO_CLIENTE").Value()},
                               {"CGC_CLIENTE", nota.FieldByName("CGC_CLIENTE").Value()}});
  if (!bo.IsNullOrEmpty()) {
    // 2.
    if (DBEdit7->Focused() && DBEdit29->CanFocus()) DBEdit29->SetFocus();
    // 3.
    if (ValorSQL(kSqlItensBO, {{"BO", bo}}).AsInteger() == 0) {
      MessageDlg("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ", mtWarning,
                 {mbOK});
      Abort();
    }
    // A bulletin still on a live invoice (a category that prints its own return invoice leaves
    // it selectable) would move its link while the first invoice kept its value.
    PesquisaBO(bo);
    // 4.
    const Variant totalProdutos = nota.FieldByName("TOTAL_PRODUTOS").Value();
    const Variant valorTotal = nota.FieldByName("VALOR_TOTAL").Value();
    // From here on a failure is compensated by hand: the catch releases the bulletin and puts back
    // the two totals read just before.
    try {
      // Taken before the list is reloaded further down, because by then the new bulletin is in it
      // and the invoice would no longer look empty.
      const bool primeiro = !Q_BO.Active() || Q_BO.IsEmpty();
      PreencherDados(true, bo);
      // The first bulletin needs the invoice stored, so that it has its key.
      if (primeiro) GravaCabecalho();
      // Must follow the header save: for a new invoice SequencialNota has no stored key to link to
      // before that.
      ExecutaSQL(kSqlLigaBO, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}, {"ATUALIZA", Variant(v_atualiza_boletim ? 1.0 : 0.0)}, {"BO", bo}});
      AbreLista(Q_BO);
    } catch (const Exception& erro) {
      // Runs whether the failure came before or after the link. The save may already have taken
      // the invoice out of edit, so Edit() is needed again before the totals can be restored.
      ExecutaSQL(kSqlLiberaBO, {{"ATUALIZA", Variant(v_atualiza_boletim ? 1.0 : 0.0)}, {"BO", bo}});
      if (!EmEdicao(nota)) nota.Edit();
      nota.FieldByName("TOTAL_PRODUTOS").SetValue(totalProdutos);
      nota.FieldByName("VALOR_TOTAL").SetValue(valorTotal);
      // A check of the save has shown its own message already.
      if (dynamic_cast<const EAbort*>(&erro) == nullptr)
        MessageDlg("Problemas ao adicionar o B.O.! " + erro.Message(), mtError, {mbOK});
    }
  }
  // 5.
  AtualizaValorNota();
  Valor_Total(this);
  PesoNota();
  AbreItensComSelecao();
  // 6.
  AplicaRegraFinanceiraCartao();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TObject* /*Sender*/) {
  // Without a current row there is no bulletin to remove, so an empty or closed list ends here
  // before any question is asked.
  if (!SpeedButton9->Enabled || !Q_BO.Active() || Q_BO.IsEmpty()) return;
  // Read before the list is reopened, because the row may be gone by then and the catch still
  // needs the key to link it again.
  const Variant bo = Q_BO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").Value();
  try {
    if (MessageDlg("Deseja excluir o registro selecionado?", mtConfirmation, mbYesNo) == mrYes) {
      ExecutaSQL(kSqlDesligaBO, {{"ATUALIZA", Variant(v_atualiza_boletim ? 1.0 : 0.0)}, {"BO", bo}});
      PreencherDados(false, bo);
    }
    AbreLista(Q_BO);
    AplicaRegraFinanceiraCartao();
  } catch (const Exception& erro) {
    // Puts the link back with the same ATUALIZA, so that a failed removal does not leave the
    // bulletin free, then reloads the list from the table. An EAbort stays silent, as whoever
    // raised it has already informed the user.
    ExecutaSQL(kSqlLigaBO, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}, {"ATUALIZA", Variant(v_atualiza_boletim ? 1.0 : 0.0)}, {"BO", bo}});
    AbreLista(Q_BO);
    if (dynamic_cast<const EAbort*>(&erro) == nullptr)
      MessageDlg("Problemas ao excluir o B.O.! " + erro.Message(), mtError, {mbOK});
  }
}

// Decides on entry whether the products value may be typed. ReadOnly is cleared first, since a
// previous entry may have locked the field and the bulletins may have been removed meanwhile.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  // The old value has to be kept before the lines below can set the field to zero.
  old_total_produtos = Numero(nota.FieldByName("TOTAL_PRODUTOS"));
  DBEdit7->ReadOnly = false;
  if (solicitarBoletimOcorrencia != 1) return;
  if (Q_BO.Active() && !Q_BO.IsEmpty()) {
    // The value is its bulletins': the field stays locked while any is linked.
    DBEdit7->ReadOnly = true;
    MessageDlg("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
               "Entrada ",
               mtWarning, {mbOK});
    Abort();
  }
  if (!EmEdicao(nota)) nota.Edit();
  // The category asks for bulletins and none is linked yet, so typing starts again from zero.
  nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  // 1.
  if (dbNFOrigem->CanFocus()) dbNFOrigem->SetFocus();
  // 2, 3. Limited to the invoice's own party when it has one.
  const bool cliente = ModoCliente();
  // The party the current mode uses: customer or supplier. When it is empty the search covers all
  // the invoices of the company.
  const Variant pessoa = nota.FieldByName(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR").Value();
  std::string sql = cliente ? kSqlOrigemCliente : kSqlOrigemFornecedor;
  WrappedSearchDialog::ValoresPesquisa valores = {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}};
  if (!pessoa.IsNullOrEmpty()) {
    // The filter repeats the NVL order of the party column of the chosen text, so an origin that
    // has only the other code is still found. The PESSOA value is added together with the clause,
    // keeping parameters and text in step.
    sql += cliente ? "\n   AND NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = :PESSOA"
                   : "\n   AND NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :PESSOA";
    valores.emplace_back("PESSOA", pessoa);
  }
  // 4.
  const Variant chave = F_PesquisaGlobal5->Open(sql, 5, 1, 1, pgWordSearch, "", valores);
  // 5.
  if (chave.IsNullOrEmpty()) return;
  const auto origem = ConsultaSQL(kSqlNotaOrigem, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
  if (origem->IsEmpty()) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("NOTA_COMPLEMENTO").SetValue(origem->FieldByName("NOTA_ENTRADA").Value());
  nota.FieldByName("SERIE_COMPLEMENTO").SetValue(origem->FieldByName("SERIE").Value());
  if (cliente) {
    nota.FieldByName("CODIGO_CLIENTE").SetValue(origem->FieldByName("CODIGO_CLIENTE").Value());
  } else {
    // An origin without a supplier hands over its customer code, matching the fallback by which
    // the search found it.
    const data::Field& fornecedor = origem->FieldByName("CODIGO_FORNECEDOR");
    nota.FieldByName("CODIGO_FORNECEDOR")
        .SetValue(fornecedor.IsNull() ? origem->FieldByName("CODIGO_CLIENTE").Value() : fornecedor.Value());
  }
  DBEdit1Exit(DBEdit1);
}

// The click handler does not test Enabled, so the shortcut tests it here; otherwise F3 would open
// the search while the button is disabled.
void TF_Nota_Entrada_Detalhe_Novo::dbNFOrigemKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3 && b_NF_Origem->Enabled) b_NF_Origem->Click();
}

}  // namespace korva::purchasing
