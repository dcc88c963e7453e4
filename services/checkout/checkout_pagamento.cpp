// The customer's side of a payment link at the checkout API's stand-in: the page where the link is
// paid by card, the checkout order a payment makes and the payments of a link as the API lists them.
#include <cstdio>
#include <ctime>

#include "platform/base/text.h"
#include "services/checkout/checkout_estado.h"
#include "services/http/soap_mensagem.h"

namespace korva::services::checkout {

namespace {

// The card number's check digit (Luhn).
bool LuhnValido(const std::string& numero) {
  if (numero.size() < 13 || numero.size() > 19) return false;
  int soma = 0;
  bool dobra = false;
  for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
    int d = *it - '0';
    if (dobra && (d *= 2) > 9) d -= 9;
    soma += d;
    dobra = !dobra;
  }
  return soma % 10 == 0;
}

std::string Bandeira(const std::string& numero) {
  if (numero[0] == '4') return "Visa";
  if (numero.compare(0, 2, "34") == 0 || numero.compare(0, 2, "37") == 0) return "Amex";
  if (numero[0] == '5' && numero[1] >= '1' && numero[1] <= '5') return "Master";
  if (numero[0] == '2') return "Master";
  if (numero.compare(0, 4, "6062") == 0) return "Hipercard";
  if (numero.compare(0, 2, "36") == 0 || numero.compare(0, 2, "38") == 0) return "Diners";
  return "Elo";
}

// MM/YYYY not past.
bool ValidadeVigente(const std::string& texto) {
  int mes = 0, ano = 0;
  if (std::sscanf(texto.c_str(), "%2d/%4d", &mes, &ano) != 2 || mes < 1 || mes > 12) return false;
  const std::time_t agora = std::time(nullptr);
  std::tm hoje{};
  localtime_r(&agora, &hoje);
  return ano > hoje.tm_year + 1900 || (ano == hoje.tm_year + 1900 && mes >= hoje.tm_mon + 1);
}

std::string Campo(const std::string& formulario, const std::string& nome) {
  RecordedRequest pedido;
  pedido.query = formulario;
  return pedido.QueryParam(nome);
}

bool Pago(const Json& pedido) {
  const Json* pagamento = Membro(pedido, "payment");
  const std::string status = pagamento == nullptr ? "" : TextoDe(Membro(*pagamento, "status"));
  return status == "Authorized" || status == "Paid";
}

std::string Pagina(const std::string& titulo, const std::string& corpo) {
  return "<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\"><title>" + EscapaXml(titulo) +
         "</title></head><body><h1>" + EscapaXml(titulo) + "</h1>" + corpo + "</body></html>\n";
}

}  // namespace

std::pair<std::string, int> PaginaDoLink(const Estado& estado, const std::string& id, const std::string& aviso) {
  const auto link = estado.links.find(id);
  if (link == estado.links.end()) return {Pagina("Link de pagamento não encontrado", ""), 404};
  const Json& l = link->second;
  const long long preco = l.value("price", 0LL);
  char valor[32];
  std::snprintf(valor, sizeof valor, "R$ %lld,%02lld", preco / 100, preco % 100);
  std::string corpo = "<p>" + EscapaXml(TextoDe(Membro(l, "name"))) + "</p><p>" + EscapaXml(TextoDe(Membro(l, "description"))) +
                      "</p><p>Valor: " + valor + "</p>";
  if (!aviso.empty()) corpo += "<p class=\"aviso\">" + EscapaXml(aviso) + "</p>";
  corpo +=
      "<form method=\"post\"><label>Número do cartão <input name=\"numeroCartao\"></label>"
      "<label>Nome impresso <input name=\"nomeTitular\"></label>"
      "<label>Validade (MM/AAAA) <input name=\"validade\"></label>"
      "<label>Código de segurança <input name=\"cvv\"></label>"
      "<button type=\"submit\">Pagar</button></form>";
  return {Pagina("Pagamento com cartão de crédito", corpo), 200};
}

