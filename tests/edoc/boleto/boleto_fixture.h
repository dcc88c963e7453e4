#pragma once
// A database from the server's schema with one company collecting through Bradesco: a customer
// with finance e-mail, an account with its agency, a wallet and a boleto species, the notification
// process of boleto e-mails, and receivables of an invoiced note. Shell calls are recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "platform/data/database.h"
#include "platform/os/shell.h"
#include "support/scripted_driver_helpers.h"
#include "support/fixture_database.h"
#include "support/temp_dir.h"

namespace korva::test {

// The user's temporary folder under a folder of the test's own (TMPDIR) for the test's life: test
// programs run side by side, and the boletos and their "Merge.pdf" would otherwise meet in one
// shared folder.
class OwnTempFolder {
 public:
  OwnTempFolder() {
    if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
    setenv("TMPDIR", dir_.Path().c_str(), 1);
  }
  ~OwnTempFolder() {
    if (previous_) setenv("TMPDIR", previous_->c_str(), 1);
    else unsetenv("TMPDIR");
  }
  OwnTempFolder(const OwnTempFolder&) = delete;
  OwnTempFolder& operator=(const OwnTempFolder&) = delete;

 private:
  TempDir dir_;
  std::optional<std::string> previous_;
};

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
  OwnTempFolder tempFolder_;  // after the database, which keeps its schema template in the shared folder
  TestDriver driver_;
  os::ScopedShellRecorder shell_;
  Owned<edoc::TF_eDocImpressaoBoleto> form_;
  // The range checks the run asked for: (bank, account).
  std::vector<std::pair<double, double>> faixas_;
};

}  // namespace korva::test
