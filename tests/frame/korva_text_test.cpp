// Text helpers on SQL texts: replacement without rescanning, joining lines, optional blocks.
#include <gtest/gtest.h>

#include "frame/korva_queries.h"
#include "frame/korva_sql_names.h"
#include "frame/korva_text.h"
#include "platform/data/query.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

// Inserted text is never searched again: "aaa" with "a" to "aa" gives six letters and ends, and
// "aaaa" with "aa" to "a" gives "aa" instead of shrinking further to "a".
TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning) {
  struct Case {
    std::string text, oldText, newText, expected;
  };
  const std::vector<Case> cases = {
      {"aaa", "a", "aa", "aaaaaa"},
      {"abcabc", "b", "", "acac"},
      {"aaaa", "aa", "a", "aa"},
      {"Abc", "a", "x", "Abc"},  // case-sensitive
      {"abc", "", "x", "abc"},   // an empty old text changes nothing
      {"ação ação", "ç", "c", "acão acão"},
  };
  for (const auto& c : cases) EXPECT_EQ(SubstituiTexto(c.text, c.oldText, c.newText), c.expected) << c.text;
}

// Lines are trimmed and joined with one blank. The empty line in the first example adds no text
// but keeps its separator, hence two blanks between a and b, and a final line break adds no blank
// at the end.
TEST(JuntaLinhas, TrimsEachLineAndKeepsABlankPerEmptyLine) {
  EXPECT_EQ(JuntaLinhas("  a  \r\n\r\nb"), "a  b");
  EXPECT_EQ(JuntaLinhas("select *\n  from t\n where x = 1\n"), "select * from t where x = 1");
  EXPECT_EQ(JuntaLinhas(""), "");
}

// The condition is converted to a boolean first: the number 0 picks the second value and the text
// "True" picks the first.
TEST(Iif, ChoosesByTheConditionAsBoolean) {
  EXPECT_EQ(Iif(true, "sim", "não").AsString(), "sim");
  EXPECT_EQ(Iif(0, 1, 2).AsInteger(), 2);
  EXPECT_EQ(Iif("True", 1, 2).AsInteger(), 1);
}

// An inactive block is one single comment from NAME(R) to NAME(R), with its parameters written as
// "::a". An active one has a short comment at each end, (I) and (F), leaving the SQL between them
// live with ":a". The OUTRO block lies between two FILTRO blocks to show that selection goes by
// name and does not stop at the first match.
const std::string kTwoInactiveBlocks =
    "select * from t\r\n"
    "where 1 = 1\r\n"
    "/*FILTRO(R) and a = ::a FILTRO(R)*/\r\n"
    "/*OUTRO(R) and c = ::c OUTRO(R)*/\r\n"
    "/*FILTRO(R) and b = ::b FILTRO(R)*/\r\n";

TEST(AtivaBlocoSQL, SwitchesEveryBlockOfANameAndRestoresTheText) {
  std::string on = AtivaBlocoSQLTexto(kTwoInactiveBlocks, {"FILTRO"}, true);
  EXPECT_EQ(on,
            "select * from t\r\n"
            "where 1 = 1\r\n"
            "/*FILTRO(I)*/ and a = :a /*FILTRO(F)*/\r\n"
            "/*OUTRO(R) and c = ::c OUTRO(R)*/\r\n"
            "/*FILTRO(I)*/ and b = :b /*FILTRO(F)*/\r\n");
  // A block already in the wanted form is left alone.
  EXPECT_EQ(AtivaBlocoSQLTexto(on, {"FILTRO"}, true), on);
  // Switching off must be the exact reverse, down to the doubled colons, or a query toggled
  // repeatedly would drift from its original text.
  EXPECT_EQ(AtivaBlocoSQLTexto(on, {"FILTRO"}, false), kTwoInactiveBlocks);
  EXPECT_EQ(AtivaBlocoSQLTexto(kTwoInactiveBlocks, {"FILTRO"}, false), kTwoInactiveBlocks);
}

