// The records of the NF-e import text: the ICMS, IPI, PIS and COFINS records of an item by its
// situation codes, and the record form itself.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "edoc/nfe_texto/texto_nfe.h"
#include "platform/data/query.h"
#include "support/fixture_database.h"

namespace korva::test {
namespace {

using edoc::RegistroNFe;
using edoc::RegistrosItemNFe;

using Valores = std::map<std::string, std::string>;

// An item row as the item statements give it, with the values of `valores` over the defaults.
class Item {
 public:
  explicit Item(const Valores& valores) {
    Valores campos = {
        {"INFADPROD", " "},      {"CPROD", "105"},       {"XPROD", "PICANHA (3)"}, {"NCM", "02013000"},
        {"CFOP", "5101"},        {"UCOM", "KG"},         {"QCOM", "30.0000"},      {"VUNCOM", "10.0000"},
        {"VPROD", "300.00"},     {"QTRIB", "30.0000"},   {"CST_ICMS", "00"},       {"MODBC", "3"},
        {"VBC", "300.00"},       {"PICMS", "12.00"},     {"VICMS", "36.00"},       {"PREDBC", " "},
        {"MODBCST", "4"},        {"PMVAST", " "},        {"PREDBCST", " "},        {"VBCST", "350.00"},
        {"PICMSST", "18.00"},    {"VICMSST", "27.00"},   {"CST_IPI", "52"},        {"VIPI", "0.00"},
        {"VBCIPI", "0.00"},      {"PIPI", "0.00"},       {"CST_PIS", "07"},        {"VBC_PIS", "300.00"},
        {"PPIS", "1.65"},        {"VPIS", "4.95"},       {"QBCPROD", "30.0000"},   {"VALIQPROD", "4.9500"},
        {"CST_COFINS", "07"},    {"VBC_COFINS", "300.00"}, {"PCOFINS", "7.60"},    {"VCOFINS", "22.80"},
        {"QBCPROD_COFINS", "30.0000"}, {"VALIQPROD_COFINS", "22.8000"}};
    for (const auto& [nome, valor] : valores) campos[nome] = valor;
    std::string sql = "SELECT ";
    for (const auto& [nome, valor] : campos) sql += (sql.size() > 7 ? ", '" : "'") + valor + "' " + nome;
    query_.SQL.SetText(sql + " FROM dual");
    query_.Open();
  }
  std::string Registros(bool ipi = false) { return RegistrosItemNFe(query_, 1, ipi); }

 private:
  FixtureDatabase db_;
  data::Query query_;
};

// The records from the ICMS marker "N|" on, up to the PIS marker.
std::string Icms(const std::string& registros) {
  const size_t inicio = registros.find("N|\r") + 3;
  return registros.substr(inicio, registros.find("Q|\r") - inicio);
}

TEST(TextoNFe, ARecordEndsItsFieldsWithBarsAndACarriageReturnOnly) {
  EXPECT_EQ(RegistroNFe("X33", {"L99"}), "X33|L99|\r");
  EXPECT_EQ(RegistroNFe("W"), "W|\r");
  EXPECT_EQ(RegistroNFe("Y02", {"", "", "", ""}), "Y02|||||\r");
}

TEST(TextoNFe, TheIcmsRecordTakesTheFieldsOfItsSituation) {
  const struct {
    const char* cst;
    const char* registro;
  } casos[] = {
      {"00", "N02|0|00|3|300.00|12.00|36.00|\r"},
      {"10", "N03|0|10|3|300.00|12.00|36.00|4| | |350.00|18.00|27.00|\r"},
      {"20", "N04|0|20|3| |300.00|12.00|36.00|\r"},
      {"51", "N07|0|51|3| |300.00|12.00|36.00|\r"},
      {"30", "N05|0|30|4| | |350.00|18.00|27.00|\r"},
      {"40", "N06|0|40|\r"},
      {"41", "N06|0|41|\r"},
      {"50", "N06|0|50|\r"},
      {"60", "N08|0|60|350.00|27.00|\r"},
      {"70", "N09|0|70|3| |300.00|12.00|36.00|4| | |350.00|18.00|27.00|\r"},
      {"90", "N10|0|90|3| |300.00|12.00|36.00|4| | |350.00|18.00|27.00|\r"},
      // A situation outside the table: orig only, and the record ends there.
      {"02", "N06|0|\r"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Icms(Item(Valores{{"CST_ICMS", caso.cst}}).Registros()), caso.registro) << caso.cst;
}

TEST(TextoNFe, PisAndCofinsRecordsFollowTheirSituations) {
  // 01: values, and R with R02.
  std::string registros = Item(Valores{{"CST_PIS", "01"}, {"CST_COFINS", "01"}}).Registros();
  EXPECT_NE(registros.find("Q|\rQ02|01|300.00|1.65|4.95|\rR|4.95|\rR02|300.00|1.65|\rS|\rS02|01|300.00|7.60|22.80|\r"),
            std::string::npos)
      << registros;
  // 07: the situation only, no R.
  registros = Item(Valores{}).Registros();
  EXPECT_NE(registros.find("Q|\rQ04|07|\rS|\rS04|07|\r"), std::string::npos) << registros;
  EXPECT_EQ(registros.find("R|"), std::string::npos);
  // 03: quantities; 99: the value and its second record; 05: the identifier only.
  registros = Item(Valores{{"CST_PIS", "03"}, {"CST_COFINS", "99"}}).Registros();
  EXPECT_NE(registros.find("Q03|03|30.0000|4.9500|4.95|\rR|4.95|"), std::string::npos) << registros;
  EXPECT_NE(registros.find("S05|99|22.80|\rS07|300.00|7.60|\r"), std::string::npos) << registros;
  registros = Item(Valores{{"CST_PIS", "99"}, {"CST_COFINS", "05"}}).Registros();
  EXPECT_NE(registros.find("Q05|99|4.95|\rQ07|300.00|1.65|\rR|"), std::string::npos) << registros;
  EXPECT_NE(registros.find("S|\rS04|\r"), std::string::npos) << registros;
}

TEST(TextoNFe, IpiRecordsOnlyWhenTheInstallationRecoversIpi) {
  EXPECT_EQ(Item(Valores{}).Registros().find("O|"), std::string::npos);
  const std::string tributado = Item(Valores{{"CST_IPI", "50"}, {"VIPI", "5.00"}, {"VBCIPI", "100.00"}, {"PIPI", "5.00"}})
                                    .Registros(true);
  EXPECT_NE(tributado.find("O| | | | |999|\rO07|50|5.00|\rO10|100.00|5.00|\rQ|"), std::string::npos) << tributado;
  EXPECT_NE(Item(Valores{}).Registros(true).find("O| | | | |999|\rO08|52|\rQ|"), std::string::npos);
}

TEST(TextoNFe, TheItemRecordsCarryTheItemNumberAndItsValues) {
  const std::string registros = Item(Valores{{"INFADPROD", "Pauta Fiscal: Prod.: 105 Valor Pauta: 12.00."}}).Registros();
  EXPECT_EQ(registros.substr(0, registros.find("M|")),
            "H|1|Pauta Fiscal: Prod.: 105 Valor Pauta: 12.00.|\r"
            "I|105| |PICANHA (3)|02013000| | |5101|KG|30.0000|10.0000|300.00| |KG|30.0000|10.0000| | | |\r");
}

}  // namespace
}  // namespace korva::test
