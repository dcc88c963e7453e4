/*
 * Enters one product into the note being built and ties it to real weighing lots of the load list.
 * Leaving the product code fills the item with description, unit, remaining quantity and price.
 * VerificaItem then picks the lots, derives weight and total, and refuses the item if the balance
 * or tax setup does not allow it. The commit handler finally marks the picked lots. The item row,
 * the chosen lots and the running weights live in the owning screen, and VerificaItem depends on
 * the queries and the quantity that leaving the code loaded.
 */
#include "invoicing/gera_nota_saida/f_gera_nota_saida_produto.h"

#include <cmath>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida.h"
#include "invoicing/gera_nota_saida/gera_nota_saida_queries.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto = nullptr;

namespace {

using namespace gera_nota_saida;

// One row for each order item of the product that has lots. The lot weight comes from a subquery
// and not a join, since a join would repeat the item for each lot: 5 pieces with 5 lots would add
// up to 25.
constexpr const char* kSqlProduto = R"(
SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_QUANTIDADE, SUM(X.PESO) OVER () TOTAL_PESO FROM (
 SELECT IP.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_UNIDADE_MEDIDA,
        NVL(IP.QUANTIDADE_FATURAR, 0) QUANTIDADE, IP.VALOR_UNITARIO VALOR, IP.DESCONTO, PR.DESCRICAO NOME,
        PR.ESPECIE_VOLUME, PR.MARCA,
        (SELECT NVL(SUM(L.PESO), 0) FROM korva_ven.ITEM_PEDIDO_LOTE L
          WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO) PESO
   FROM korva_ven.PEDIDO P, korva_ven.ITEM_PEDIDO IP, korva_ven.PRODUTO PR
  WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
    AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
    AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
    AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
    AND EXISTS (SELECT 1 FROM korva_ven.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)) X
 ORDER BY X.NOME)";

// For distribution, the orders of the load list are merged into one row per product, using the
// shipped quantity. Prices of several orders cannot be merged, so price and discount are 0 and the
// table price is expected to supply the value.
constexpr const char* kSqlProdutoDistribuir = R"(
SELECT PR.SEQUENCIAL_PRODUTO, MIN(IP.SEQUENCIAL_ITEM_PEDIDO) SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_UNIDADE_MEDIDA,
       SUM(NVL(IP.QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE, 0 VALOR, 0 DESCONTO, PR.DESCRICAO NOME, PR.ESPECIE_VOLUME,
       PR.MARCA, SUM(NVL(IP.QUANTIDADE_PESO, 0)) PESO
  FROM korva_ven.PEDIDO P, korva_ven.ITEM_PEDIDO IP, korva_ven.PRODUTO PR
 WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
 GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO, PR.ESPECIE_VOLUME, PR.MARCA)";

// Counts what all notes of the load list already hold of the product. The sum always returns one
// row, and NVL turns an empty sum into 0, so the result can be read without testing for emptiness.
constexpr const char* kSqlProdutoNota = R"(
SELECT NVL(SUM(I.QUANTIDADE), 0) QUANTIDADE
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P
 WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

constexpr const char* kSqlValorPauta = R"(
SELECT IP.PRECO
  FROM korva_ven.ITEM_PRECO IP, korva_ven.PRODUTO P
 WHERE IP.SEQUENCIAL_TABELA_PRECO = :TABELA
   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The search window receives only text, without parameters. The bare ROMANEIO after the equals
// sign is a placeholder that b_produtoClick replaces with the number.
constexpr const char* kSqlPesquisaProduto = R"(
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", SUM(IP.QUANTIDADE_FATURAR) "Quantidade"
  FROM korva_ven.PEDIDO PE, korva_ven.ITEM_PEDIDO IP, korva_ven.PRODUTO P
 WHERE PE.SEQUENCIAL_ROMANEIO = ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO)";

