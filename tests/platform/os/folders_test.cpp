#include "platform/os/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "platform/base/exceptions.h"
#include "scoped_env.h"
#include "support/temp_dir.h"

namespace korva::os {
namespace {

namespace fs = std::filesystem;

TEST(Folders, TempFolderIsPrivateToTheUserAndEndsWithASeparator) {
  korva::test::TempDir temp;
  ScopedEnv tmpdir("TMPDIR", temp.Path().string());
  const std::string folder = TempFolder();
  EXPECT_EQ(folder, temp.Path().string() + "/korva-" + std::to_string(getuid()) + "/");
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(TempFolder(), folder);  // a second call reuses it

  // A folder others could write into is refused rather than used.
  chmod(folder.c_str(), 0777);
  EXPECT_THROW(TempFolder(), Exception);
  chmod(folder.c_str(), 0700);
}

TEST(Folders, SafeJoinAcceptsOnlyAPlainFileName) {
  EXPECT_EQ(SafeJoin("/tmp/x", "nota 123.pdf"), "/tmp/x/nota 123.pdf");
  EXPECT_EQ(SafeJoin("/tmp/x/", "..nota.xml"), "/tmp/x/..nota.xml");
  EXPECT_EQ(SafeJoin("/tmp/x//", "Ação.txt"), "/tmp/x/Ação.txt");
  const std::vector<std::string> refused{"../x", "/etc/passwd", "", ".", "..", "a/b.pdf", "..\\x",
                                        "C:\\temp\\a.pdf", std::string("a\0b", 3)};
  for (const std::string& name : refused)
    EXPECT_THROW(SafeJoin("/tmp/x", name), Exception) << name;
}

TEST(Folders, UniqueTempFileNamesAreCreatedAndDistinct) {
  korva::test::TempDir temp;
  std::set<std::string> names;
  for (int i = 0; i < 20; ++i) {
    const std::string name = UniqueTempFileName("Tit", ".pdf", temp.Path().string());
    EXPECT_TRUE(fs::exists(name));
    EXPECT_EQ(fs::path(name).parent_path(), temp.Path());
    EXPECT_EQ(fs::path(name).extension(), ".pdf");
    EXPECT_EQ(fs::path(name).filename().string().rfind("Tit", 0), 0u);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 20u);
}

TEST(Folders, HostExecutableFolderAndFolderTrees) {
  const std::string folder = HostExecutableFolder();
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "test_platform_os"));

  korva::test::TempDir temp;
  const std::string tree = temp.File("a/b/c");
  EXPECT_TRUE(ForceDirectories(tree));
  EXPECT_TRUE(fs::is_directory(tree));
  EXPECT_TRUE(ForceDirectories(tree));
  EXPECT_FALSE(ForceDirectories(""));
}

TEST(Folders, SpecialFoldersMapToLinuxPlaces) {
  ScopedEnv home("HOME", "/home/ana");
  ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  ScopedEnv config("XDG_CONFIG_HOME", "/cfg/");
  ScopedEnv common("KORVA_COMMON_APPDATA", std::nullopt);
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::AppData), "/home/ana/.local/share/");
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::Config), "/cfg/");
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::CommonAppData), "/var/lib/korva/");
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::Documents), "/home/ana/Documents/");
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::System), "/usr/lib/");
}

// A temporary file or folder the system refuses tells the clerk why in Portuguese, never in the C
// library's English.
TEST(Folders, ATemporaryFileOrFolderTheSystemRefusesIsToldInPortuguese) {
  korva::test::TempDir dir;
  const std::string missing = dir.File("nao_existe");
  const struct {
    const char* caso;
    std::function<void()> cria;
    std::string mensagem;
  } casos[] = {
      {"file", [&] { UniqueTempFileName("nota", ".xml", missing); },
       "Não foi possível criar um arquivo temporário em " + missing + "/notaXXXXXX.xml: o arquivo ou a pasta não existe"},
      {"folder", [&] { UniqueTempFolder("modelo-", missing); },
       "Não foi possível criar uma pasta temporária em " + missing + "/modelo-XXXXXX: o arquivo ou a pasta não existe"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    try {
      caso.cria();
      ADD_FAILURE() << "created";
    } catch (const Exception& erro) {
      EXPECT_EQ(erro.Message(), caso.mensagem);
    }
  }
}

}  // namespace
}  // namespace korva::os
