#pragma once
// The contract tables of the four transport-management services, in registration order.
#include <vector>

namespace korva::integrations::contratos {

// Envelopes, pages and shared scalar answers.
extern const char* const kTabelaEnvelopes;
// The load service's classes and enumerations.
extern const char* const kTabelaCargas;
// The cargo-manifest, transport-document and invoice services' classes and enumerations, each
// table in its service's module.
extern const char* const kTabelaMDFe;
extern const char* const kTabelaCTe;
extern const char* const kTabelaNFe;

inline std::vector<const char*> TabelasContratos() {
  return {kTabelaEnvelopes, kTabelaCargas, kTabelaMDFe, kTabelaCTe, kTabelaNFe};
}

}  // namespace korva::integrations::contratos
