#pragma once
// A finance database for the receivables tests: companies 1 (the session's) and 2 that the user
// MARIA may use and sees every receivable of, the national currency, the species DUP and NP, the
// empenhos 10 (revenue group) and 20 (expense group), customers 100 (active entity) and 101
// (inactive entity), and the receivables list created, not shown. Both clocks (workstation and
// server) stand at Friday 2024-03-15 10:00.
#include <string>

#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {

class ReceivablesTest : public FinanceTest {
 protected:
  ReceivablesTest();
  ~ReceivablesTest() override;

  // Inserts a stored receivable of company 1 (customer 100, empenho 10, DUP, value 100) due on
  // `vencimento` (SQL); `extra` adds "column = value" pairs as SQL text of an UPDATE.
  double InsereTitulo(const std::string& vencimento, const std::string& extra = "");
  // The list created (not shown).
  finance::TF_Titulo_Receber_Novo& Lista();
  // Keys of the rows of the list's query, comma-separated, in the query's order.
  std::string Chaves();

  Owned<finance::TF_Titulo_Receber_Novo> lista_;
};

}  // namespace korva::test
