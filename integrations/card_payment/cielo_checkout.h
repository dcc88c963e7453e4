#pragma once
// TCieloCheckout: the card payment of a sales order through the checkout web API — creating,
// changing, reading and deleting the order's payment link, following its payment, capturing the invoiced amount and
// voiding the transaction. Each operation runs through a checkout connection on the session the
// host handed over, keeps the API's bearer token fresh in the registry, records every answer on the order
// (korva_ven.pedido) and in its card-transaction history, and answers "OK" or the failure's
// text: no operation raises.
#include <chrono>
#include <string>

#include "integrations/rest/quorivel_checkout_conn.h"
#include "platform/data/database.h"

namespace korva::integrations {

class TCieloCheckout {
 public:
  // `principal`: the library's shared database (the session the host handed over).
  explicit TCieloCheckout(data::Database& principal);

  std::string CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  // Sends the order's link document again (without "showDescription") for its existing link.
  std::string AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);

  // Time-outs of the calls to the API (tests shorten them).
  std::chrono::milliseconds TempoResposta{60'000};

 private:
  enum class Operacao { CriarLink, AtualizarLink, ConsultarLink, ExcluirLink, PagamentoIDLink, PagamentoOrderNumber, Capturar, Cancelar };
  std::string Executa(Operacao operacao, const std::string& AIdPedido, std::string& AJsonRetorno);

  data::Database& principal_;
};

// The text of the first member named `value` (trimmed name, letter case ignored) in the JSON
// text, searched depth first (an array through its first element); "" on any error.
std::string getCamposJsonString(const std::string& json, const std::string& value);

// Payment status code of an answer's status text: 1 pending … 8 chargeback, 0 unknown.
int CodigoStatusPagamento(const std::string& status);
// The history screen's text of a status code.
std::string DescricaoStatusPagamento(int codigo);

}  // namespace korva::integrations
