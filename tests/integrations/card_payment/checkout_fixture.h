#pragma once
// A database with one checkout API registered on the loopback fake, its resources, two charge
// species (one paid through the checkout, one not) and an order with a payment link.
#include <string>

#include "support/fakes/checkout_fake.h"
#include "support/fixture_database.h"

namespace korva::test {

class CheckoutFixture {
 public:
  static constexpr const char* kClientId = "cliente-checkout";
  static constexpr const char* kClientSecret = "segredo-do-cliente";
  static constexpr const char* kToken = "token-de-acesso-123";
  static constexpr int kPedido = 100;

  CheckoutFixture();
  ~CheckoutFixture();

  FixtureDatabase& Db() { return db_; }
  CheckoutFake& Fake() { return fake_; }

  void AddResource(int id, const std::string& name, const std::string& path);
  void RemoveResource(const std::string& name);
  // A history row of the order with the given operation, value and validity (SQL expression).
  void AddHistory(const std::string& operacao, double valor, const std::string& vigencia = "SYSDATE + 10");
  // A receivable of the order of that value.
  void AddTitle(int id, double valor);
  // A valid token in the registry, so no renewal happens.
  void SetValidToken();
  std::string Text(const std::string& sql) { return db_.Scalar(sql).AsString(); }
  double Number(const std::string& sql) { return db_.Scalar(sql).AsDouble(); }

 private:
  FixtureDatabase db_;
  CheckoutFake fake_;
};

}  // namespace korva::test
