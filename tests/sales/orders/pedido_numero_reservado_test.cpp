/*
 * Saves orders through the fixture and reads korva_mat.inutilizacao_nfe directly to see which
 * invoice number each order holds. The tests put a number and a series on the header row, call
 * Grava(), and compare the table with the outcome after repeated saves, refusals and deletion. A
 * refused save leaves the row open, so a test can correct a field and save again.
 */
#include <gtest/gtest.h>

#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

class NumeroReservadoTest : public PedidoTest {
 protected:
  // Runs for each test's own fixture object, so hiding the panel in one test does not reach the
  // next.
  NumeroReservadoTest() { editor_.numeroReservadoVisivel = true; }

  void Reserva(int numero, const char* serie) {
    Campo("NUMERO_RESERVADO_NOTA").SetAsInteger(numero);
    Campo("SERIE_RESERVADO_NOTA").SetAsString(serie);
  }
  int Reservas(int pedido) {
    return Count("SELECT COUNT(*) FROM korva_mat.inutilizacao_nfe WHERE sequencial_pedido = " +
                 std::to_string(pedido));
  }
};

TEST_F(NumeroReservadoTest, SavingTwiceKeepsOneReservationRow) {
  NovoPedido();
  Reserva(555, "1");
  ASSERT_TRUE(Grava());
  MainTable.Edit();
  ASSERT_TRUE(Grava());

  EXPECT_EQ(Reservas(1000), 1);
  // A single reserved number is stored as a range whose two ends are equal, here 555 to 555.
  EXPECT_EQ(Scalar("SELECT serie || '/' || numero_inicial || '/' || numero_final || '/' || codigo_empresa || '/' || "
                   "usuario_criacao FROM korva_mat.inutilizacao_nfe")
                .AsString(),
            "1/555/555/1/MARIA");
  EXPECT_EQ(Scalar("SELECT motivo FROM korva_mat.inutilizacao_nfe").AsString(),
            "Numeração Reservada para o Pedido 1000");
  EXPECT_FALSE(Scalar("SELECT data_criacao FROM korva_mat.inutilizacao_nfe").IsNull());
}

TEST_F(NumeroReservadoTest, ANumberHeldByAnotherOrderIsRefusedAndTheOwnReservationStays) {
  NovoPedido(1000);
  Reserva(555, "1");
  ASSERT_TRUE(Grava());
  NovoPedido(1001);
  Reserva(777, "1");
  ASSERT_TRUE(Grava());

  MainTable.Edit();
  Reserva(555, "1");
  driver_.ExpectMessage(
      "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 1000! Verifique!", mrOk);
  EXPECT_FALSE(Grava());
  EXPECT_EQ(Scalar("SELECT numero_inicial FROM korva_mat.inutilizacao_nfe WHERE sequencial_pedido = 1001").AsInteger(),
            777);

  // No Edit() is needed, because the refused save left the row in edit.
  Reserva(555, "2");  // the same number in another series is no conflict
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Scalar("SELECT serie FROM korva_mat.inutilizacao_nfe WHERE sequencial_pedido = 1001").AsString(), "2");
  EXPECT_EQ(Reservas(1000), 1);
}

TEST_F(NumeroReservadoTest, ANumberOfZeroOrNoneOnlyRemovesTheReservation) {
  NovoPedido();
  Reserva(555, "1");
  ASSERT_TRUE(Grava());
  MainTable.Edit();
  Reserva(0, "1");
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Reservas(1000), 0);

  MainTable.Edit();
  Reserva(555, "1");
  ASSERT_TRUE(Grava());
  MainTable.Edit();
  Campo("NUMERO_RESERVADO_NOTA").Clear();
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Reservas(1000), 0);
}

TEST_F(NumeroReservadoTest, ASaveRefusedByALaterRuleLeavesTheReservationAsItWas) {
  NovoPedido();
  Reserva(555, "1");
  ASSERT_TRUE(Grava());

  MainTable.Edit();
  // 600 is free, so the refusal comes from the order limit alone. The table must still show 555.
  Reserva(600, "1");
  editor_.ultrapassouPedido = true;
  driver_.ExpectMessage("Valor do Pedido Ultrapassou o limite por pedido do Cliente !", mrOk);
  EXPECT_FALSE(Grava());
  EXPECT_EQ(Scalar("SELECT numero_inicial FROM korva_mat.inutilizacao_nfe").AsInteger(), 555);
  EXPECT_EQ(Reservas(1000), 1);
}

TEST_F(NumeroReservadoTest, WithThePanelHiddenNothingIsReserved) {
  editor_.numeroReservadoVisivel = false;
  NovoPedido();
  // The fields are filled in all the same, so the visibility flag alone decides that nothing is
  // reserved.
  Reserva(555, "");
  ASSERT_TRUE(Grava());
  EXPECT_EQ(Reservas(1000), 0);
}

TEST_F(NumeroReservadoTest, DeletingTheOrderRemovesItsReservation) {
  NovoPedido();
  Reserva(555, "1");
  ASSERT_TRUE(Grava());
  data::Database& database = db_.Database();
  // The delete does not go through Grava(), so the test opens the transaction itself.
  // ApplyUpdates() has to run before Commit(), and CommitUpdates() follows once the database has
  // accepted the delete.
  database.StartTransaction();
  MainTable.Delete();
  MainTable.ApplyUpdates();
  database.Commit();
  MainTable.CommitUpdates();
  EXPECT_EQ(Reservas(1000), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido"), 0);
}

}  // namespace
}  // namespace korva::test
