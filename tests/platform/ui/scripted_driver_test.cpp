#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"
#include "test_forms.h"

namespace korva::test {
namespace {

TEST(ScriptedDriver, AnswersAYesNoBoxInOrder) {
  TestDriver driver;
  driver.ExpectMessage("Confirma a exclusão?", mrYes).ExpectMessage("Deseja gravar?", mrNo);
  EXPECT_EQ(MessageDlg("Confirma a exclusão?", mtConfirmation, mbYesNo), mrYes);
  EXPECT_EQ(MessageBox("Deseja gravar?", "Atenção", MB_YESNO + MB_ICONQUESTION), IDNO);
  EXPECT_EQ(driver.Transcript(),
            (std::vector<std::string>{
                "message box \"Confirma a exclusão?\" caption \"Confirmação\" [question; Yes*/No] -> Yes",
                "message box \"Deseja gravar?\" caption \"Atenção\" [question; Yes*/No] -> No"}));
}

TEST(ScriptedDriver, UnexpectedBoxFailsQuotingItsTextAndTheFrontForm) {
  ScriptedDriver driver;
  std::vector<std::string> reported;
  driver.SetFailureReporter([&](const std::string& m) { reported.push_back(m); });
  auto form = CreateForm<TF_Entrada>();
  form->Show();
  try {
    MessageDlg("Registro não encontrado!", mtWarning, {mbOK});
    FAIL() << "expected a script failure";
  } catch (const EScriptError& e) {
    std::string text = e.what();
    EXPECT_NE(text.find("Unexpected message box \"Registro não encontrado!\""), std::string::npos) << text;
    EXPECT_NE(text.find("TF_Entrada \"Entrada\" [shown]"), std::string::npos) << text;
  }
  ASSERT_EQ(reported.size(), 1u);
}

TEST(ScriptedDriver, UnexpectedBoxInsideAClickIsNotSwallowedByTheHandler) {
  ScriptedDriver driver;
  ExceptionRecorder recorder;
  auto form = CreateForm<TF_Entrada>();
  form->B_Grava->OnClick = [](TObject*) { ShowMessage("Gravado com sucesso"); };
  EXPECT_THROW(form->B_Grava->Click(), EScriptError);
  EXPECT_TRUE(recorder.messages.empty());
}

TEST(ScriptedDriver, TestDriverTurnsFailuresIntoTestFailures) {
  EXPECT_NONFATAL_FAILURE(
      {
        TestDriver driver;
        try {
          MessageDlg("Surpresa", mtInformation, {mbOK});
        } catch (const EScriptError&) {
        }
      },
      "\"Surpresa\"");
  EXPECT_NONFATAL_FAILURE({ TestDriver driver; driver.ExpectMessage("Nunca", mrOk); }, "never used");
}

TEST(ScriptedDriver, WrongTextOrAnswerNotOfferedFails) {
  ScriptedDriver driver;
  driver.ExpectMessage("Outro texto", mrYes);
  EXPECT_THROW(MessageDlg("Este texto", mtConfirmation, mbYesNo), EScriptError);
  ScriptedDriver second;
  second.ExpectMessageContaining("texto", mrCancel);
  EXPECT_THROW(MessageDlg("Este texto", mtConfirmation, mbYesNo), EScriptError);
}

TEST(ScriptedDriver, LineBreaksCompareAlike) {
  TestDriver driver;
  driver.ExpectMessage("Linha 1\nLinha 2", mrOk);
  ShowMessage("Linha 1\r\nLinha 2");
}

TEST(ScriptedDriver, InputFilesAndPrintDialogs) {
  TempDir dir;
  std::string existing = dir.File("saida.xlsx");
  std::ofstream(existing) << "x";
  TestDriver driver;
  driver.ExpectInput("Número da nota", std::string("123"))
      .ExpectInput("Motivo", std::nullopt)
      .ExpectOpenFile(dir.File("entrada"))
      .ExpectSaveFile(existing)
      .ExpectMessageContaining("já existe", mrNo)
      .ExpectFolder(dir.Path().string())
      .ExpectPrintDialog(false);

  std::string value = "1";
  EXPECT_TRUE(InputQuery("Nota", "Número da nota:", value));
  EXPECT_EQ(value, "123");
  EXPECT_EQ(InputBox("Cancelamento", "Motivo:", "padrão"), "padrão");

  TOpenDialog open(nullptr);
  open.DefaultExt = "xml";
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, dir.File("entrada.xml"));

  TSaveDialog save(nullptr);
  save.Options += ofOverwritePrompt;
  EXPECT_FALSE(save.Execute());  // refused to replace

  std::string folder;
  EXPECT_TRUE(SelectDirectory("Pasta", "", folder));
  EXPECT_EQ(folder, dir.Path().string());

  TPrintDialog print(nullptr);
  EXPECT_FALSE(print.Execute());
}

TEST(ScriptedDriver, WithoutADriverEveryDialogIsRefused) {
  EXPECT_THROW(ShowMessage("ninguém responde"), EScriptError);
  auto form = CreateForm<TF_Pergunta>();
  EXPECT_THROW(form->ShowModal(), EScriptError);
  EXPECT_FALSE(form->IsModal());
}

TEST(ScriptedDriver, CloseModalByClassNameForTextScripts) {
  TestDriver driver;
  driver.CloseModal("TF_Pergunta", mrYes);
  auto form = CreateForm<TF_Pergunta>();
  EXPECT_EQ(form->ShowModal(), mrYes);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST(ScriptedDriver, TextScriptsAsKorvaHostReadsThem) {
  TestDriver driver;
  driver.LoadScript(
      "# exclusão de nota\n"
      "message Yes Confirma a exclusão?\n"
      "message-containing OK excluída\n"
      "input Número = 77\n"
      "cancel-file save\n"
      "modal TF_Pergunta Cancel\n");
  EXPECT_EQ(MessageDlg("Confirma a exclusão?", mtConfirmation, mbYesNo), mrYes);
  ShowMessage("Nota 12 excluída.");
  EXPECT_EQ(InputBox("Nota", "Número da nota:", ""), "77");
  TSaveDialog save(nullptr);
  EXPECT_FALSE(save.Execute());
  auto form = CreateForm<TF_Pergunta>();
  EXPECT_EQ(form->ShowModal(), mrCancel);

  ScriptedDriver other;
  EXPECT_THROW(other.LoadScript("message Talvez Confirma?"), EScriptError);
  EXPECT_THROW(other.LoadScript("clicar B_Ok"), EScriptError);
}

}  // namespace
}  // namespace korva::test