// The edit is bound to the owning screen's item row, so what is typed goes straight into the
// record the methods below read.
TDBEdit* Campo(TF_Gera_Nota_Saida_Produto& form, TF_Gera_Nota_Saida& tela, const std::string& name,
               const std::string& field) {
  TDBEdit* edit = form.Add<TDBEdit>(name);
  edit->SetDataSource(&tela.DS_Item_Saida);
  edit->SetDataField(field);
  return edit;
}

TLabel* Rotulo(TForm& form, const std::string& name, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name);
  label->Caption = caption;
  return label;
}

// Null and empty values count as 0, which the callers treat as "not set".
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsDouble(); }

// The lots a query chooses, added to the chosen ones; their weight and packing weight.
void Escolhe(data::Query& lotes, std::vector<Variant>& escolhidos, double& peso, double& embalagem) {
  // The weights are read once, from the first row, while an id is taken from every row. The query
  // must therefore deliver the weights as totals on that row.
  lotes.Open();
  // Finding no lots leaves the sums untouched, which is how VerificaItem notices that it has to
  // try substitutes.
  if (lotes.IsEmpty()) return;
  peso += lotes.FieldByName("PESO").AsFloat();
  embalagem += lotes.FieldByName("PESO_EMBALAGEM").AsFloat();
  for (lotes.First(); !lotes.Eof(); lotes.Next()) escolhidos.push_back(lotes.FieldByName("ID_ITEM_PEDIDO_LOTE").Value());
}

void LotesDoProduto(data::Query& lotes, double romaneio, const Variant& produto, double limite) {
  // Only prepares the query; Escolhe opens it. It is closed first so that the new parameters take
  // effect on a fresh opening.
  lotes.Close();
  lotes.ParamByName("ROMANEIO").SetValue(Variant(romaneio));
  lotes.ParamByName("PRODUTO").SetValue(produto);
  lotes.ParamByName("LIMITE").SetValue(Variant(limite));
}

}  // namespace

// The form is built with the note screen as its owner, which the constructor requires.
KORVA_REGISTER_FORM_BUILT(TF_Gera_Nota_Saida_Produto, TF_Gera_Nota_Saida,
                          [](TComponent&, TF_Gera_Nota_Saida& tela) { return new TF_Gera_Nota_Saida_Produto(&tela); });

// The owner must be a TF_Gera_Nota_Saida: the cast to a reference throws for any other type, so
// tela_ never refers to a wrong screen.
TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TComponent* owner)
    : TF_DetailGrid2(owner), tela_(dynamic_cast<TF_Gera_Nota_Saida&>(*owner)) {
  Caption = "Detalhes do Produto";
  Label1 = Rotulo(*this, "Label1", "Produto");
  DBEdit1 = Campo(*this, tela_, "DBEdit1", "CODIGO_PRODUTO");
  b_produto = Add<TSpeedButton>("b_produto");
  DBText1 = Add<TDBText>("DBText1");
  DBText1->SetDataSource(&tela_.DS_Item_Saida);
  DBText1->SetDataField("DESCRICAO_PRODUTO");
  Label2 = Rotulo(*this, "Label2", "Quantidade");
  DBEdit2 = Campo(*this, tela_, "DBEdit2", "QUANTIDADE");
  Label3 = Rotulo(*this, "Label3", "Valor Unitário");
  DBEdit3 = Campo(*this, tela_, "DBEdit3", "VALOR_UNITARIO");
  FirstTabField = DBEdit1;
  Q_Produto.Name = "Q_Produto";
  Q_Produto.SQL.SetText(kSqlProduto);
  Q_ProdutoDistribuir.Name = "Q_ProdutoDistribuir";
  Q_ProdutoDistribuir.SQL.SetText(kSqlProdutoDistribuir);
  Q_Produto_Nota.Name = "Q_Produto_Nota";
  Q_Produto_Nota.SQL.SetText(kSqlProdutoNota);
  Q_ValorPauta.Name = "Q_ValorPauta";
  Q_ValorPauta.SQL.SetText(kSqlValorPauta);

  DBEdit1->OnExit = [this](TObject* sender) { DBEdit1Exit(sender); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_produto->Click();
  };
  b_produto->OnClick = [this](TObject* sender) { b_produtoClick(sender); };
  // The save marks the item's chosen lots as distributed to it; a removal gives them back, both in
  // the transaction of the item row.
  OnCommit = [this](bool Excluindo) {
    // Removal and saving identify the item through different fields of the screen, item_saida for
    // the one removed and item_saida_produto for the one saved.
    if (Excluindo) {
      ExecutaSQL(kSqlLiberaLotes, {{"ID_ITEM_SAIDA_PRODUTO", Variant(tela_.item_saida)}});
      return;
    }
    for (const Variant& lote : tela_.lotesEscolhidos)
      ExecutaSQL(kSqlMarcaLote,
                 {{"id_item_saida_produto", Variant(tela_.item_saida_produto)}, {"id_item_pedido_lote", lote}});
    // Emptied once the lots are marked, so a later commit cannot assign them to another item.
    tela_.lotesEscolhidos.clear();
  };
}

