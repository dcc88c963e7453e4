// Stand-ins of the database functions that write a moment as the electronic documents carry it:
//
// korva_fis.fuso_horario_uf(uf): the offset of a state's zone ("-03:00"), from
//   korva_mat.estado.fuso_horario; São Paulo's for a state without one.
// korva_fis.data_hora_fuso(data, uf): the moment `data` of the database's clock written in the
//   state's zone with its offset ("2026-03-15T10:00:00-03:00", server/fiscal/data_hora_fuso.h);
//   Null for Null. Every date-time of an NF-e, NFC-e, CT-e, MDF-e and their events is written so.
#include "server/packages/fuso_horario.h"

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/fiscal/data_hora_fuso.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {

int FusoDoEstado(sql::Connection& connection, const Variant& uf) {
  if (uf.IsNullOrEmpty()) return kFusoPadraoMinutos;
  const std::vector<Variant> estado =
      FirstRowOnce(connection, "SELECT fuso_horario FROM korva_mat.estado WHERE uf = :uf", {{"UF", uf}});
  if (estado.empty() || estado.front().IsNullOrEmpty()) return kFusoPadraoMinutos;
  int minutos = 0;
  if (!MinutosDoFuso(estado.front().AsString(), minutos))
    throw EDatabaseError("ORA-20001: Fuso horário inválido no cadastro do estado " + uf.AsString() + ": " +
                             estado.front().AsString(),
                         20001);
  return minutos;
}

Variant DataHoraDoEstado(sql::Connection& connection, const Variant& momento, const Variant& uf) {
  if (momento.IsNullOrEmpty()) return Variant::Null();
  return Variant(DataHoraNoFuso(momento.AsDouble(), FusoDoEstado(connection, uf)));
}

namespace {

Variant FusoHorarioUF(sql::Connection& connection, const std::vector<Variant>& args) {
  return Variant(TextoDoFuso(FusoDoEstado(connection, Arg(args, 0))));
}

Variant DataHoraFuso(sql::Connection& connection, const std::vector<Variant>& args) {
  return DataHoraDoEstado(connection, Arg(args, 0), Arg(args, 1));
}

}  // namespace

void RegisterFusoHorario() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({.name = "KORVA_FIS.FUSO_HORARIO_UF",
                             .resultKind = sql::ColumnKind::Text,
                             .run = FusoHorarioUF,
                             .sameForTheSameData = true});
  registry.RegisterFunction({.name = "KORVA_FIS.DATA_HORA_FUSO",
                             .resultKind = sql::ColumnKind::Text,
                             .run = DataHoraFuso,
                             .sameForTheSameData = true});
}

}  // namespace korva::server
