// The returns order entry's items: the returned products copied into the order, a product split
// into its composition, the price checks of each item post, and what saving and closing do (an
// order left empty or with zero prices is removed; a saved one gets its own load list).
#include <cmath>

#include "finance/returns/devolucao_aberta.h"
#include "finance/returns/pecas_devolucao.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"
#include "sales/returns/f_devolucao_digitacao_pedido.h"
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

namespace korva::sales {
namespace {

// The unit comes out as UN or KG for the grid, while the table holds U or P, so
// Q_Item_PedidoBeforePost has to turn it back before a row is saved. VALOR_TOTAL_GERAL is a window
// sum repeated on each row, rounded once at the end: two kilo lines of 10.004 show 10.00 each, yet
// the grand total is 20.01, not 20.00.
const char* const kSqlItens =
    "SELECT /*PRG #5122*/ IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PRODUTO, IT.SEQUENCIAL_PEDIDO, IT.QUANTIDADE,\n"
    "       IT.VALOR_UNITARIO, IT.VALOR_UNITARIO_TABELA, IT.ACRESCIMO_FINANCEIRO, IT.DESCONTO, IT.DATA_VALIDADE,\n"
    "       IT.MODO_EMBARQUE, IT.PRECO_CUSTO, IT.ROTULO, IT.QUANTIDADE_FATURAMENTO, IT.UNIDADE_MEDIDA_FATURAMENTO,\n"
    "       IT.VALOR_UNITARIO_FATURAMENTO, IT.PESO_MINIMO_NEGOCIADO, IT.VALOR_UNITARIO_MINIMO, IT.EXPEDIDO EXPEDIDO_ITEM,\n"
    "       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', IT.TIPO_UNIDADE_MEDIDA) TIPO_UNIDADE_MEDIDA,\n"
    "       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,\n"
    "       PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.PESO_BRUTO,\n"
    "       CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN ROUND(IT.QUANTIDADE * PR.PESO_LIQUIDO * IT.VALOR_UNITARIO, 2)\n"
    "            ELSE ROUND(IT.QUANTIDADE * IT.VALOR_UNITARIO, 2) END VALOR_TOTAL,\n"
    "       ROUND(SUM(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * PR.PESO_LIQUIDO * IT.VALOR_UNITARIO\n"
    "                      ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END) OVER (), 2) VALOR_TOTAL_GERAL,\n"
    "       NVL(IT.VALOR_UNITARIO_US, 0) - NVL(IT.ACRESCIMO_FINANCEIRO, 0) * IT.QUANTIDADE VALOR_TOTAL_US,\n"
    "       (SELECT COUNT(*) FROM korva_ven.item_pedido_lote L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO)\n"
    "         EXPEDIDO\n"
    "  FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    " WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO AND IT.SEQUENCIAL_ITEM_PEDIDO > 0\n"
    "   AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO";

// The row is found by the key value it had when read, hence the OLD_ bind. TIPO_UNIDADE_MEDIDA is
// written exactly as it stands in the record, so it must already be U or P. Calculated columns
// such as VALOR_TOTAL have no place here and exist only on screen.
const char* const kSqlAlteraItem =
    "UPDATE korva_ven.item_pedido /*PRG #5122*/\n"
    "   SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,\n"
    "       PRECO_CUSTO = :PRECO_CUSTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,\n"
    "       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,\n"
    "       QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,\n"
    "       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// Removes one item by the key it was read with; SpeedButton4Click is what sends it, through the
// update object.
const char* const kSqlExcluiItem =
    "DELETE FROM korva_ven.item_pedido /*PRG #5122*/ WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// Quantities in P are already a weight, other units are multiplied by the product's net weight: 30
// in P plus 10 units of 2.5 give 55. NVL turns the null sum of an order without items into 0.
const char* const kSqlPeso =
    "SELECT /*PRG #5122*/ NVL(SUM(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN IT.QUANTIDADE\n"
    "                                  ELSE PR.PESO_LIQUIDO * IT.QUANTIDADE END), 0) PESO\n"
    "  FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    " WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// The returned product's item; a re-invoicing return also keeps the table value it came with.
#define KORVA_INSERE_ITEM(COLUNA, VALOR)                                                                         \
  "INSERT INTO korva_ven.item_pedido /*PRG #5122*/ (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,\n" \
  "  QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,\n"     \
  "  UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO" COLUNA ")\n"                  \
  "VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,\n"       \
  "  :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO,\n"                  \
  "  :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO" VALOR ")"
// Neighbouring literals join into one text, so the two statements differ only in the extra column
// and its bind. Both arguments have to be given together, or the column list and the VALUES list
// would differ in length.
const char* const kSqlInsereItem = KORVA_INSERE_ITEM("", "");
const char* const kSqlInsereItemRefaturamento = KORVA_INSERE_ITEM(", VALOR_UNITARIO_TABELA", ", :VALOR_UNITARIO_TABELA");
#undef KORVA_INSERE_ITEM

// Rounding of this editor: to cents, halves to the even cent.
double Arredonda(double valor) { return std::nearbyint(valor * 100.0) / 100.0; }

// A null counts as 0 here and in the overload below, so sums and comparisons need no null test;
// the price checks rely on this to read a missing price as "none".
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// Insert counts as editing too: in both states the record holds values not yet posted.
bool EmEdicao(const data::DataSet& d) { return d.State() == data::dsEdit || d.State() == data::dsInsert; }

// Shows the message and then raises the silent abort exception, so control does not come back to
// the caller. Callers depend on that: the lines after a call run only when its condition was
// false, and a call inside BeforePost stops the post.
void Aviso(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

// Receives the unrounded price, although the checks compare prices rounded to cents; the
// two-decimal format does the rounding for the message.
std::string Preco(double valor) { return "Valor unitário não pode ser menor que " + FormatFloat("0.00", valor) + " !"; }

}  // namespace

// Joins the item query to its update and delete statements. There is no insert statement because
// Q_Item_PedidoBeforeInsert refuses new rows. With cached updates a post stays in memory until
// ApplyUpdates, which Q_Item_PedidoAfterPost calls at once.
void TF_DevolucaoDigitacaoPedido::MontaDadosItens() {
  Q_Item_Pedido.Name = "Q_Item_Pedido";
  Q_Item_Pedido.SQL.SetText(kSqlItens);
  UpdQ_Item_Pedido.Name = "UpdQ_Item_Pedido";
  UpdQ_Item_Pedido.ModifySQL.SetText(kSqlAlteraItem);
  UpdQ_Item_Pedido.DeleteSQL.SetText(kSqlExcluiItem);
  Q_Item_Pedido.SetUpdateObject(&UpdQ_Item_Pedido);
  Q_Item_Pedido.SetCachedUpdates(true);
  Q_Item_Pedido.BeforePost = [this](data::DataSet& d) { Q_Item_PedidoBeforePost(d); };
  Q_Item_Pedido.AfterPost = [this](data::DataSet& d) { Q_Item_PedidoAfterPost(d); };
  Q_Item_Pedido.BeforeInsert = [this](data::DataSet& d) { Q_Item_PedidoBeforeInsert(d); };
  // The formats are set after each open, when the result's fields are there to be found; a column
  // missing from the result is passed over by FindField.
  Q_Item_Pedido.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"VALOR_TOTAL", "DESCONTO"})
      if (data::Field* f = d.FindField(campo)) f->DisplayFormat = "#,###,###,##0.00";
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                              "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
      if (data::Field* f = d.FindField(campo)) f->DisplayFormat = "###,##0.00";
  };
  DS_Item_Pedido.SetDataSet(&Q_Item_Pedido);
  Q_Peso.Name = "Q_Peso";
  Q_Peso.SQL.SetText(kSqlPeso);
}

