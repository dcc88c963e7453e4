// The manual-invoice item form: the product (or service) look-up of the code edit.
#include "frame/search/pesquisa_global.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"

namespace korva::invoicing {

namespace {

constexpr const char* kSqlPesquisaProduto = R"(/*PRG# 4489*/
SELECT DESCRICAO "Descrição", CODIGO_PRODUTO "Código"
  FROM korva_ven.PRODUTO
 WHERE DESCRICAO LIKE :wordsearch)";

constexpr const char* kSqlPesquisaServico = R"(/*PRG# 4489*/
SELECT CODIGO_MATERIAL "Código", NOME "Descrição"
  FROM korva_mat.MATERIAL
 WHERE TIPO_MATERIAL = 'S'
   AND NOME LIKE :wordsearch)";

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(TObject* /*Sender*/) {
  const bool servico = item().FieldByName("TIPO").AsString() == "S";
  F_PesquisaGlobal->Query.SQL.SetText(servico ? kSqlPesquisaServico : kSqlPesquisaProduto);
  F_PesquisaGlobal->ResultField = servico ? 1 : 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  item().FieldByName(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO").SetValue(codigo);
  if (DBEdit9->OnExit) DBEdit9->OnExit(DBEdit9);
}

void TF_Nota_Avulsa_Detalhe_Item::ligarPesquisas() {
  b_produto->OnClick = [this](TObject* sender) { b_produtoClick(sender); };
  DBEdit9->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_produto->Click();
  };
}

}  // namespace korva::invoicing
