// The receipts print choice: which receipts and preview or print, read by the manager after OK.
#include <gtest/gtest.h>

#include "edoc/impressao/f_edoc_impressao_comprovantes.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc_Impressao_Comprovantes;

// Shows one dialog object twice, so state left by the first showing would be seen in the second.
// The caller reads the choice from the object after ShowModal: mrOk for either button, with
// vVisualiza telling preview from print.
TEST(ImpressaoComprovantes, PreviewOrPrintWithTheTickedReceipts) {
  TestDriver driver;
  auto dialogo = CreateForm<TF_eDoc_Impressao_Comprovantes>();
  EXPECT_EQ(dialogo->Caption, "Impressão Comprovantes");
  EXPECT_EQ(dialogo->B_Imprime->Caption, "Im&prime");
  EXPECT_TRUE(dialogo->cbxComprovanteEntrega->Checked());
  EXPECT_TRUE(dialogo->cbxRelacaoCanhotos->Checked());

  driver.OnShowModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& f) {
    f.cbxRelacaoCanhotos->SetChecked(false);
    f.B_Visualiza->Click();
  });
  EXPECT_EQ(dialogo->ShowModal(), mrOk);
  // Left true here on purpose: the next showing must put it back to false by itself.
  EXPECT_TRUE(dialogo->vVisualiza);
  EXPECT_TRUE(dialogo->cbxComprovanteEntrega->Checked());
  EXPECT_FALSE(dialogo->cbxRelacaoCanhotos->Checked());

  driver.OnShowModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& f) {
    EXPECT_FALSE(f.vVisualiza);  // each showing starts as a print
    f.B_Imprime->Click();
  });
  EXPECT_EQ(dialogo->ShowModal(), mrOk);
  EXPECT_FALSE(dialogo->vVisualiza);
}

TEST(ImpressaoComprovantes, NothingTickedKeepsTheDialogOpenAndClosingItPrintsNothing) {
  TestDriver driver;
  auto dialogo = CreateForm<TF_eDoc_Impressao_Comprovantes>();
  // Scripted twice because both buttons, preview and print, must refuse an empty selection.
  driver.ExpectMessage("Não foi selecionado uma opção para impressão!", mrOk);
  driver.ExpectMessage("Não foi selecionado uma opção para impressão!", mrOk);
  driver.OnShowModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& f) {
    f.cbxComprovanteEntrega->SetChecked(false);
    f.cbxRelacaoCanhotos->SetChecked(false);
    f.B_Visualiza->Click();
    f.B_Imprime->Click();
    EXPECT_TRUE(f.Visible);
    f.Close();  // the window button
  });
  // Neither refused click may leave a result behind; closing the window then gives mrCancel, so
  // the caller prints nothing.
  EXPECT_EQ(dialogo->ShowModal(), mrCancel);

  // No message is scripted for this showing: B_Sair leaves without the check on the selection.
  driver.OnShowModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& f) { f.B_Sair->Click(); });
  EXPECT_EQ(dialogo->ShowModal(), mrCancel);
}

}  // namespace
}  // namespace korva::test