// Rereads the items and the weight from the database, so the labels show what is stored and not
// what is being typed. The handlers that insert, change or delete items call it after their
// statements have run.
void TF_DevolucaoDigitacaoPedido::AbreItens() {
  const Variant pedido = Pedido().FieldByName("SEQUENCIAL_PEDIDO").Value();
  ReabreCom(Q_Item_Pedido, {{"SEQUENCIAL_PEDIDO", pedido}});
  ReabreCom(Q_Peso, {{"SEQUENCIAL_PEDIDO", pedido}});
  // The grand total can be read from whichever row is current, but an order without items has no
  // row at all, hence the test. The weight query needs none: an aggregate without GROUP BY returns
  // one row even then.
  const double total = Q_Item_Pedido.IsEmpty() ? 0.0 : Numero(Q_Item_Pedido.FieldByName("VALOR_TOTAL_GERAL"));
  LabelValorTotal->Caption = "Valor Total Pedido " + FormatFloat("###,##0.00", total);
  LabelPesoTotal->Caption = "Peso Total Pedido " + FormatFloat("###,##0.00", Numero(Q_Peso.FieldByName("PESO")));
}

// Stores the order and puts it straight back in edit, so the user can go on typing in it. Item
// rows name the order's key, so the handlers that insert them call this first.
void TF_DevolucaoDigitacaoPedido::GravaPedido() {
  data::Query& pedido = Pedido();
  if (EmEdicao(pedido)) pedido.Post();
  AplicaPedido();
  pedido.Edit();
}

