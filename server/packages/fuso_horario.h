#pragma once
// The time zone of a state as the documents of its issuers carry it (korva_mat.estado.fuso_horario)
// and the moments of the database's clock written in it (server/fiscal/data_hora_fuso.h).
#include <string>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// The offset in minutes of the state `uf`: its fuso_horario, São Paulo's when the state has none
// (or `uf` is Null or no state). A fuso_horario that is no offset raises ORA-20001 naming it.
int FusoDoEstado(sql::Connection& connection, const Variant& uf);

// `momento` (the server's clock) as the documents of `uf` carry it, "yyyy-mm-ddThh:mi:ss-03:00";
// Null for a Null moment.
Variant DataHoraDoEstado(sql::Connection& connection, const Variant& momento, const Variant& uf);

}  // namespace korva::server
