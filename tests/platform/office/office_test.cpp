// LibreOffice as the office layer starts, drives and ends it: one process per Office, calls on
// the objects it hands out, LibreOffice's errors as errors, nothing left running once stopped,
// and a clear refusal where LibreOffice is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/office/office.h"
#include "platform/os/scoped_env.h"
#include "support/office_children.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using office::EOfficeError;
using office::Office;
using office::UnoObject;
using office::UnoValue;

TEST(OfficeTest, AStartedOfficeAnswersCallsAndLeavesNothingRunningOnceStopped) {
  Office escritorio;
  EXPECT_FALSE(escritorio.Running());
  escritorio.Start();
  ASSERT_TRUE(escritorio.Running());
  EXPECT_EQ(OfficeChildren(), 1u);
  const UnoObject desktop = escritorio.ServiceManager().Call("createInstance", {"com.sun.star.frame.Desktop"}).AsObject();
  const UnoObject documento =
      desktop.Call("loadComponentFromURL", {"private:factory/swriter", "_blank", 0, UnoValue::Properties({{"Hidden", true}})})
          .AsObject();
  documento.Call("getText").AsObject().Call("setString", {"Olá, São Paulo"});
  EXPECT_EQ(documento.Call("getText").AsObject().Call("getString").AsString(), "Olá, São Paulo");
  // LibreOffice's own error comes back in the error's detail with the method that raised it; its
  // text says in Portuguese what failed.
  try {
    desktop.Call("loadComponentFromURL", {"file:///nao/existe.odt", "_blank", 0, UnoValue::Properties({})}).AsObject();
    ADD_FAILURE() << "a missing file loads";
  } catch (const EOfficeError& erro) {
    EXPECT_EQ(erro.Detail().rfind("loadComponentFromURL: ", 0), 0u) << erro.Detail();
    EXPECT_TRUE(std::string(erro.what()) ==
                    "O LibreOffice recusou a operação pedida: verifique o documento e tente novamente." ||
                std::string(erro.what()).starts_with("O LibreOffice não conseguiu abrir o documento"))
        << erro.what();
  }
  EXPECT_THROW(documento.Call("semEsseMetodo"), EOfficeError);
  escritorio.Stop();
  EXPECT_FALSE(escritorio.Running());
  EXPECT_EQ(OfficeChildren(), 0u);
  // Handles of a stopped office are refused, not sent.
  EXPECT_THROW(documento.Call("dispose"), EOfficeError);
}

// LibreOffice keeps its pipes in /tmp whatever the temporary folder, and a signal leaves them
// there: a stopped office, even one with a changed document open, ends on request and leaves
// neither its pipes nor anything in the temporary folder it was given.
TEST(OfficeTest, AStoppedOfficeLeavesNoFileBehind) {
  TempDir temporaria;
  os::ScopedEnv tmpdir("TMPDIR", temporaria.Path().string());
  Office escritorio;
  escritorio.Start();
  const UnoObject desktop = escritorio.ServiceManager().Call("createInstance", {"com.sun.star.frame.Desktop"}).AsObject();
  desktop.Call("loadComponentFromURL", {"private:factory/swriter", "_blank", 0, UnoValue::Properties({{"Hidden", true}})})
      .AsObject()
      .Call("getText")
      .AsObject()
      .Call("setString", {"Não salvo"});
  const std::vector<std::string> pipes = OfficeSocketFiles();
  EXPECT_GE(pipes.size(), 2u) << "the connection pipe and the single-instance pipe";
  escritorio.Stop();
  EXPECT_EQ(OfficeChildren(), 0u);
  for (const std::string& pipe : pipes) EXPECT_FALSE(std::filesystem::exists(pipe)) << pipe;
  std::vector<std::string> deixados;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temporaria.Path()))
    if (!entry.is_directory()) deixados.push_back(entry.path().string());
  EXPECT_TRUE(deixados.empty()) << deixados.front();
}

TEST(OfficeTest, WithoutLibreOfficeTheStartSaysWhereItWasLookedFor) {
  setenv("KORVA_LIBREOFFICE", "/nao/existe/program", 1);
  Office escritorio;
  try {
    escritorio.Start();
    ADD_FAILURE() << "started without LibreOffice";
  } catch (const EOfficeError& erro) {
    EXPECT_EQ(std::string(erro.what()), "LibreOffice não encontrado em /nao/existe/program (soffice.bin).");
  }
  unsetenv("KORVA_LIBREOFFICE");
  EXPECT_FALSE(escritorio.Running());
  EXPECT_EQ(OfficeChildren(), 0u);
}

TEST(OfficeTest, FileUrlsEscapeWhatAnAddressCannotHold) {
  EXPECT_EQ(office::FileUrl("/tmp/Contrato de Prestação#1.odt"),
            "file:///tmp/Contrato%20de%20Presta%C3%A7%C3%A3o%231.odt");
}

}  // namespace
}  // namespace korva::test
