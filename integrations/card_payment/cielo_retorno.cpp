/*
 * Turns the checkout API's answers into an update of the order plus one history row. The
 * GravaRetorno functions share one path: parse the text, pull out the needed members, choose the
 * stored letters from the status or the operation, then write order and history together through
 * EmTransacao. Reading comes before writing, so a malformed answer raises while the database is
 * still untouched. Payment and transaction answers whose status is outside the recorded codes
 * return without writing.
 */
#include "integrations/card_payment/cielo_retorno.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "integrations/card_payment/cielo_checkout.h"
#include "platform/base/exceptions.h"
#include "platform/base/variant.h"
#include "platform/data/transaction.h"
#include "platform/net/json_text.h"

namespace korva::integrations {

namespace {

using Parametros = std::vector<std::pair<std::string, Variant>>;

// Date-times count in days, so 360 hours are 15.0: added to 10 March 08:00 it gives 25 March
// 08:00.
constexpr double kVigencia360Horas = 15.0;
constexpr const char* kRetornoVazio = "Retorno da API vazio. Por favor verifique.";

// The blank test comes first so that the user reads the "empty answer" message instead of a parser
// error.
nlohmann::json LeResposta(const std::string& resposta) {
  if (resposta.find_first_not_of(" \t\r\n") == std::string::npos) throw Exception(kRetornoVazio);
  return net::ParseJson(resposta);
}

// A member the record step needs; its absence fails the step.
const nlohmann::json& Membro(const nlohmann::json& objeto, const char* nome) {
  // A member that is present but null passes this test; Texto then reads it as "". The reference
  // returned points into `objeto`, so the parsed document must outlive it, and the callers hold it
  // in a local.
  if (!objeto.is_object() || !objeto.contains(nome)) throw Exception(std::string("Membro \"") + nome + "\" ausente no retorno da API.");
  return objeto.at(nome);
}

// Lets a field arrive as text or as a number: both "123" and 123 give "123".
std::string Texto(const nlohmann::json& valor) {
  if (valor.is_string()) return valor.get<std::string>();
  if (valor.is_null()) return "";
  return valor.dump();
}

// Statements of one record step, committed together or not at all (within a caller's
// transaction, a step of it that leaves nothing when it fails).
void EmTransacao(data::Database& conexao, const std::function<void(sql::Connection&)>& passos) {
  data::Savepoint passo(conexao);
  passos(conexao.Connection());
  // Reached only when every statement has succeeded; an exception from `passos` leaves the
  // savepoint uncommitted.
  passo.Commit();
}

// One history row before it is written. Members default to NULL so that each caller fills in just
// what its answer supplies, but operacao and dataEvento have no useful default and every caller
// sets them. The operation letters are "A" link created or read, "P" and "F" payment queries, "V"
// capture and "C" cancellation or failed payment.
struct Historico {
  std::string operacao;
  Variant dataEvento;
  Variant vigencia = Variant::Null();
  Variant valor = Variant::Null();
  int status = 0;
  Variant bandeira = Variant::Null();
  Variant codigoAutorizacao = Variant::Null();
  Variant link = Variant::Null();
};

// Takes the open connection rather than the database so that the row joins the transaction of the
// order's update. `data` is the moment of recording, while `data_evento` is the moment the caller
// gives for the event itself.
void InsereHistorico(sql::Connection& conexao, double pedido, const Historico& h) {
  conexao.Execute(
      "INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
      "operacao, data, data_evento, vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao, "
      "link_preautorizacao) VALUES (korva_ven.sq_historico_transacao_cartao.NEXTVAL, :pedido, :operacao, "
      ":agora, :data_evento, :vigencia, :valor, :status, :bandeira, :codigo, :link)",
      {{"PEDIDO", Variant(pedido)},
       {"OPERACAO", Variant(h.operacao)},
       {"AGORA", Variant::FromDate(Now())},
       {"DATA_EVENTO", h.dataEvento},
       {"VIGENCIA", h.vigencia},
       {"VALOR", h.valor},
       {"STATUS", Variant(h.status)},
       {"BANDEIRA", h.bandeira},
       {"CODIGO", h.codigoAutorizacao},
       {"LINK", h.link}});
}

// Left out are 0 unknown, 1 pending and 6 not finished: querying a payment that is still undecided
// adds no history row and leaves the order as it was.
bool CodigoRegistrado(int codigo) {
  return codigo == 2 || codigo == 3 || codigo == 4 || codigo == 5 || codigo == 7 || codigo == 8;
}

}  // namespace

TDateTime DataIso8601(const std::string& texto, const std::string& campo) {
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0;
  // The count of fields read tells how far the text matched. "2026-12-17" gives 3 and becomes
  // midnight, because the time parts keep their initial 0; "2026-12-17T10:20:30.5Z" gives 6 and
  // the rest is ignored.
  const int lidos = std::sscanf(texto.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &ano, &mes, &dia, &hora, &minuto, &segundo);
  if (lidos < 3 || mes < 1 || mes > 12 || dia < 1 || dia > 31 || hora > 23 || minuto > 59 || segundo > 59)
    throw Exception("O campo " + campo + " do retorno da API não é uma data: " + texto);
  return EncodeDateTime(ano, mes, dia, hora, minuto, segundo);
}

long long InteiroDoCampo(const nlohmann::json& valor, const std::string& campo) {
  if (valor.is_number_integer()) return valor.get<long long>();
  const std::string texto = Texto(valor);
  long long numero = 0;
  const char* fim = texto.data() + texto.size();
  const auto [parou, erro] = std::from_chars(texto.data(), fim, numero);
  // The whole text must be consumed: "100" gives 100, while "100.5" stops at the point and raises.
  // Empty text and a number too large for long long raise as well.
  if (texto.empty() || erro != std::errc() || parou != fim)
    throw Exception("O campo " + campo + " do retorno da API não é numérico: " + texto);
  return numero;
}

double ValorCentavos(const nlohmann::json& valor, const std::string& campo) {
  // Null and "" both read as empty and mean 0; without this test InteiroDoCampo would raise on
  // them. Otherwise "12345" gives 123.45.
  if (Texto(valor).empty()) return 0;
  return static_cast<double>(InteiroDoCampo(valor, campo)) / 100.0;
}

TokenRenovado LeTokenRenovado(const std::string& resposta) {
  const nlohmann::json json = net::ParseJson(resposta);
  TokenRenovado renovado;
  // A missing member or a token that is not text raises the JSON library's own exception here, not
  // Exception.
  renovado.token = json.at("access_token").get<std::string>();
  const std::optional<long long> segundos = net::JsonInteger(json.at("expires_in"));
  if (!segundos) throw Exception("Validade do token inválida no retorno da API.");
  renovado.segundos = *segundos;
  return renovado;
}

// Only the letter "D" changes the path: the answer is then not parsed, and the row is a
// cancellation with status 5. Any other letter needs id, shortUrl and price in the answer and
// records operation "A" with status 1.
void GravaRetornoLink(data::Database& conexao, double pedido, const std::string& resposta, const std::string& letra) {
  const bool exclusao = letra == "D";
  std::string id, shortUrl;
  Historico h;
  h.dataEvento = Variant::FromDate(Now());
  if (exclusao) {
    h.operacao = "C";
    h.status = 5;
  } else {
    const nlohmann::json json = LeResposta(resposta);
    id = Texto(Membro(json, "id"));
    shortUrl = Texto(Membro(json, "shortUrl"));
    h.operacao = "A";
    h.status = 1;
    h.valor = Variant(ValorCentavos(Membro(json, "price"), "price"));
    // The expiry is optional: without it the link is recorded as valid for 15 days from now.
    h.vigencia = Variant::FromDate(json.contains("expirationDate") ? DataIso8601(Texto(json.at("expirationDate")), "expirationDate")
                                                                   : Now() + kVigencia360Horas);
    h.link = Variant(shortUrl);
  }
  EmTransacao(conexao, [&](sql::Connection& c) {
    // Deleting clears both link columns and leaves `situacao` alone; storing a link also moves the
    // order to situacao 'E' with the card pending ('P').
    if (exclusao)
      c.Execute("UPDATE korva_ven.pedido SET id_link = NULL, url_link = NULL, cartao_situacao = 'C' "
                "WHERE sequencial_pedido = :pedido",
                {{"PEDIDO", Variant(pedido)}});
    else
      c.Execute("UPDATE korva_ven.pedido SET id_link = :id_link, url_link = :url_link, situacao = 'E', "
                "cartao_situacao = 'P' WHERE sequencial_pedido = :pedido",
                {{"ID_LINK", Variant(id)}, {"URL_LINK", Variant(shortUrl)}, {"PEDIDO", Variant(pedido)}});
    InsereHistorico(c, pedido, h);
    // Runs inside the step, so an error raised by the notification also undoes the stored link and
    // the history row. A deletion notifies nobody.
    if (!exclusao)
      c.Execute("BEGIN korva_ven.pkg_pedido.inserir_notificacao_link_pgto(:pedido); END;", {{"PEDIDO", Variant(pedido)}});
  });
}

void GravaRetornoPagamentoIDLink(data::Database& conexao, double pedido, const std::string& resposta) {
  const nlohmann::json json = LeResposta(resposta);
  const nlohmann::json& pedidos = Membro(json, "orders");
  // An answer without orders is accepted, not an error: it returns with nothing recorded.
  // Otherwise only the first order is read.
  if (!pedidos.is_array() || pedidos.empty()) return;
  const nlohmann::json& primeiro = pedidos.at(0);
  const std::string orderNumber = Texto(Membro(primeiro, "orderNumber"));
  const nlohmann::json& pagamento = Membro(primeiro, "payment");
  const TDateTime criado = DataIso8601(Texto(Membro(pagamento, "createdDate")), "createdDate");
  const int codigo = CodigoStatusPagamento(Texto(Membro(pagamento, "status")));
  const double valor = ValorCentavos(Membro(pagamento, "price"), "price");
  // Stands after the readers, so a missing price or a bad createdDate raises even when the status
  // would not be recorded.
  if (!CodigoRegistrado(codigo)) return;
  const bool pago = codigo == 2 || codigo == 7;
  const std::string situacao = pago ? "A" : "C";
  // Paid (2) and authorised (7) give situacao "A" and card "A". Denied (3) gives situacao "C" but
  // card "R", which keeps a refusal apart from the other failures, where both are "C".
  const std::string cartao = pago ? "A" : (codigo == 3 ? "R" : "C");
  Historico h;
  h.operacao = pago ? "P" : "C";
  h.dataEvento = Variant::FromDate(criado);
  // Counted from the moment of this query, unlike the order-number query, which counts from the
  // payment's finishedDate.
  h.vigencia = Variant::FromDate(Now() + kVigencia360Horas);
  h.valor = Variant(valor);
  h.status = codigo;
  EmTransacao(conexao, [&](sql::Connection& c) {
    c.Execute("BEGIN korva.pkg_rpl.enable_replication_mode; END;");
    // An empty order number goes in as NULL, and NVL then keeps the number already stored.
    c.Execute("UPDATE korva_ven.pedido SET order_number_link = NVL(:order_number, order_number_link), "
              "situacao = :situacao, cartao_situacao = :cartao, data_alteracao = SYSDATE "
              "WHERE sequencial_pedido = :pedido",
              {{"ORDER_NUMBER", orderNumber.empty() ? Variant::Null() : Variant(orderNumber)},
               {"SITUACAO", Variant(situacao)},
               {"CARTAO", Variant(cartao)},
               {"PEDIDO", Variant(pedido)}});
    InsereHistorico(c, pedido, h);
  });
  conexao.Connection().Execute("BEGIN korva.pkg_rpl.disable_replication_mode; END;");
}

// Follows the same status rules as the query by link, but writes only `cartao_situacao` on the
// order and also records the card brand and authorisation code.
void GravaRetornoPagamentoOrderNumber(data::Database& conexao, double pedido, const std::string& resposta) {
  const nlohmann::json json = LeResposta(resposta);
  const nlohmann::json& pagamento = Membro(json, "payment");
  const int codigo = CodigoStatusPagamento(Texto(Membro(pagamento, "status")));
  const TDateTime criado = DataIso8601(Texto(Membro(pagamento, "createdDate")), "createdDate");
  const TDateTime finalizado = DataIso8601(Texto(Membro(pagamento, "finishedDate")), "finishedDate");
  if (!CodigoRegistrado(codigo)) return;
  const nlohmann::json& itens = Membro(Membro(json, "cart"), "items");
  if (!itens.is_array() || itens.empty()) throw Exception("Itens do carrinho ausentes no retorno da API.");
  const nlohmann::json& item = itens.at(0);
  // The amount is taken from the first cart item; a missing unitPrice is recorded as 0 instead of
  // failing the step.
  const double valor = item.contains("unitPrice") ? ValorCentavos(item.at("unitPrice"), "unitPrice") : 0.0;
  const bool pago = codigo == 2 || codigo == 7;
  const std::string cartao = pago ? "A" : (codigo == 3 ? "R" : "C");
  Historico h;
  h.operacao = pago ? "F" : "C";
  h.dataEvento = Variant::FromDate(criado);
  h.vigencia = Variant::FromDate(finalizado + kVigencia360Horas);
  h.valor = Variant(valor);
  h.status = codigo;
  h.bandeira = pagamento.contains("brand") ? Variant(Texto(pagamento.at("brand"))) : Variant::Null();
  h.codigoAutorizacao =
      pagamento.contains("authorizationCode") ? Variant(Texto(pagamento.at("authorizationCode"))) : Variant::Null();
  EmTransacao(conexao, [&](sql::Connection& c) {
    // The condition skips the update when the letter is already stored. The IS NULL test is needed
    // because in SQL NULL <> 'A' is not true, so an order without a letter would never get one.
    // The history row is inserted either way.
    c.Execute("UPDATE korva_ven.pedido SET cartao_situacao = :cartao WHERE sequencial_pedido = :pedido "
              "AND (cartao_situacao IS NULL OR cartao_situacao <> :cartao)",
              {{"CARTAO", Variant(cartao)}, {"PEDIDO", Variant(pedido)}});
    InsereHistorico(c, pedido, h);
  });
}

void GravaRetornoTransacao(data::Database& conexao, double pedido, const std::string& resposta,
                           long long totalNotaCentavos, const std::string& letra) {
  const nlohmann::json json = LeResposta(resposta);
  const nlohmann::json& status = Membro(json, "status");
  // Here the status is a number, as JSON number or digits, so it does not go through
  // CodigoStatusPagamento; a word such as "Paid" raises.
  const long long codigo = InteiroDoCampo(status, "status");
  const bool captura = letra == "U";
  if (captura) {
    // Stays null for 2 and 7, which let the capture be recorded, and for codes outside 1 to 8,
    // which the range check below drops. A refused capture raises before any write, so order and
    // history keep their earlier state.
    const char* motivo = nullptr;
    switch (codigo) {
      case 1:
      case 6: motivo = "Transação em processamento"; break;
      case 3: motivo = "Transação não autorizada"; break;
      case 4: motivo = "Transação expirada"; break;
      case 5: motivo = "Transação cancelada pelo logista"; break;
      case 8: motivo = "Transação cancelada pelo cliente"; break;
      default: break;
    }
    if (motivo) throw Exception(std::string("Erro ao capturar a transação: ") + motivo);
  }
  // Also keeps the later narrowing of `codigo` to int within range.
  if (codigo < 1 || codigo > 8) return;
  Historico h;
  h.operacao = captura ? "V" : "C";
  h.dataEvento = Variant::FromDate(Now());
  // The amount is the invoice total passed in, not a figure from the answer: 15990 cents are
  // stored as 159.90.
  h.valor = Variant(static_cast<double>(totalNotaCentavos) / 100.0);
  h.status = static_cast<int>(codigo);
  EmTransacao(conexao, [&](sql::Connection& c) {
    c.Execute("UPDATE korva_ven.pedido SET cartao_situacao = :cartao WHERE sequencial_pedido = :pedido",
              {{"CARTAO", Variant(captura ? "A" : "C")}, {"PEDIDO", Variant(pedido)}});
    InsereHistorico(c, pedido, h);
  });
}

}  // namespace korva::integrations
