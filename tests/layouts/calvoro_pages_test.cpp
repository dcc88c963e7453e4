// Where the Calvoro run breaks a note over forms: the item area of 14 lines (13 after a carry-in
// line), the carry lines, description chunks across a break, zero totals, two notes in a run.
#include <gtest/gtest.h>

#include "manual_invoice_fixture.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

struct BreakCase {
  int items;
  int pages;
  // Where the last item lands: page (0-based) and line.
  int lastItemPage;
  int lastItemLine;
};

class CalvoroBreaks : public ManualInvoiceTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(CalvoroBreaks, ItemAreaFillsThenContinues) {
  const BreakCase c = GetParam();
  Sequence(1, 10);
  AddNote({.items = Items(c.items)});
  RunCalvoro();

  ASSERT_EQ(static_cast<int>(Job().pages.size()), c.pages);
  EXPECT_EQ(TextAt(c.lastItemPage, c.lastItemLine, 7), "PRODUTO " + std::to_string(c.items));
  // Every page but the last ends its item area with the carry-out line, and every page after the
  // first opens with the carry-in line; the totals print on the last page only.
  for (int page = 0; page < c.pages; ++page) {
    const bool continues = page + 1 < c.pages;
    EXPECT_EQ(TextAt(page, 33, 28).has_value(), continues) << "page " << page;
    EXPECT_EQ(TextAt(page, 41, 8), continues ? "******" : FormatFloat("###,###,##0.00", c.items * 10.0))
        << "page " << page;
    EXPECT_EQ(TextAt(page, 19, 10).has_value(), page > 0) << "page " << page;
    EXPECT_EQ(TextAt(page, 61, 86), "000011") << "page " << page;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ItemCounts, CalvoroBreaks,
    ::testing::Values(BreakCase{14, 1, 0, 32},   // exactly the first page
                      BreakCase{15, 2, 1, 20},   // the fifteenth after "DE TRANSPORTE" on line 19
                      BreakCase{27, 3, 1, 32},   // the last item fills page 2: page 3 holds only the foot
                      BreakCase{28, 3, 2, 20}),  // a continuation page holds 13
    [](const ::testing::TestParamInfo<BreakCase>& info) { return "Items" + std::to_string(info.param.items); });

TEST_F(ManualInvoiceTest, CarryLinesHoldTheTotalOfTheItemsPrintedSoFar) {
  Sequence(1, 10);
  AddNote({.items = Items(15, 1000)});
  RunCalvoro();

  EXPECT_EQ(TextAt(0, 32, 7), "PRODUTO 14");
  EXPECT_EQ(TextAt(0, 33, 28), "A TRANSPORTAR....    14.000,00");
  EXPECT_EQ(TextAt(1, 19, 10), "DE TRANSPORTE .....  14.000,00");
  EXPECT_EQ(TextAt(1, 20, 7), "PRODUTO 15");
  EXPECT_EQ(TextAt(1, 3, 86), "000011");  // the head again on the continuation page
}

TEST_F(ManualInvoiceTest, ItemsOfNoValueOpenNoCarryInLineAndKeepFourteenLines) {
  Sequence(1, 10);
  AddNote({.items = Items(29, 0)});
  RunCalvoro();

  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(0, 33, 28), "A TRANSPORTAR....    0,00");
  EXPECT_FALSE(TextAt(1, 19, 10).has_value());
  EXPECT_EQ(TextAt(1, 19, 7), "PRODUTO 15");
  EXPECT_EQ(TextAt(1, 32, 7), "PRODUTO 28");
  EXPECT_EQ(TextAt(2, 19, 7), "PRODUTO 29");
}

