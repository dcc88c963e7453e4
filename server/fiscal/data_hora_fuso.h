#pragma once
// The date-time an electronic document carries (dhEmi, dhSaiEnt, dhCont, an event's dhEvento):
// a moment of the database's clock written in the time zone of the issuer's state, with that
// zone's offset ("2026-03-15T10:00:00-03:00").
//
// The database keeps its moments as the server's own clock reads them (SYSDATE: the local time of
// the machine the database runs on, whatever its zone). A document states the moment in its
// issuer's zone: the moment is placed in time by the server's zone and written in the issuer's,
// so that a server whose clock runs in UTC dates its documents as one in Brasília does.
#include <string>

#include "platform/base/datetime.h"

namespace korva::server {

// The offset of São Paulo's zone, which a state without a zone of its own takes.
constexpr int kFusoPadraoMinutos = -180;

// The minutes of an offset as the states' table writes it ("-03:00", "-0300", "-3", "+01:30");
// false for a text that is none.
bool MinutosDoFuso(const std::string& fuso, int& minutos);

// The offset as ISO 8601 writes it ("-03:00").
std::string TextoDoFuso(int minutos);

// `momento` (a moment of the server's clock, in the server's zone) written in the zone of offset
// `minutos`: "yyyy-mm-ddThh:mi:ss" followed by the offset.
std::string DataHoraNoFuso(TDateTime momento, int minutos);

}  // namespace korva::server
