#pragma once
// The manual-invoice certificate form over a report table of its own (one row per product, the
// note's columns on every row), its print job recorded: a layout runs as the form's print button
// runs it, and a test reads the placements of each page.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"
#include "platform/base/datetime.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

inline const std::vector<std::string> kReport = {
    "CREATE TABLE relatorio_avulso (ordem NUMBER(5), descricao VARCHAR2(100), peso NUMBER(15,3), "
    "quantidade NUMBER(15,3), natureza_volume VARCHAR2(30), notas VARCHAR2(60), consignatario VARCHAR2(100), "
    "destino VARCHAR2(100), remetente VARCHAR2(100), embarcador VARCHAR2(100), ponto_embarque VARCHAR2(100), "
    "cidade VARCHAR2(60), marca VARCHAR2(60), sif VARCHAR2(20), estabelecimento_origem VARCHAR2(100))"};

class CertificadoAvulsoFixture : public ::testing::Test {
 protected:
  CertificadoAvulsoFixture() : db(kReport) {
    print::SetTextJobOutput(output);
    SetClock(EncodeDateTime(2026, 3, 15, 10, 0, 0));
    form = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>();
    form->Q_Relatorio.SQL.SetText("SELECT * FROM relatorio_avulso ORDER BY ordem");
    form->Q_Verifica_Imprime_Dados.SQL.SetText("SELECT 0 IMPRIME_DADOS_CERTIFICADO FROM DUAL");
  }
  ~CertificadoAvulsoFixture() override {
    print::SetTextJobOutput(nullptr);
    SetClock(std::nullopt);
  }

  void Items(int count) {
    for (int i = 1; i <= count; ++i)
      db.Execute(fmt::format("INSERT INTO relatorio_avulso VALUES ({0}, 'PRODUTO {0}', 1000.5, 10, 'CAIXAS', '70', "
                             "'MERCADO CENTRAL', 'SANTOS - SP', 'FRIGORIFICO', 'FRIGORIFICO', 'UBERABA - MG', "
                             "'UBERABA', 'KORVA', '123', 'FRIGORIFICO KORVA')",
                             i));
  }
  void MetodoC() { db.Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_C')"); }

  void Run(void (*layout)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**)) {
    output->jobs.clear();
    form->Q_Relatorio.Close();
    form->Q_Relatorio.Open();
    form->Q_Verifica_Imprime_Dados.Close();
    form->Q_Verifica_Imprime_Dados.Open();
    form->RDprint1.Abrir();
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* variable = form.get();
    layout(&variable);
    form->RDprint1.Fechar();
  }
  const print::TextJob& Job() const {
    EXPECT_EQ(output->jobs.size(), 1u);
    return output->jobs.back().job;
  }
  int Pages() const { return static_cast<int>(Job().pages.size()); }
  std::optional<std::string> TextAt(int page, int line, int column) const {
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.line == line && p.column == column) return p.text;
    return std::nullopt;
  }
  std::vector<int> LinesAt(int page, int column) const {
    std::vector<int> lines;
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.column == column) lines.push_back(p.line);
    return lines;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> lines;
    for (int line = from; line <= to; ++line) lines.push_back(line);
    return lines;
  }

  FixtureDatabase db;
  TestDriver driver;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao> form;
};

}  // namespace korva::test
