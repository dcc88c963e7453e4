#pragma once
// The demo database with its open order 1004 (pedido_aberto_run_data.h) and the test's own order
// rights in place of the demo user's, and the order detail opened on that order from the order
// list: the fixture of the run tests that change order 1004.
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_data.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva::test {

class PedidoAbertoRunTest : public testing::Test {
 protected:
  PedidoAbertoRunTest() : db_(true) {
    db_.Sql("DELETE FROM korva_rh.funcionario WHERE username = USER");
    db_.Sql("INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, cancelar_pedido) "
            "VALUES (99, USER, 1, 1)");
    for (const char* sql : kPedidoAbertoDemo) db_.Sql(sql);
    db_.Sql("UPDATE korva_ven.entidade SET codigo_entidade = 50 WHERE id_entidade = 50");
  }

  // Plays `script` on the order detail of order 1004, opened from the order list.
  ProcessResult Run(const std::string& script) {
    return db_.Run(FaturelLibrary(), "ex_digitacao_pedido",
                   "form TF_DigitacaoPedido\n"
                   "type Word_Search = 1004\n"
                   "click B_Localiza\n"
                   "click B_Altera\n"
                   "form TF_DigitacaoPedidoDetalhe\n" +
                       script + "form TF_DigitacaoPedido\nclose\n");
  }

  std::string Pedido(const std::string& colunas) {
    return db_.Sql("SELECT " + colunas + " FROM korva_ven.pedido WHERE numero_pedido = 1004");
  }

  HostDatabase db_;
};

}  // namespace korva::test
