// The Kelbano and Pertuna sanitary certificates printed through the shipped libnotarel.so with
// korva-host run on the demo database as `korva-host init` makes it: the agricultural branch's
// invoiced orders of this morning on the certificate form, the boxes of its plant stamped with
// the certificate's letter and number, and the next certificate numbered after the last one the
// boxes record.
#include <gtest/gtest.h>

#include <string>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class CertificadoSanitarioDemoRunTest : public testing::Test {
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
    const std::string saida = dir_.File("saida-" + entry);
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

  test::TempDir dir_;
  std::string database_ = dir_.File("korva.db");
};

TEST_F(CertificadoSanitarioDemoRunTest, TheAgroBranchsOrdersGetTheirCertificatesAndTheBoxesKeepTheNumbers) {
  const std::string kelbano = Print("ex_impressao_certificado_sanitario_Kelbano", "6001,6002");
  for (const char* expected : {"Alcatra bovina resfriada", "Picanha bovina resfriada", "40,000", "6,000", "46,000",
                               "Korva Demonstração Ltda - Agro", "SIF - 2468", "ROD: MNO1P23", "Birigui", "xxxxxxxx",
                               // the seal of the last row's load list
                               "000602"})
    EXPECT_NE(kelbano.find(expected), std::string::npos) << expected << "\n" << kelbano;
  const std::string primeiras = Caixas();
  for (const char* box : {"CX-6001-1=C/1", "CX-6001-2=C/1", "CX-6002-1=C/1"})
    EXPECT_NE(primeiras.find(box), std::string::npos) << primeiras;

  // The form numbers the next certificate after the boxes' last one; only order 6001's boxes
  // take it.
  const std::string pertuna = Print("ex_impressao_certificado_sanitario_Pertuna", "6001");
  for (const char* expected : {"Alcatra bovina resfriada", "FRIGORIFICO PERTUNA LTDA", "SIF - 2468", "ROD: MNO1P23", "000601"})
    EXPECT_NE(pertuna.find(expected), std::string::npos) << expected << "\n" << pertuna;
  EXPECT_EQ(pertuna.find("Picanha"), std::string::npos) << pertuna;
  const std::string depois = Caixas();
  for (const char* box : {"CX-6001-1=C/2", "CX-6001-2=C/2", "CX-6002-1=C/1"})
    EXPECT_NE(depois.find(box), std::string::npos) << depois;
}

}  // namespace
}  // namespace korva
