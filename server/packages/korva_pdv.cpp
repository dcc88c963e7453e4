// korva_pdv.DataVigenciaNotaTecnica(nota_tecnica, codigo_empresa, modelo, versao, ambiente): the
// moment a technical note of the electronic fiscal documents comes into force, from
// korva_pdv.vigencia_nota_tecnica (the company's own row first, then the row for every company).
// A note that is not configured answers 01/01/1900: in force since ever, the date the callers
// recognise as "no date configured" (they compare it with 01/01/2021).
#include "platform/base/datetime.h"
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant DataVigenciaNotaTecnica(sql::Connection& connection, const std::vector<Variant>& args) {
  auto argument = [&](size_t index) { return index < args.size() ? args[index] : Variant::Null(); };
  auto statement = connection.Prepare(
      "SELECT data_vigencia FROM korva_pdv.vigencia_nota_tecnica "
      " WHERE nota_tecnica = :nota AND modelo = :modelo AND versao = :versao AND ambiente = :ambiente "
      "   AND (codigo_empresa = :empresa OR codigo_empresa IS NULL) "
      " ORDER BY codigo_empresa NULLS LAST");
  statement->Bind("NOTA", argument(0));
  statement->Bind("EMPRESA", argument(1));
  statement->Bind("MODELO", argument(2));
  statement->Bind("VERSAO", argument(3));
  statement->Bind("AMBIENTE", argument(4));
  Variant vigencia = statement->Step() ? statement->Value(0) : Variant::Null();
  statement->Reset();
  if (vigencia.IsNullOrEmpty()) return Variant::FromDate(EncodeDate(1900, 1, 1));
  return vigencia;
}

}  // namespace

void RegisterKorvaPdv() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_PDV.DATAVIGENCIANOTATECNICA", sql::ColumnKind::Date, DataVigenciaNotaTecnica});
}

}  // namespace korva::server