// The order record's posted changes, committed at once in a short transaction that records the
// re-invoicing order as a piece of the return (the wizard undoes it when the return is not
// concluded); the posting rules, with their questions, ran before, with no lock held.
void TF_DevolucaoDigitacaoPedido::AplicaPedido() {
  data::Query& pedido = Pedido();
  data::Transaction gravacao(pedido.GetDatabase());
  pedido.ApplyUpdates();
  finance::RegistraPecaDevolucao(finance::TipoPeca::Pedido, Numero(pedido.FieldByName("SEQUENCIAL_PEDIDO")));
  gravacao.Commit();
  // The cached changes are dropped only after the database commit. If applying them or recording
  // the piece throws, this line is not reached and they stay pending.
  pedido.CommitUpdates();
}

// Copies the return's products into the order with direct SQL, since the item dataset refuses
// inserts, and then rereads them through AbreItens. It needs a return in progress and raises an
// exception without one. The button test at the top makes a call from code do nothing while the
// button is disabled or hidden.
void TF_DevolucaoDigitacaoPedido::b_adicionaClick(TObject* /*Sender*/) {
  if (!b_adiciona->Enabled || !b_adiciona->Visible) return;
  finance::DevolucaoAberta* devolucao = finance::DevolucaoAtual();
  if (devolucao == nullptr) throw Exception("Não há devolução em andamento para copiar os produtos devolvidos.");
  data::Query& pedido = Pedido();
  // The order goes to the database before the row that links it to the return, because that row
  // and the items below carry its key.
  if (EmEdicao(pedido)) {
    GravaPedido();
    ExecutaSQL("INSERT INTO korva_ven.devolucao_pedido_refaturado /*PRG #5122*/ (id_devolucao_pedido_refaturado, "
               "id_devolucao_pedido, sequencial_pedido) VALUES (korva_ven.sq_devolucao_pedido_refaturado.NEXTVAL, "
               ":id_devolucao_pedido, :sequencial_pedido)",
               {{"id_devolucao_pedido", Variant(devolucao->id_devolucao_pedido)},
                {"sequencial_pedido", pedido.FieldByName("SEQUENCIAL_PEDIDO").Value()}});
  }
  const Variant chave = pedido.FieldByName("SEQUENCIAL_PEDIDO").Value();
  const bool refaturamento = devolucao->tipo == finance::kRefaturamento;
  // The statement chosen here and the extra parameter added further down depend on the same flag:
  // only the re-invoicing text has the :VALOR_UNITARIO_TABELA bind.
  const std::string sql = refaturamento ? kSqlInsereItemRefaturamento : kSqlInsereItem;
  data::Query& itens = devolucao->itens;
  itens.First();
  while (!itens.Eof()) {
    const Variant produto = itens.FieldByName("SEQUENCIAL_PRODUTO").Value();
    const Variant carregar = BuscaValor("korva_ven.produto", "permite_carregar_producao_dia", "sequencial_produto", "", produto);
    Variant existente;
    try {
      // The order key goes into the filter as text, formatted without decimals or separators:
      // 12345 gives "SEQUENCIAL_PEDIDO = 12345".
      existente = BuscaValor("korva_ven.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO",
                             " SEQUENCIAL_PEDIDO = " + FormatFloat("0", Numero(chave)), produto);
    } catch (const std::exception&) {
      existente = Variant::Null();
    }
    // A product the order already has is left alone, with the quantity and price typed for it.
    // After SpeedButton4Click removes one item and enables the button again, a new copy therefore
    // brings back only what is missing.
    if (existente.IsNullOrEmpty()) {
      const std::string unidade = itens.FieldByName("TIPO_UNIDADE_MEDIDA").AsString();
      // Items in U take the number of boxes, others the plain quantity. A returned item without a
      // billing unit gets price 0; the user has to type one, because FormClose will not let a zero
      // price pass without offering to delete the order.
      ParametrosSQL parametros{
          {"SEQUENCIAL_ITEM_PEDIDO", Variant(ProximoValorSequencia("korva_ven.SQ_ITEM_PEDIDO"))},
          {"SEQUENCIAL_PEDIDO", chave},
          {"SEQUENCIAL_PRODUTO", produto},
          {"QUANTIDADE", unidade == "U" ? itens.FieldByName("QUANTIDADE_CAIXAS").Value() : itens.FieldByName("QUANTIDADE").Value()},
          {"VALOR_UNITARIO", itens.FieldByName("UNIDADE_MEDIDA_FATURAMENTO").IsNull()
                                 ? Variant(0)
                                 : itens.FieldByName("VALOR_UNITARIO").Value()},
          {"TIPO_UNIDADE_MEDIDA", Variant(unidade)},
          {"PERMITE_CARREGAR_PRODUCAO_DIA", carregar},
          {"UNIDADE_MEDIDA_FATURAMENTO", itens.FieldByName("UNIDADE_MEDIDA_FATURAMENTO").Value()},
          {"VALOR_UNITARIO_FATURAMENTO", itens.FieldByName("VALOR_UNITARIO_FATURAMENTO").Value()},
          {"QUANTIDADE_FATURAMENTO", itens.FieldByName("QUANTIDADE_FATURAMENTO").Value()}};
      if (refaturamento) parametros.emplace_back("VALOR_UNITARIO_TABELA", itens.FieldByName("VALOR_UNITARIO_TABELA").Value());
      ExecutaSQL(sql, parametros);
    }
    itens.Next();
  }
  AbreItens();
  if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
  DBGrid1->SetSelectedIndex(3);
  // The copy is done, so the button stays off until an item is removed or a new order is started.
  b_adiciona->Enabled = false;
  b_Composicao->Enabled = true;
}

