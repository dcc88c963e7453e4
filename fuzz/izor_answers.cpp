// RPC/encoded SOAP answers of the ERP maker's services: the XML store (whether a note's XML is
// stored, and the notes addressed to the company, as the received-documents search reads them)
// and the postal-code service (the addresses of a postal code or of an address). Each number the
// answer holds is read as that number or the answer is refused naming it; a number never wraps.
//
// Input: the answer's body, read once with HTTP 200 and once with HTTP 500.
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "fuzz/support/fuzz_support.h"
#include "integrations/postal_code/ws_cep.h"
#include "integrations/xml_store/ws_mde.h"
#include "platform/net/soap_rpc.h"
#include "platform/net/xml_nodes.h"

using namespace korva;
using namespace korva::integrations;

namespace {

// The number a member's text stands for when it is a whole number in [minimo, maximo] (an empty
// text is 0); false otherwise.
bool Numero(const std::string& texto, long minimo, long maximo, long& valor) {
  if (texto.empty()) {
    valor = 0;
    return true;
  }
  char* fim = nullptr;
  errno = 0;
  valor = std::strtol(texto.c_str(), &fim, 10);
  return *fim == '\0' && fim != texto.c_str() && errno != ERANGE && valor >= minimo && valor <= maximo;
}

void ConfereXmlArmazenado(const net::SoapResponse& resposta) {
  uint8_t lido = 0;
  const bool aceito = fuzz::Read([&] { lido = LeXmlArmazenado(resposta); });
  std::string texto;
  if (!fuzz::Read([&] { texto = net::SoapValue(resposta, net::FirstElement(resposta.Result())).text().as_string(); }))
    return;
  long valor = 0;
  const bool numero = Numero(texto, 0, 255, valor);
  if (aceito && (!numero || valor != lido)) fuzz::Finding("XmlArmazenado read " + std::to_string(lido) + " from \"" + texto + "\"");
  if (!aceito && numero) fuzz::Finding("XmlArmazenado refused the number \"" + texto + "\"");
}

void ConfereNotas(const net::SoapResponse& resposta) {
  NFeStructArray notas;
  if (!fuzz::Read([&] { notas = LeNotasDestinadas(resposta); })) return;
  std::vector<pugi::xml_node> itens;
  if (!fuzz::Read([&] { itens = net::SoapArrayItems(resposta, net::FirstElement(resposta.Result())); }) ||
      itens.size() != notas.size())
    fuzz::Finding("the notes read are not the answer's items");
  const long minimo = std::numeric_limits<int>::min(), maximo = std::numeric_limits<int>::max();
  for (size_t i = 0; i < notas.size(); ++i) {
    const std::pair<const char*, int> numeros[] = {{"nnf", notas[i].nnf}, {"codnf", notas[i].codnf}, {"eventos", notas[i].eventos}};
    for (const auto& [membro, lido] : numeros) {
      const std::string texto = net::SoapMemberText(resposta, itens[i], membro);
      long valor = 0;
      if (!Numero(texto, minimo, maximo, valor) || valor != lido)
        fuzz::Finding(std::string("a note's ") + membro + " was read as " + std::to_string(lido) + " from \"" + texto + "\"");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegistraIZOR();
  RegistraIZORCep();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string corpo = fuzz::Text(data, size);
  for (const long status : {200L, 500L}) {
    net::HttpResponse http;
    http.status = status;
    http.reason = status == 200 ? "OK" : "Internal Server Error";
    http.body = corpo;
    net::SoapResponse resposta;
    if (!fuzz::Read([&] { resposta = net::ReadSoapResponse("http://izor.example/XmlDbWS.dll/soap/IZOR", http); })) continue;
    ConfereXmlArmazenado(resposta);
    ConfereNotas(resposta);
    fuzz::Read([&] { LeEnderecos(resposta); });
  }
  return 0;
}
