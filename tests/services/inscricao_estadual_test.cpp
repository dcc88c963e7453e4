// The state registrations' check digits, each state by its published rule: registrations the
// states give as examples pass, and the same with a check digit changed fail.
#include "services/edoc/inscricao_estadual.h"

#include <gtest/gtest.h>

namespace korva::services {
namespace {

TEST(InscricaoEstadualTest, EachStatesRuleTakesItsRegistrationsAndRefusesAWrongCheckDigit) {
  const struct {
    const char* uf;
    const char* inscricao;
  } validas[] = {
      {"SP", "110.042.490.114"}, {"MG", "062.307.904/0081"}, {"PR", "123.45678-50"},
      {"BA", "123456-63"},       {"BA", "1234567-48"},        {"BA", "612345-57"},        {"PE", "0321418-40"},
      {"TO", "29010227836"},     {"RS", "224/3658792"},       {"SC", "251.040.852"},      {"RJ", "99.999.99-3"},
      {"MS", "283456787"},       {"GO", "10.987.654-7"},      {"ES", "999999990"},        {"MT", "0013000001-9"},
      {"AC", "01.004.823/001-12"}, {"DF", "07300001001-09"},  {"RO", "0000000062521-3"},  {"RO", "101.62521-3"},
      {"AM", "99.999.999-0"},    {"CE", "06000001-5"},        {"PA", "15-999999-5"},      {"PB", "06000001-5"},
      {"PI", "012345679"},       {"MA", "120000385"},         {"SE", "27123456-3"},       {"AL", "240000048"},
      {"AP", "030123459"},       {"RR", "24006628-1"},        {"RN", "20.040.040-1"},     {"RN", "20.0.040.040-0"},
  };
  for (const auto& caso : validas) {
    SCOPED_TRACE(std::string(caso.uf) + " " + caso.inscricao);
    EXPECT_TRUE(InscricaoEstadualValida(caso.uf, caso.inscricao));
    std::string errada = caso.inscricao;
    char& ultimo = errada.back();
    ultimo = ultimo == '9' ? '0' : static_cast<char>(ultimo + 1);
    EXPECT_FALSE(InscricaoEstadualValida(caso.uf, errada)) << errada;
  }
  // A rural producer of São Paulo, whose check digit is the ninth of its digits.
  EXPECT_TRUE(InscricaoEstadualValida("SP", "P-01100424.3/002"));
  EXPECT_FALSE(InscricaoEstadualValida("SP", "P-01100424.4/002"));
  // Not registrations of their states: another length, a producer's "P" outside São Paulo, another
  // state's first digits, "ISENTO", an unknown state.
  for (const auto& [uf, inscricao] : std::vector<std::pair<const char*, const char*>>{
           {"SP", "11004249011"}, {"MG", "P0110042490114"}, {"AL", "990000048"}, {"SP", "ISENTO"}, {"XX", "123"}})
    EXPECT_FALSE(InscricaoEstadualValida(uf, inscricao)) << uf << " " << inscricao;
  EXPECT_TRUE(UfConhecida("DF"));
  EXPECT_FALSE(UfConhecida("EX"));
}

}  // namespace
}  // namespace korva::services