// Replaces the current item by the components of its product. The product key is read first,
// because once the item is deleted the dataset stands on another row or on none.
void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(TObject* /*Sender*/) {
  if (Q_Item_Pedido.IsEmpty() || Q_Item_Pedido.State() == data::dsInsert) return;
  if (EmEdicao(Pedido())) GravaPedido();
  const Variant produto = Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO").Value();
  auto componentes = ConsultaSQL(
      "SELECT SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE FROM korva_ven.composicao WHERE SEQUENCIAL_PRODUTO = :p",
      {{"p", produto}});
  // This has to come before the deletion: for a product without components the abort leaves its
  // item in the order.
  if (componentes->IsEmpty()) Aviso("Este produto não possui composição!", mtInformation);
  finance::DevolucaoAberta* devolucao = finance::DevolucaoAtual();
  const Variant unidade = devolucao != nullptr && devolucao->itens.Active() && !devolucao->itens.IsEmpty()
                              ? devolucao->itens.FieldByName("TIPO_UNIDADE_MEDIDA").Value()
                              : Variant::Null();
  // Deletes the split product's item, dropping any edit in progress on it, and rereads the list.
  SpeedButton4Click(SpeedButton4);
  const Variant chave = Pedido().FieldByName("SEQUENCIAL_PEDIDO").Value();
  for (componentes->First(); !componentes->Eof(); componentes->Next()) {
    const Variant filho = componentes->FieldByName("SEQUENCIAL_PRODUTO_FILHO").Value();
    // Components enter with quantity and price 0, to be filled in on the grid. Until each has a
    // price above zero, closing the form asks whether to delete the whole order.
    ExecutaSQL("INSERT INTO korva_ven.item_pedido /*PRG #5122*/ (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
               "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, "
               "PERMITE_CARREGAR_PRODUCAO_DIA) VALUES (korva_ven.SQ_ITEM_PEDIDO.NEXTVAL, :p, :f, 0, 0, :u, 'B', :c)",
               {{"p", chave},
                {"f", filho},
                {"u", unidade},
                {"c", BuscaValor("korva_ven.produto", "PERMITE_CARREGAR_PRODUCAO_DIA", "sequencial_produto", "", filho)}});
  }
  AbreItens();
  if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
  DBGrid1->SetSelectedIndex(3);
}

