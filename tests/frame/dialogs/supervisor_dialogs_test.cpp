#include <gtest/gtest.h>

#include <string>

#include "frame/dialogs/filter.h"
#include "frame/dialogs/login_confirmacao.h"
#include "frame/dialogs/verifica_senha.h"
#include "frame/frame_database.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/db_controls.h"
#include "server/accounts/database_accounts.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

constexpr const char* kRecusa = "Senha e usuário não combinam !";

class SupervisorDialogsTest : public testing::Test {
 protected:
  // One database for the suite; each test starts from the same accounts and parameters.
  static void SetUpTestSuite() {
    database_ = new test::FrameDatabase();
    database_->Execute(
        "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, permite_cliente_dev_romaneio, "
        "encerrar_item_expedicao, liberar_expedicao) VALUES (1, 'Supervisora', 'SUPERVISOR', 1, 0, 1)");
  }
  static void TearDownTestSuite() {
    delete database_;
    database_ = nullptr;
  }
  SupervisorDialogsTest() : db_(*database_) {
    db_.Database().Params().SetText("SERVER NAME=" + db_.Path() + "\nUSER NAME=CAIXA\nLANGUAGE=1");
    db_.SetSessionUser("CAIXA");
    server::SetAccountPassword(db_.Database().Connection(), "SUPERVISOR", "s3nh@");
    server::SetAccountPassword(db_.Database().Connection(), "GERENTE", "outra");
  }

  static test::FrameDatabase* database_;
  test::FrameDatabase& db_;
  test::TestDriver driver_;
  test::ExceptionRecorder exceptions_;
};

test::FrameDatabase* SupervisorDialogsTest::database_ = nullptr;

TEST_F(SupervisorDialogsTest, LoginConfirmationProvesTheSupervisorWithASecondConnection) {
  auto dialog = CreateForm<TF_Login_Confirmacao>();
  driver_.OnShowModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& f) {
    EXPECT_EQ(f.Caption, "Login");
    EXPECT_EQ(f.Usuario->Text(), "CAIXA");  // the session's user
    EXPECT_TRUE(f.Query1.Active());
    f.TypeText(f.Usuario, "supervisor");
    f.TypeText(f.Senha, "S3NH@");  // typed in capitals, checked in lower case
    f.PressKey(VK_RETURN);
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);  // the older dialog base always ends with Cancel
  EXPECT_TRUE(dialog->conectou);
  EXPECT_EQ(dialog->current_user, "SUPERVISOR");
  EXPECT_EQ(dialog->Senha->Text(), "");
  EXPECT_FALSE(dialog->Database_Login.Connected());  // closed with the dialog
  EXPECT_EQ(dialog->Database_Login.Params().IndexOfName("PASSWORD"), -1);
  EXPECT_EQ(dialog->Database_Login.Params().Values("USER NAME"), "SUPERVISOR");
  EXPECT_EQ(dialog->Database_Login.Params().Values("SERVER NAME"), db_.Path());
  EXPECT_EQ(dialog->Database_Login.Params().Values("LANGUAGE"), "1");
  EXPECT_TRUE(dialog->permiteClienteDevRomaneio());
}

TEST_F(SupervisorDialogsTest, ARefusedLoginKeepsTheDialogOpenAndEscCancels) {
  auto dialog = CreateForm<TF_Login_Confirmacao>();
  driver_.ExpectMessage(kRecusa, mrOk);
  driver_.ExpectMessage(kRecusa, mrOk);
  driver_.OnShowModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& f) {
    f.TypeText(f.Usuario, "SUPERVISOR");
    f.TypeText(f.Senha, "errada");
    f.B_OK->Click();
    EXPECT_TRUE(f.Visible);
    EXPECT_FALSE(f.conectou);
    EXPECT_EQ(f.ActiveControl(), f.Senha);
    EXPECT_EQ(f.Usuario->Text(), "CAIXA");  // active again: the session's user is back
    EXPECT_FALSE(f.Database_Login.Connected());
    f.TypeText(f.Usuario, "NINGUEM");
    f.TypeText(f.Senha, "s3nh@");
    f.PressKey(VK_RETURN);
    EXPECT_TRUE(f.Visible);
    f.PressKey(VK_ESCAPE);
  });
  dialog->ShowModal();
  EXPECT_FALSE(dialog->conectou);
  EXPECT_FALSE(dialog->permiteClienteDevRomaneio());  // the session's user has no employee row
}

