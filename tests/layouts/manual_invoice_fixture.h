#pragma once
// A database with what a manual-invoice print run reads (configuration, company sequence,
// customer, carrier, category, natures and tax lines), a manual-invoice screen whose print
// dialog the scripted driver answers, a fixed server clock and a recorder of finished print jobs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/print_entry/manual_invoice_screen.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct ItemRow {
  double valorTotal = 10;
  std::string descricao = "PRODUTO";
  std::string unidade = "KG";
  std::optional<int> codigoProduto = 100;
  std::string tipo = "P";  // 'P' a product; anything else a text line where layouts tell them apart
};

struct NoteRow {
  int sequencial = 1;
  std::string situacao = "G";
  std::optional<int> notaSaida{};  // stored number
  int empresa = 1;
  std::optional<int> transportadora = 1;
  int cliente = 1;  // 1: a company in SP; 2: a foreign customer
  std::string observacoesCorpo{};
  std::string observacoesAdicionais{};
  std::vector<ItemRow> items{};
  std::vector<std::string> titulos{};  // receivables linked to the note
};

class ManualInvoiceTest : public ::testing::Test, public ManualInvoiceScreen {
 protected:
  ManualInvoiceTest();
  ~ManualInvoiceTest() override;

  TPrintDialog& PrintDialog1() override { return *printDialog_; }
  double IdPropriedade() const override { return idPropriedade; }

  // Configuration: controla_formulario (Null when nullopt).
  void Config(std::optional<int> controlaFormulario);
  void Sequence(int empresa, int ultimoNumero);
  // Inserts the note and its items and receivables, and selects it (CHAVE 0).
  void AddNote(const NoteRow& note);
  // `count` items of `value` each, with short descriptions.
  static std::vector<ItemRow> Items(int count, double value = 10);

  // Runs the Calvoro layout once, answering its print dialog with `accept`.
  void RunCalvoro(bool accept = true);
  // The one job the run delivered.
  const print::TextJob& Job() const;
  // The text placed at (line, column) of a page (0-based), nullopt when none.
  std::optional<std::string> TextAt(int page, int line, int column) const;
  std::optional<print::FontSet> FontAt(int page, int line, int column) const;
  Variant Scalar(const std::string& sql) { return db.Scalar(sql); }

  double idPropriedade = 0;  // the screen's rural-property key
  FixtureDatabase db;
  TestDriver driver;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  print::TRDprint printer{"RDprint"};

 private:
  const print::Placement* PlacementAt(int page, int line, int column) const;
  Owned<TPrintDialog> printDialog_;
  std::unique_ptr<ManualInvoiceScreenScope> screen_;
  int nextItem_ = 1;
  int nextTitulo_ = 1;
};

}  // namespace korva::test
