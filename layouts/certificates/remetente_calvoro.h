#pragma once
// The sender and shipper of the Calvoro customer's certificates and guides: the first row's
// REMETENTE and EMBARCADOR, unless REMETENTE names the plant that certifies for the head office
// (installation setting; no plant until it is set): then the legal name of the head office's
// company (3) and the plant's shipper text.
#include <string>

#include "platform/data/query.h"

namespace korva::layouts {

struct RemetenteEmbarcador {
  std::string remetente, embarcador;
  bool planta = false;  // the plant rule chose them
};

// The installation settings of one document: the REMETENTE that names the plant and the shipper
// text of the plant's documents.
struct ChavesPlantaCalvoro {
  const char* planta;
  const char* embarcador;
};

inline constexpr ChavesPlantaCalvoro kPlantaCertificadoCalvoro{"calvoro_certificate_plant_name",
                                                               "calvoro_certificate_plant_shipper"};
// The transit guides of both libraries print the same customer's form.
inline constexpr ChavesPlantaCalvoro kPlantaGuiaCalvoro{"calvoro_guide_plant_name", "calvoro_guide_plant_shipper"};

// Reads the report's first row (the report is left on it).
RemetenteEmbarcador RemetenteEmbarcadorCalvoro(data::Query& report,
                                               const ChavesPlantaCalvoro& chaves = kPlantaCertificadoCalvoro);

}  // namespace korva::layouts