TEST_F(SupervisorDialogsTest, LockedAccountsAndAnUnreachableServerAreRefusedAlike) {
  server::SetAccountLocked(db_.Database().Connection(), "SUPERVISOR", true);
  auto dialog = CreateForm<TF_Verifica_Senha>();
  driver_.ExpectMessage(kRecusa, mrOk);
  driver_.ExpectMessage(kRecusa, mrOk);
  driver_.OnShowModal<TF_Verifica_Senha>([this](TF_Verifica_Senha& f) {
    f.TypeText(f.Usuario, "SUPERVISOR");
    f.TypeText(f.Senha, "s3nh@");
    f.B_OK->Click();
    db_.Database().Params().SetValue("SERVER NAME", db_.Path() + "/nao/existe.db");
    server::SetAccountLocked(db_.Database().Connection(), "SUPERVISOR", false);
    f.B_OK->Click();
    EXPECT_FALSE(f.Conectou);
    f.TypeText(f.Usuario, "x");
    f.PressKey(VK_ESCAPE);
  });
  dialog->ShowModal();
  EXPECT_FALSE(dialog->Conectou);
  EXPECT_TRUE(exceptions_.messages.empty());
}

TEST_F(SupervisorDialogsTest, VerificationKeepsTheConnectionAndReadsTheReleaseRights) {
  auto dialog = CreateForm<TF_Verifica_Senha>();
  EXPECT_FALSE(dialog->encerra_item);
  EXPECT_FALSE(dialog->KeyPreview);
  driver_.OnShowModal<TF_Verifica_Senha>([](TF_Verifica_Senha& f) {
    EXPECT_EQ(f.Usuario->Text(), "CAIXA");
    f.TypeText(f.Usuario, "supervisor");
    f.PressKey(VK_RETURN);  // to the password
    EXPECT_EQ(f.ActiveControl(), f.Senha);
    EXPECT_EQ(f.Usuario->Text(), "SUPERVISOR");
    f.TypeText(f.Senha, "s3nh@");
    f.PressKey(VK_RETURN);
  });
  dialog->ShowModal();
  EXPECT_TRUE(dialog->Conectou);
  ASSERT_TRUE(dialog->Database_Login.Connected());
  data::Query quem;
  quem.SetDatabase(&dialog->Database_Login);
  quem.SQL.SetText("SELECT USER FROM dual");
  quem.Open();
  EXPECT_EQ(quem.Fields(0).AsString(), "SUPERVISOR");
  quem.Close();
  EXPECT_TRUE(dialog->Usuario_Liberado());
  dialog->encerra_item = true;
  EXPECT_FALSE(dialog->Usuario_Liberado());
  dialog->Usuario->SetText("GERENTE");  // no employee row
  EXPECT_FALSE(dialog->Usuario_Liberado());
}

TEST(FilterDialogsTest, TheOlderBaseAlwaysEndsWithCancelAndEnterMovesOn) {
  test::TestDriver driver;
  auto dialog = CreateForm<TFilter>();
  TEdit* primeiro = dialog->Add<TEdit>("E_Primeiro");
  TEdit* segundo = dialog->Add<TEdit>("E_Segundo");
  TMemo* memo = dialog->Add<TMemo>("M_Motivo");
  driver.OnShowModal<TFilter>([&](TFilter& f) {
    EXPECT_EQ(f.Caption, "Filter");
    f.SetActiveControl(primeiro);
    f.PressKey(VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), segundo);
    f.SetActiveControl(memo);
    f.PressKey(VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), memo);  // a new line in the memo
    f.B_OK->Click();
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST(FilterDialogsTest, TheNewerBasePostsTheFieldBeingEditedBeforeClosing) {
  test::TestDriver driver;
  test::ExceptionRecorder exceptions;
  data::MemoryDataSet tabela;
  tabela.AddField("MOTIVO", data::ftString, 40);
  tabela.CreateDataSet();
  tabela.Append();
  data::DataSource fonte(&tabela);
  auto dialog = CreateForm<TFilter5>();
  TDBEdit* motivo = dialog->Add<TDBEdit>("E_Motivo");
  motivo->SetDataSource(&fonte);
  motivo->SetDataField("MOTIVO");
  int saidas = 0;
  motivo->OnExit = [&](TObject*) {
    ++saidas;
    if (tabela.FieldByName("MOTIVO").AsString() == "x") throw Exception("Motivo muito curto");
  };
  driver.OnShowModal<TFilter5>([&](TFilter5& f) {
    EXPECT_EQ(f.Caption, "Filter5");
    f.TypeText(motivo, "x");
    f.SpeedButton2->Click();  // the exit handler refuses: the dialog stays open
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.ModalResult, mrNone);
    f.TypeText(motivo, "Cliente desistiu");
    f.SpeedButton2->Click();
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(saidas, 2);
  EXPECT_EQ(tabela.FieldByName("MOTIVO").AsString(), "Cliente desistiu");
  EXPECT_EQ(exceptions.messages, (std::vector<std::string>{"Motivo muito curto"}));
}

}  // namespace
}  // namespace korva
