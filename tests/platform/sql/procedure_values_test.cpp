// The arguments of a procedure run inside the server come back to the client as the values they
// were: numbers (integers exact, doubles to their last digit), dates, texts and NULL.
#include <gtest/gtest.h>

#include "platform/sql/procedure_values.h"

namespace korva::sql {
namespace {

TEST(ProcedureValuesTest, EachValueComesBackAsItWas) {
  const Variant casos[] = {Variant::Null(),
                           Variant(static_cast<int64_t>(9007199254740993)),
                           Variant(-42),
                           Variant(0.1 + 0.2),
                           Variant(1234567.891),
                           Variant::FromDate(46099.75),
                           Variant(std::string("Frigo Sul, 3º andar")),
                           Variant(std::string(""))};
  for (const Variant& caso : casos) {
    const auto [kind, text] = ProcedureValueText(caso);
    const Variant volta = ProcedureValueOf(kind, text);
    EXPECT_EQ(volta.IsNullOrEmpty(), caso.IsNullOrEmpty()) << text;
    if (caso.IsNullOrEmpty()) continue;
    EXPECT_EQ(volta.Type() == VarType::Date, caso.Type() == VarType::Date) << text;
    if (caso.Type() == VarType::String) EXPECT_EQ(volta.AsString(), caso.AsString());
    else if (caso.Type() == VarType::Double || caso.Type() == VarType::Date) EXPECT_EQ(volta.AsDouble(), caso.AsDouble()) << text;
    else EXPECT_EQ(volta.AsInt64(), caso.AsInt64()) << text;
  }
}

}  // namespace
}  // namespace korva::sql
