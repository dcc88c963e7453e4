#pragma once
// The sender and shipper of the Calvoro customer's certificates: the first row's REMETENTE and
// EMBARCADOR, unless REMETENTE names the plant that certifies for the head office (installation
// setting; no plant until it is set): then the legal name of the head office's company (3) and
// the plant's shipper text.
#include <string>

#include "platform/data/query.h"

namespace korva::layouts {

struct RemetenteEmbarcador {
  std::string remetente, embarcador;
  bool planta = false;  // the plant rule chose them
};

// Reads the report's first row (the report is left on it).
RemetenteEmbarcador RemetenteEmbarcadorCalvoro(data::Query& report);

}  // namespace korva::layouts
