#include "services/checkout/checkout_service.h"

#include "platform/net/base64.h"
#include "services/checkout/checkout_estado.h"

namespace korva::services {

using checkout::Json;

struct CheckoutService::State : checkout::Estado {};

namespace {

bool Comeca(const std::string& texto, const std::string& prefixo) { return texto.rfind(prefixo, 0) == 0; }
bool Termina(const std::string& texto, const std::string& sufixo) {
  return texto.size() >= sufixo.size() && texto.compare(texto.size() - sufixo.size(), sufixo.size(), sufixo) == 0;
}

HttpReply Vazio(int status) { return HttpReply::Text("", status); }
HttpReply Documento(const Json& documento, int status = 200) { return HttpReply::Json(documento.dump(), status); }
HttpReply Html(const std::pair<std::string, int>& pagina) {
  return HttpReply::Bytes(pagina.first, "text/html; charset=utf-8", pagina.second);
}

HttpReply NaoAutorizado() {
  return Documento({{"message", "Authorization has been denied for this request."}}, 401);
}

HttpReply Invalido(const Json& erros) {
  return Documento({{"message", "The request is invalid."}, {"modelState", erros}}, 400);
}

bool Autorizado(checkout::Estado& estado, const RecordedRequest& pedido) {
  if (!estado.exigeToken) return true;
  const std::string autorizacao = pedido.Header("Authorization");
  if (!Comeca(autorizacao, "Bearer ")) return false;
  const auto token = estado.tokens.find(autorizacao.substr(7));
  return token != estado.tokens.end() && token->second > checkout::SegundosAgora();
}

HttpReply Token(checkout::Estado& estado, const RecordedRequest& pedido) {
  if (pedido.method != "POST") return Vazio(405);
  if (pedido.Header("Authorization") != estado.basicEsperado)
    return Documento({{"error", "invalid_client"}, {"error_description", "Client id or secret is invalid."}}, 401);
  const std::string token = estado.proximoToken.empty() ? checkout::NovoId(estado, false) : estado.proximoToken;
  estado.proximoToken.clear();
  estado.tokens[token] = checkout::SegundosAgora() + estado.validadeToken;
  estado.registros.Grava("tokens", token, {{"token", token}, {"expira", estado.tokens[token]}});
  return Documento({{"access_token", token}, {"token_type", "bearer"}, {"expires_in", estado.validadeToken}});
}

HttpReply Links(checkout::Estado& estado, const RecordedRequest& pedido, const std::string& resto,
                const std::string& baseUrl) {
  if (resto.empty()) {
    if (pedido.method != "POST") return Vazio(405);
    const std::string id = checkout::NovoId(estado, true);
    Json erros;
    const auto link = checkout::LinkDoPedido(Json::parse(pedido.body, nullptr, false), id, baseUrl + "/link/" + id,
                                             checkout::Agora(), erros);
    if (!link) return Invalido(erros);
    estado.links[id] = *link;
    estado.registros.Grava("links", id, *link);
    return Documento(*link, 201);
  }
  if (Termina(resto, "/payments")) {
    const std::string id = resto.substr(0, resto.size() - 9);
    if (pedido.method != "GET") return Vazio(405);
    if (const auto definido = estado.pagamentos.find(id); definido != estado.pagamentos.end())
      return definido->second.is_null() ? Vazio(404) : Documento(definido->second);
    const auto pagamentos = checkout::PagamentosDoLink(estado, resto.substr(0, resto.size() - 9));
    return pagamentos ? Documento(*pagamentos) : Vazio(404);
  }
  const auto link = estado.links.find(resto);
  if (link == estado.links.end()) return Vazio(404);
  if (pedido.method == "GET") return Documento(link->second);
  if (pedido.method == "DELETE") {
    estado.links.erase(link);
    estado.registros.Apaga("links", resto);
    return Vazio(204);
  }
  if (pedido.method != "PUT") return Vazio(405);
  Json erros;
  const auto alterado =
      checkout::LinkDoPedido(Json::parse(pedido.body, nullptr, false), resto, checkout::TextoDe(checkout::Membro(link->second, "shortUrl")),
                             checkout::TextoDe(checkout::Membro(link->second, "createdDate")), erros);
  if (!alterado) return Invalido(erros);
  link->second = *alterado;
  estado.registros.Grava("links", resto, *alterado);
  return Documento(*alterado);
}

// The capture or the void of an order's payment, by its state.
Json Transacao(checkout::Estado& estado, Json& pedido, bool captura, const std::string& quantia) {
  Json& pagamento = pedido["payment"];
  const std::string status = checkout::TextoDe(checkout::Membro(pagamento, "status"));
  const long long autorizado = checkout::PrecoDoPedido(pedido);
  const auto recusa = [&](int codigo, const std::string& motivo) {
    return Json{{"success", false}, {"status", codigo}, {"returnCode", "57"}, {"returnMessage", motivo}};
  };
  const int atual = status == "Authorized" ? 7 : status == "Paid" ? 2 : status == "Denied" ? 3 : status == "Voided" ? 5 : 1;
  if (captura && status != "Authorized") return recusa(atual, "Transaction is not authorized for capture.");
  if (!captura && status != "Authorized" && status != "Paid") return recusa(atual, "Transaction cannot be voided.");
  if (!quantia.empty()) {
    long long valor = -1;
    try {
      valor = std::stoll(quantia);
    } catch (const std::exception&) {
    }
    if (valor <= 0 || valor > autorizado) return recusa(atual, "The amount must be above 0 and up to the authorized amount.");
  }
  pagamento["status"] = captura ? "Paid" : "Voided";
  pagamento["finishedDate"] = checkout::Agora();
  estado.registros.Grava("pedidos", checkout::TextoDe(checkout::Membro(pedido, "orderNumber")), pedido);
  return {{"success", true}, {"status", captura ? 2 : 5}, {"returnCode", "6"}, {"returnMessage", "Operation Successful"}};
}

HttpReply Pedidos(checkout::Estado& estado, const RecordedRequest& pedido, const std::string& resto) {
  for (const auto& [acao, captura] : {std::pair<std::string, bool>{"/capture", true}, {"/void", false}}) {
    if (!Termina(resto, acao)) continue;
    const std::string numero = resto.substr(0, resto.size() - acao.size());
    if (pedido.method != "PUT") return Vazio(405);
    if (const auto definido = estado.statusTransacao.find(numero); definido != estado.statusTransacao.end())
      return Documento({{"success", true}, {"status", captura ? definido->second.first : definido->second.second}});
    const auto encontrado = estado.pedidos.find(numero);
    if (encontrado == estado.pedidos.end() || !encontrado->second.contains("payment")) return Vazio(404);
    return Documento(Transacao(estado, encontrado->second, captura, pedido.QueryParam("amount")));
  }
  if (pedido.method != "GET") return Vazio(405);
  const auto encontrado = estado.pedidos.find(resto);
  return encontrado == estado.pedidos.end() ? Vazio(404) : Documento(encontrado->second);
}

}  // namespace

CheckoutService::CheckoutService(int port, std::string folder) : state_(std::make_shared<State>()), server_(port) {
  state_->registros = RegistrosGravados(std::move(folder));
  SetCredentials(kClientIdDemonstracao, kClientSecretDemonstracao);
  for (const auto& [id, link] : state_->registros.Le("links")) state_->links[checkout::TextoDe(checkout::Membro(link, "id"))] = link;
  for (const auto& [id, pedido] : state_->registros.Le("pedidos"))
    state_->pedidos[checkout::TextoDe(checkout::Membro(pedido, "orderNumber"))] = pedido;
  for (const auto& [id, token] : state_->registros.Le("tokens"))
    state_->tokens[checkout::TextoDe(checkout::Membro(token, "token"))] = token.value("expira", 0LL);
  state_->sequencia = static_cast<long long>(state_->links.size() + state_->pedidos.size() + state_->tokens.size());

  std::shared_ptr<State> state = state_;
  const std::string baseUrl = server_.BaseUrl();
  server_.On("*", "/*", [state, baseUrl](const RecordedRequest& pedido) {
    std::lock_guard lock(state->mutex);
    std::string caminho = pedido.path.substr(1);
    if (Termina(caminho, "/")) caminho.pop_back();
    if (Comeca(caminho, "link/")) {
      const std::string id = caminho.substr(5);
      return Html(pedido.method == "POST" ? checkout::PagaLink(*state, id, pedido.body) : checkout::PaginaDoLink(*state, id));
    }
    if (caminho == kTokenPath) return Token(*state, pedido);
    const std::string links = kProductsPath, pedidos = kOrdersPath;
    const bool eLink = caminho == links || Comeca(caminho, links + "/");
    const bool ePedido = Comeca(caminho, pedidos + "/");
    if (!eLink && !ePedido) return Vazio(404);
    if (!Autorizado(*state, pedido)) return NaoAutorizado();
    if (eLink) return Links(*state, pedido, caminho == links ? "" : caminho.substr(links.size() + 1), baseUrl);
    return Pedidos(*state, pedido, caminho.substr(pedidos.size() + 1));
  });
}

CheckoutService::~CheckoutService() { server_.Stop(); }

void CheckoutService::SetCredentials(const std::string& clientId, const std::string& clientSecret) {
  std::lock_guard lock(state_->mutex);
  state_->basicEsperado = "Basic " + net::Base64Encode(clientId + ":" + clientSecret);
}

void CheckoutService::SetToken(const std::string& accessToken, long long expiresIn) {
  std::lock_guard lock(state_->mutex);
  state_->proximoToken = accessToken;
  state_->validadeToken = expiresIn;
}

void CheckoutService::RequireBearer(const std::string& accessToken) {
  std::lock_guard lock(state_->mutex);
  state_->exigeToken = !accessToken.empty();
  if (state_->exigeToken) state_->tokens[accessToken] = checkout::SegundosAgora() + 3600;
}

void CheckoutService::SetLink(const std::string& id, const std::string& json) {
  std::lock_guard lock(state_->mutex);
  state_->links[id] = Json::parse(json);
}

void CheckoutService::SetPayments(const std::string& id, const std::string& json) {
  std::lock_guard lock(state_->mutex);
  state_->pagamentos[id] = json.empty() ? Json() : Json::parse(json);
}

void CheckoutService::SetOrder(const std::string& orderNumber, const std::string& json) {
  std::lock_guard lock(state_->mutex);
  state_->pedidos[orderNumber] = Json::parse(json);
}

void CheckoutService::SetTransactionStatus(const std::string& orderNumber, int captureStatus, int voidStatus) {
  std::lock_guard lock(state_->mutex);
  state_->statusTransacao[orderNumber] = {captureStatus, voidStatus};
}

std::string CheckoutService::Link(const std::string& id) const {
  std::lock_guard lock(state_->mutex);
  const auto link = state_->links.find(id);
  return link == state_->links.end() ? "" : link->second.dump();
}

std::vector<std::string> CheckoutService::OrderNumbers(const std::string& id) const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> numeros;
  for (const auto& [numero, pedido] : state_->pedidos)
    if (checkout::TextoDe(checkout::Membro(pedido, "productId")) == id) numeros.push_back(numero);
  return numeros;
}

std::string CheckoutService::PaymentStatus(const std::string& orderNumber) const {
  std::lock_guard lock(state_->mutex);
  const auto pedido = state_->pedidos.find(orderNumber);
  if (pedido == state_->pedidos.end()) return "";
  const Json* pagamento = checkout::Membro(pedido->second, "payment");
  return pagamento == nullptr ? "" : checkout::TextoDe(checkout::Membro(*pagamento, "status"));
}

}  // namespace korva::services
