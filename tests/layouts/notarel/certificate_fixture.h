#pragma once
// A database with one order of a company whose plant has S.I.F. 1234 (its outbound note, items
// and entry lots), the host's certificate form with its report query over a table of report
// rows, a fixed clock and a recorder of finished print jobs. The job is opened and closed around
// the layout as the host does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct ReportRow {
  std::string descricao = "CARNE BOVINA";
  double peso = 1000.5;
  double quantidade = 10;
  std::string observacao{};
  int produto = 5;
  std::string validade{};  // producao_validade_produto
};

class CertificateTest : public ::testing::Test {
 protected:
  CertificateTest();
  ~CertificateTest() override;

  // The product of the order's note: edible or not.
  void Comestivel(bool edible);
  // `count` rows of the one order, each carrying the order's certificate observation.
  void AddRows(int count, const std::string& observacao = "");
  void AddRow(const ReportRow& row);
  // Empties the report; the next row is "PRODUTO 1" again.
  void ClearRows();
  void ImprimeDados(int value);

  // Opens the host's job on RDprint1, opens the report, runs the Ferunto guide, closes the job.
  void RunFerunto();
  // The same with another layout, printing through the given component.
  void Run(void (*layout)(TF_CertificadoInspecao**),
           print::TRDprint TF_CertificadoInspecao::*printer = &TF_CertificadoInspecao::RDprint1);
  const print::TextJob& Job() const;
  int Pages() const { return static_cast<int>(Job().pages.size()); }
  // The text at (line, column) of a page (0-based), nullopt when none.
  std::optional<std::string> TextAt(int page, int line, int column) const;
  // The lines of a page holding a text at `column`.
  std::vector<int> LinesAt(int page, int column) const;
  // The lines of a page holding exactly `text` at `column`.
  std::vector<int> LinesWith(int page, int column, const std::string& text) const;
  // The font set of the text at (line, column) of a page.
  std::optional<print::FontSet> FontAt(int page, int line, int column) const;
  static std::vector<int> Range(int from, int to);

  FixtureDatabase db;
  TestDriver driver;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  TF_CertificadoInspecao form;
  TF_CertificadoInspecao* formVariable = &form;

 private:
  int nextRow_ = 1;
};

// A text of `length` characters.
std::string Observation(int length);

}  // namespace korva::test
