#pragma once
// A database with two companies the user may work for (1, line FRIG; 2, line ATAC) and one he
// may not (3), their invoicing parameters, load lists built per test, and the invoicing screen
// shown on company 1 with the server clock fixed on Wednesday 18/03/2026 10:00.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "invoicing/faturamento/f_faturamento.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct RomaneioTeste {
  int romaneio = 0;
  int empresa = 1;
  std::string placa = "ABC1D23";
  std::string uf = "SP";
  std::string lacre = "L-1";
  int mestre = 0;
  int diasAtras = 0;
};

class FaturamentoFixture : public ::testing::Test {
 protected:
  FaturamentoFixture();
  ~FaturamentoFixture() override;

  // A load list with one order per situation given (each with an item still to invoice).
  void Romaneio(const RomaneioTeste& romaneio, const std::string& situacoesPedidos = "A");
  // An outbound note of the order in `situacao`.
  void Nota(int nota, int pedido, const std::string& situacao);
  void Execute(const std::string& sql);
  Variant Scalar(const std::string& sql);
  int Count(const std::string& sql) { return Scalar(sql).AsInteger(); }

  // Shows the screen (its list read for company 1 and the default period "Hoje").
  void Mostra();
  // Checks every state box (the list is read again).
  void TodosEstados();
  // The listed load lists and their states.
  std::map<int, std::string> Estados();
  // Marks the load lists in the grid that are not marked yet (the mark column, as the user clicks it).
  void Marca(std::initializer_list<int> romaneios);

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<invoicing::TF_Faturamento> form_;
  int proximoPedido_ = 100;
};

}  // namespace korva::test
