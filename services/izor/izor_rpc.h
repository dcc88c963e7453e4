#pragma once
// What the ERP maker's SOAP services (the postal-code service IZORCep and the XML store IZOR) share
// as their stand-ins answer: RPC/encoded messages whose result is a SOAP array of multi-reference
// structures, written as the services' runtime writes them (NS1 the interface's namespace, NS2 the
// types' namespace, each structure after the response element and referred to by href).
#include <string>
#include <utility>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services::izor {

// One member of a structure: name, XML schema type ("xsd:string", "xsd:int") and value.
struct Membro {
  std::string nome;
  std::string tipo;
  std::string valor;
};
using Estrutura = std::vector<Membro>;

// The answer of `operacao` whose result is an array of `tipo` structures.
HttpReply RespostaArray(const std::string& operacao, const std::string& namespaceInterface,
                        const std::string& namespaceTipos, const std::string& tipo,
                        const std::vector<Estrutura>& itens);

// Serves at `caminhoWsdl` the WSDL of the interface `interface` ("IZORCep", "IZOR"): its service
// "<interface>service" with the port "<interface>Port" at `endereco`, as the runtime publishes it.
void ServeWsdl(LoopbackHttpServer& server, const std::string& caminhoWsdl, const std::string& interface,
               const std::string& endereco);

// The texts compared by the services' searches: upper case, without accents (UTF-8 in, ASCII out
// for the Latin letters).
std::string Normaliza(const std::string& texto);

}  // namespace korva::services::izor
