#include <gtest/gtest.h>

#include <string>

#include "frame/errors/f_erro.h"
#include "frame/errors/processar_contabilizacao_inconsistencia.h"
#include "frame/forms/global_form5.h"
#include "frame/frame_database.h"
#include "platform/base/application.h"
#include "platform/os/shell.h"
#include "platform/print/report_page.h"
#include "platform/ui/dialogs.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

// A screen whose button fails with the message it is given.
class TF_Falha : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Falha, TF_Single_Form5)

 public:
  explicit TF_Falha(TComponent* owner) : TF_Single_Form5(owner) {
    B_Falha = AddToolbarButton(*this, ToolBar1, "B_Falha", "&Falha");
    B_Falha->OnClick = [this](TObject*) { throw EDatabaseError(mensagem); };
  }
  TSpeedButton* B_Falha;
  std::string mensagem;
};

class ErrorFormTest : public testing::Test {
 protected:
  ErrorFormTest() : previous_(Application::Instance().GetExceptionHandler()) {
    erro_ = CreateForm<TF_Erro>();
    Application::Instance().SetExceptionHandler([this](const std::exception& e) { erro_->Translate(erro_.get(), e); });
    tela_ = CreateForm<TF_Falha>();
  }
  ~ErrorFormTest() override { Application::Instance().SetExceptionHandler(previous_); }

  void Fail(const std::string& mensagem) {
    tela_->mensagem = mensagem;
    tela_->B_Falha->Click();
  }

  test::FrameDatabase db_;
  test::TestDriver driver_;
  Owned<TF_Erro> erro_;
  Owned<TF_Falha> tela_;

 private:
  Application::ExceptionHandler previous_;
};

TEST_F(ErrorFormTest, ShowsTheDatabaseTranslationAndKeepsTheRawText) {
  const std::string raw = "ORA-20001: Cliente bloqueado para faturamento\nORA-06512: at line 3";
  int shown = 0;
  driver_.OnShowModal<TF_Erro>([&](TF_Erro& f) {
    ++shown;
    EXPECT_EQ(f.Memo1->Text(), "Cliente bloqueado para faturamento\r\n");
    EXPECT_EQ(f.sMensagemTecnica, raw);
    EXPECT_EQ(f.Caption, "Mensagem");
    f.PressKey(VK_RETURN);  // "Fechar"
    EXPECT_EQ(f.ModalResult, mrOk);
  });
  Fail(raw);
  EXPECT_EQ(shown, 1);

  // The form is kept and reused; the second message replaces the technical text.
  driver_.OnShowModal<TF_Erro>([&](TF_Erro& f) {
    ++shown;
    EXPECT_EQ(f.Memo1->Text(), "Tabela não encontrada\r\n");
    f.SpeedButton1->Click();
  });
  Fail("Tabela não encontrada");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(erro_->sMensagemTecnica, "Tabela não encontrada");
}

TEST_F(ErrorFormTest, CopyItemGivesShownAndTechnicalTexts) {
  driver_.OnShowModal<TF_Erro>([](TF_Erro& f) {
    f.Copiarinformaestcnicas1->Click();
    f.SpeedButton1->Click();
  });
  Fail("ORA-20005: Linha um\nLinha dois\nLinha três");
  EXPECT_EQ(Clipboard().AsText(),
            "****** Mensagem Exibida ******\r\n"
            "Linha um\r\nLinha dois\r\nLinha três\r\n"
            "\r\n"
            "****** Mensagem Técnica ******\r\n"
            "ORA-20005: Linha um\nLinha dois\nLinha três\r\n");
}

