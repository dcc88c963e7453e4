// The load-list assembly screen played through the shipped libfaturel.so with korva-host run on
// the demo database: the order list's "&Gerar Romaneio" opens it on the listed orders; orders go
// to a new load list or to an open one chosen in the selection dialog, move in the loading order,
// leave the list, and the list is sent to expedition.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class AdicionaPedidoRomaneioRunTest : public testing::Test {
 protected:
  // Orders 1004 and 1005 of the demo leave their load list 2 and are closed: the two candidates.
  AdicionaPedidoRomaneioRunTest() : db_(true) {
    db_.Sql("UPDATE korva_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = 0, fechado = 1 "
            "WHERE numero_pedido IN (1004, 1005)");
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                   "form TF_DigitacaoPedido\nclick B_Localiza\nclick B_Carregamento\nform TF_AdicionaPedidoRomaneio\n" +
                       script + "form TF_DigitacaoPedido\nclose\n");
  }
  std::string Linhas(const std::string& sql) { return db_.Sql(sql); }

  test::HostDatabase db_;
};

TEST_F(AdicionaPedidoRomaneioRunTest, AssemblesReordersTakesOutAndSendsANewList) {
  auto run = Run(
      "expect DBGrid1 = 2\n"
      "expect b_Romaneio = Romaneio\n"
      "click b_Adiciona_Todos\n"
      "message-containing Yes Deseja gerar um novo romaneio?\n"
      "expect DBGrid1 = 0\n"
      "expect DBGrid2 = 2\n"
      "expect Label4 = 2\n"
      // The first order moves after the second.
      "grid DBGrid2 row 1\n"
      "click b_Desce\n"
      // A click on a row selects it alone.
      "grid DBGrid2 row 2\n"
      "click b_Remove\n"
      "expect DBGrid1 = 1\n"
      "expect DBGrid2 = 1\n"
      "type Edit1 = Doca 2\n"
      "click b_enviar\n"
      "expect GroupBox2 = Romaneio\n"
      "expect B_Sair = &Sair\n"
      "click B_Sair\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Linhas("SELECT sequencial_romaneio, expedido, observacoes, usuario_visto FROM korva_ven.romaneio "
                   "WHERE sequencial_romaneio = 100"),
            "SEQUENCIAL_ROMANEIO\tEXPEDIDO\tOBSERVACOES\tUSUARIO_VISTO\n100\t1\tDoca 2\tKORVA\n");
  // Order 1005 was second, moved up to first and stayed; 1004 left the list with loading order 0.
  EXPECT_EQ(Linhas("SELECT numero_pedido, NVL(TO_CHAR(sequencial_romaneio), '-'), ordem_carregamento "
                   "FROM korva_ven.pedido WHERE numero_pedido IN (1004, 1005) ORDER BY 1"),
            "NUMERO_PEDIDO\tNVL(TO_CHAR(SEQUENCIAL_ROMANEIO),'-')\tORDEM_CARREGAMENTO\n1004\t-\t0\n1005\t100\t1\n");
}

TEST_F(AdicionaPedidoRomaneioRunTest, AnOpenListIsChosenInTheSelectionDialogAndEmptyingItDeletesIt) {
  // Load list 2 (now empty of orders) gets back order 1001's region and is no longer sealed.
  db_.Sql("UPDATE korva_ven.romaneio SET numero_lacre = NULL, sequencial_regiao_venda = 3, usuario_visto = USER, "
          "expedido = 0 WHERE sequencial_romaneio = 2");
  auto run = Run(
      "grid DBGrid1 mark 1\n"
      "click b_Adiciona\n"
      "message-containing No Deseja gerar um novo romaneio?\n"
      "form TF_DigitacaoPedidoSelecionaRomaneio\n"
      "type NumEdit1 = 99\n"
      "click B_Sair\n"
      "message OK Atenção! Romaneio não encontrado.\n"
      "type NumEdit1 = 2\n"
      "click B_Sair\n"
      "form TF_AdicionaPedidoRomaneio\n"
      "expect GroupBox2 ~ Romaneio Número - 2\n"
      "expect DBGrid2 = 1\n"
      // Closing with the list open asks to send it; No empties it, and the user's empty list goes.
      "close\n"
      "message No Deseja enviar o romaneio gerado para expedição ?\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = 2"), "COUNT(*)\n0\n");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 2"), "COUNT(*)\n0\n");
}

TEST_F(AdicionaPedidoRomaneioRunTest, ACompanyThatLoadsByLoadingOrderAssemblesOnItsOwnScreen) {
  db_.Sql("UPDATE korva_ven.parametros SET utiliza_ordem_carregamento = 1 WHERE codigo_empresa = 1");
  // Not closed orders are candidates there too.
  db_.Sql("UPDATE korva_ven.pedido SET fechado = 0 WHERE numero_pedido = 1005");
  auto run = db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                     "form TF_DigitacaoPedido\n"
                     "click B_Localiza\n"
                     "click B_Carregamento\n"
                     "form TF_AdicionaPedidoRomaneioCarregamento\n"
                     "expect DBGrid1 = 2\n"
                     "grid DBGrid1 row 1\n"
                     "grid DBGrid1 mark 2\n"
                     "click b_Adiciona\n"
                     "message-containing Yes Deseja gerar um novo romaneio?\n"
                     "expect DBGrid2 = 2\n"
                     // A list with orders cannot be left by closing the window.
                     "close\n"
                     "form TF_AdicionaPedidoRomaneioCarregamento\n"
                     "click b_Enviar\n"
                     "click B_Sair\n"
                     "form TF_DigitacaoPedido\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Linhas("SELECT expedido FROM korva_ven.romaneio WHERE sequencial_romaneio = 100"), "EXPEDIDO\n1\n");
  // Both orders of the new list were added together: each has the list's number of orders.
  EXPECT_EQ(Linhas("SELECT numero_pedido, ordem_carregamento FROM korva_ven.pedido WHERE sequencial_romaneio = 100 "
                   "ORDER BY 1"),
            "NUMERO_PEDIDO\tORDEM_CARREGAMENTO\n1004\t1\n1005\t2\n");
}

// The demo as shipped has two approved, closed orders on no load list, typed yesterday (1006, and
// 1007 that draws on a customer's stock): the order list of yesterday hands them to the assembly,
// which puts them on a new load list.
TEST(AdicionaPedidoRomaneioDemoRunTest, YesterdaysFreeOrderGoesOnANewLoadList) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                    "form TF_DigitacaoPedido\n"
                    "select ComboPeriodo = Ontem\n"
                    "click B_Localiza\n"
                    "expect view_Pedido = 2\n"
                    "click B_Carregamento\n"
                    "form TF_AdicionaPedidoRomaneio\n"
                    "expect DBGrid1 = 2\n"
                    "click b_Adiciona_Todos\n"
                    "message-containing Yes Deseja gerar um novo romaneio?\n"
                    "expect DBGrid2 = 2\n"
                    "click b_enviar\n"
                    "click B_Sair\n"
                    "form TF_DigitacaoPedido\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT p.numero_pedido, p.sequencial_romaneio, r.expedido FROM korva_ven.pedido p, korva_ven.romaneio r "
                   "WHERE r.sequencial_romaneio = p.sequencial_romaneio AND p.numero_pedido IN (1006, 1007) ORDER BY 1"),
            "NUMERO_PEDIDO\tSEQUENCIAL_ROMANEIO\tEXPEDIDO\n1006\t100\t1\n1007\t100\t1\n");
}

}  // namespace
}  // namespace korva