TEST(AtivaBlocoSQL, SeveralNamesInTheOrderGiven) {
  // OUTRO is named first although it stands between the FILTRO blocks, so the order of names need
  // not follow the text.
  std::string on = AtivaBlocoSQLTexto(kTwoInactiveBlocks, {"OUTRO", "FILTRO"}, true);
  EXPECT_EQ(on.find("(R)"), std::string::npos) << on;
  EXPECT_EQ(on.find("::"), std::string::npos) << on;
}

TEST(AtivaBlocoSQL, EndsOnAnEndMarkerBeforeItsStart) {
  // The first end marker comes before any start, so there is no block to switch; the text must
  // stay as it is and the search must still finish.
  const std::string text = "x FILTRO(R)*/ y /*FILTRO(R) z";
  EXPECT_EQ(AtivaBlocoSQLTexto(text, {"FILTRO"}, true), text);
}

TEST(AtivaBlocoSQL, RewritesTheQueryTextAndClosesIt) {
  data::Query query("Data_Base");
  query.SQL.SetText(kTwoInactiveBlocks);
  AtivaBlocoSQL(query, {"FILTRO"}, true);
  EXPECT_EQ(query.SQL.Count(), 5);
  EXPECT_EQ(query.SQL[2], "/*FILTRO(I)*/ and a = :a /*FILTRO(F)*/");
  // Only the activated block supplies a parameter. The "::c" in the inactive block does not count
  // as one, so callers must activate a block before setting its parameter.
  EXPECT_NE(query.GetParams().FindParam("a"), nullptr);
  EXPECT_EQ(query.GetParams().FindParam("c"), nullptr);
  // The replacement works on the whole text, comments included, so it also reaches the inactive
  // OUTRO block.
  TrocaTextoSQL(query, "::", "=");
  EXPECT_EQ(query.SQL[3], "/*OUTRO(R) and c = =c OUTRO(R)*/");
  TrocaTextoSQL(query, "from t", "from korva.t");
  EXPECT_EQ(query.SQL[0], "select * from korva.t");
}

TEST(SqlNames, AcceptsPlainAndQualifiedNamesOnly) {
  struct Case {
    std::string tables;
    bool accepted;
  };
  // A table list may hold several names separated by commas, each with an optional schema and
  // alias. Three-part names, subqueries, comments and an empty list are refused.
  const std::vector<Case> tables = {
      {"korva_ven.romaneio", true},
      {"Korva_fis.Situacao_Tributaria", true},
      {"korva_ven.pedido p, korva_ven.item_pedido i", true},
      {"dual", true},
      {"korva_ven.romaneio; delete korva.log_korva", false},
      {"korva_ven.romaneio --", false},
      {"(select 1 from dual)", false},
      {"a.b.c", false},
      {"", false},
  };
  for (const auto& c : tables) {
    if (c.accepted) {
      EXPECT_NO_THROW(CheckTableList(c.tables)) << c.tables;
    } else {
      EXPECT_THROW(CheckTableList(c.tables), EDatabaseError) << c.tables;
    }
  }
  // A column may be prefixed with a table alias, but expressions and quotes are refused.
  EXPECT_NO_THROW(CheckColumnName("p.codigo_empresa"));
  EXPECT_THROW(CheckColumnName("1 = 1 or x"), EDatabaseError);
  EXPECT_THROW(CheckColumnName("x'"), EDatabaseError);
}

TEST(JustificaTexto, WidensBehindTheBlanksCutsLongTextsAndLeavesSingleWords) {
  struct Case {
    std::string text;
    int width;
    std::string expected;
  };
  // Missing blanks are added where the text already has some. "A B C" has 5 characters, so width 7
  // needs two more, one for each gap; "LINHA 1" needs three, all in its only gap. "PALAVRA" has no
  // gap and stays short of its width, while "FIM " is widened behind its trailing blank.
  const std::vector<Case> cases = {
      {"A B C", 7, "A  B  C"},
      {"LINHA 1", 10, "LINHA    1"},
      {"A B", 3, "A B"},
      {"ABCDEFGH IJ", 5, "ABCDE"},
      {"PALAVRA", 20, "PALAVRA"},
      {"", 5, ""},
      {"FIM ", 7, "FIM    "},
  };
  for (const Case& c : cases) EXPECT_EQ(JustificaTexto(c.text, c.width), c.expected) << c.text;
}

}  // namespace
}  // namespace korva
