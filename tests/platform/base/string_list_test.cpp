// String lists: lines, NAME=VALUE pairs, comma text with the original's quoting, sorting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/base/string_list.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

// Drives a string list through edits, name lookups, delimited text, sorting and files. Most checks
// compare the whole vector of lines, copied out by Items, so a wrong order or a stray line fails
// as surely as a wrong text. Several tests keep working on one list, so a step depends on the
// lines and settings left by the steps before it. Delimited text and saved files are also read
// back into a second list, to show that quoting and encoding lose nothing.
std::vector<std::string> Items(const StringList& list) { return list.Lines(); }

TEST(StringList, LinesAndText) {
  StringList list;
  EXPECT_EQ(list.Add("um"), 0);
  EXPECT_EQ(list.Add("dois"), 1);
  list.Insert(1, "meio");
  EXPECT_EQ(list.Text(), "um\r\nmeio\r\ndois\r\n");
  EXPECT_EQ(list.IndexOf("DOIS"), 2);  // not case-sensitive by default
  EXPECT_EQ(list.IndexOf("três"), -1);
  list.Delete(0);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"meio", "dois"}));
  // Two lines are left, so index 2 is the first one past the end.
  EXPECT_THROW(list.Delete(2), EStringListError);
  EXPECT_THROW(list[-1], EStringListError);
  EXPECT_THROW(list.Insert(3, "x"), EStringListError);
  list.Put(0, "primeiro");
  list.Exchange(0, 1);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"dois", "primeiro"}));
  list.Move(0, 1);
  EXPECT_EQ(list[1], "dois");

  // CRLF, LF and a lone CR each end a line. A final break closes the last line without opening
  // another, so a single break is one empty line and an empty text is no line at all.
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } texts[] = {
      {"a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
      {"", {}},
      {"\r\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"sem quebra", {"sem quebra"}},
  };
  for (const auto& c : texts) {
    list.SetText(c.text);
    EXPECT_EQ(Items(list), c.lines) << c.text;
  }
  EXPECT_TRUE(StringList{}.Text().empty());
}

TEST(StringList, NamesAndValues) {
  // The first '=' splits a line, so EXPR has the value a=b. A line without '=' has neither name
  // nor value, while "=vazio" has an empty name and still a value.
  StringList list{"NOME=João", "CIDADE=São Paulo", "sem separador", "EXPR=a=b", "=vazio"};
  EXPECT_EQ(list.Values("nome"), "João");
  EXPECT_EQ(list.Values("EXPR"), "a=b");
  // A missing name reads as an empty text, so Values cannot tell it from a name with nothing after
  // the '='.
  EXPECT_EQ(list.Values("UF"), "");
  EXPECT_EQ(list.Names(0), "NOME");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.ValueFromIndex(1), "São Paulo");
  EXPECT_EQ(list.ValueFromIndex(2), "");
  EXPECT_EQ(list.ValueFromIndex(4), "vazio");
  EXPECT_EQ(list.IndexOfName("cidade"), 1);

  list.SetValue("NOME", "Maria");
  list.SetValue("UF", "SP");
  list.SetValue("CIDADE", "");  // an empty value removes the line
  EXPECT_EQ(Items(list), (std::vector<std::string>{"NOME=Maria", "sem separador", "EXPR=a=b", "=vazio", "UF=SP"}));
  list.SetValueFromIndex(0, "Ana");
  EXPECT_EQ(list[0], "NOME=Ana");
  // Setting an absent name to an empty value must not append a line, so the count stays at five.
  list.SetValue("inexistente", "");
  EXPECT_EQ(list.Count(), 5);
}

TEST(StringList, CommaTextRoundTrip) {
  const std::vector<std::string> items = {"simples",      "com espaço",  "com \"aspas\"", "",
                                          "vírgula,aqui", "'apóstrofo'", "tab\there"};
  StringList list;
  for (const auto& item : items) list.Add(item);
  // Quotes go only round items that hold a blank, a control character, the delimiter or the quote
  // itself, which is doubled inside. The apostrophe is plain text here, and an empty item between
  // others needs no quotes.
  EXPECT_EQ(list.CommaText(),
            "simples,\"com espaço\",\"com \"\"aspas\"\"\",,\"vírgula,aqui\",'apóstrofo',\"tab\there\"");
  StringList back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(Items(back), items);

  // A single empty line is the exception: unquoted it would give an empty text, which reads back
  // as a list with no lines.
  StringList one{""};
  EXPECT_EQ(one.CommaText(), "\"\"");
  back.SetCommaText(one.CommaText());
  EXPECT_EQ(Items(back), (std::vector<std::string>{""}));
}

TEST(StringList, SettingCommaTextSplitsAtBlanksUnlessQuoted) {
  // Blanks around a comma are swallowed, but a comma with nothing after it still opens an empty
  // item. A closing quote ends its item, so the z right after "x y" starts a new one, and an
  // unclosed quote runs to the end of the text.
  const struct {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"a b,c", {"a", "b", "c"}},
      {"  a , b  ", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {"\"x y\"z", {"x y", "z"}},
      {"\"não fechado", {"não fechado"}},
      {"", {}},
      {"\"\"", {""}},
  };
  for (const auto& c : cases) {
    StringList list;
    list.SetCommaText(c.text);
    EXPECT_EQ(Items(list), c.items) << c.text;
  }
}

