#include "platform/data/field.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/data/memory_dataset.h"

namespace korva::data {
namespace {

// One row being edited, with a field of each type.
class FieldValues : public ::testing::Test {
 protected:
  void SetUp() override {
    table.AddField("TEXTO", ftString, 20);
    table.AddField("NUMERO", ftFloat);
    table.AddField("INTEIRO", ftInteger);
    table.AddField("DATA", ftDateTime);
    table.AddField("DIA", ftDate);
    table.AddField("MEMO", ftMemo);
    table.AddField("BINARIO", ftBlob);
    table.Open();
    table.Append();
  }
  Field& F(const char* name) { return table.FieldByName(name); }
  MemoryDataSet table;
};

TEST_F(FieldValues, FloatTextUsesTheDecimalCommaAndIntegersRoundLikeRound) {
  F("NUMERO").SetAsFloat(1234.5);
  EXPECT_EQ(F("NUMERO").AsString(), "1234,5");
  struct Case {
    double value;
    int rounded;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {7.51, 8}, {0.0, 0}, {-0.0, 0}, {3.0, 3},
               {-7.0, -7}, {2147483647.0, 2147483647}, {-0.5, 0}, {0.5, 0}, {1.5, 2}};
  for (const Case& c : cases) {
    F("NUMERO").SetAsFloat(c.value);
    EXPECT_EQ(F("NUMERO").AsInteger(), c.rounded) << c.value;
  }
  F("NUMERO").SetAsString("12,75");
  EXPECT_DOUBLE_EQ(F("NUMERO").AsFloat(), 12.75);
  EXPECT_THROW(F("NUMERO").SetAsString("abc"), EConvertError);
}

TEST_F(FieldValues, LargeIntOfWholeAndHalfNumbers) {
  struct Case {
    double value;
    int64_t rounded;
  } cases[] = {{9.0e15, 9000000000000000}, {-9.0e15, -9000000000000000}, {9.5e15, 9500000000000000},
               {4503599627370495.5, 4503599627370496}, {123456789012.0, 123456789012}};
  for (const Case& c : cases) {
    F("NUMERO").SetAsFloat(c.value);
    EXPECT_EQ(F("NUMERO").AsLargeInt(), c.rounded) << c.value;
  }
}

TEST_F(FieldValues, DisplayFormatsShapeDisplayTextButNotAsString) {
  F("NUMERO").SetAsFloat(1234.5);
  F("NUMERO").DisplayFormat = ",0.00";
  EXPECT_EQ(F("NUMERO").DisplayText(), "1.234,50");
  EXPECT_EQ(F("NUMERO").AsString(), "1234,5");
  F("DATA").SetAsDateTime(EncodeDateTime(2024, 3, 5, 14, 30, 0));
  F("DATA").DisplayFormat = "dd/mm/yyyy";
  EXPECT_EQ(F("DATA").DisplayText(), "05/03/2024");
  EXPECT_EQ(F("DATA").AsString(), "05/03/2024 14:30:00");
  F("DIA").SetAsDateTime(EncodeDate(2024, 3, 5));
  EXPECT_EQ(F("DIA").AsString(), "05/03/2024");
}

TEST_F(FieldValues, NullsReadAsBlankAndZeroAndEmptyTextIsNull) {
  for (const char* name : {"TEXTO", "NUMERO", "INTEIRO", "DATA"}) {
    EXPECT_TRUE(F(name).IsNull()) << name;
    EXPECT_EQ(F(name).AsString(), "") << name;
    EXPECT_EQ(F(name).AsFloat(), 0.0) << name;
    EXPECT_EQ(F(name).AsInteger(), 0) << name;
    EXPECT_EQ(F(name).AsDateTime(), 0.0) << name;
  }
  F("TEXTO").SetAsString("");
  EXPECT_TRUE(F("TEXTO").IsNull());
  F("NUMERO").SetAsString("");
  EXPECT_TRUE(F("NUMERO").IsNull());
  F("INTEIRO").SetAsInteger(5);
  F("INTEIRO").Clear();
  EXPECT_TRUE(F("INTEIRO").IsNull());
}

TEST_F(FieldValues, ValuesTakeTheFieldsType) {
  F("INTEIRO").SetValue(Variant(7.6));
  EXPECT_EQ(F("INTEIRO").Value().Type(), VarType::Int64);
  EXPECT_EQ(F("INTEIRO").AsInteger(), 8);
  F("NUMERO").SetAsInteger(3);
  EXPECT_EQ(F("NUMERO").Value().Type(), VarType::Double);
  F("DATA").SetAsFloat(45000.25);
  EXPECT_TRUE(F("DATA").Value().IsDate());
  F("TEXTO").SetAsFloat(2.5);
  EXPECT_EQ(F("TEXTO").AsString(), "2,5");
}

TEST_F(FieldValues, ValidateRefusesAndChangeFollows) {
  F("TEXTO").SetAsString("antes");
  std::vector<std::string> seen;
  F("TEXTO").OnValidate = [&](Field& f) {
    seen.push_back("validate " + f.AsString());
    if (f.AsString() == "ruim") throw Exception("Valor inválido");
  };
  F("TEXTO").OnChange = [&](Field& f) { seen.push_back("change " + f.AsString()); };
  EXPECT_THROW(F("TEXTO").SetAsString("ruim"), Exception);
  EXPECT_EQ(F("TEXTO").AsString(), "antes");
  F("TEXTO").SetAsString("bom");
  EXPECT_EQ(seen, (std::vector<std::string>{"validate ruim", "validate bom", "change bom"}));
}

TEST_F(FieldValues, GetTextAndSetTextHandlers) {
  F("INTEIRO").OnGetText = [](Field& f, std::string& text, bool display) {
    text = display ? (f.AsInteger() == 1 ? "Sim" : "Não") : f.AsString();
  };
  F("INTEIRO").OnSetText = [](Field& f, const std::string& text) { f.SetAsInteger(text == "Sim" ? 1 : 0); };
  F("INTEIRO").SetText("Sim");
  EXPECT_EQ(F("INTEIRO").AsInteger(), 1);
  EXPECT_EQ(F("INTEIRO").DisplayText(), "Sim");
  EXPECT_EQ(F("INTEIRO").Text(), "1");
}

TEST_F(FieldValues, BlobsAndMemosGoThroughStreamsAndTrackModified) {
  table.Post();
  table.Edit();
  EXPECT_FALSE(F("BINARIO").Modified());
  std::istringstream in(std::string("\x01\x00\x02", 3));
  F("BINARIO").LoadFromStream(in);
  EXPECT_TRUE(F("BINARIO").Modified());
  EXPECT_EQ(F("BINARIO").BlobSize(), 3);
  F("MEMO").SetAsString("linha 1\r\nlinha 2");
  table.Post();
  EXPECT_FALSE(F("BINARIO").Modified());
  std::ostringstream out;
  F("BINARIO").SaveToStream(out);
  EXPECT_EQ(out.str(), std::string("\x01\x00\x02", 3));
  EXPECT_EQ(F("MEMO").AsString(), "linha 1\r\nlinha 2");
  EXPECT_EQ(F("MEMO").DataType(), ftMemo);
  EXPECT_TRUE(F("MEMO").IsBlob());
}

TEST_F(FieldValues, OldValueIsTheStoredValueWhileEditing) {
  F("TEXTO").SetAsString("primeiro");
  EXPECT_TRUE(F("TEXTO").OldValue().IsNull());  // a new row has no old value
  table.Post();
  table.Edit();
  F("TEXTO").SetAsString("segundo");
  EXPECT_EQ(F("TEXTO").OldValue().AsString(), "primeiro");
  EXPECT_EQ(F("TEXTO").NewValue().AsString(), "segundo");
}

// Fields are found by name whatever the letter case, among names that share their length and
// their first, middle and last letters, after fields were added one by one or cleared.
TEST(FieldLookup, ByNameAmongManyLookAlikes) {
  MemoryDataSet table;
  const std::vector<std::string> names = {"ABCDA", "AXCYA", "AQCZA", "A", "B", "CODIGO_A", "CODIGO_B", "codigo_c",
                                          "VALOR", "VALOR_TOTAL", "VALOR_TOTAL_ITEM", "ID", "I", "IDX", "QUANTIDADE",
                                          "QUANTIDADF", "DESCRICAO", "EMISSAO", "E", "ZZ"};
  for (const std::string& name : names) table.AddField(name, ftString, 10);
  for (size_t i = 0; i < names.size(); ++i) {
    std::string lower = names[i], upper = names[i];
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(table.FieldByName(lower).Index(), static_cast<int>(i)) << names[i];
    EXPECT_EQ(table.FindField(upper), &table.Fields(static_cast<int>(i))) << names[i];
  }
  for (const char* absent : {"", "ABCDB", "AXCYB", "CODIGO_D", "VALOR_", "QUANTIDADG", "IDXX"})
    EXPECT_EQ(table.FindField(absent), nullptr) << absent;
  EXPECT_THROW(table.FieldByName("NADA"), EDatabaseError);

  table.ClearFields();
  EXPECT_EQ(table.FindField("ABCDA"), nullptr);
  table.AddField("NOVO", ftFloat);
  EXPECT_EQ(table.FieldByName("novo").Index(), 0);
  EXPECT_EQ(table.FindField("ID"), nullptr);
}

TEST(FieldProperties, DefaultsFollowTheType) {
  MemoryDataSet table;
  Field& valor = table.AddField("VALOR", ftFloat);
  Field& nome = table.AddField("NOME", ftString, 40);
  EXPECT_EQ(valor.Alignment, taRightJustify);
  EXPECT_EQ(nome.Alignment, taLeftJustify);
  EXPECT_EQ(nome.Size(), 40);
  EXPECT_EQ(nome.DisplayLabel(), "NOME");
  nome.SetDisplayLabel("Nome");
  EXPECT_EQ(nome.DisplayLabel(), "Nome");
  EXPECT_EQ(valor.Flags, pfInUpdate | pfInWhere);
  EXPECT_TRUE(nome.Visible);
  EXPECT_THROW(table.AddField("nome", ftString), EDatabaseError);
}

}  // namespace
}  // namespace korva::data
