// The amounts in words of the ERP's printing data, upper case as it writes them:
//   korva.extenso(valor): in Portuguese, with the currency ("MIL E UM REAIS E DEZ CENTAVOS");
//   korva.extenso_espanhol(valor) and korva.extenso_ingles(valor): the whole part in Spanish and
//   in English ("DOSCIENTOS", "TWO HUNDRED"), as the receipts and the paper notes of a company
//   whose currency has no cents print it.
// Null for Null.
#include "platform/base/text.h"
#include "platform/print/amount_in_words.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant Extenso(sql::Connection&, const std::vector<Variant>& args) {
  const Variant valor = Arg(args, 0);
  if (valor.IsNullOrEmpty()) return Variant::Null();
  return Variant(UpperCase(print::AmountInWords(Number(valor))));
}

template <print::WordsLanguage language>
Variant ExtensoInteiro(sql::Connection&, const std::vector<Variant>& args) {
  const Variant valor = Arg(args, 0);
  if (valor.IsNullOrEmpty()) return Variant::Null();
  return Variant(UpperCase(print::AmountInWords(Number(valor), print::CurrencyWords{"", "", "", ""}, language)));
}

}  // namespace

void RegisterKorvaExtenso() {
  sql::ServerObjects& objects = sql::ServerObjects::Instance();
  objects.RegisterFunction({"KORVA.EXTENSO", sql::ColumnKind::Text, Extenso});
  objects.RegisterFunction(
      {"KORVA.EXTENSO_ESPANHOL", sql::ColumnKind::Text, ExtensoInteiro<print::WordsLanguage::Spanish>});
  objects.RegisterFunction(
      {"KORVA.EXTENSO_INGLES", sql::ColumnKind::Text, ExtensoInteiro<print::WordsLanguage::English>});
}

}  // namespace korva::server
