/*
 * Checks the print form bases: the guard that drops a click while a button's handler is still
 * running, its release after an exception, and the texts that follow the active language.
 * TF_Print_Teste plays the part of a screen and counts the calls that reach its handlers, so a
 * dropped click shows as a count that did not grow. In the first test the modal loops nest: the
 * form's script clicks B_Visualiza, the handler opens the preview, and the preview's script clicks
 * B_Visualiza again.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/print_forms/preview.h"
#include "frame/print_forms/print_form.h"
#include "frame/print_forms/print_form5.h"
#include "platform/data/memory_dataset.h"
#include "platform/os/shell.h"
#include "platform/print/band_report.h"
#include "platform/ui/db_controls.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

// A print form as screens write one: its own handlers bound in its constructor, before the
// base's creation handler puts the guard around them.
class TF_Print_Teste : public TF_Print_Form5 {
  KORVA_COMPONENT(TF_Print_Teste, TF_Print_Form5)

 public:
  explicit TF_Print_Teste(TComponent* owner) : TF_Print_Form5(owner) {
    E_Titulo = Add<TDBEdit>("E_Titulo");
    B_Visualiza->OnClick = [this](TObject* sender) { Visualiza(sender); };
    B_Imprime->OnClick = [this](TObject*) {
      ++impressoes;
      // Only the first run throws, so a second click can show whether the guard was released.
      if (impressoes == 1) throw Exception("Impressora sem papel");
    };
  }
  void Visualiza(TObject* sender) {
    ++visualizacoes;
    // Read before the preview opens, so it records what the dataset held at the moment of the
    // click.
    titulos.push_back(tabela->FieldByName("TITULO").AsString());
    Preview(sender, relatorio);
  }

  TDBEdit* E_Titulo;
  // Borrowed from the test, and to be set before B_Visualiza is clicked, because Visualiza reads
  // the title through it.
  data::MemoryDataSet* tabela = nullptr;
  print::Report relatorio;
  int visualizacoes = 0;
  int impressoes = 0;
  std::vector<std::string> titulos;
};

class PrintFormTest : public testing::Test {
 protected:
  PrintFormTest() {
    tabela_.AddField("TITULO", data::ftString, 40);
    tabela_.CreateDataSet();
    // Leaves a new record open for editing, which gives the bound edit a row to write to.
    tabela_.Append();
    fonte_.SetDataSet(&tabela_);
  }

  data::MemoryDataSet tabela_;
  data::DataSource fonte_;
  test::TestDriver driver_;
  test::ExceptionRecorder exceptions_;
  os::ScopedShellRecorder shell_;
};

TEST_F(PrintFormTest, ASecondClickWhileThePreviewIsOpenIsIgnored) {
  auto form = CreateForm<TF_Print_Teste>();
  form->tabela = &tabela_;
  form->E_Titulo->SetDataSource(&fonte_);
  form->E_Titulo->SetDataField("TITULO");
  form->relatorio.TitleBand.AddLabel("lbl", "Relatório de teste", 0, 0, 80, 5);
  form->relatorio.TitleBand.Height = 6;
  // Queued first but run second: scripts are matched by form type, and this one waits until the
  // print form's script opens the preview.
  driver_.OnShowModal<TF_Preview>([&form](TF_Preview& preview) {
    EXPECT_EQ(F_Preview, &preview);
    EXPECT_TRUE(form->BotaoClicado);
    form->B_Visualiza->Click();  // arrives while the first preview runs
    preview.B_Sair->Click();
  });
  driver_.OnShowModal<TF_Print_Teste>([](TF_Print_Teste& f) {
    f.TypeText(f.E_Titulo, "Vendas");
    f.B_Visualiza->Click();  // the edit posts its text first
    f.B_Sair->Click();
  });
  form->ShowModal();
  // Two clicks, one call: the click made inside the preview never reached Visualiza.
  EXPECT_EQ(form->visualizacoes, 1);
  EXPECT_EQ(form->titulos, (std::vector<std::string>{"Vendas"}));
  EXPECT_FALSE(form->BotaoClicado);
  EXPECT_EQ(F_Preview, nullptr);
}

TEST_F(PrintFormTest, AFailingHandlerClearsTheGuard) {
  auto form = CreateForm<TF_Print_Teste>();
  // Click returns normally although the handler throws; the exception ends up in the recorder. The
  // second click then takes impressoes to 2 without adding a message.
  form->B_Imprime->Click();
  EXPECT_FALSE(form->BotaoClicado);
  form->B_Imprime->Click();
  EXPECT_EQ(form->impressoes, 2);
  EXPECT_EQ(exceptions_.messages, (std::vector<std::string>{"Impressora sem papel"}));
}

TEST_F(PrintFormTest, TheOlderBaseGuardsItsButtonsAndFollowsThePrintPermission) {
  auto form = CreateForm<TF_Print_Form>();
  EXPECT_EQ(form->Caption, "Relatorio");
  form->Show();
  EXPECT_TRUE(form->B_Imprime->Enabled);
  EXPECT_TRUE(form->B_Visualiza->Enabled);
  EXPECT_FALSE(form->EventoVisualizaFilho == nullptr);  // the base's own empty handler, kept
  form->B_Visualiza->Click();
  EXPECT_FALSE(form->BotaoClicado);
  driver_.ExpectPrintDialog(false);
  form->B_ConfiguraClick(form.get());
}

TEST_F(PrintFormTest, TheTranslatorFollowsTheLanguage) {
  auto form = CreateForm<TF_Print_Form5>();
  EXPECT_EQ(form->Caption, "Relatorio");
  EXPECT_EQ(form->B_Visualiza->Hint, "Exibir o relatório em vídeo");
  // The form is already built, so its texts have to change in place when the language does.
  MainLanguageDispatcher().SetActiveLanguage(kLanguageSpanish);
  EXPECT_EQ(form->B_Sair->Caption, "&Salir");
  EXPECT_EQ(form->B_Visualiza->Hint, "Vea el informe en video");
  // The dispatcher is shared by the whole process, so Portuguese is put back for the forms that
  // later tests create.
  MainLanguageDispatcher().SetActiveLanguage(kLanguagePortuguese);
  EXPECT_FALSE(form->B_Exportar->Visible);
  EXPECT_FALSE(form->B_Envia->Visible);
}

}  // namespace
}  // namespace korva
