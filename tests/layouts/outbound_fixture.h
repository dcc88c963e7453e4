#pragma once
// A database with what an outbound-invoice print run reads (configuration, companies and their
// parameters, company sequence, customer, carrier, orders, products, tax lines), the
// invoiced-notes screen the layouts are called with, whose printer dialog the scripted driver
// answers, a fixed server clock and a recorder of finished print jobs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct OutboundNote {
  int sequencial = 1;
  int empresa = 1;
  std::string situacao = "G";
  int categoria = 1;
  int items = 1;
  double quantidade = 1;  // of every item
  std::string observacoesCorpo{};
  std::vector<std::string> observacoesFiscais{};  // remarks of the note's ICMS lines
  std::string cgcTransportadora = "11222333000144";
  std::vector<std::string> titulos{};              // receivables of the note's order
};

class OutboundInvoiceTest : public ::testing::Test {
 protected:
  OutboundInvoiceTest();
  ~OutboundInvoiceTest() override;

  void Config(int controlaFormulario, const std::string& layout = "ex_impressao_nota_saida_Calvoro");
  void Sequence(int empresa, int ultimoNumero);
  // Inserts the note (order, items, tax line, receivables) and selects it (CHAVE 0).
  void AddNote(const OutboundNote& note);

  void RunCalvoro(bool accept = true);
  void RunCalvoroNorte();

  const print::TextJob& Job() const;
  std::optional<std::string> TextAt(int page, int line, int column) const;
  std::optional<print::FontSet> FontAt(int page, int line, int column) const;
  Variant Scalar(const std::string& sql) { return db.Scalar(sql); }

  FixtureDatabase db;
  TestDriver driver;
  ExceptionRecorder erros;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  TF_Nota_Faturada* form = nullptr;

 private:
  const print::Placement* PlacementAt(int page, int line, int column) const;
  int nextItem_ = 1;
  int nextTitulo_ = 1;
};

}  // namespace korva::test