// Deletes the current item in the database at once: Delete only marks it in the cache,
// ApplyUpdates sends the statement and CommitUpdates clears the cache. The copy button is enabled
// again so that the removed product can be fetched back.
void TF_DevolucaoDigitacaoPedido::SpeedButton4Click(TObject* /*Sender*/) {
  if (Q_Item_Pedido.IsEmpty()) return;
  // The edit is cancelled and not posted, so the price checks do not run, and cannot stop the
  // deletion, for an item that is about to go.
  if (EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Cancel();
  Q_Item_Pedido.Delete();
  Q_Item_Pedido.ApplyUpdates();
  Q_Item_Pedido.CommitUpdates();
  b_adiciona->Enabled = true;
  AbreItens();
}

// Keeps the grid from adding rows of its own. Items enter through the SQL inserts of the two copy
// handlers, which do not pass through this dataset.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforeInsert(data::DataSet& /*DataSet*/) { Abort(); }

// The grid reports a column change once the new column is selected: the column left is the one
// remembered from the change before.
void TF_DevolucaoDigitacaoPedido::DBGrid1ColExit(TObject* /*Sender*/) {
  const std::string deixada = colunaItem_;
  // Updated before the early returns below, so the remembered column stays right even when there
  // is nothing to recalculate.
  colunaItem_ = DBGrid1->SelectedField() != nullptr ? DBGrid1->SelectedField()->FieldName() : "";
  if (Q_Item_Pedido.IsEmpty()) return;
  // Entering any column puts the item in edit.
  if (!EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Edit();
  // Only price and quantity change the total; leaving another column ends here, with the item
  // already in edit.
  if (deixada != "VALOR_UNITARIO" && deixada != "QUANTIDADE") return;
  double total = Numero(Q_Item_Pedido.FieldByName("QUANTIDADE")) * Numero(Q_Item_Pedido.FieldByName("VALOR_UNITARIO"));
  if (Q_Item_Pedido.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "U")
    total *= Numero(Q_Item_Pedido.FieldByName("PESO_BRUTO"));
  // Changes the row on screen only, since the update statement has no VALOR_TOTAL; the next reread
  // replaces it with the database's figure. In kilos, 3 at 1.375 make 4.125, shown as 4.12 because
  // halves go to the even cent.
  Q_Item_Pedido.FieldByName("VALOR_TOTAL").SetValue(Variant(Arredonda(total)));
}

// In the unit column a single key picks the whole value, in the form the grid shows.
// Q_Item_PedidoBeforePost later turns it into the letter that is stored.
void TF_DevolucaoDigitacaoPedido::DBGrid1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (DBGrid1->SelectedField() == nullptr || DBGrid1->SelectedField()->FieldName() != "TIPO_UNIDADE_MEDIDA") return;
  if (!EmEdicao(Q_Item_Pedido)) return;
  if (Key == 71 || Key == 75 || Key == 80 || Key == 103 || Key == 107 || Key == 112)
    Q_Item_Pedido.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("KG");
  if (Key == 78 || Key == 85 || Key == 110 || Key == 117) Q_Item_Pedido.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("UN");
}

// Decides whether an edited item may be saved and fills in its table and minimum prices. Each
// refusal goes through Aviso, whose abort cancels the post and keeps the record in edit. Fields
// set here belong to the same post, so they reach the database with the user's own changes.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(data::DataSet& DataSet) {
  data::Query& pedido = Pedido();
  data::Field& unidade = DataSet.FieldByName("TIPO_UNIDADE_MEDIDA");
  // Done first because the weight calculation below tests for P and the update statement stores
  // the field as it stands.
  if (unidade.AsString() == "KG") unidade.SetAsString("P");
  else if (unidade.AsString() == "UN") unidade.SetAsString("U");
  const Variant chave = pedido.FieldByName("SEQUENCIAL_PEDIDO").Value();
  const Variant armazenados = ValorSQL("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE SEQUENCIAL_PEDIDO = :p", {{"p", chave}});
  if (LimiteItensPedido > 0 && static_cast<int>(Numero(armazenados)) == LimiteItensPedido)
    Aviso("Quantidade de itens maior que a quantidade permitida.", mtWarning);
  const Variant produto = DataSet.FieldByName("SEQUENCIAL_PRODUTO").Value();
  const Variant tabela = pedido.FieldByName("SEQUENCIAL_TABELA_PRECO").Value();
  // The product needs a row in the order's price table, whatever price was typed; this holds even
  // when the price checks below are switched off.
  if (ValorSQL("SELECT 1 FROM korva_ven.item_preco WHERE SEQUENCIAL_TABELA_PRECO = :t AND SEQUENCIAL_PRODUTO = :p",
               {{"t", tabela}, {"p", produto}})
          .IsNullOrEmpty())
    Aviso("Este produto não pertence à esta tabela! ", mtError);
  // Kept aside because the price check overwrites the field, and a re-invoicing return has to get
  // this value back at the end.
  const Variant tabelaAnterior = DataSet.FieldByName("VALOR_UNITARIO_TABELA").Value();
  // Rounded to cents like the prices it is compared with, so a difference smaller than a cent does
  // not refuse an item.
  const double digitado = Arredonda(Numero(DataSet.FieldByName("VALOR_UNITARIO")));
  double precoMinimo = 0;
  Variant utiliza;
  try {
    utiliza = ValorConfig("UTILIZA_TABELA_PRECO");
  } catch (const std::exception&) {
    utiliza = Variant::Null();
  }
  // The checks run only when the setting is 1. A setting that is empty or cannot be read counts as
  // 0, and precoMinimo then stays 0.
  if (Numero(utiliza) == 1) {
    auto tipo = ConsultaSQL("SELECT T.TIPO_PRECO, (SELECT K.CONDICAO_PAGAMENTO_VISTA FROM korva.config_korva K) VISTA "
                            "FROM korva_ven.tabela_preco T WHERE T.SEQUENCIAL_TABELA_PRECO = :t",
                            {{"t", tabela}});
    // Starts from the order's own payment condition. For price tables of type CA or CO the
    // configured VISTA condition takes its place, provided it is filled in and not zero.
    double condicao = Numero(pedido.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    if (!tipo->IsEmpty()) {
      const std::string tipoPreco = tipo->FieldByName("TIPO_PRECO").AsString();
      if ((tipoPreco == "CA" || tipoPreco == "CO") && !tipo->FieldByName("VISTA").IsNull() &&
          Numero(tipo->FieldByName("VISTA")) != 0)
        condicao = Numero(tipo->FieldByName("VISTA"));
    }
    const double quantidade = Numero(DataSet.FieldByName("QUANTIDADE"));
    // The unit is already P or U at this point. In P the quantity is the weight; otherwise 10
    // units of gross weight 2.5 give 25.
    const double peso = unidade.AsString() == "P" ? quantidade : quantidade * Numero(DataSet.FieldByName("PESO_BRUTO"));
    auto preco = ConsultaSQL(
        "SELECT * FROM TABLE(korva_ven.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:tabela, :produto, :empresa, :cliente, "
        ":condicao, :emissao, :linha, :regiao, :representante, :especie, :secao, :peso))",
        {{"tabela", tabela},
         {"produto", produto},
         {"empresa", pedido.FieldByName("CODIGO_EMPRESA").Value()},
         {"cliente", pedido.FieldByName("CODIGO_CLIENTE").Value()},
         {"condicao", Variant(condicao)},
         {"emissao", pedido.FieldByName("DATA_EMISSAO").Value()},
         {"linha", Variant(sequencial_linha)},
         {"regiao", pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()},
         {"representante", pedido.FieldByName("CODIGO_REPRESENTANTE").Value()},
         {"especie", pedido.FieldByName("ID_ESPECIE_COBRANCA").Value()},
         {"secao", pedido.FieldByName("ID_SECAO_COMERCIAL").Value()},
         {"peso", Variant(peso)}});
    if (!preco->IsEmpty()) {
      precoMinimo = Numero(preco->FieldByName("PRECO_MINIMO"));
      // With a base table, a price below the base passes only by exception. Say the base is 10.00
      // and 9.00 is typed: a released price of 8.50 accepts it; with none released, a promotion of
      // 9.20 refuses it and 8.90 accepts it; with neither, it is refused quoting 10.00. A released
      // price above zero decides alone, without a look at the promotion. Without a base table the
      // minimum price is the limit.
      if (Numero(preco->FieldByName("TABELA_PRECO_BASE")) != 0) {
        if (preco->FieldByName("SEQUENCIAL_PRODUTO_BASE").IsNull())
          Aviso("O Produto " + DataSet.FieldByName("CODIGO_PRODUTO").AsString() + " não está informado na Tabela Base " +
                    preco->FieldByName("NUMERO_TABELA_BASE").AsString() + " .Verifique!",
                mtWarning);
        const double base = Arredonda(Numero(preco->FieldByName("PRECO_BASE")));
        if (base > digitado) {
          const double liberado = Numero(preco->FieldByName("PRECO_LIBERADO"));
          if (liberado <= 0) {
            const double promocao = Arredonda(Numero(preco->FieldByName("PRECO_PROMOCAO")));
            if (promocao <= 0) Aviso(Preco(Numero(preco->FieldByName("PRECO_BASE"))), mtWarning);
            if (digitado < promocao) Aviso(Preco(Numero(preco->FieldByName("PRECO_PROMOCAO"))), mtWarning);
          } else if (Arredonda(liberado) > digitado) {
            Aviso(Preco(liberado), mtWarning);
          }
        }
      } else if (Arredonda(precoMinimo) > digitado) {
        Aviso(Preco(precoMinimo), mtWarning);
      }
      // Reached only when no check refused the item. The table value set here is provisional: the
      // steps below may put back the earlier one or calculate another.
      DataSet.FieldByName("VALOR_UNITARIO_TABELA").SetValue(Variant(precoMinimo));
      DataSet.FieldByName("PESO_MINIMO_NEGOCIADO").SetValue(preco->FieldByName("PESO_MINIMO_NEGOCIADO").Value());
      DataSet.FieldByName("VALOR_UNITARIO_MINIMO").SetValue(Variant(precoMinimo));
    }
  }
  const finance::DevolucaoAberta* devolucao = finance::DevolucaoAtual();
  // A re-invoicing return keeps the table value the item came with; the minimum price and
  // negotiated weight set above remain.
  if (devolucao != nullptr && devolucao->tipo == finance::kRefaturamento) {
    DataSet.FieldByName("VALOR_UNITARIO_TABELA").SetValue(tabelaAnterior);
    return;
  }
  const Variant composicao = ValorSQL(
      "SELECT TC.COMPOSICAO FROM korva_fin.tipo_comissao TC, korva_fin.representante R WHERE TC.ID_TIPO_COMISSAO = "
      "R.ID_TIPO_COMISSAO AND R.CODIGO_REPRESENTANTE = :r",
      {{"r", pedido.FieldByName("CODIGO_REPRESENTANTE").Value()}});
  // Only representatives whose commission type has composition O go on to the recalculation; for
  // the others the table value stays as the price check left it.
  if (VarToStr(composicao) != "O") return;
  // With T the database package works out the table value, using the order's own payment condition
  // and not the one substituted for the price check; otherwise the minimum price found above
  // serves.
  if (VarToStr(ValorConfig("valor_unitario_tabela_preco")) == "T") {
    DataSet.FieldByName("VALOR_UNITARIO_TABELA")
        .SetValue(ValorSQL("SELECT korva_ven.PKG_TABELA_PRECO.valor_unitario_tabela(:t, :p, :l, :c, :cli, :r) valor_tabela "
                           "FROM DUAL",
                           {{"t", tabela},
                            {"p", produto},
                            {"l", Variant(sequencial_linha)},
                            {"c", pedido.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                            {"cli", pedido.FieldByName("CODIGO_CLIENTE").Value()},
                            {"r", pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()}}));
  } else {
    DataSet.FieldByName("VALOR_UNITARIO_TABELA").SetValue(Variant(precoMinimo));
  }
}

// Sends the posted item to the database, rereads the list so the totals follow, and returns to the
// same item in edit. The key is read first because reopening the query loses the current row.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(data::DataSet& DataSet) {
  const Variant chave = DataSet.FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value();
  Q_Item_Pedido.ApplyUpdates();
  Q_Item_Pedido.CommitUpdates();
  AbreItens();
  Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", chave);
  DBGrid1->SetSelectedIndex(3);
  if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
}

// --- save and close ---

void TF_DevolucaoDigitacaoPedido::Grava() {
  // Comes before both posts, so that what it sets in the records is saved with them.
  ExecutaOnExit();
  data::Query& pedido = Pedido();
  if (!EmEdicao(pedido)) pedido.Edit();
  // The item goes before the order: if one of its checks refuses it, the abort leaves this method
  // with the order neither posted nor applied.
  if (EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Post();
  pedido.Post();
  AplicaPedido();
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(TObject* /*Sender*/) {
  // FormClose reads this flag to decide whether to create the load list, so it has to be set
  // before Close.
  efetivado = true;
  Grava();
  Close();
}

// Saves the current order, starts a blank one and runs the form's OnShow handler again with B_Novo
// as sender, so the handler can tell this call from a real showing. The copy button is enabled for
// the new order's items.
void TF_DevolucaoDigitacaoPedido::B_NovoClick(TObject* /*Sender*/) {
  GravaPedido();
  Pedido().Insert();
  if (OnShow) OnShow(B_Novo);
  b_adiciona->Enabled = true;
}

// Runs the inherited close first and stops if that has already refused. Then come the removal of
// an empty order, the question about zero prices and, for a saved order, the load list. Setting
// Action to caNone keeps the form open.
void TF_DevolucaoDigitacaoPedido::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  const finance::DevolucaoAberta* devolucao = finance::DevolucaoAtual();
  const Variant retorno = devolucao != nullptr ? Variant(devolucao->id_devolucao_pedido) : Variant::Null();
  const Variant pedido = Variant(assistente_.pedido);
  // An order the entry removes itself is no longer a piece of the return to undo.
  if (Q_Item_Pedido.Active() && Q_Item_Pedido.IsEmpty()) {
    // The link to the return, the order and its record as a piece of the return go in one
    // transaction, so the wizard is not left with a piece to undo that no longer exists.
    data::Transaction exclusao(data::DatabaseByName("Data_Base"));
    ExecutaSQL("begin /*PRG #5122*/\n"
               "  delete from korva_ven.devolucao_pedido_refaturado where SEQUENCIAL_PEDIDO = :pedido\n"
               "     and ID_DEVOLUCAO_PEDIDO = :retorno;\n"
               "  delete from korva_ven.pedido where SEQUENCIAL_PEDIDO = :pedido;\n"
               "end;",
               {{"pedido", pedido}, {"retorno", retorno}});
    finance::EsquecePecaDevolucao(finance::TipoPeca::Pedido, assistente_.pedido);
    exclusao.Commit();
  }
  if (Q_Item_Pedido.Active()) {
    for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof(); Q_Item_Pedido.Next()) {
      // One item at zero or below, or with no price, is enough to bring up the question, and a yes
      // deletes the entire order, not just that item.
      if (Numero(Q_Item_Pedido.FieldByName("VALOR_UNITARIO")) > 0) continue;
      if (MessageDlg("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja "
                     "continuar?",
                     mtConfirmation, {mbYes, mbNo}) != mrYes) {
        // A no leaves the form open with nothing deleted, so the missing price can be typed.
        Action = caNone;
        return;
      }
      // The order goes with its link to the return, which would otherwise name an order that is gone.
      const Variant chave = Pedido().FieldByName("SEQUENCIAL_PEDIDO").Value();
      data::Transaction exclusao(data::DatabaseByName("Data_Base"));
      // Items and link are deleted before the order they refer to, and the three deletions commit
      // together.
      ExecutaSQL("DELETE FROM korva_ven.item_pedido WHERE SEQUENCIAL_PEDIDO = :p", {{"p", chave}});
      ExecutaSQL("DELETE FROM korva_ven.devolucao_pedido_refaturado WHERE SEQUENCIAL_PEDIDO = :p", {{"p", chave}});
      ExecutaSQL("DELETE FROM korva_ven.pedido WHERE SEQUENCIAL_PEDIDO = :p", {{"p", chave}});
      finance::EsquecePecaDevolucao(finance::TipoPeca::Pedido, Numero(chave));
      exclusao.Commit();
    }
  }
  // From here on only for an order saved through B_GravaClick; closing in another way creates no
  // load list.
  if (!efetivado) return;
  // The key is drawn before the insert because three steps use it: the load list row, the orders
  // pointed at it and the piece recorded for the return.
  const double romaneio = ProximoValorSequencia("korva_ven.SQ_Romaneio");
  data::Query& registro = Pedido();
  // The load list and its orders are one short transaction, the list recorded as a piece of the return.
  data::Transaction gravacao(registro.GetDatabase());
  // The departure date is the order's issue date, and the notes come from the form's memo. Vehicle
  // plate, seal and carrier come from the return in progress and are null when there is none.
  ExecutaSQL("INSERT INTO korva_ven.romaneio /*PRG #5122*/ (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, "
             "Sequencial_Regiao_Venda, Usuario_visto, Observacoes, placa_veiculo, numero_lacre, sequencial_transportadora, "
             "liberado) VALUES (:romaneio, :empresa, SYSDATE, :saida, :regiao, :usuario, :observacoes, :placa, :lacre, "
             ":transportadora, 1)",
             {{"romaneio", Variant(romaneio)},
              {"empresa", registro.FieldByName("CODIGO_EMPRESA").Value()},
              {"saida", registro.FieldByName("DATA_EMISSAO").Value()},
              {"regiao", registro.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()},
              {"usuario", Variant(UsuarioAtual())},
              {"observacoes", Variant(Memo1->Lines.Text())},
              {"placa", devolucao != nullptr ? devolucao->placa_veiculo : Variant::Null()},
              {"lacre", devolucao != nullptr ? devolucao->numero_lacre : Variant::Null()},
              {"transportadora", devolucao != nullptr ? devolucao->sequencial_transportadora : Variant::Null()}});
  // The orders are those listed in korva.clausula_in under chave 0, not the order key held by this
  // form; with no rows there, the update changes no order.
  ExecutaSQL("UPDATE korva_ven.pedido SET ordem_carregamento = 0, sequencial_romaneio = :romaneio WHERE "
             "sequencial_pedido IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)",
             {{"romaneio", Variant(romaneio)}});
  // Recorded before the commit, so the load list and its entry among the return's pieces are saved
  // together.
  finance::RegistraPecaDevolucao(finance::TipoPeca::Romaneio, romaneio);
  gravacao.Commit();
}

}  // namespace korva::sales
