#include <gtest/gtest.h>

#include <optional>

#include "platform/data/memory_dataset.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "sales/item_validation/gravacao_item_pedido.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::sales {
namespace {

constexpr const char* kFalta =
    "Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!";

class AposGravacaoItemTest : public ::testing::Test {
 protected:
  AposGravacaoItemTest() {
    pedido_.AddField("VALOR_TOTAL", data::FieldType::ftFloat);
    pedido_.CreateDataSet();
    itens_.SQL.SetText(
        "SELECT sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,\n"
        "       'L' MODO_EMBARQUE, 'U' TIPO_UNIDADE_MEDIDA\n"
        "  FROM korva_ven.item_pedido WHERE sequencial_pedido = 900");
    escrita_.InsertSQL.SetText(
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)\n"
        "VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE)");
    escrita_.ModifySQL.SetText(
        "UPDATE korva_ven.item_pedido SET quantidade = :QUANTIDADE\n"
        " WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO");
    itens_.SetCachedUpdates(true);
    itens_.SetUpdateObject(&escrita_);
    itens_.Open();
  }

  GravacaoItemPedido Gravacao(std::optional<double> estoque) {
    ServicosItemPedido s;
    s.corte_automatico_pedido = true;
    s.AtualizaPedidoAposItem = [this] { ++atualizacoes_; };
    s.EstoqueDisponivel = [estoque](bool unidades) {
      EXPECT_TRUE(unidades);
      return estoque;
    };
    return GravacaoItemPedido(itens_, pedido_, PedidoDoItem{}, ContextoPrecoItem{}, s);
  }

  void Insere(int chave, double quantidade) {
    itens_.Append();
    itens_.FieldByName("SEQUENCIAL_ITEM_PEDIDO").SetAsInteger(chave);
    itens_.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(900);
    itens_.FieldByName("SEQUENCIAL_PRODUTO").SetAsInteger(501);
    itens_.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
    itens_.FieldByName("MODO_EMBARQUE").SetAsString("L");
    itens_.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("U");
    itens_.Post();
  }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  DriverScope scope_{driver_};
  data::MemoryDataSet pedido_;
  data::UpdateSql escrita_;
  data::Query itens_{"Data_Base"};
  int atualizacoes_ = 0;
};

TEST_F(AposGravacaoItemTest, GravaCadaItemUmaVezEAtualizaPedido) {
  Insere(1, 5);
  Gravacao(10).Q_Item_PedidoAfterPost();
  Insere(2, 3);
  Gravacao(10).Q_Item_PedidoAfterPost();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 900").AsInteger(), 2);
  EXPECT_EQ(atualizacoes_, 2);
}

TEST_F(AposGravacaoItemTest, FaltaDeEstoqueAvisaEMantemQuantidade) {
  driver_.ExpectMessage(kFalta, mrOk);
  Insere(1, 12);
  Gravacao(10).Q_Item_PedidoAfterPost();
  EXPECT_EQ(db_.Scalar("SELECT quantidade FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 1").AsDouble(),
            12);
  // Without the item form there is nothing to compare with.
  Insere(2, 99);
  Gravacao(std::nullopt).Q_Item_PedidoAfterPost();
}

}  // namespace
}  // namespace korva::sales
