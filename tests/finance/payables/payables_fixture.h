#pragma once
// A finance database for the payables tests: two companies the user JOAO may use (1 the session's,
// 2 the default collection place of company 1), the national currency, the species DUP, TIT and
// BOL (JOAO may use DUP and TIT), suppliers (10 active, 11 inactive, 12 of an inactive entity,
// 13 of entity 600 with a favoured account for supplier 14), and the payables list created, not
// shown. Both clocks (workstation and server) stand at 2024-03-15 10:00.
#include <functional>
#include <memory>
#include <string>

#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/nota_entrada_aberta.h"
#include "platform/data/memory_dataset.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {

class PayablesTest : public FinanceTest {
 protected:
  PayablesTest();
  ~PayablesTest() override;

  // Inserts a stored payable; `extra` adds "column = value" pairs as SQL text of an UPDATE.
  double InsereTitulo(const std::string& origem, const std::string& vencimento, const std::string& extra = "");
  // The list created (not shown) with its editor; shown when asked.
  finance::TF_Titulo_Pagar& Lista();
  // The list shown on every payable and payable `chave` opened in the editor (full editing) on
  // `pagina`; `passos` run there, then the editor is left without saving.
  void AbreNoEditor(double chave, TTabSheet* finance::TF_Titulo_Pagar_Detalhe::*pagina,
                    const std::function<void(finance::TF_Titulo_Pagar_Detalhe&)>& passos);
  // Keys of the rows of the list's query, comma-separated.
  std::string Chaves();

  Owned<finance::TF_Titulo_Pagar> lista_;
};

// The inbound-invoice detail as the payables see it: one invoice row.
class NotaEntradaDeTeste : public finance::NotaEntradaDetalhe {
 public:
  NotaEntradaDeTeste();
  ~NotaEntradaDeTeste() override;
  data::DataSet& NotaAtual() override { return nota; }
  std::string flag() const override { return "Adiciona"; }
  std::string InsereDataVencimentoTitulo() const override { return ""; }
  data::MemoryDataSet nota;
};

}  // namespace korva::test