TEST_F(ManualInvoiceTest, DescriptionChunkAfterABreakFollowsTheCarryInLine) {
  Sequence(1, 10);
  std::vector<ItemRow> items = Items(15);
  items[13].descricao = std::string(40, 'A') + std::string(40, 'B') + "C";
  AddNote({.items = items});
  RunCalvoro();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 32, 7), std::string(40, 'A'));
  EXPECT_EQ(TextAt(0, 33, 28), "A TRANSPORTAR....    140,00");
  EXPECT_EQ(TextAt(1, 19, 10), "DE TRANSPORTE .....  140,00");
  EXPECT_EQ(TextAt(1, 20, 7), std::string(40, 'B'));
  EXPECT_EQ(TextAt(1, 21, 7), "C");
  EXPECT_EQ(TextAt(1, 22, 7), "PRODUTO 15");
}

// Long descriptions make a note need more lines than its item count suggests, but it feeds no
// more forms than its item rows allow (one per page-full of rows, rounded up): once those are
// used, a full page prints its carry-out line and the items go on on the same form.
TEST_F(ManualInvoiceTest, ANoteFeedsNoMoreFormsThanItsItemRowsAllow) {
  Sequence(1, 10);
  std::vector<ItemRow> items = Items(15);
  for (ItemRow& item : items) item.descricao = std::string(80, 'L') + "M";
  AddNote({.items = items});
  RunCalvoro();

  // Fifteen rows allow two forms beyond the first; the lines would have taken four forms.
  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(0, 32, 28), "A TRANSPORTAR....    50,00");  // the break came before a chunk
  EXPECT_EQ(TextAt(1, 19, 10), "DE TRANSPORTE .....  50,00");
  std::vector<std::string> carried;
  for (const print::Placement& p : Job().pages.at(2).placements)
    if (p.text.rfind("A TRANSPORTAR", 0) == 0) carried.push_back(p.text);
  EXPECT_FALSE(carried.empty());  // the full page says so, and goes on
  EXPECT_EQ(TextAt(2, 41, 82), "150,00");
}

TEST_F(ManualInvoiceTest, DescriptionStopsAfterTwoHundredCharacters) {
  Sequence(1, 10);
  std::vector<ItemRow> items = Items(1);
  items[0].descricao = std::string(200, 'D') + "XYZ";
  AddNote({.items = items});
  RunCalvoro();

  for (int line = 19; line <= 23; ++line) EXPECT_EQ(TextAt(0, line, 7), std::string(40, 'D')) << line;
  EXPECT_FALSE(TextAt(0, 24, 7).has_value());
}

TEST_F(ManualInvoiceTest, TwoNotesEachStartAfresh) {
  Sequence(1, 10);
  AddNote({.sequencial = 1, .items = Items(20)});
  AddNote({.sequencial = 2, .items = Items(6)});
  RunCalvoro();

  // Two forms for the first note, one for the second; consecutive numbers from the sequence.
  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(1, 61, 86), "000011");
  EXPECT_EQ(TextAt(2, 3, 86), "000012");
  EXPECT_FALSE(TextAt(2, 33, 28).has_value());
  EXPECT_EQ(TextAt(2, 24, 7), "PRODUTO 6");
  EXPECT_EQ(TextAt(2, 41, 82), "60,00");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 12);
}

TEST_F(ManualInvoiceTest, EmptySelectionStillOpensAndClosesTheJob) {
  RunCalvoro();
  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_TRUE(Job().pages[0].placements.empty());
}

TEST_F(ManualInvoiceTest, CancelledPrintDialogPrintsAndWritesNothing) {
  Sequence(1, 10);
  AddNote({.items = Items(2)});
  RunCalvoro(false);

  EXPECT_TRUE(output->jobs.empty());
  EXPECT_FALSE(print::TRDprint::JobOpen());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 10);
}

TEST_F(ManualInvoiceTest, NoteOfAnotherOriginIsNotSelected) {
  AddNote({.items = Items(2)});
  db.Execute("UPDATE korva_mat.nota_saida SET origem = 'F'");
  RunCalvoro();
  EXPECT_TRUE(Job().pages[0].placements.empty());
}

}  // namespace
}  // namespace korva::test
