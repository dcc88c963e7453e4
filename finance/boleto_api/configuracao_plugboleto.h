#pragma once
// Settings of the boleto registration service and the HTTP clients that talk to it. The settings
// live in the one-row table korva_fin.parametros_plugboleto: the registration base address, the
// print-download base address (scheme and host each), the integrator CNPJ (header cnpj-sh), the
// API token (header token-sh) and the cedente CNPJ (header cnpj-cedente). The token is a secret:
// it only ever travels in its header, never in a log, a message or an error text.
#include <memory>
#include <string>

#include "platform/net/http_client.h"

namespace korva {

struct TConfiguracaoPlugBoleto {
  std::string urlRegistro;
  std::string urlImpressao;
  std::string cnpjSh;
  std::string tokenSh;
  std::string cnpjCedente;
};

// Reads the settings; raises Exception "Parâmetros do PlugBoleto não configurados." when the
// table has no row or a value is missing.
TConfiguracaoPlugBoleto CarregarConfiguracaoPlugBoleto();

// A new HTTP client that sends the content type "application/json" and the three service headers
// with every request.
std::unique_ptr<net::HttpClient> CriarHTTPPlugBoleto(const TConfiguracaoPlugBoleto& configuracao);

}  // namespace korva
