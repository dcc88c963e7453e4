#pragma once
// Small facts about the session: the current company's logo, the work station's name and
// whether an entity is active.
#include <optional>
#include <string>

#include "platform/base/variant.h"

namespace korva {

// The current company's logo as image bytes (BMP, JPEG or PNG); nullopt when there is no row,
// no logo, the bytes are no image, or reading fails. Never raises.
std::optional<Bytes> LogotipoEmpresa();
// The terminal-server client's name, or the computer's name (upper case).
std::string NomeEstacao();
// ATIVA of the entity; 0 when there is no such entity.
int EntidadeAtiva(double idEntidade);

}  // namespace korva