TEST(StringList, DelimitedTextWithOwnDelimiterAndStrictness) {
  StringList list;
  list.Delimiter = ';';
  list.QuoteChar = '\'';
  list.SetDelimitedText("a b;c");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b", "c"}));
  // Now only the delimiter splits: "a b" stays whole and " c" keeps its leading blank. For the
  // same reason the blanks need no quoting when the text is written back.
  list.StrictDelimiter = true;
  list.SetDelimitedText("a b; c;'d;e'");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a b", " c", "d;e"}));
  EXPECT_EQ(list.DelimitedText(), "a b; c;'d;e'");
  // CommaText keeps to ',' and '"' whatever the list's delimiter.
  EXPECT_EQ(list.CommaText(), "a b, c,d;e");
}

TEST(StringList, SortedWithDuplicatePolicies) {
  StringList list;
  list.SetSorted(true);
  for (const char* s : {"b", "Édson", "A", "c", "Zeca"}) list.Add(s);
  // É sorts as an E, between c and Z; by its UTF-8 bytes it would come after Zeca.
  EXPECT_EQ(Items(list), (std::vector<std::string>{"A", "b", "c", "Édson", "Zeca"}));
  EXPECT_EQ(list.IndexOf("B"), 1);
  EXPECT_EQ(list.Add("C"), 2);  // dupIgnore: the existing line's index, nothing added
  EXPECT_EQ(list.Count(), 5);
  // Placing a line at a chosen index could break the order, so a sorted list refuses both Insert
  // and Put.
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  EXPECT_THROW(list.Put(0, "x"), EStringListError);

  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add("a"), EStringListError);
  list.SetDuplicates(dupAccept);
  list.Add("a");
  EXPECT_EQ(list.Count(), 6);

  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("B"), -1);
  // Turning case on sorts the lines again. In byte order they run A, Zeca, a, b, c, Édson, so b
  // stands at 6 - 3 = 3; the order without case had it at 2.
  EXPECT_EQ(list.IndexOf("b"), list.Count() - 3);

  StringList pairs;
  pairs.SetSorted(true);
  pairs.Add("B=1");
  pairs.Add("C=2");
  pairs.SetValue("B", "9");  // a changed line keeps its sorted place
  pairs.SetValue("A", "0");
  EXPECT_EQ(Items(pairs), (std::vector<std::string>{"A=0", "B=9", "C=2"}));

  StringList unsorted{"3", "1", "2"};
  unsorted.SetSorted(true);
  EXPECT_EQ(Items(unsorted), (std::vector<std::string>{"1", "2", "3"}));
  // Sorting comes off first, since a descending order contradicts the one a sorted list keeps.
  unsorted.SetSorted(false);
  unsorted.CustomSort([](const std::string& a, const std::string& b) { return a > b; });
  EXPECT_EQ(Items(unsorted), (std::vector<std::string>{"3", "2", "1"}));
}

TEST(StringList, ObjectsTravelWithTheirLines) {
  StringList list;
  list.AddObject("b", 2);
  list.AddObject("a", 1);
  list.Add("c");
  list.Sort();
  EXPECT_EQ(std::any_cast<int>(list.Objects(0)), 1);
  EXPECT_FALSE(list.Objects(2).has_value());
  // The has_value test must come first, because any_cast throws on the empty object that "c"
  // carries.
  EXPECT_EQ(list.IndexOfObject([](const std::any& o) { return o.has_value() && std::any_cast<int>(o) == 2; }), 1);
}

TEST(StringList, Files) {
  test::TempDir dir;
  StringList list{"Ação", "linha 2"};
  list.SaveToFile(dir.File("utf8.txt"));
  list.SaveToFile(dir.File("ansi.txt"), TextFileEncoding::Cp1252);
  // Binary mode keeps the CRLF pairs as they are on disk, so the comparison sees the exact bytes.
  std::ifstream ansi(dir.File("ansi.txt"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ansi), {}), "A\xE7\xE3o\r\nlinha 2\r\n");

  StringList loaded;
  loaded.LoadFromFile(dir.File("utf8.txt"));
  EXPECT_EQ(Items(loaded), Items(list));
  loaded.LoadFromFile(dir.File("ansi.txt"), TextFileEncoding::Cp1252);
  EXPECT_EQ(Items(loaded), Items(list));

  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded. The byte order mark must be dropped on loading, or the first line would not equal
  // "um".
  std::ofstream(dir.File("bom.txt"), std::ios::binary) << "\xEF\xBB\xBFum\ndois";
  loaded.LoadFromFile(dir.File("bom.txt"));
  EXPECT_EQ(Items(loaded), (std::vector<std::string>{"um", "dois"}));
  EXPECT_THROW(loaded.LoadFromFile(dir.File("nao-existe.txt")), Exception);
}

}  // namespace
}  // namespace korva
