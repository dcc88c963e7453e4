// The data module: the component localizer beside the host, and the steps after its own connect.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "frame/data_module.h"
#include "frame/korva_lookups.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

class DataModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("KORVA_ROLE_PASSWORD", "SENHA0DO0PAPEL0DE0TESTE000001", 1); }
  void TearDown() override {
    unsetenv("KORVA_ROLE_PASSWORD");
    ComponentLocalizer().SetActive(false);
  }
  std::string NewDatabase() {
    std::string path = dir.File("korva.db");
    korva::test::CreateSchemaDatabase(path, false);
    return path;
  }
  void WriteLocalizer(const std::string& text) { std::ofstream(dir.File("traducaodevexpress.ini")) << text; }
  test::TempDir dir;
};

TEST_F(DataModuleTest, WithoutTheLocalizerFileTheLocalizerStaysInactive) {
  auto module = CreateForm<TDataModule_Library>(dir.Path().string());
  EXPECT_FALSE(module->cxLocalizer.Active());
  EXPECT_EQ(module->Database1.DatabaseName(), "Data_Base");
  EXPECT_EQ(module->Database1.Params().Values("DEFAULT COMPANY"), "1");
  EXPECT_EQ(module->siLangDispatcher_Main.LangNames(), (std::vector<std::string>{"Portuguese", "Spanish", "English"}));
}

TEST_F(DataModuleTest, TheLocalizerTakesTheSecondLanguageClampedToTheFile) {
  WriteLocalizer("[1046]\ncxSGridNoDataInfo=<Sem dados>\n");
  {
    auto module = CreateForm<TDataModule_Library>(dir.Path().string());
    EXPECT_TRUE(module->cxLocalizer.Active());
    EXPECT_EQ(module->cxLocalizer.Language(), "1046");
  }
  WriteLocalizer("[1046]\nx=pt\n[3082]\nx=es\n[1033]\nx=en\n");
  auto module = CreateForm<TDataModule_Library>(dir.Path().string());
  EXPECT_EQ(module->cxLocalizer.Language(), "3082");
  EXPECT_EQ(module->cxLocalizer.Translate("x", "built-in"), "es");
}

TEST_F(DataModuleTest, ItsOwnConnectSetsTheCompanyFromDefaultCompany) {
  const std::string path = NewDatabase();
  struct Case {
    const char* value;  // nullptr: no such parameter
    int company;
  };
  const std::vector<Case> cases = {{nullptr, 1}, {"12", 12}, {"x", 1}, {"", 1}};
  auto module = CreateForm<TDataModule_Library>(dir.Path().string());
  for (const auto& c : cases) {
    module->Database1.Params().Clear();
    if (c.value) module->Database1.Params().Add(std::string("DEFAULT COMPANY=") + c.value);
    module->Database1.Open(path);
    EXPECT_EQ(EmpresaAtual().AsInteger(), c.company) << (c.value ? c.value : "(absent)");
    module->Database1.Close();
  }
  module->Database1.Open(path);
  module->SetEmpresa(5);
  EXPECT_EQ(EmpresaAtual().AsInteger(), 5);
}

TEST_F(DataModuleTest, WithoutTheRolePasswordSettingTheConnectFails) {
  const std::string path = NewDatabase();
  unsetenv("KORVA_ROLE_PASSWORD");
  auto module = CreateForm<TDataModule_Library>(dir.Path().string());
  try {
    module->Database1.Open(path);
    ADD_FAILURE() << "connected without a role password";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("KORVA_ROLE_PASSWORD"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(module->Database1.Connected());
}

}  // namespace
}  // namespace korva
