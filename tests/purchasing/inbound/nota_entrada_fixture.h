#pragma once
// A database with two companies the user may see (1 and 2) and one he may not (3), a supplier, a
// customer, an open category and one reserved to listed users, and the inbound-invoice browser
// created on company 1 with the server clock fixed on 18/03/2026 10:00. Invoices are written per
// test.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct NotaTeste {
  int sequencial = 0;
  int empresa = 1;
  int numero = 0;  // 0: the key
  std::string situacao = "A";
  std::string origem = "M";
  int diasAtras = 0;
  int categoria = 1;
  std::string fornecedor = "10";
  std::string cliente = "NULL";
  std::string chave = "NULL";
  std::string baixaDivergencia = "NULL";
  int importada = 0;
};

class NotaEntradaFixture : public ::testing::Test {
 protected:
  NotaEntradaFixture();
  ~NotaEntradaFixture() override;

  void Nota(const NotaTeste& nota);
  void Execute(const std::string& sql);
  Variant Scalar(const std::string& sql);
  // Creates the browser (its creation reads the configuration) and shows it.
  void Cria();
  void Mostra();
  // The keys of the invoices the list holds.
  std::set<int> Listadas();
  void Pesquisa(int campo, const std::string& operador, const std::string& texto);
  // Finds the invoice in the browser (closed ones listed too) and opens it in the detail, where
  // `passos` runs.
  template <class Passos>
  void Altera(int nota, Passos passos) {
    if (!form_) Mostra();
    form_->CkbFechadas->SetChecked(true);
    form_->btnLocaliza->Click();
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(nota)));
    driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>(passos);
    form_->B_Altera->Click();
  }

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<purchasing::TF_Nota_Entrada_Novo> form_;
};

}  // namespace korva::test
