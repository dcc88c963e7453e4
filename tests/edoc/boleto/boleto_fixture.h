#pragma once
// A database from the server's schema with one company collecting through Bradesco: a customer
// with finance e-mail, an account with its agency, a wallet and a boleto species, the notification
// process of boleto e-mails, and receivables of an invoiced note. Shell calls are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "platform/data/database.h"
#include "platform/os/shell.h"
#include "support/scripted_driver_helpers.h"
#include "support/fixture_database.h"

namespace korva::test {

class BoletoFixture : public ::testing::Test {
 protected:
  static constexpr int kTitulo = 1000;
  static constexpr int kNota = 60;

  BoletoFixture();
  ~BoletoFixture() override;

  // A receivable of the note (number "4567-<parcela>"), open and approved, of the species.
  void Titulo(int chave, double valor, int parcela = 1);
  // Selection sets: titles (key 10) or notes (key 9).
  void Titulos(std::initializer_list<int> chaves);
  void Notas(std::initializer_list<int> notas);
  // A new boleto form, created as callers create it.
  edoc::TF_eDocImpressaoBoleto& Form();

  Variant Scalar(const std::string& sql);
  void Execute(const std::string& sql);
  int Count(const std::string& sqlFromWhere);

  FixtureDatabase db_;
  TestDriver driver_;
  os::ScopedShellRecorder shell_;
  Owned<edoc::TF_eDocImpressaoBoleto> form_;
  // The range checks the run asked for: (bank, account).
  std::vector<std::pair<double, double>> faixas_;
};

}  // namespace korva::test
