/*
 * Runs the item editor of a distribution, editing in place the current row of the distribution
 * form's item query rather than a copy. Leaving the product edit looks up what remains of that
 * code in the order and fills in description, product key and price. Leaving the quantity edit
 * caps the quantity at what is available and, by weight, proposes a weight. One base class does
 * the work for both forms, and a flag fixed at construction selects the statements, the weight
 * edit and whether the price can be typed.
 */
#include "invoicing/marchant/f_distribuicao_marchant_detalhe.h"

#include "frame/search/pesquisa_global2.h"
#include "invoicing/marchant/distribuicao_marchant_queries.h"
#include "invoicing/marchant/f_distribuicao_marchant.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// Binding to the source puts what is typed into the item row, so the handlers read their values
// from Item() and not from the edits.
TDBEdit* Campo(TF_DistribuicaoMarchantDetalheBase& form, const std::string& name, data::DataSource* fonte,
               const std::string& campo) {
  TDBEdit* edit = form.Add<TDBEdit>(name);
  edit->SetDataSource(fonte);
  edit->SetDataField(campo);
  return edit;
}

}  // namespace

// The form keeps a reference to the distribution form and uses its data source, so that form must
// outlive this one.
TF_DistribuicaoMarchantDetalheBase::TF_DistribuicaoMarchantDetalheBase(TComponent* owner,
                                                                       TF_DistribuicaoMarchantBase& distribuicao,
                                                                       bool porPeso)
    : TF_DetailGrid2(owner), distribuicao_(distribuicao), porPeso_(porPeso) {
  Caption = "Item da Distribuição";
  data::DataSource* fonte = &distribuicao.DS_ItemDistribuicao;
  Add<TLabel>("lblProduto")->Caption = "Produto";
  DBEdit1 = Campo(*this, "DBEdit1", fonte, "CODIGO_PRODUTO");
  DBEdit1->OnExit = [this](TObject* sender) { DBEdit1Exit(sender); };
  DBEdit1->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { DBEdit1KeyDown(sender, key, shift); };
  b_produto = Add<TSpeedButton>("b_produto");
  b_produto->OnClick = [this](TObject* sender) { b_produtoClick(sender); };
  DBTextDescricao = Add<TDBText>("DBTextDescricao");
  DBTextDescricao->SetDataSource(fonte);
  DBTextDescricao->SetDataField("DESCRICAO");
  Add<TLabel>("lblQuantidade")->Caption = "Quantidade";
  DBEdit2 = Campo(*this, "DBEdit2", fonte, "QUANTIDADE");
  DBEdit2->OnExit = [this](TObject* sender) { DBEdit2Exit(sender); };
  Add<TLabel>("lblValorUnitario")->Caption = "Valor Unitário";
  DBEdit3 = Campo(*this, "DBEdit3", fonte, "VALOR_UNITARIO");
  DBEdit3->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { DBEdit3KeyDown(sender, key, shift); };
  // The price is never typed when distributing by count.
  DBEdit3->Enabled = porPeso;
  // By count DBEdit4 is never created and stays null, so code using it must depend on porPeso_.
  if (porPeso) {
    Add<TLabel>("lblPeso")->Caption = "Peso";
    DBEdit4 = Campo(*this, "DBEdit4", fonte, "PESO_MARCHANT");
  }
  Q_Produto.Name = "Q_Produto";
  // Both statements have to take SEQUENCIAL_PEDIDO and CODIGO_PRODUTO and return QUANTIDADE,
  // DESCRICAO and SEQUENCIAL_PRODUTO, because the handlers use them without asking which one is
  // set.
  Q_Produto.SQL.SetText(porPeso ? kSqlProdutoDetalhePeso : kSqlProdutoDetalheContagem);
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

data::Query& TF_DistribuicaoMarchantDetalheBase::Item() const { return distribuicao_.Q_ItemDistribuicao; }

// Leaves Q_Produto open on the given code, which is the state VerificaQuantidade needs to do its
// check.
void TF_DistribuicaoMarchantDetalheBase::AbreProduto(const std::string& codigo) {
  Q_Produto.Close();
  Q_Produto.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(distribuicao_.Pedido());
  Q_Produto.ParamByName("CODIGO_PRODUTO").SetAsString(codigo);
  Q_Produto.Open();
}

void TF_DistribuicaoMarchantDetalheBase::FormShow(TObject* Sender) {
  // A quantity other than zero means an item that already holds one, so typing starts at the
  // quantity; a new item starts at the product.
  FirstTabField = distribuicao_.quantidade != 0 ? DBEdit2 : DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  if (FirstTabField->CanFocus()) SetActiveControl(FirstTabField);
  const std::string codigo = Item().FieldByName("CODIGO_PRODUTO").AsString();
  if (distribuicao_.quantidade > 0) AbreProduto(codigo);
  ultimoCodigo_ = codigo;
}

void TF_DistribuicaoMarchantDetalheBase::DBEdit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // Going through the button gives the key and the mouse the same search.
  if (Key == VK_F3) b_produto->Click();
}

