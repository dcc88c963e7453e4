/*
 * Stores card-transaction events of two orders, opens the history form for one of them and
 * compares what the user would read with fixed texts. The order number is set before Show, so the
 * grid already holds that order's events when it appears. Grid and reason memo follow the same
 * dataset: moving its cursor changes the text in the memo.
 */
#include "integrations/card_payment/f_historico_transacao_pagamento.h"

#include <gtest/gtest.h>

#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

TEST(HistoricoTransacaoPagamento, ShowsTheOrdersEventsInOrderWithTheirTextsAndReasons) {
  FixtureDatabase db;
  TestDriver driver;
  ExceptionRecorder erros;
  db.Execute("INSERT INTO korva_ven.motivo_autorizacao_pagamento (codigo_resposta, significado) "
             "VALUES ('57', 'Cartão vencido')");
  // Order 100's dates run against its ids: by date the events come as 2, 3, 1, so a list sorted by
  // id would fail. Row 4 belongs to order 101 and must stay out, which leaves three rows.
  const char* linhas[] = {
      "(1, 100, 'V', TO_DATE('03/12/2026', 'DD/MM/YYYY'), 1234.5, 2, NULL)",
      "(2, 100, 'A', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 1500, 1, NULL)",
      "(3, 100, 'F', TO_DATE('02/12/2026', 'DD/MM/YYYY'), 1500, 3, '57')",
      "(4, 101, 'C', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 0, 9, NULL)",
  };
  for (const char* linha : linhas)
    db.Execute(std::string("INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, "
                           "sequencial_pedido, operacao, data, valor, status, motivo) VALUES ") + linha);

  auto form = CreateForm<integrations::TF_HistoricoTransacaoPagamento>();
  EXPECT_EQ(form->Caption, "Histórico Transação Pagamento");
  form->SetSequencialPedido(100);
  form->Show();

  TGridView* grade = form->cxGridHistorico;
  ASSERT_EQ(grade->RowCount(), 3);
  const std::vector<std::vector<std::string>> esperado = {
      {"Pré-Autorização Crédito", "Pendente", "1.500,00", ""},
      {"Consulta Faturamento", "Negado", "1.500,00", "Cartão vencido"},
      {"Captura de Valor", "Pago", "1.234,50", ""},
  };
  for (int linha = 0; linha < 3; ++linha) {
    SCOPED_TRACE(linha);
    // The expected operation, status and value sit in grid columns 0, 5 and 4.
    EXPECT_EQ(grade->CellText(linha, 0), esperado[linha][0]);
    EXPECT_EQ(grade->CellText(linha, 5), esperado[linha][1]);
    EXPECT_EQ(grade->CellText(linha, 4), esperado[linha][2]);
  }
  // First and then Next put the cursor on the event of 02/12, whose reason 57 is translated
  // through motivo_autorizacao_pagamento.
  form->Q_HistoricoTransacaoPagamento.First();
  form->Q_HistoricoTransacaoPagamento.Next();
  EXPECT_EQ(form->DBMemoMotivo->Lines[0], "Cartão vencido");
  EXPECT_TRUE(erros.messages.empty());
}

}  // namespace
}  // namespace korva::test
