#pragma once
// What the MultiCTe stand-in (services/multicte/multicte_service.h) keeps and what its files share:
// the loads with their orders and documents, the NF-e it took, the answers a test set, and the
// pieces of the service's messages (the request's elements by local name, the RetornoOf… envelope).
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "services/common/registros_gravados.h"
#include "services/http/loopback_http_server.h"
#include "services/http/soap_mensagem.h"

namespace korva::services::multicte {

using Json = nlohmann::ordered_json;

inline constexpr const char* kNsCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
inline constexpr const char* kNsCTe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe";
inline constexpr const char* kNsMDFe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe";

struct Estado {
  std::mutex mutex;
  RegistrosGravados registros;
  std::string token;
  std::map<long long, Json> cargas;  // load protocol → the load (its orders and documents)
  std::map<std::string, Json> nfes;  // token → the NF-e it took (key, XML, value, weight)
  long long proximoProtocolo = 4001;
  long long proximoPedido = 9001;
  long long proximoCTe = 1;
  long long proximoMDFe = 1;
  // Answers a test set.
  std::optional<HttpReply> situacao;
  std::deque<HttpReply> adicionar;
  std::map<std::string, HttpReply> respostas;

  void Grava(const Json& carga) { registros.Grava("cargas", std::to_string(carga.value("protocolo", 0LL)), carga); }
};

HttpReply RetornoDe(const std::string& operacao, int codigo, const std::string& mensagem, const std::string& objetoXml,
                    bool status);

// The CT-e of an order whose NF-e the service has: its document (key, number, series, issue date,
// XML, PDF), the carrier as issuer.
Json EmiteCTe(Estado& estado, const Json& carga, const Json& pedido);
// The MDF-e of a load whose CT-e were issued.
Json EmiteMDFe(Estado& estado, const Json& carga);
// The access key of model 57 or 58 with its check digit.
std::string ChaveDocumento(const std::string& uf, const std::string& cnpj, const std::string& modelo, long long numero,
                           long long codigo);

}  // namespace korva::services::multicte
