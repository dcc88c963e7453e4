#pragma once
// A company with its transport-management parameters, a carrier, one load list (10) and the Multi
// CTe screen created on it; notes, registrations and CT-e rows are added per test.
#include <gtest/gtest.h>

#include <string>

#include "integrations/multicte/f_multicte.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

class MultiCTeFixture : public ::testing::Test {
 protected:
  MultiCTeFixture();

  // An order of load list 10 with its outbound note (NF-e `numero` in `situacao`); returns the order.
  int Nota(int numero, const std::string& situacao, int reentrega = 0);
  // A registration of load list 10 at the service.
  void Registro(int id, int protocolo, const std::string& situacaoCarga, const std::string& cancelamento,
                const std::string& mdfe = "");
  // The CT-e row of an order under a load protocol.
  void Item(int id, int pedido, int protocoloCarga, int integrado, const std::string& cteSituacao,
            int romaneio = 10);
  void Execute(const std::string& sql) { db_.Execute(sql); }
  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }
  // Shows the screen on load list 10.
  void Mostra();
  // SEL of every note, in note-number order.
  std::string Selecao();
  // The progress lines.
  std::vector<std::string> Progresso();

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<integrations::TF_MultiCTe> form_;
  int proximoPedido_ = 100;
};

}  // namespace korva::test
