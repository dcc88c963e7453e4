#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/i18n/component_localizer.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(ComponentLocalizer, FileWithOneLanguageIsClampedToIt) {
  TempDir dir;
  std::string path = dir.File("traducaodevexpress.ini");
  Write(path, "[1046]\ncxSGridNoDataInfo=<Sem dados para exibir>\n");
  TcxLocalizer localizer;
  localizer.LoadFromFile(path);
  localizer.SetLanguageIndex(1);
  localizer.SetActive(true);
  EXPECT_EQ(localizer.LanguageIndex(), 0);
  EXPECT_EQ(localizer.Language(), "1046");
  EXPECT_EQ(localizer.Translate("cxSGridNoDataInfo", "<No data to display>"), "<Sem dados para exibir>");
  EXPECT_EQ(localizer.Translate("cxSOutro", "built-in"), "built-in");
}

TEST(ComponentLocalizer, SecondLanguageOfThree) {
  TempDir dir;
  std::string path = dir.File("loc.ini");
  Write(path,
        "[1046]\ncxSGridNoDataInfo=<Sem dados>\n"
        "[3082]\ncxSGridNoDataInfo=<Sin datos>\n"
        "[1033]\ncxSGridNoDataInfo=<No data>\n");
  TcxLocalizer localizer;
  localizer.LoadFromFile(path);
  EXPECT_EQ(localizer.LanguageCount(), 3);
  localizer.SetLanguageIndex(1);
  EXPECT_EQ(localizer.Translate("cxSGridNoDataInfo", "x"), "x");  // inactive: built-in texts
  localizer.SetActive(true);
  EXPECT_EQ(localizer.Translate("cxSGridNoDataInfo", "x"), "<Sin datos>");
  localizer.SetLanguageIndex(7);
  EXPECT_EQ(localizer.Language(), "1033");
}

TEST(ComponentLocalizer, MissingFileRaisesAndStaysInactive) {
  TempDir dir;
  TcxLocalizer localizer;
  EXPECT_THROW(localizer.LoadFromFile(dir.File("nada.ini")), Exception);
  EXPECT_FALSE(localizer.Active());
  EXPECT_THROW(localizer.SetActive(true), Exception);
}

}  // namespace
}  // namespace korva::test
