#pragma once
// Clerks at work on one database file: the demo company as shipped (two load lists ready to
// invoice, dated today), and korva-host run processes that play the invoicing screen and the
// electronic-document manager on it from scripts, each a real process with a session of its own.
// A clerk may be started with a stop point (korva-host run --stop-at-sql) so that the test can
// kill it at a chosen step, or hold it there while another clerk works.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace korva::test {

class ClerkFixture : public ::testing::Test {
 protected:
  ClerkFixture();

  // The script of a clerk who lists the ready load lists and invoices the one on row `linha`;
  // `fim` are the dialog steps after the confirmation (by default the success message).
  static std::string RoteiroFaturamento(int linha, const std::string& fim = "message OK Processamento Concluído!\n");
  // The script of a clerk who opens the invoiced load list (row 1 of the invoiced ones) in the
  // document manager and presses `botao`; `depois` are the steps played next on the manager.
  static std::string RoteiroGerenciador(const std::string& botao, const std::string& depois = "");
  // The same on the invoiced load list `romaneio`.
  static std::string RoteiroGerenciadorDoRomaneio(int romaneio, const std::string& botao, const std::string& depois = "");

  // Starts a clerk on the screen (tela_) with the script; `extra` are more korva-host run options;
  // `launcher`, the command that runs korva-host run with its arguments (none: it runs itself).
  std::unique_ptr<ChildProcess> Clerk(const std::string& roteiro, const std::vector<std::string>& extra = {},
                                      const std::vector<std::string>& launcher = {});
  // Starts a clerk with a stop point and waits until it stopped there (failing the test when it
  // does not).
  std::unique_ptr<ChildProcess> ClerkStoppedAt(const std::string& roteiro, const std::string& sql, int ocorrencia = 1);
  // Runs a clerk to the end; the test fails unless the script ran to its end.
  void RunClerk(const std::string& roteiro);
  // Waits for a clerk's end; the test fails unless the script ran to its end.
  static void ExpectFinished(ChildProcess& clerk);

  Variant Scalar(const std::string& sql);
  int Count(const std::string& sql) { return static_cast<int>(Scalar(sql).AsInteger()); }
  void Execute(const std::string& sql);

  TempDir dir_;
  std::string database_;
  // The screen the clerks play (the invoicing screen unless a test names another), and the
  // library that exports it (Faturel unless the test names Notarel).
  std::string tela_ = "executa_faturamento";
  std::string biblioteca_;
  // More korva-host run options of every clerk (the company, for one).
  std::vector<std::string> opcoes_;

 private:
  // `linha`: the grid step's row (a number, or "where COLUMN = text").
  static std::string RoteiroGerenciadorNaLinha(const std::string& linha, const std::string& botao,
                                               const std::string& depois);
  int scripts_ = 0;
};

}  // namespace korva::test
