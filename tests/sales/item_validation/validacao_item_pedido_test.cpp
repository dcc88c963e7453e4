#include "sales/item_validation/validacao_item_pedido.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/driver.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::sales {
namespace {

using data::FieldType;

class ValidacaoItemPedidoTest : public ::testing::Test {
 protected:
  ValidacaoItemPedidoTest() {
    for (const char* sql : {
             "INSERT INTO korva_mat.material (codigo_material, tipo_material) VALUES (1, 'P')",
             "INSERT INTO korva_mat.material (codigo_material, tipo_material) VALUES (2, 'S')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, sequencial_linha, "
             "peso_liquido) VALUES (501, '101', 1, 7, 1.5)",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, sequencial_linha, "
             "peso_liquido) VALUES (502, '102', 1, 8, 0)",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, sequencial_linha, "
             "peso_liquido) VALUES (503, '103', 2, 7, 0)",
             "INSERT INTO korva_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (7, 40)",
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto) VALUES (3, 501)",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (900, 1, 'A')",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (901, 1, 'F')",
         })
      db_.Execute(sql);
    for (int i = 1; i <= 3; ++i)
      db_.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                  "quantidade) VALUES (" + std::to_string(i) + ", 900, 501, 1)");
    item_.AddField("CODIGO_PRODUTO", FieldType::ftString, 20);
    item_.AddField("SEQUENCIAL_PRODUTO", FieldType::ftFloat);
    item_.AddField("QUANTIDADE", FieldType::ftFloat);
    item_.CreateDataSet();
  }

  // A new item being entered with that product code and quantity.
  void Novo(const char* codigo, double quantidade) {
    item_.Append();
    item_.FieldByName("CODIGO_PRODUTO").SetAsString(codigo);
    item_.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
  }

  ValidacaoItemPedido Validacao(int pedido = 900, int limite = 0) {
    PedidoDoItem p;
    p.SEQUENCIAL_PEDIDO = Variant(pedido);
    p.CODIGO_REPRESENTANTE = Variant(40);
    p.limite_itens_pedido = limite;
    p.Refoca = [this] { ++refocos_; };
    return ValidacaoItemPedido(p);
  }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  DriverScope scope_{driver_};
  data::MemoryDataSet item_;
  int refocos_ = 0;
};

TEST_F(ValidacaoItemPedidoTest, ItemValidoPassaEGanhaChaveDoProduto) {
  Novo("101", 2);
  ValidacaoItemPedido v = Validacao();
  v.ValidaQuantidade(item_);
  v.ValidaLinhaAgente(item_);
  v.AtualizaProduto(item_);
  EXPECT_EQ(item_.FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), 501);
  v.ValidaTabela(item_, Variant(3));
  v.ValidaPedidoFaturado();
  EXPECT_EQ(refocos_, 0);
}

TEST_F(ValidacaoItemPedidoTest, LimiteDeItensSoNaInclusao) {
  Novo("101", 2);
  Validacao(900, 4).ValidaQuantidadeItens(item_);
  driver_.ExpectMessage("Quantidade de itens maior que a quantidade permitida.", mrOk);
  EXPECT_THROW(Validacao(900, 3).ValidaQuantidadeItens(item_), EAbort);
  EXPECT_EQ(refocos_, 1);
  item_.Post();
  item_.Edit();
  Validacao(900, 3).ValidaQuantidadeItens(item_);
}

TEST_F(ValidacaoItemPedidoTest, Recusas) {
  driver_.ExpectMessage("Valor inválido para o campo quantidade.\rValor informado: 0", mrOk);
  Novo("101", 0);
  EXPECT_THROW(Validacao().ValidaQuantidade(item_), EAbort);
  item_.Cancel();

  driver_.ExpectMessage(
      "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do "
      "cadastro do agente.",
      mrOk);
  Novo("102", 1);
  EXPECT_THROW(Validacao().ValidaLinhaAgente(item_), EAbort);

  driver_.ExpectMessage("Produto sem Peso Líquido Cadastrado!", mrOk);
  EXPECT_THROW(Validacao().AtualizaProduto(item_), EAbort);
  EXPECT_EQ(item_.FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), 502);  // the key is kept in memory

  driver_.ExpectMessage("Este produto não pertence à esta tabela! ", mrOk);
  EXPECT_THROW(Validacao().ValidaTabela(item_, Variant(3)), EAbort);
  item_.Cancel();
  EXPECT_EQ(refocos_, 4);

  // A service material needs no net weight.
  Novo("103", 1);
  Validacao().AtualizaProduto(item_);

  driver_.ExpectMessage("Alteração não permitida! O Pedido já foi faturado!", mrOk);
  EXPECT_THROW(Validacao(901).ValidaPedidoFaturado(), EAbort);
}

}  // namespace
}  // namespace korva::sales
