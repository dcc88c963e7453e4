#pragma once
// The manager's database with the loopback fakes of the card checkout and of the card supplier's
// Supplier Pay API registered in it, the checkout client attached to the manager as the libraries
// attach it, and helpers that make a note's order a Supplier Pay or a card sale.
#include <string>

#include "edoc/lifecycle/manager_fixture.h"
#include "support/fakes/checkout_fake.h"
#include "support/fakes/supplier_pay_fake.h"

namespace korva::test {

class IntegracoesFixture : public ManagerFixture {
 protected:
  static constexpr const char* kToken = "token-checkout-1";

  IntegracoesFixture();
  ~IntegracoesFixture() override;

  // Every note's order and outbound note get a customer of their own (code = note id), and the
  // note a receivable of its total printed as a duplicata.
  void Clientes(int ultimaNota);
  // Note `id`'s customer buys through Supplier Pay; its order carries the transaction "TX-<id>".
  void ClienteSupplierPay(int id);
  // Note `id`'s order is paid by card (link "ORD-<id>"): the checkout's invoicing check answers
  // the payment `status` ("Paid" and "Authorized" are recorded as the order's invoicing check,
  // "Pending" records nothing) of `valor`, finished at `finalizado` (the pre-authorisation lasts
  // 15 days from then); its capture answers `statusCaptura` (2: captured).
  void VendaCartao(int id, double valor, const std::string& status = "Paid",
                   const std::string& finalizado = "2090-03-15T10:01:00", int statusCaptura = 2);
  // An invoicing check of the order recorded earlier.
  void HistoricoCartao(int id, double valor, int status, const std::string& vigencia);
  // The checkout's order number of the note's order.
  static std::string OrderNumber(int id) { return "ORD-" + std::to_string(id); }

 protected:
  SupplierPayFake supplier_;
  CheckoutFake checkout_;
};

}  // namespace korva::test
