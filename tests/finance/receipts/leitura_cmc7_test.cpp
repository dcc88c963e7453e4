// The CMC-7 line of a cheque as a reader or a clerk hands it over: only 30 digits, once the
// separators are taken out, are a reading.
#include "finance/receipts/leitura_cmc7.h"

#include <gtest/gtest.h>

namespace korva::finance {
namespace {

TEST(LeituraCMC7, OnlyThirtyDigitsAreALine) {
  const std::optional<LeituraCMC7> lida = LeLinhaCMC7("<00101234<5671001011>23456555555:9");
  ASSERT_TRUE(lida);
  EXPECT_EQ(lida->banco, "001");
  EXPECT_EQ(lida->agencia, "0123");
  EXPECT_EQ(lida->cheque, "100101");
  EXPECT_EQ(lida->conta, "555555");
  EXPECT_EQ(lida->linha, "001012345671001011234565555559");
  for (const char* malformada : {
           "",
           "00101234567100101123456555555",     // 29 digits
           "0010123456710010112345655555591",   // 31 digits
           "00101234567100101123456555555X",    // a letter in place of the last digit
           "0010123 567100101123456555555 9",   // a blank the reader sent
           "\x02<00101234<567100101\x03",       // a packet cut short
       })
    EXPECT_FALSE(LeLinhaCMC7(malformada)) << malformada;
}

}  // namespace
}  // namespace korva::finance
