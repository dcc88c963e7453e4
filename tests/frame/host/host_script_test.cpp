// korva-host's script run as the library runs it: the error form reports to the script, text-page
// jobs become PDF files in the output folder, files handed to the desktop are copied there, and
// every transcript line reaches the host's receiver.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "frame/errors/f_erro.h"
#include "frame/forms/global_form5.h"
#include "frame/frame_database.h"
#include "frame/host/host_script.h"
#include "platform/base/application.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/os/shell.h"
#include "platform/print/rdprint.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

class TF_Tarefas : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Tarefas, TF_Single_Form5)

 public:
  explicit TF_Tarefas(TComponent* owner) : TF_Single_Form5(owner) {
    B_Falha = AddToolbarButton(*this, ToolBar1, "B_Falha", "&Falha");
    B_Falha->OnClick = [](TObject*) { throw EDatabaseError("ORA-20001: Cliente bloqueado para faturamento"); };
    B_Imprime = AddToolbarButton(*this, ToolBar1, "B_Imprime", "&Imprime");
    B_Imprime->OnClick = [](TObject*) {
      print::TRDprint rd("RDprint1");
      rd.Abrir();
      rd.Imp(1, 1, "NOTA FISCAL 1");
      rd.Fechar();
    };
    B_Abre = AddToolbarButton(*this, ToolBar1, "B_Abre", "&Abre");
    B_Abre->OnClick = [this](TObject*) { os::Shell().Open(arquivo); };
    // Writes in a transaction and asks the clerk before it ends: every other clerk's write waits
    // for the answer.
    B_Pergunta = AddToolbarButton(*this, ToolBar1, "B_Pergunta", "&Pergunta");
    B_Pergunta->OnClick = [](TObject*) {
      data::Database& banco = data::DatabaseByName("Data_Base");
      banco.StartTransaction();
      banco.Connection().Execute("UPDATE korva.config_korva SET gerar_item_entrada = gerar_item_entrada");
      const bool sim = MessageDlg("Deseja continuar?", mtConfirmation, mbYesNo) == mrYes;
      if (sim)
        banco.Commit();
      else
        banco.Rollback();
    };
  }
  TSpeedButton* B_Falha;
  TSpeedButton* B_Imprime;
  TSpeedButton* B_Abre;
  TSpeedButton* B_Pergunta;
  std::string arquivo;
};

void Collect(const char* line, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(line); }

class HostScriptTest : public testing::Test {
 protected:
  HostScriptTest() : previous_(Application::Instance().GetExceptionHandler()) {
    erro_ = CreateForm<TF_Erro>();
    Application::Instance().SetExceptionHandler([this](const std::exception& e) { erro_->Translate(erro_.get(), e); });
  }
  ~HostScriptTest() override { Application::Instance().SetExceptionHandler(previous_); }

  bool Has(const std::string& line) const { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); }

  test::FrameDatabase db_;
  test::TempDir dir_;
  std::vector<std::string> lines_;
  Owned<TF_Erro> erro_;

 private:
  Application::ExceptionHandler previous_;
};

TEST_F(HostScriptTest, ErrorsPrintJobsAndOpenedFilesReachTheTranscriptAndTheOutputFolder) {
  const std::string saida = dir_.File("saida");
  const std::string arquivo = dir_.File("danfe.pdf");
  std::ofstream(arquivo) << "%PDF-1.4";
  ASSERT_EQ(BeginHostScript("click B_Falha\nerror Cliente bloqueado\nclick B_Imprime\nclick B_Abre\nclose\n", saida,
                            &Collect, &lines_),
            "");
  {
    auto tela = CreateForm<TF_Tarefas>();
    tela->arquivo = arquivo;
    tela->Show();
    EXPECT_EQ(EndHostScript(), "");
  }
  EXPECT_TRUE(Has("error \"Cliente bloqueado para faturamento\"")) << testing::PrintToString(lines_);
  EXPECT_TRUE(Has("print job: " + saida + "/RDprint1.pdf (1 page(s))")) << testing::PrintToString(lines_);
  EXPECT_TRUE(Has("opened: " + saida + "/danfe.pdf")) << testing::PrintToString(lines_);
  EXPECT_TRUE(std::filesystem::exists(saida + "/RDprint1.pdf"));
  EXPECT_TRUE(std::filesystem::exists(saida + "/danfe.pdf"));
}

TEST_F(HostScriptTest, AnErrorTheScriptDidNotExpectEndsTheRunNamingIt) {
  ASSERT_EQ(BeginHostScript("click B_Falha\nclick B_Imprime\n", dir_.File("saida"), &Collect, &lines_), "");
  auto tela = CreateForm<TF_Tarefas>();
  tela->Show();
  const std::string failure = EndHostScript();
  EXPECT_NE(failure.find("Unexpected error \"Cliente bloqueado para faturamento\""), std::string::npos) << failure;
  EXPECT_NE(failure.find("line 2: click B_Imprime"), std::string::npos) << failure;
  EXPECT_FALSE(std::filesystem::exists(dir_.File("saida") + "/RDprint1.pdf"));
}

// A run whose screen asks the clerk while its session holds the write lock fails there, naming the
// question: no screen may hold it across a question, a wizard's pages included.
TEST_F(HostScriptTest, AQuestionAskedUnderTheWriteLockEndsTheRun) {
  lines_.clear();
  ASSERT_EQ(BeginHostScript("click B_Pergunta\nmessage Yes Deseja continuar?\nclose\n", dir_.File("saida"),
                            &Collect, &lines_),
            "");
  std::string failure;
  {
    auto tela = CreateForm<TF_Tarefas>();
    tela->Show();
    failure = EndHostScript();
  }
  if (db_.Database().InTransaction()) db_.Database().Rollback();
  EXPECT_NE(failure.find("message box \"Deseja continuar?\""), std::string::npos) << failure;
  EXPECT_NE(failure.find("holds the database's write lock"), std::string::npos) << failure;
}

TEST_F(HostScriptTest, AnUnreadableScriptInstallsNothing) {
  EXPECT_NE(BeginHostScript("clique B_Falha\n", dir_.File("saida"), &Collect, &lines_).find("Script line 1"),
            std::string::npos);
  EXPECT_EQ(EndHostScript(), "no script was begun");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("saida")));
}

}  // namespace
}  // namespace korva
