#pragma once
// What the checkout API's stand-in keeps (services/checkout/checkout_service.h), and the pieces of
// it its files share: the links, the checkout orders paid through them and the tokens handed out.
#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "services/checkout/checkout_service.h"
#include "services/common/registros_gravados.h"

namespace korva::services::checkout {

using Json = nlohmann::ordered_json;

struct Estado {
  std::mutex mutex;
  RegistrosGravados registros;
  std::string basicEsperado;
  std::string proximoToken;
  long long validadeToken = 1200;
  bool exigeToken = true;
  std::map<std::string, long long> tokens;  // token → expiry (seconds since the epoch)
  std::map<std::string, Json> links;        // id → the link as the API answers it
  std::map<std::string, Json> pagamentos;   // id → a payments document set by a test
  std::map<std::string, Json> pedidos;      // order number → the order as the API answers it
  std::map<std::string, std::pair<int, int>> statusTransacao;  // set by a test: capture, void
  long long sequencia = 0;                  // numbers the ids and order numbers it makes
};

// Now, as the API writes its dates ("2026-05-03T10:00:00.123", local time).
std::string Agora();
long long SegundosAgora();
// A member of an object looked up without regard to letter case; nullptr when absent.
const Json* Membro(const Json& objeto, const std::string& nome);
std::string TextoDe(const Json* valor);
// The cents of an order's cart (its first item's unit price), 0 when it has none.
long long PrecoDoPedido(const Json& pedido);
// A new identifier of 32 hexadecimal digits (a link's "8-4-4-4-12" form when `comTracos`).
std::string NovoId(Estado& estado, bool comTracos);

// The link of a creation (POST) or change (PUT) request; nullopt with the refusals, field by
// field, in `erros` ("modelState" of the 400 answer).
std::optional<Json> LinkDoPedido(const Json& pedido, const std::string& id, const std::string& shortUrl,
                                 const std::string& criado, Json& erros);

// The payments document of a link: its orders (those whose productId is the link), or nullopt when
// nobody has paid it.
std::optional<Json> PagamentosDoLink(const Estado& estado, const std::string& id);

// The customer's payment page of a link (GET), and a payment made on it (POST, the form's fields):
// the page's HTML and its HTTP status.
std::pair<std::string, int> PaginaDoLink(const Estado& estado, const std::string& id, const std::string& aviso = "");
std::pair<std::string, int> PagaLink(Estado& estado, const std::string& id, const std::string& formulario);

}  // namespace korva::services::checkout