// Decided at each call from the load list. DBEdit1Exit and VerificaItem both go through here, so
// the row one loads is the row the other reads.
data::Query& TF_Gera_Nota_Saida_Produto::ProdutoAtual() {
  return tela_.Distribuir() == "C" ? Q_ProdutoDistribuir : Q_Produto;
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(TObject* Sender) {
  // Set before the base handler runs, so a product exit fired while leaving returns at once
  // instead of complaining about a half-typed code.
  sair = true;
  TF_DetailGrid2::B_SairClick(Sender);
}

// Goods sold by the piece ("U") are priced by quantity, the rest by weight: 3 pieces at 7.50 give
// 22.50, and 12.5 kg at 8.00 give 100.00. The result is rounded to cents, and in the default
// rounding mode an exact half goes to the even cent, so 0.125 becomes 0.12. The discount is not
// applied here.
void TF_Gera_Nota_Saida_Produto::ValorTotal(data::DataSet& item) {
  const double x = item.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() != "U"
                       ? item.FieldByName("PESO").AsFloat() * item.FieldByName("VALOR_UNITARIO").AsFloat()
                       : item.FieldByName("VALOR_UNITARIO").AsFloat() * item.FieldByName("QUANTIDADE").AsFloat();
  item.FieldByName("VALOR_TOTAL").SetValue(Variant(std::nearbyint(x * 100) / 100));
}

void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& item = tela_.Q_Item_Saida;
  const std::string codigo = Trim(item.FieldByName("CODIGO_PRODUTO").AsString());
  // Nothing is filled in without a code, while leaving the form, or once the item has a quantity.
  // The last test keeps a second pass through the field from overwriting what the user entered.
  if (codigo.empty() || codigo == "0" || item.FieldByName("QUANTIDADE").AsFloat() != 0 || sair) return;
  const double romaneio = tela_.Romaneio();
  // 1.
  ReabreCom(Q_ValorPauta, {{"TABELA", ValorConfig("tabela_pauta")}, {"CODIGO_PRODUTO", Variant(codigo)}});
  // 2.
  data::Query& produto = ProdutoAtual();
  ReabreCom(produto, {{"ROMANEIO", Variant(romaneio)}, {"CODIGO_PRODUTO", Variant(codigo)}});
  if (produto.IsEmpty()) {
    MessageDlg("Este produto não pertence a este pedido! ", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  // 3.
  ReabreCom(Q_Produto_Nota, {{"ROMANEIO", Variant(romaneio)}, {"CODIGO_PRODUTO", Variant(codigo)}});
  // Kept for VerificaItem, which adds the item's pieces to it when checking the balance.
  quantidadeNotas_ = Q_Produto_Nota.FieldByName("QUANTIDADE").AsFloat();
  produto.First();
  item.FieldByName("DESCRICAO_PRODUTO").SetValue(produto.FieldByName("NOME").Value());
  item.FieldByName("SEQUENCIAL_PRODUTO").SetValue(produto.FieldByName("SEQUENCIAL_PRODUTO").Value());
  // Products in KG are priced by weight ("P") and all others by the piece ("U"), which ValorTotal
  // acts on.
  item.FieldByName("TIPO_UNIDADE_MEDIDA")
      .SetAsString(produto.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG" ? "P" : "U");
  // Proposes what is still to be invoiced: with 10 in the order and 4 already on notes, the item
  // starts at 6.
  item.FieldByName("QUANTIDADE").SetValue(Variant(produto.FieldByName("QUANTIDADE").AsFloat() - quantidadeNotas_));
  // The table price needs the box ticked, a table configured and a price for this product. If one
  // of them is missing, the price of the order row is used.
  const bool pauta = tela_.CheckBox1->Checked() && Numero(ValorConfig("tabela_pauta")) != 0 && !Q_ValorPauta.IsEmpty();
  item.FieldByName("VALOR_UNITARIO")
      .SetValue(pauta ? Q_ValorPauta.FieldByName("PRECO").Value() : produto.FieldByName("VALOR").Value());
  item.FieldByName("DESCONTO").SetValue(produto.FieldByName("DESCONTO").Value());
  // 4.
  ValorTotal(item);
}

void TF_Gera_Nota_Saida_Produto::b_produtoClick(TObject* /*Sender*/) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // The number is formatted without decimals or separators, so the replaced text stays a valid SQL
  // literal.
  const std::string sql =
      StringReplace(kSqlPesquisaProduto, "= ROMANEIO", "= " + FormatFloat("0", tela_.Romaneio()), {});
  const Variant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  tela_.Q_Item_Saida.FieldByName("CODIGO_PRODUTO").SetValue(codigo);
  // Setting the field from code does not fire the exit event, so the fill is started by hand.
  DBEdit1Exit(DBEdit1);
}

// Checks and completes the item before it is saved. Each refusal ends in Abort, and the chosen
// lots and running weights are handed to the screen only after the last one, so a refused item
// leaves both as they were.
void TF_Gera_Nota_Saida_Produto::VerificaItem(data::DataSet& item) {
  const double romaneio = tela_.Romaneio();
  // 1.
  tela_.item_saida_produto = item.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat();
  // 2. The lots, one a piece.
  const double pecas = item.FieldByName("QUANTIDADE").AsFloat();
  const Variant produto = item.FieldByName("SEQUENCIAL_PRODUTO").Value();
  std::vector<Variant> escolhidos;
  double peso = 0, embalagem = 0;
  ReabreCom(tela_.Q_ExisteComposicao, {{"PRODUTO", produto}});
  if (!tela_.Q_ExisteComposicao.IsEmpty()) {
    // A composed product has no lots of its own to take, so those of its components are used. With
    // 3 pieces and 2 of a component in each, up to 6 lots of that component are asked for.
    for (tela_.Q_ExisteComposicao.First(); !tela_.Q_ExisteComposicao.Eof(); tela_.Q_ExisteComposicao.Next()) {
      LotesDoProduto(tela_.Q_Composicao, romaneio, tela_.Q_ExisteComposicao.FieldByName("SEQUENCIAL_PRODUTO_FILHO").Value(),
                     pecas * tela_.Q_ExisteComposicao.FieldByName("QUANTIDADE").AsFloat());
      Escolhe(tela_.Q_Composicao, escolhidos, peso, embalagem);
    }
  } else if (tela_.Distribuir() != "C") {
    data::Query& lotes = tela_.Q_BkpItemPedidoLote;
    lotes.Close();
    // Outside distribution the lots come from the very order item found by the product query,
    // which must still be open on that row.
    lotes.ParamByName("ITEM").SetValue(ProdutoAtual().FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value());
    lotes.ParamByName("LIMITE").SetValue(Variant(pecas));
    Escolhe(lotes, escolhidos, peso, embalagem);
  } else {
    // In distribution, lots of the product may come from any order of the load list.
    LotesDoProduto(tela_.Q_ItemLoteDistribuir, romaneio, produto, pecas);
    Escolhe(tela_.Q_ItemLoteDistribuir, escolhidos, peso, embalagem);
  }
  // No weight means no usable lots were found by the ways above, so the lots of the products
  // registered as replaced by this one are tried.
  if (peso == 0) {
    ReabreCom(tela_.Q_ExisteSimilar, {{"PRODUTO", produto}});
    for (tela_.Q_ExisteSimilar.First(); !tela_.Q_ExisteSimilar.Eof(); tela_.Q_ExisteSimilar.Next()) {
      LotesDoProduto(tela_.Q_ItemLoteDistribuir, romaneio, tela_.Q_ExisteSimilar.FieldByName("PRODUTO_SUBSTITUIDO").Value(),
                     pecas);
      Escolhe(tela_.Q_ItemLoteDistribuir, escolhidos, peso, embalagem);
    }
  }
  // 3, 4.
  item.FieldByName("PESO").SetValue(Variant(peso - embalagem));
  // The total is worked out again because goods sold by weight only now have their net weight, the
  // lots' weight less the packing.
  ValorTotal(item);
  // 5.
  const double existente = ProdutoAtual().IsEmpty() ? 0 : ProdutoAtual().FieldByName("QUANTIDADE").AsFloat();
  // With 10 available and 4 on notes, 6 pieces pass and 7 are refused, the message giving a
  // balance of 6.
  if (quantidadeNotas_ + pecas > existente) {
    MessageDlg("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é " +
                   FormatFloat("0.###", existente - quantidadeNotas_),
               mtInformation, {mbOK});
    Abort();
  }
  // 6.
  const Variant pauta = Q_ValorPauta.Active() && !Q_ValorPauta.IsEmpty() ? Q_ValorPauta.FieldByName("PRECO").Value()
                                                                         : Variant::Null();
  // Records the table price beside the price charged, whether or not the box made use of it. A
  // value already present is kept, and without a table price the field is set to 0.
  if (Numero(pauta) > 0) {
    if (item.FieldByName("VALOR_UNITARIO_PAUTA").IsNull()) item.FieldByName("VALOR_UNITARIO_PAUTA").SetValue(pauta);
  } else {
    item.FieldByName("VALOR_UNITARIO_PAUTA").SetValue(Variant(0.0));
  }
  // 7.
  ReabreCom(tela_.Q_GrupoIcms, {{"PRODUTO", produto},
                                {"CATEGORIA", Variant(StrToFloatDef(Trim(tela_.Edit3->Text()), 0))},
                                {"CLIENTE", Variant(StrToFloatDef(Trim(tela_.Edit2->Text()), 0))}});
  // The tax group depends on the product together with the category and customer typed on the note
  // screen, a blank one counting as 0. Without a group there is no tax situation or operation code
  // to store, so the item is refused.
  if (tela_.Q_GrupoIcms.IsEmpty()) {
    MessageDlg("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ", mtError, {mbOK});
    Abort();
  }
  item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(tela_.Q_GrupoIcms.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
  item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(tela_.Q_GrupoIcms.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  // 8.
  tela_.lotesEscolhidos = escolhidos;
  // The net weight leaves out the packing and the gross weight includes it: lots of 25.4 with 0.4
  // of packing add 25.0 to the first and 25.4 to the second.
  tela_.peso_liquido += peso - embalagem;
  tela_.peso_bruto += peso;
}

}  // namespace korva::invoicing
