/*
 * Serves one POST route on a loopback HTTP server: the handler checks the basic authentication,
 * parses the body as XML, validates the order record and answers in plain text. Handler and public
 * methods share one state object, whose login and list of texts are guarded by its mutex. An
 * accepted body joins the list in memory before it goes to the store, because the new size of the
 * list gives the record its name. The constructor reads stored records back before it registers
 * the route, so the numbering carries on from them.
 */
#include "services/safetrace/safetrace_service.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <mutex>

#include "platform/net/base64.h"
#include "services/common/registros_gravados.h"

namespace korva::services {

using Json = nlohmann::ordered_json;

struct SafeTraceService::State {
  std::mutex mutex;
  RegistrosGravados registros;
  // The whole Authorization value a request must carry ("Basic " plus the base64 of
  // login:password), so the check is a single string comparison.
  std::string basicEsperado;
  std::vector<std::string> recebidos;
};

namespace {

HttpReply Estrutura(const std::string& motivo) { return HttpReply::Text("FALHA na estrutura do XML: " + motivo, 400); }

// pugixml gives an empty node for a child that is not there and "" as its text, so an absent field
// and a blank one read alike.
std::string Campo(const pugi::xml_node& registro, const char* nome) { return registro.child(nome).text().get(); }

// The first field of `nomes` that `registro` leaves empty, "" when it fills them all.
std::string Vazio(const pugi::xml_node& registro, std::initializer_list<const char*> nomes) {
  for (const char* nome : nomes)
    if (Campo(registro, nome).empty()) return nome;
  return "";
}

// The order record of the text: "pedido" as the document's root, or inside Envelope/Body.
pugi::xml_node Pedido(const pugi::xml_document& documento) {
  pugi::xml_node raiz = documento.document_element();
  // A missing Body leaves a null node, whose name is "", so the next line turns it into the null
  // result without a check here.
  if (std::strcmp(raiz.name(), "Envelope") == 0) raiz = raiz.child("Body").first_child();
  return std::strcmp(raiz.name(), "pedido") == 0 ? raiz : pugi::xml_node();
}

// What the service finds missing or wrong in an order's record, "" when nothing.
std::string Recusa(const pugi::xml_node& pedido, size_t& caixas, size_t& entradas) {
  const std::string numero = Campo(pedido, "numeroPedido");
  if (numero.empty()) return "o pedido não informa o numeroPedido.";
  const std::string onde = "o pedido " + numero;
  if (Campo(pedido, "siglaWebService") != "SAFETRACE")
    return onde + " deve informar siglaWebService \"SAFETRACE\" (recebido: \"" + Campo(pedido, "siglaWebService") +
           "\").";
  if (const std::string falta = Vazio(pedido, {"sifFrigorifico", "emailRetorno"}); !falta.empty())
    return onde + " não informa o " + falta + ".";
  for (const char* lista : {"entradas", "caixas"})
    if (!pedido.child(lista)) return onde + " não traz a lista " + lista + ".";
  // Reached only after the header fields and both lists were found. A list that is present but
  // empty passes and counts 0.
  caixas = entradas = 0;
  for (const pugi::xml_node& caixa : pedido.child("caixas").children("caixa")) {
    ++caixas;
    const std::string falta =
        Vazio(caixa, {"idCaixa", "codigoProduto", "pesoLiquidoProduto", "numeroNota", "cnpjDestino"});
    // The position counts from 1 and the "d" joins onto "o pedido": the second box of order 15
    // gives "a caixa 2 do pedido 15 não informa o ...".
    if (!falta.empty()) return "a caixa " + std::to_string(caixas) + " d" + onde + " não informa o " + falta + ".";
  }
  for (const pugi::xml_node& entrada : pedido.child("entradas").children("entrada")) {
    ++entradas;
    const std::string falta = Vazio(entrada, {"dataAbate", "loteAbate"});
    if (!falta.empty()) return "a entrada " + std::to_string(entradas) + " d" + onde + " não informa o " + falta + ".";
  }
  return "";
}

}  // namespace

SafeTraceService::SafeTraceService(int port, std::string folder) : state_(std::make_shared<State>()), server_(port) {
  state_->registros = RegistrosGravados(std::move(folder));
  SetCredentials(kUsuarioDemonstracao, kSenhaDemonstracao);
  for (const auto& [nome, registro] : state_->registros.Le("recebidos"))
    state_->recebidos.push_back(registro.value("xml", ""));

  // The handler captures this shared pointer and not `this`, so the state lives as long as the
  // handler does.
  std::shared_ptr<State> state = state_;
  server_.On("POST", kEnvioPath, [state](const RecordedRequest& pedido) {
    // Held to the end of the handler, so that two orders arriving together cannot take the same
    // number.
    std::lock_guard lock(state->mutex);
    const std::string autorizacao = pedido.Header("Authorization");
    if (autorizacao != state->basicEsperado)
      return HttpReply::Text("FALHA de autenticação: usuário ou senha do Safe Trace inválidos.", 401);
    pugi::xml_document documento;
    const pugi::xml_parse_result lido = documento.load_string(pedido.body.c_str());
    if (!lido) return Estrutura(std::string("o texto recebido não é um documento XML (") + lido.description() + ").");
    const pugi::xml_node registro = Pedido(documento);
    if (!registro)
      return Estrutura(std::string("a remessa deve trazer o registro \"pedido\" (recebido: \"") +
                       documento.document_element().name() + "\").");
    size_t caixas = 0, entradas = 0;
    const std::string recusa = Recusa(registro, caixas, entradas);
    if (!recusa.empty()) return Estrutura(recusa);
    const std::string numero = Campo(registro, "numeroPedido");
    state->recebidos.push_back(pedido.body);
    char nome[24];
    // The third record becomes "00000003"; the zero padding makes names sort in arrival order. 24
    // characters hold the longest 64-bit number, 20 digits, and its terminator.
    std::snprintf(nome, sizeof nome, "%08zu", state->recebidos.size());
    // The login it came under is kept with the record, never the password.
    const std::string credenciais = net::Base64Decode(autorizacao.substr(6));
    // The header equalled the expected value, so it does start with the six characters of "Basic "
    // cut off above. The login is what stands before the first colon.
    state->registros.Grava("recebidos", nome,
                           Json{{"usuario", credenciais.substr(0, credenciais.find(':'))}, {"pedido", numero},
                                {"xml", pedido.body}});
    return HttpReply::Text("Sucesso: pedido " + numero + " recebido com " + std::to_string(caixas) + " caixa(s) e " +
                           std::to_string(entradas) + " entrada(s).");
  });
}

SafeTraceService::~SafeTraceService() { server_.Stop(); }

// Replaces the accepted login from the next request on; the former one stops working.
void SafeTraceService::SetCredentials(const std::string& usuario, const std::string& senha) {
  std::lock_guard lock(state_->mutex);
  state_->basicEsperado = "Basic " + net::Base64Encode(usuario + ":" + senha);
}

std::vector<std::string> SafeTraceService::Recebidos() const {
  std::lock_guard lock(state_->mutex);
  return state_->recebidos;
}

}  // namespace korva::services
