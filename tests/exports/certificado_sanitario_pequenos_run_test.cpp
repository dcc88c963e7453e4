// The Quendara and Lumarte sanitary certificates printed through the shipped libnotarel.so with
// korva-host run on the demo database as `korva-host init` makes it: the agricultural branch's
// invoiced orders of this morning on the certificate form, the boxes of its plant stamped with the
// certificate's letter and number, and the next certificate numbered after the last one the boxes
// record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class CertificadoSanitarioPequenosRunTest : public testing::Test {
 protected:
  void SetUp() override {
    auto init = test::RunProcess({test::HostProgram(), "init", database_});
    ASSERT_EQ(init.exitCode, 0) << init.output;
  }

  std::string Sql(const std::string& sql) {
    auto run = test::RunProcess({test::HostProgram(), "sql", database_, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    return run.output;
  }

  // Prints the certificate of the orders; the page's text.
  std::string Print(const std::string& entry, const std::string& pedidos) {
    const std::string saida = dir_.File("saida-" + std::to_string(++prints_));
    auto run = test::RunProcess(
        {test::HostProgram(), "run", database_, test::NotarelLibrary(), entry, "--notas", pedidos, "--out", saida});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("print job: " + saida + "/RDprint1.pdf (1 page(s))"), std::string::npos) << run.output;
    auto text = test::RunProcess({"/usr/bin/pdftotext", "-layout", saida + "/RDprint1.pdf", "-"});
    EXPECT_EQ(text.exitCode, 0) << text.output;
    return text.output;
  }

  std::string Caixas() {
    return Sql("SELECT numero_caixa || '=' || tipo_documento || '/' || numero_documento FROM korva_pcp.lote_entrada "
               "WHERE codigo_sif = '2468' ORDER BY numero_caixa");
  }

  static void ExpectShown(const std::string& page, const std::vector<std::string>& texts) {
    for (const std::string& expected : texts) EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  }

  test::TempDir dir_;
  std::string database_ = dir_.File("korva.db");
  int prints_ = 0;
};

TEST_F(CertificadoSanitarioPequenosRunTest, QuendaraThenLumarteCertifyTheAgroBranchsOrdersAndNumberTheBoxes) {
  // The host ticks "Imprime Data de Validade": each row carries its boxes' validity, padded with "*".
  const std::string quendara = Print("ex_impressao_certificado_sanitario_Quendara", "6001,6002");
  ExpectShown(quendara, {"Alcatra bovina resfriada", "Picanha bovina resfriada", "40,000", "6,000", "46,000",
                         "0 GRAUS", "Birigui - SP", "Korva Demonstração Ltda - Agro", "RODOVIARIO - MNO1P23",
                         "000602", "Dezembro", std::string(150, '*')});
  EXPECT_NE(quendara.find("VALIDADE: "), std::string::npos) << quendara;
  // Two orders of different customers and destinations: both print as DIVERSOS.
  EXPECT_NE(quendara.find("DIVERSOS"), std::string::npos) << quendara;
  EXPECT_EQ(quendara.find("CONTINUA..."), std::string::npos) << quendara;
  const std::string primeiras = Caixas();
  for (const char* box : {"CX-6001-1=C/1", "CX-6001-2=C/1", "CX-6002-1=C/1"})
    EXPECT_NE(primeiras.find(box), std::string::npos) << primeiras;

  // Under METODO_C the Lumarte form's printer closes the page with its "Totais"; the form numbers
  // the certificate after the boxes' last one and only order 6001's boxes take it.
  Sql("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'");
  const std::string lumarte = Print("ex_impressao_certificado_sanitario_Lumarte", "6001");
  ExpectShown(lumarte, {"Alcatra bovina resfriada", "40,000", "Totais", "LUMARTE", "RODOVIARIO - MNO1P23",
                        std::string(89, '*')});
  EXPECT_EQ(lumarte.find("Picanha"), std::string::npos) << lumarte;
  EXPECT_EQ(lumarte.find("FINALIZADO"), std::string::npos) << lumarte;
  const std::string depois = Caixas();
  for (const char* box : {"CX-6001-1=C/2", "CX-6001-2=C/2", "CX-6002-1=C/1"})
    EXPECT_NE(depois.find(box), std::string::npos) << depois;
}

}  // namespace
}  // namespace korva
