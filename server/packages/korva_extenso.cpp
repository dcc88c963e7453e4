// korva.extenso(valor): an amount in Portuguese words, upper case as the ERP's printing data
// writes it ("MIL E UM REAIS E DEZ CENTAVOS").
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

}  // namespace

void RegisterKorvaExtenso() {
  sql::ServerObjects::Instance().RegisterFunction({"KORVA.EXTENSO", sql::ColumnKind::Text, Extenso});
}

}  // namespace korva::server
