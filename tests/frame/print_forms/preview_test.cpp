/*
 * Drives the preview form over a three-page report and checks page navigation, zoom, scrolling and
 * printing. A test hands Mostra a script, which the driver holds until Execute shows the form
 * modally, so the expectations in the lambda run while the form is open. The scripts close the
 * form at the end, with Escape or B_Sair. Their steps build on one another: an expected page or
 * scroll position follows from where the step before left the viewer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/print_forms/preview.h"
#include "platform/data/memory_dataset.h"
#include "platform/os/shell.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

// A report of three pages: sixty rows of 10 mm.
class PreviewTest : public testing::Test {
 protected:
  PreviewTest() {
    linhas_.AddField("N", data::ftInteger);
    linhas_.CreateDataSet();
    // Sixty rows make three pages only while a page holds 20 to 29 of them, so a change to the row
    // count or to the band height below can shift the page numbers the tests expect.
    for (int i = 1; i <= 60; ++i) linhas_.AppendRecord({Variant(i)});
    relatorio_.DocumentName = "Teste";
    relatorio_.DataSet = &linhas_;
    relatorio_.DetailBand.Height = 10;
    relatorio_.DetailBand.AddField("fldN", "N", 0, 0, 30, 8);
  }
  // The script has to be queued before Execute, because Execute does not return until the form is
  // closed.
  void Mostra(const std::function<void(TF_Preview&)>& roteiro) {
    auto preview = CreateForm<TF_Preview>();
    driver_.OnShowModal<TF_Preview>(roteiro);
    preview->Execute(relatorio_);
  }

  // Declared before the report that points to it, so it is destroyed after the report.
  data::MemoryDataSet linhas_;
  print::Report relatorio_;
  test::TestDriver driver_;
  test::ExceptionRecorder exceptions_;
};

TEST_F(PreviewTest, OpensOnTheFirstPageAndNavigates) {
  Mostra([](TF_Preview& f) {
    EXPECT_TRUE(f.Executed);
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
    EXPECT_EQ(f.AdrockComboBox1->Text(), "Largura da Página");
    TppViewer& viewer = *f.ppViewer1;
    EXPECT_EQ(viewer.PageCount(), 3);
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    EXPECT_EQ(f.L_Status->Caption, "Página 1 de 3");
    f.SpeedButton5->Click();
    EXPECT_EQ(viewer.AbsolutePageNo(), 2);
    EXPECT_EQ(f.NumEdit1->Text(), "2");
    f.TypeText(f.NumEdit1, "3");
    f.PressKey(VK_RETURN);
    EXPECT_EQ(viewer.AbsolutePageNo(), 3);
    EXPECT_EQ(f.L_Status->Caption, "Página 3 de 3");
    // From page 3 this lands on 1, a jump to the start; SpeedButton4 further down goes from 3 to
    // 2, a single step back.
    f.SpeedButton3->Click();
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    f.PressKey(VK_END, {ssCtrl});
    EXPECT_EQ(viewer.AbsolutePageNo(), 3);
    f.SpeedButton4->Click();
    EXPECT_EQ(viewer.AbsolutePageNo(), 2);
    f.PressKey(VK_HOME, {ssCtrl});
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    f.TypeText(f.NumEdit1, "9");  // no such page: leaving the box stays where it is
    f.PressKey(VK_RETURN);
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    f.PressKey(VK_ESCAPE);
  });
}

TEST_F(PreviewTest, ZoomStepsAndTheFocusGoingBackToThePageBox) {
  Mostra([](TF_Preview& f) {
    TppViewer& viewer = *f.ppViewer1;
    f.AdrockComboBox1->SelectText("Tamanho Normal");
    const double normal = viewer.Scale();
    EXPECT_EQ(viewer.ZoomSetting(), zsPercentage);
    // Choosing a zoom gives the focus back to the page box, so a page number can be typed straight
    // away.
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
    f.AdrockComboBox1->SelectText("100%");
    EXPECT_DOUBLE_EQ(viewer.Scale(), normal);
    EXPECT_DOUBLE_EQ(normal, 1.0);
    f.AdrockComboBox1->SelectText("50%");
    EXPECT_DOUBLE_EQ(viewer.Scale(), 0.5);
    f.AdrockComboBox1->SelectText("Página Inteira");
    EXPECT_EQ(viewer.ZoomSetting(), zsWholePage);
    EXPECT_EQ(viewer.MaxScrollTop(), 0);  // the whole page fits
    f.PressKey('Z', {ssCtrl});
    EXPECT_EQ(f.ActiveControl(), f.AdrockComboBox1);
    f.PressKey('G', {ssCtrl});
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
    f.B_Sair->Click();
  });
}

TEST_F(PreviewTest, PageKeysScrollAndTurnPagesAtTheEnds) {
  Mostra([](TF_Preview& f) {
    TppViewer& viewer = *f.ppViewer1;
    f.AdrockComboBox1->SelectText("100%");
    // Ten steps must fit into the scroll range, or Page Down would stop at the end of the page and
    // not at 10 steps.
    ASSERT_GT(viewer.MaxScrollTop(), 10 * viewer.ScrollStep);
    f.PressKey(VK_NEXT);
    EXPECT_EQ(viewer.ScrollTop(), 10 * viewer.ScrollStep);
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    f.PressKey(VK_DOWN);
    EXPECT_EQ(viewer.ScrollTop(), 11 * viewer.ScrollStep);
    f.PressKey(VK_END);  // bottom of the page
    EXPECT_EQ(viewer.ScrollTop(), viewer.MaxScrollTop());
    f.PressKey(VK_NEXT);  // at the bottom: the top of the next page
    EXPECT_EQ(viewer.AbsolutePageNo(), 2);
    EXPECT_EQ(viewer.ScrollTop(), 0);
    f.PressKey(VK_PRIOR);  // at the top: the bottom of the previous page
    EXPECT_EQ(viewer.AbsolutePageNo(), 1);
    EXPECT_EQ(viewer.ScrollTop(), viewer.MaxScrollTop());
    f.PressKey(VK_HOME);
    EXPECT_EQ(viewer.ScrollTop(), 0);
    f.PressKey(VK_RIGHT);
    // A page that fits the width has nothing to scroll, so the expected value is capped at
    // MaxScrollLeft.
    EXPECT_EQ(viewer.ScrollLeft(), std::min(viewer.ScrollStep, viewer.MaxScrollLeft()));
    f.PressKey(VK_ESCAPE);
  });
}

TEST_F(PreviewTest, PrintsTheChosenCopiesThroughTheShell) {
  os::ScopedShellRecorder shell;
  // The answers are used in order: the click gets the refusal and Ctrl+P the acceptance, so two
  // requests leave one shell call.
  driver_.ExpectPrintDialog(false);
  driver_.ExpectPrintDialog(true);
  Mostra([](TF_Preview& f) {
    f.B_Imprime->Click();  // cancelled
    f.PressKey('P', {ssCtrl});
    f.B_Sair->Click();
  });
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "print");
  EXPECT_TRUE(exceptions_.messages.empty());
}

}  // namespace
}  // namespace korva
