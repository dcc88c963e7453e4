#include "frame/utils/number_utils.h"

#include <gtest/gtest.h>

#include "platform/base/format.h"

namespace korva {
namespace {

TEST(NumberUtils, TextToNumberWithDecimalComma) {
  EXPECT_DOUBLE_EQ(TextoParaNumero("1.234,56", -1), 1234.56);
  EXPECT_DOUBLE_EQ(TextoParaNumero("1.234.567", -1), 1234567);
  EXPECT_DOUBLE_EQ(TextoParaNumero("abc", -1), -1);
  EXPECT_DOUBLE_EQ(TextoParaNumero("", 7), 7);
}

TEST(NumberUtils, TextToNumberUnderAnotherSeparatorGivesTheDefault) {
  FormatSettings& settings = ModuleFormatSettings();
  const FormatSettings saved = settings;
  settings.DecimalSeparator = '.';
  settings.ThousandSeparator = ',';
  const double value = TextoParaNumero("12.5", -1);
  settings = saved;
  EXPECT_DOUBLE_EQ(value, -1);
}

TEST(NumberUtils, RoundToDecimalsHalvesToEven) {
  struct Case {
    int decimals;
    double value;
    double expected;
  };
  const Case cases[] = {
      {0, 2.5, 2}, {0, 3.5, 4}, {0, -2.5, -2}, {2, 1.234, 1.23}, {2, 1.236, 1.24},
      {1, 0.25, 0.2}, {3, 10.0, 10.0}, {255, 1.5, 1.5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Arredondar(c.decimals, c.value), c.expected) << c.value;
}

TEST(NumberUtils, RoundToIntegerHalfUpPositiveTruncateNegative) {
  struct Case {
    double amount;
    int expected;
  };
  const Case cases[] = {
      {2.5, 3}, {2.4999, 2}, {-2.5, -2}, {-2.9999, -2}, {0, 0}, {0.5, 1}, {2.49996, 3},  // the amount is a currency of 4 decimals
      {1234.5001, 1235}, {-0.4, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ArredondaInteiro(c.amount), c.expected) << c.amount;
}

TEST(NumberUtils, Dates) {
  EXPECT_DOUBLE_EQ(PrimeiroDiaMes(EncodeDateTime(2024, 2, 29, 13, 45, 0)), EncodeDate(2024, 2, 1));
  TDataHoraDecodificada parts;
  const TDataHoraDecodificada returned = DecodificaDataHora(EncodeDateTime(2024, 2, 29, 13, 45, 30, 250), parts);
  EXPECT_EQ(parts.Ano, 2024);
  EXPECT_EQ(parts.Mes, 2);
  EXPECT_EQ(parts.Dia, 29);
  EXPECT_EQ(parts.Hora, 13);
  EXPECT_EQ(parts.Minuto, 45);
  EXPECT_EQ(parts.Segundo, 30);
  EXPECT_EQ(parts.Milissegundo, 250);
  EXPECT_EQ(returned.Milissegundo, 250);
  TDataHoraDecodificada recordFirst;
  DecodificaDataHora(recordFirst, EncodeDateTime(1999, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(recordFirst.Ano, 1999);
  EXPECT_EQ(recordFirst.Milissegundo, 999);
  EXPECT_EQ(DecodificaDataHora(EncodeDate(2001, 7, 4)).Hora, 0);
  EXPECT_EQ(DecodificaDataHora(EncodeDate(2001, 7, 4)).Mes, 7);
}

TEST(NumberUtils, MonthNames) {
  EXPECT_EQ(MesPorExtenso(1), "Janeiro");
  EXPECT_EQ(MesPorExtenso(3), "Março");
  EXPECT_EQ(NomeMes(12), "Dezembro");
  EXPECT_EQ(MesPorExtenso(0), "");
  EXPECT_EQ(NomeMes(13), "");
}

TEST(NumberUtils, NvlVariant) {
  EXPECT_EQ(NvlVariant(Variant::Null(), Variant(5)).AsInteger(), 5);
  EXPECT_EQ(NvlVariant(Variant("x"), Variant(5)).AsString(), "x");
  EXPECT_EQ(NvlVariant(Variant(0), Variant(5)).AsInteger(), 0);
}

}  // namespace
}  // namespace korva
