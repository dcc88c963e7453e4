// A print past the clerk's file-size limit (ulimit -f, 16 KiB) on a database of a PostgreSQL
// server, played through the shipped libfaturel.so with korva-host run on the demo company: the
// print's file that would pass the limit is not written and the clerk is told the disk is full,
// instead of the signal of the write ending the program with the file cut at the limit. Skipped
// without a server (KORVA_POSTGRES).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/postgres_demo_run.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class PostgresFileSizeLimitRunTest : public test::PostgresDemoRun {
 protected:
  // The forms branch's note 9501 printed on its continuous form, by a clerk whose process runs
  // under `limite` (a shell's ulimit -f, in KiB; empty: none); the print's files go to `saida`.
  test::ProcessResult Imprime(const std::string& limite, const std::string& saida, const std::string& roteiro) {
    const std::string arquivo = dir_.File("roteiro_" + std::to_string(++roteiros_) + ".txt");
    std::ofstream(arquivo) << roteiro;
    // The signal of a write past the limit as a process gets it by default (an ignored signal
    // would stay ignored in the processes this one starts).
    std::vector<std::string> argv = {"/usr/bin/env", "--default-signal=XFSZ", "/bin/bash", "-c", (limite.empty() ? "" : "ulimit -f " + limite + " && ") + "exec \"$@\"",
                                     "bash", test::HostProgram(), "run", server_->Address(), test::FaturelLibrary(),
                                     "ex_impressao_nota_saida_Calvoro", "--script", arquivo, "--out", saida,
                                     "--empresa", "10", "--notas", "9501"};
    return test::RunProcess(argv);
  }
  int roteiros_ = 0;
};

TEST_F(PostgresFileSizeLimitRunTest, APrintPastTheFileSizeLimitIsToldAsAFullDiskAndLeavesNoCutFile) {
  // Sixty more lines on the note: the form's character grid, written beside its PDF, passes 16 KiB.
  Sql("BEGIN FOR i IN 1..60 LOOP INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, "
      "sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, total_item, "
      "codigo_natureza_operacao, codigo_situacao_tributaria, ncm, aliquota_icms, valor_icms, codigo_unidade_medida) "
      "SELECT 96000 + i, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, total_item, "
      "codigo_natureza_operacao, codigo_situacao_tributaria, ncm, aliquota_icms, valor_icms, codigo_unidade_medida "
      "FROM korva_ven.item_saida_produto WHERE id_item_saida_produto = 95011; END LOOP; END;");
  const std::string livre = dir_.File("livre");
  const auto inteiro = Imprime("", livre, "print OK\n");
  ASSERT_EQ(inteiro.exitCode, 0) << inteiro.output;
  uintmax_t maior = 0;
  for (const auto& arquivo : fs::directory_iterator(livre)) maior = std::max(maior, fs::file_size(arquivo.path()));
  ASSERT_GT(maior, 16u * 1024) << inteiro.output;

  const std::string limitada = dir_.File("limitada");
  const auto cheio = Imprime("16", limitada, "print OK\nerror O disco está cheio: o arquivo " + limitada + "/\n");
  EXPECT_EQ(cheio.exitCode, 0) << cheio.output;
  EXPECT_NE(cheio.output.find("roteiro concluído"), std::string::npos) << cheio.output;
  // No file of the print was left cut at the limit.
  if (fs::exists(limitada)) {
    for (const auto& arquivo : fs::directory_iterator(limitada))
      EXPECT_LT(fs::file_size(arquivo.path()), 16u * 1024) << arquivo.path();
  }
}

}  // namespace
}  // namespace korva