// Without the translation (the session closed), an engine's error is told by the general line
// with its code, never in the engine's words; a message written for the user stands as it is. The
// technical text keeps the raw message and the translation's own failure.
TEST_F(ErrorFormTest, AFailingTranslationShowsTheMessageUntranslated) {
  db_.Database().Close();
  driver_.OnShowModal<TF_Erro>([](TF_Erro& f) {
    EXPECT_EQ(f.Memo1->Text(),
              "O banco de dados não conseguiu concluir a operação (erro ORA-00942). Tente novamente; se o erro "
              "continuar, chame o suporte técnico informando esse erro.\r\n");
    EXPECT_EQ(f.sMensagemTecnica.rfind("ORA-00942: table or view does not exist\r\n", 0), 0u);
    EXPECT_GT(f.sMensagemTecnica.size(), std::string("ORA-00942: table or view does not exist\r\n").size());
    f.SpeedButton1->Click();
  });
  Fail("ORA-00942: table or view does not exist");
  driver_.OnShowModal<TF_Erro>([](TF_Erro& f) {
    EXPECT_EQ(f.Memo1->Text(), "Cliente bloqueado para faturamento\r\n");
    f.SpeedButton1->Click();
  });
  Fail("Cliente bloqueado para faturamento");
}

struct Inconsistencias {
  explicit Inconsistencias(test::FrameDatabase& db) : db(db) {}
  void Pendente(const std::string& chave) {
    db.Execute(
        "INSERT INTO korva_fis.inconsistencia_contabil_pendente "
        "(codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES "
        "(1, TO_DATE('10/03/2026', 'DD/MM/YYYY'), '" + chave + "', 'NF', '123', 'Conta contábil não informada')");
  }
  int Gravadas() { return db.Scalar("SELECT COUNT(*) FROM korva_fis.inconsistencia_contabilizacao").AsInteger(); }
  int Pendentes() { return db.Scalar("SELECT COUNT(*) FROM korva_fis.inconsistencia_contabil_pendente").AsInteger(); }
  test::FrameDatabase& db;
};

TEST_F(ErrorFormTest, AccountingFailureListsTheInconsistenciesAndClearsThem) {
  Inconsistencias inconsistencias(db_);
  inconsistencias.Pendente("A1");
  inconsistencias.Pendente("B2");
  int shown = 0;
  driver_.OnShowModal<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& f) {
    ++shown;
    EXPECT_EQ(f.Caption, "Inconsistências Contábeis");
    EXPECT_EQ(f.cxGridInconsistencia->RowCount(), 2);
    EXPECT_EQ(f.cxGridInconsistencia->FooterSummaryText(f.cxGridInconsistenciaCODIGO_EMPRESA), "Total:2");
    EXPECT_EQ(inconsistencias.Gravadas(), 2);
    f.PressKey(VK_ESCAPE);
  });
  Fail("ORA-20100: Erro na contabilização (CTB_ONLINE)");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(inconsistencias.Gravadas(), 0);
  EXPECT_EQ(inconsistencias.Pendentes(), 0);
  EXPECT_EQ(erro_->sMensagemTecnica, "");
}

TEST_F(ErrorFormTest, AccountingFailureWithoutInconsistenciesShowsNothing) {
  Inconsistencias inconsistencias(db_);
  Fail("ORA-20100: CTB_ONLINE: lançamento sem conta");
  EXPECT_EQ(inconsistencias.Gravadas(), 0);
  EXPECT_TRUE(driver_.Transcript().empty());
}

TEST_F(ErrorFormTest, InconsistencyReportCarriesCompanyAndPeriod) {
  Inconsistencias inconsistencias(db_);
  inconsistencias.Pendente("A1");
  db_.Execute("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
  auto form = CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
  EXPECT_EQ(form->sEmpresaContabil, "<Todas>");
  EXPECT_NE(form->sPeriodoContabil.find(" a "), std::string::npos);
  const print::RenderedReport rendered = print::RenderReport(form->Relatorio);
  ASSERT_EQ(rendered.pages.size(), 1u);
  EXPECT_NE(rendered.pages[0].FindText("Relação Inconsistências Contabilização"), nullptr);
  EXPECT_NE(rendered.pages[0].FindText("<Todas>"), nullptr);
  EXPECT_NE(rendered.pages[0].FindText(form->sPeriodoContabil), nullptr);
  EXPECT_NE(rendered.pages[0].FindText("Conta contábil não informada"), nullptr);

  os::ScopedShellRecorder shell;
  driver_.ExpectPrintDialog(true);
  form->B_Imprime->Click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "print");
}

}  // namespace
}  // namespace korva
