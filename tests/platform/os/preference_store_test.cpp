#include "platform/os/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "scoped_env.h"
#include "support/temp_dir.h"

namespace korva::os {
namespace {

const std::string kImportKey = "Software\\Quorivel\\preferencias\\NotaEntradaImportacaoXML";

TEST(PreferenceStore, ValuesSurviveARestartOfTheProcess) {
  korva::test::TempDir temp;
  ScopedEnv config("XDG_CONFIG_HOME", temp.Path().string());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PreferenceStore store;
    store.WriteString(kImportKey, "caminho", "/home/ana/xml de entrada");
    store.WriteString(kImportKey, "caminhoBackup", "/home/ana/backup");
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  PreferenceStore store;
  EXPECT_EQ(store.FilePath(), temp.Path().string() + "/korva/preferences.ini");
  EXPECT_EQ(store.ReadString(kImportKey, "caminho"), "/home/ana/xml de entrada");
  EXPECT_EQ(store.ReadString(kImportKey, "caminhoBackup"), "/home/ana/backup");
  struct stat info {};
  ASSERT_EQ(stat(store.FilePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(PreferenceStore, KeysAndNamesIgnoreCaseAndSeparatorSpelling) {
  korva::test::TempDir temp;
  PreferenceStore store(temp.File("prefs.ini"));
  EXPECT_FALSE(store.KeyExists(kImportKey));
  EXPECT_EQ(store.ReadString(kImportKey, "caminho", "nenhum"), "nenhum");
  store.WriteString(kImportKey, "Caminho", "a");
  EXPECT_TRUE(store.KeyExists("software/quorivel/PREFERENCIAS/NotaEntradaImportacaoXML/"));
  EXPECT_EQ(store.ReadString("\\" + kImportKey, "CAMINHO"), "a");
  store.WriteString(kImportKey, "caminho", "b");
  EXPECT_EQ(store.ValueNames(kImportKey), std::vector<std::string>{"Caminho"});
  EXPECT_EQ(store.ReadString(kImportKey, "caminho"), "b");
}

TEST(PreferenceStore, AnyTextIsStoredAsGiven) {
  korva::test::TempDir temp;
  PreferenceStore store(temp.File("prefs.ini"));
  const std::string values[] = {"", " lead and trail ", "a=b;c", "[seção]", "linha 1\r\nlinha 2", "\"aspas\"", "100%"};
  int n = 0;
  for (const std::string& value : values) store.WriteString("Software\\K[1]", "v=" + std::to_string(n++), value);
  PreferenceStore reopened(temp.File("prefs.ini"));
  n = 0;
  for (const std::string& value : values)
    EXPECT_EQ(reopened.ReadString("Software\\K[1]", "v=" + std::to_string(n++), "?"), value);
}

TEST(PreferenceStore, DeletingValuesAndKeys) {
  korva::test::TempDir temp;
  PreferenceStore store(temp.File("prefs.ini"));
  store.WriteString("Software\\Quorivel", "a", "1");
  store.WriteString("Software\\Quorivel\\Sub", "b", "2");
  store.WriteString("Software\\QuorivelOutro", "c", "3");
  store.DeleteValue("Software\\Quorivel", "a");
  EXPECT_FALSE(store.ValueExists("Software\\Quorivel", "a"));
  store.DeleteKey("software\\quorivel");
  EXPECT_FALSE(store.KeyExists("Software\\Quorivel\\Sub"));
  EXPECT_EQ(store.ReadString("Software\\QuorivelOutro", "c"), "3");
}

}  // namespace
}  // namespace korva::os
