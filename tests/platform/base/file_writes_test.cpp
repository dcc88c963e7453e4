// A file written whole under the process's file-size limit (ulimit -f, 16 KiB here): a write past
// it fails (the signal held back) and is told as the full disk it amounts to, leaving nothing of
// the file; other failures are told with the caller's words.
#include "platform/base/file_writes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/exceptions.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

using test::FileSizeLimit;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FileWritesTest, AWritePastTheFileSizeLimitIsToldAsAFullDiskAndLeavesNothing) {
  HoldBackFileSizeSignal();
  test::TempDir dir;
  const std::string novo = dir.File("impressao.txt"), anexado = dir.File("linhas.txt");
  WriteWholeFile(anexado, std::string(10 * 1024, 'a'), "falhou");
  const FileSizeLimit limite(16 * 1024);
  const struct {
    const char* caso;
    std::string caminho;
    size_t bytes;
    bool append;
    bool recusado;
    std::string resta;  // the file's bytes after the write ("-" when there is no file)
  } casos[] = {
      {"a file within the limit", novo, 16 * 1024, false, false, std::string(16 * 1024, 'x')},
      {"a file past the limit", novo, 16 * 1024 + 1, false, true, "-"},
      {"an appending past the limit", anexado, 8 * 1024, true, true, std::string(10 * 1024, 'a')},
      {"an appending within the limit", anexado, 6 * 1024, true, false,
       std::string(10 * 1024, 'a') + std::string(6 * 1024, 'x')},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    try {
      WriteWholeFile(caso.caminho, std::string(caso.bytes, 'x'), "falhou", caso.append);
      EXPECT_FALSE(caso.recusado) << "written";
    } catch (const Exception& erro) {
      EXPECT_TRUE(caso.recusado) << erro.what();
      EXPECT_EQ(erro.Message(), DiskFullFileMessage(caso.caminho));
    }
    EXPECT_EQ(fs::exists(caso.caminho) ? Read(caso.caminho) : std::string("-"), caso.resta);
  }
}

TEST(FileWritesTest, AFileThatCannotBeMadeIsToldWithTheCallersWords) {
  test::TempDir dir;
  try {
    WriteWholeFile(dir.File("nao_existe/arquivo.csv"), "a;b\r\n", "Não foi possível gravar o arquivo.");
    ADD_FAILURE() << "written";
  } catch (const Exception& erro) {
    EXPECT_EQ(erro.Message(), "Não foi possível gravar o arquivo.");
  }
}

}  // namespace
}  // namespace korva