std::pair<std::string, int> PagaLink(Estado& estado, const std::string& id, const std::string& formulario) {
  const auto link = estado.links.find(id);
  if (link == estado.links.end()) return {Pagina("Link de pagamento não encontrado", ""), 404};
  const Json& l = link->second;
  const std::string expiracao = TextoDe(Membro(l, "expirationDate"));
  if (!expiracao.empty() && expiracao < Agora()) return PaginaDoLink(estado, id, "Este link de pagamento expirou.");
  for (const auto& [numero, pedido] : estado.pedidos)
    if (TextoDe(Membro(pedido, "productId")) == id && Pago(pedido))
      return PaginaDoLink(estado, id, "Este link de pagamento já foi pago (pedido " + numero + ").");
  const std::string cartao = OnlyDigits(Campo(formulario, "numeroCartao"));
  const std::string titular = Campo(formulario, "nomeTitular");
  const std::string cvv = OnlyDigits(Campo(formulario, "cvv"));
  if (!LuhnValido(cartao)) return {PaginaDoLink(estado, id, "Número de cartão inválido.").first, 400};
  if (!ValidadeVigente(Campo(formulario, "validade")))
    return {PaginaDoLink(estado, id, "Validade do cartão inválida ou vencida.").first, 400};
  if (titular.empty() || cvv.size() < 3 || cvv.size() > 4)
    return {PaginaDoLink(estado, id, "Informe o nome impresso no cartão e o código de segurança.").first, 400};

  const char final = cartao.back();
  const bool negado = final == '2' || final == '3' || final == '5' || final == '7' || final == '8';
  const std::string agora = Agora();
  const std::string numero = NovoId(estado, false);
  char nsu[16];
  std::snprintf(nsu, sizeof nsu, "%06lld", estado.sequencia % 1000000);
  Json pagamento;
  pagamento["status"] = negado ? "Denied" : "Authorized";
  pagamento["tid"] = numero.substr(0, 20);
  pagamento["nsu"] = nsu;
  if (!negado) pagamento["authorizationCode"] = nsu;
  pagamento["numberOfPayments"] = 1;
  pagamento["createdDate"] = agora;
  pagamento["finishedDate"] = agora;
  pagamento["cardMaskedNumber"] = cartao.substr(0, 6) + std::string(cartao.size() - 10, '*') + cartao.substr(cartao.size() - 4);
  pagamento["brand"] = Bandeira(cartao);
  pagamento["type"] = "CreditCard";
  pagamento["errorCode"] = negado ? "57" : "00";
  Json pedido;
  pedido["merchantId"] = "c89fdfbb-dbe2-4e77-806a-6d75cd397dac";
  pedido["orderNumber"] = numero;
  pedido["productId"] = id;
  pedido["softDescriptor"] = TextoDe(Membro(l, "softDescriptor"));
  pedido["cart"] = {{"discount", {{"type", "Percent"}, {"value", 0}}},
                    {"items", Json::array({{{"name", TextoDe(Membro(l, "name"))},
                                            {"description", TextoDe(Membro(l, "description"))},
                                            {"unitPrice", l.value("price", 0LL)},
                                            {"quantity", 1},
                                            {"type", TextoDe(Membro(l, "type"))}}})}};
  pedido["shipping"] = l.contains("shipping") ? l["shipping"] : Json{{"type", "WithoutShipping"}, {"price", 0}};
  pedido["payment"] = pagamento;
  pedido["customer"] = {{"fullName", titular}};
  pedido["createdDate"] = agora;
  estado.pedidos[numero] = pedido;
  estado.registros.Grava("pedidos", numero, pedido);
  const std::string resultado = negado ? "Pagamento negado pelo emissor do cartão." : "Pagamento autorizado.";
  return {Pagina(resultado, "<p>orderNumber: " + numero + "</p><p>Situação: " + TextoDe(&pagamento["status"]) + "</p>"),
          200};
}

std::optional<Json> PagamentosDoLink(const Estado& estado, const std::string& id) {
  const auto link = estado.links.find(id);
  Json pedidos = Json::array();
  int referencia = 1;
  for (const auto& [numero, pedido] : estado.pedidos) {
    if (TextoDe(Membro(pedido, "productId")) != id) continue;
    const Json* pagamento = Membro(pedido, "payment");
    if (pagamento == nullptr) continue;
    Json item;
    item["$id"] = std::to_string(++referencia);
    item["orderNumber"] = numero;
    item["createdDate"] = TextoDe(Membro(pedido, "createdDate"));
    item["payment"] = {{"$id", std::to_string(++referencia)},
                       {"price", std::to_string(PrecoDoPedido(pedido))},
                       {"numberOfPayments", "1"},
                       {"createdDate", TextoDe(Membro(*pagamento, "createdDate"))},
                       {"status", TextoDe(Membro(*pagamento, "status"))}};
    pedidos.push_back(item);
  }
  if (pedidos.empty() || link == estado.links.end()) return std::nullopt;
  Json pagamentos;
  pagamentos["$id"] = "1";
  pagamentos["productId"] = id;
  pagamentos["createdDate"] = TextoDe(Membro(link->second, "createdDate"));
  pagamentos["orders"] = pedidos;
  return pagamentos;
}

}  // namespace korva::services::checkout