void TF_DistribuicaoMarchantDetalheBase::DBEdit3KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // The price edit is enabled only by weight, so Enter starts a new item from here only in the
  // weight form.
  if (Key == VK_RETURN) B_NovoClick(B_Novo);
}

void TF_DistribuicaoMarchantDetalheBase::DBEdit1Exit(TObject* /*Sender*/) {
  data::Query& item = Item();
  if (item.State() != data::DataSetState::dsEdit && item.State() != data::DataSetState::dsInsert) return;
  const std::string codigo = Trim(item.FieldByName("CODIGO_PRODUTO").AsString());
  // By count, another product code clears the quantity credited to the item; otherwise
  // VerificaQuantidade would add the old product's quantity to what remains of the new one.
  if (!porPeso_) {
    if (codigo != ultimoCodigo_)
      distribuicao_.quantidade = 0;
    else
      ultimoCodigo_ = codigo;
  }
  // An empty code is the way out of the editor: the row's changes are dropped and the form closes
  // before any lookup.
  if (codigo.empty()) {
    item.Cancel();
    Close();
    return;
  }
  AbreProduto(codigo);
  if (Q_Produto.IsEmpty()) {
    // The focus goes back first, because Abort raises a silent exception and nothing after it
    // runs.
    MessageDlg("Este produto não consta na lista de produtos ou já foi distribuído ! ", mtWarning, {mbOK});
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    Abort();
  }
  if (Q_Produto.FieldByName("QUANTIDADE").AsFloat() > 0) {
    item.FieldByName("DESCRICAO").SetAsString(Q_Produto.FieldByName("DESCRICAO").AsString());
    item.FieldByName("SEQUENCIAL_PRODUTO").SetValue(Q_Produto.FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
    // This comparison ignores the item's own quantity, so it may call the check needlessly. With 3
    // remaining, 5 credited and 6 entered it calls, but the limit is 8 and the 6 stays.
    if (!porPeso_ && Q_Produto.FieldByName("QUANTIDADE").AsFloat() < item.FieldByName("QUANTIDADE").AsFloat())
      VerificaQuantidade();
  }
  // By weight a price already in the row is kept; by count it is read again each time the product
  // edit is left.
  if (porPeso_ && item.FieldByName("VALOR_UNITARIO").AsFloat() != 0) return;
  data::Query preco;
  preco.SQL.SetText(porPeso_ ? kSqlPrecoProdutoPeso : kSqlPrecoProdutoContagem);
  preco.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(distribuicao_.Pedido());
  preco.ParamByName("CODIGO_PRODUTO").SetAsString(codigo);
  preco.Open();
  if (!preco.IsEmpty()) item.FieldByName("VALOR_UNITARIO").SetValue(preco.FieldByName("VALOR_UNITARIO").AsVariant());
}

void TF_DistribuicaoMarchantDetalheBase::VerificaQuantidade() {
  data::Query& item = Item();
  if (!Q_Produto.Active() || Q_Produto.IsEmpty()) return;
  // What remains already excludes the quantity this item held, so that is added back. With 3
  // remaining and 5 held the limit is 8: entering 8 passes, entering 10 is reported and becomes 8.
  const double disponivel = Q_Produto.FieldByName("QUANTIDADE").AsFloat() + distribuicao_.quantidade;
  if (item.FieldByName("QUANTIDADE").AsFloat() <= disponivel) return;
  MessageDlg("Quantidade Informada maior que disponível ! Qtde a ser inserida: " + FloatToStr(disponivel), mtWarning,
             {mbOK});
  item.FieldByName("QUANTIDADE").SetAsFloat(disponivel);
}

void TF_DistribuicaoMarchantDetalheBase::DBEdit2Exit(TObject* /*Sender*/) {
  data::Query& item = Item();
  if (item.State() != data::DataSetState::dsEdit && item.State() != data::DataSetState::dsInsert) return;
  // The quantity is corrected first, so the proposed weight is computed from the quantity that
  // stays in the row.
  VerificaQuantidade();
  if (porPeso_) PropoePeso();
}

void TF_DistribuicaoMarchantDetalheBase::PropoePeso() {
  data::Query& item = Item();
  data::Query distribuido;
  distribuido.SQL.SetText(kSqlValidaDistribuicaoPeso);
  distribuido.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(distribuicao_.Pedido());
  distribuido.ParamByName("CODIGO_PRODUTO").SetAsString(Trim(item.FieldByName("CODIGO_PRODUTO").AsString()));
  distribuido.Open();
  if (distribuido.FieldByName("PESO_MARCHANT").AsFloat() <= 0) return;
  // This is the distribution form's query with the average weights, not this form's member of the
  // same name.
  data::Query& restante = distribuicao_.Q_Produto;
  if (!restante.Active() || restante.IsEmpty()) return;
  const double qtde = item.FieldByName("QUANTIDADE").AsFloat();
  // The cast is unchecked and holds only for a weight distribution form, so this method may run
  // only when porPeso_ is set.
  const TRadioGroup* modo = static_cast<TF_DistribuicaoMarchantPeso&>(distribuicao_).rgDistribuicaoPeso;
  double peso = 0;
  // Each choice multiplies the quantity by another average: 4 pieces at 12.5 give 50. Choice 2
  // counts at least one piece, so 0.5 at an average of 10 gives 10. No selection falls to the
  // default.
  switch (modo->ItemIndex()) {
    case 1:
      peso = qtde * restante.FieldByName("PESO_MEDIO_EMBARCADO").AsFloat();
      break;
    case 2:
      peso = (qtde < 1 ? 1 : qtde) * restante.FieldByName("PESO_MEDIO_DISTRIBUIR").AsFloat();
      break;
    default:
      peso = qtde * restante.FieldByName("PESO_MEDIO_PRODUTO").AsFloat();
      break;
  }
  item.FieldByName("PESO_MARCHANT").SetAsFloat(peso);
}

void TF_DistribuicaoMarchantDetalheBase::b_produtoClick(TObject* /*Sender*/) {
  const std::string pedido = FloatToStr(distribuicao_.Pedido());
  // The subquery refers to the alias x of the outer statement, so both must keep that name.
  // Without NVL a product not yet distributed would get a null remainder and vanish from the list.
  const std::string distribuido =
      "NVL((SELECT SUM(di.quantidade) FROM korva_ven.distribuicao_marchant_item di, korva_ven.distribuicao_marchant d "
      "WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant AND d.sequencial_pedido = " +
      pedido + " AND di.sequencial_produto = x.sequencial_produto), 0)";
  std::string origem =
      "SELECT i.sequencial_produto, i.quantidade FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = " + pedido;
  // By count a composed product is replaced by its components: 10 ordered with 2 of a component
  // each give 20 of it. UNION ALL keeps equal rows, which the outer SUM must count separately.
  if (!porPeso_)
    origem += " AND NOT EXISTS (SELECT 1 FROM korva_ven.composicao c WHERE c.sequencial_produto = i.sequencial_produto)"
              " UNION ALL SELECT c.sequencial_produto_filho, NVL(i.quantidade, 0) * NVL(c.quantidade, 0) FROM "
              "korva_ven.item_pedido i, korva_ven.composicao c WHERE i.sequencial_pedido = " +
              pedido + " AND c.sequencial_produto = i.sequencial_produto";
  const std::string sql =
      "SELECT codigo \"Código\", descricao \"Descrição\", quantidade \"Quantidade\" FROM (SELECT pr.codigo_produto "
      "codigo, pr.descricao, SUM(x.quantidade) - " +
      distribuido + " quantidade FROM (" + origem +
      ") x, korva_ven.produto pr WHERE pr.sequencial_produto = x.sequencial_produto GROUP BY x.sequencial_produto, "
      "pr.codigo_produto, pr.descricao) WHERE quantidade <> 0";
  const Variant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (VarIsNull(codigo) || codigo.IsNullOrEmpty()) return;
  Item().FieldByName("CODIGO_PRODUTO").SetAsString(VarToStr(codigo));
  // Setting the field from code does not leave the edit, so the handler is called directly to
  // check the chosen code like a typed one.
  DBEdit1Exit(DBEdit1);
}

KORVA_REGISTER_FORM_ON(TF_DistribuicaoMarchantDetalhe, TF_DistribuicaoMarchant);

TF_DistribuicaoMarchantDetalhe::TF_DistribuicaoMarchantDetalhe(TComponent* owner,
                                                               TF_DistribuicaoMarchantBase& distribuicao)
    : TF_DistribuicaoMarchantDetalheBase(owner, distribuicao, false) {}

// This pairing with the weight distribution form is what the cast in PropoePeso relies on.
KORVA_REGISTER_FORM_ON(TF_DistribuicaoMarchantDetalhePeso, TF_DistribuicaoMarchantPeso);

TF_DistribuicaoMarchantDetalhePeso::TF_DistribuicaoMarchantDetalhePeso(TComponent* owner,
                                                                       TF_DistribuicaoMarchantBase& distribuicao)
    : TF_DistribuicaoMarchantDetalheBase(owner, distribuicao, true) {}

}  // namespace korva::invoicing
