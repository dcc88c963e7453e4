#pragma once
// The channel to the transport-management service: the endpoint of each of its four services
// under the configured base address and the request text as it goes on the wire (Token header and
// the namespace declarations the service expects on product and driver items). The messages
// themselves are written and read by the contracts (integrations/multicte/contracts).
#include <string>

namespace korva::integrations {

// Service kinds: the load, invoice, transport-document and cargo-manifest services.
enum TipoServicoMultiCTe { kServicoCargas = 0, kServicoNFe = 1, kServicoCTe = 2, kServicoMDFe = 3 };

// File name of a service ("Cargas.svc" …); "" for an unknown kind.
std::string NomeServico(int tipo);
// The configured base address exactly as stored, "/" and the service's file name.
std::string EnderecoServico(const std::string& urlBase, int tipo);

// The request text as it is posted: the header's Token element in its own namespace, every bare
// <Produto> and <Motorista> start tag with its data-contract namespace, CR LF line breaks and one
// final CR LF.
std::string ReescreveRequisicao(const std::string& texto);

}  // namespace korva::integrations
