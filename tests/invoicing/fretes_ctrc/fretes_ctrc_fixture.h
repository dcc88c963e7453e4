#pragma once
// The freight-bill screens over a database with one meat plant (company 1, Cuiabá/MT) that has a
// sales-parameter row for its bills, a sender (entity 10, MT) and a recipient (entity 20, SP,
// of type 'E') that are customers, the towns of both, a cargo nature, the outbound CFOP 6352 of
// MT to SP, a freight price of 150.00 a tonne with a toll of 20.00, a vehicle with its make and
// RNTRC, and the session on company 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct FreteTeste {
  int chave = 1;
  int numero = 1;
  std::string situacao = "P";
  int quemPaga = 0;
  int remetente = 10;
  int destinatario = 20;
  int natureza = 1;
  int coleta = 1;
  int entrega = 2;
  double total = 100;
  int liberado = 0;
  std::string situacaoCte = "D";
  // Days before today.
  int diasAtras = 0;
};

class FretesCtrcFixture : public ::testing::Test {
 protected:
  FretesCtrcFixture();
  ~FretesCtrcFixture() override;

  void Execute(const std::string& sql) { db_.Execute(sql); }
  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }
  int Count(const std::string& sql) { return Scalar(sql).AsInteger(); }

  void Frete(const FreteTeste& frete);
  // The list, created into F_Fretes_CTRC; Mostra runs its show handler (filter on today).
  invoicing::TF_Fretes_CTRC& Lista();
  void Mostra();
  // The list's rows as "number:state" in grid order.
  std::string Fretes();
  // Selects the grid rows of these bill numbers, the last one current.
  void Marca(std::initializer_list<int> numeros);

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  std::shared_ptr<print::RecordingTextJobOutput> impressos_ = std::make_shared<print::RecordingTextJobOutput>();
  Owned<invoicing::TF_Fretes_CTRC> lista_;
};

}  // namespace korva::test
