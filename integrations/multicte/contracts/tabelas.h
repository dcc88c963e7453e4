#pragma once
// The contract tables of the four transport-management services, in registration order.
#include <vector>

namespace korva::integrations::contratos {

// Envelopes, pages and shared scalar answers.
extern const char* const kTabelaEnvelopes;
// The load service's classes and enumerations.
extern const char* const kTabelaCargas;
// The invoice, transport-document and cargo-manifest services' classes the screen reaches.
extern const char* const kTabelaDocumentos;

inline std::vector<const char*> TabelasContratos() { return {kTabelaEnvelopes, kTabelaCargas, kTabelaDocumentos}; }

}  // namespace korva::integrations::contratos
