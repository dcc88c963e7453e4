// The certificate and transit-guide layouts printed through the shipped libnotarel.so with
// korva-host run: the host prepares its certificate form for the listed orders, opens the job of
// the layout's print component, calls the export and closes the job; the page lands as a PDF file
// in the print output and the entry lots of the printed goods carry the document's letter and
// number.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "server/database_setup.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class CertificadoGuiaRunTest : public testing::Test {
 protected:
  CertificadoGuiaRunTest() : database_(dir_.File("korva.db")) {
    server::CreateDatabase(database_, false);
    for (const char* sql : {
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif) "
             "VALUES (1, 'FRIGORIFICO KORVA', 'CAMPINAS', 'SP', '1234')",
             "INSERT INTO korva_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, "
             "vias_certificado, imprime_dados_certificado) VALUES (1, 'B', -18, 2, 0)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cidade, uf) "
             "VALUES (10, 'MERCADO CENTRAL', 'SAO PAULO', 'SP')",
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, "
             "placa_reboque1, numero_lacre, codigo_veiculo) VALUES (900, 1, SYSDATE, 'ABC1234', 'DEF5678', 'L-99', 7)",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) "
             "VALUES (10, 1, 'F', 900)",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
             "sequencial_romaneio, situacao, nota_saida, codigo_cliente, data_emissao, especie_volumes, marca) "
             "VALUES (100, 1, 10, 900, 'I', 123, 10, TO_DATE('15/03/2024', 'DD/MM/YYYY'), 'CAIXAS', 'KORVA')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, comestivel) "
             "VALUES (5, '501', 'PICANHA', 'PICANHA', 1)",
             "INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento) VALUES (7, 'CAMINHAO BAU')",
             "INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto, quantidade, peso) VALUES (1, 100, 5, 12, 1250.5)",
             "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
             "VALUES (1000, 10, 5)",
             "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (2000, 1000)",
             "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, codigo_sif) "
             "VALUES (3000, 2000, '1234')",
         })
      Sql(sql);
  }

  std::string Sql(const std::string& sql) {
    auto run = test::RunProcess({test::HostProgram(), "sql", database_, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    return run.output;
  }

  test::TempDir dir_;
  std::string database_;
};

TEST_F(CertificadoGuiaRunTest, EachLayoutPrintsTheListedOrdersAndStampsTheirLots) {
  struct Case {
    const char* entry;
    const char* letter;
    std::vector<std::string> texts;  // texts the printed page shows
  };
  const std::vector<Case> cases = {
      {"ex_impressao_guia_transito_Ferunto", "G", {"PICANHA", "1.250,500", "ROD: ABC1234/DEF5678", "SIF - 1234"}},
      {"ex_impressao_guia_transito_Ferunto_Dravena", "G", {"PICANHA", "ROD: ABC1234", "MERCADO CENTRAL"}},
      {"ex_ImpressaoGuiaTransitoFeruntoHelvaro", "G", {"PICANHA", "ROD: ABC1234/DEF5678", "-18"}},
      {"ex_impressao_guia_transito_Tovarelo", "G", {"PICANHA", "Março", "2024"}},
      {"ex_ImpressaoGuiaTransitoDalMoro", "G", {"PICANHA", "RODOVIARIO - ABC1234", "KORVA - S.I.F 1234"}},
      {"ex_impressao_certificado_sanitario_Jolvena", "C", {"PICANHA", "RODOVIARIO - ABC1234", "SAO PAULO - SP"}},
      {"ex_impressao_guia_transito_Jolvena", "G", {"PICANHA", "CAMPINAS,", "FRIGORIFICO KORVA"}},
      {"ex_impressao_certificado_sanitario_kastrelo", "C", {"PICANHA", "L-99", "12,000"}},
      {"ex_impressao_guia_transito_kastrelo", "G", {"PICANHA", "CAMPINAS,", "123"}},
      {"ex_impressao_guia_transito_Quendara", "G", {"PICANHA", "RODOVIARIO - ABC1234", "CAMPINAS", "L-99"}},
      // The origin's S.I.F. ends where the lots' S.I.F. list starts to print.
      {"ex_ImpressaoGuiaTransitoRavolto", "G", {"PICANHA", "S.I.F.1234", "RODOVIARIO - ABC1234"}},
      {"ex_impressao_guia_transito_Ravolto_Selmira", "G", {"PICANHA", ",1234", "MERCADO CENTRAL"}},
      {"ex_impressao_guia_transito_Lumarte", "G", {"PICANHA", "MERCADO CENTRAL", "CAMPINAS - SP"}},
      {"ex_impressao_guia_transito_Helvaro", "G", {"PICANHA", "L-99 / S.I.F 1234", "02"}},
  };
  int numero = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ++numero;
    const std::string saida = dir_.File(std::string("saida-") + c.entry);
    auto run = test::RunProcess(
        {test::HostProgram(), "run", database_, test::NotarelLibrary(), c.entry, "--notas", "10", "--out", saida});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("print job: " + saida + "/RDprint1.pdf (1 page(s))"), std::string::npos) << run.output;
    auto text = test::RunProcess({"/usr/bin/pdftotext", "-layout", saida + "/RDprint1.pdf", "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    for (const std::string& expected : c.texts) EXPECT_NE(text.output.find(expected), std::string::npos) << expected << "\n" << text.output;
    // The host numbers each document after the last one stamped.
    EXPECT_NE(Sql("SELECT tipo_documento || '/' || numero_documento FROM korva_pcp.lote_entrada")
                  .find(std::string(c.letter) + "/" + std::to_string(numero)),
              std::string::npos);
  }
}

// Outside METODO_C the closing blocks print the document's totals the host sums from the report,
// below the product row that shows the same weight.
TEST_F(CertificadoGuiaRunTest, ClosingBlocksPrintTheDocumentsTotals) {
  for (const char* entry : {"ex_ImpressaoGuiaTransitoRavolto", "ex_impressao_guia_transito_Lumarte",
                            "ex_impressao_guia_transito_Helvaro"}) {
    SCOPED_TRACE(entry);
    const std::string saida = dir_.File(std::string("totais-") + entry);
    auto run = test::RunProcess(
        {test::HostProgram(), "run", database_, test::NotarelLibrary(), entry, "--notas", "10", "--out", saida});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto text = test::RunProcess({"/usr/bin/pdftotext", "-layout", saida + "/RDprint1.pdf", "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    const size_t row = text.output.find("1.250,500");
    ASSERT_NE(row, std::string::npos) << text.output;
    EXPECT_NE(text.output.find("1.250,500", row + 1), std::string::npos) << text.output;
    EXPECT_EQ(text.output.find("0,000"), std::string::npos) << text.output;
  }
}

// The host's form as the user first sees it: the validity dates ticked, the memo showing the order's
// certificate observation, and the company's freight parameter choosing the Lumarte guide's block.
TEST_F(CertificadoGuiaRunTest, HostFormCarriesTheOrdersMemoTheValidityTickAndTheFreightParameter) {
  Sql("UPDATE korva_ven.pedido SET observacao_certificado = 'PRODUCAO 01/03/2024' WHERE sequencial_pedido = 10");
  Sql("UPDATE korva_pcp.lote_entrada SET data_validade = TO_DATE('30/06/2024', 'DD/MM/YYYY')");
  struct Case {
    const char* entry;
    const char* setup;
    std::string shown;  // empty: `absent` only
    std::string absent;
  };
  const std::vector<Case> cases = {
      {"ex_impressao_guia_transito_Quendara", "SELECT 1 FROM DUAL", "VALIDADE: 30/06/2024", ""},
      {"ex_impressao_certificado_sanitario_kastrelo", "SELECT 1 FROM DUAL", "PRODUCAO 01/03/2024", ""},
      {"ex_impressao_guia_transito_Lumarte",
       "UPDATE korva_ven.parametros SET imprime_dados_certificado = 1, soma_frete_nota = 0", "LUMARTE - S.I.F 1234", ""},
      {"ex_impressao_guia_transito_Lumarte", "UPDATE korva_ven.parametros SET soma_frete_nota = 1", "",
       "LUMARTE - S.I.F"},
  };
  int numero = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " / " + c.setup);
    Sql(c.setup);
    const std::string saida = dir_.File("form-" + std::to_string(++numero));
    auto run = test::RunProcess(
        {test::HostProgram(), "run", database_, test::NotarelLibrary(), c.entry, "--notas", "10", "--out", saida});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto text = test::RunProcess({"/usr/bin/pdftotext", "-layout", saida + "/RDprint1.pdf", "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    if (!c.shown.empty()) {
      EXPECT_NE(text.output.find(c.shown), std::string::npos) << text.output;
    }
    if (!c.absent.empty()) {
      EXPECT_EQ(text.output.find(c.absent), std::string::npos) << text.output;
    }
  }
}

TEST_F(CertificadoGuiaRunTest, GuidesOnTheSecondComponentPrintThereAndStampNoLot) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"ex_impressao_guia_transito_Calvoro", {"PICANHA", "CARIMBO OFICIAL", "CAMINHAO BAU PLACA: ABC1234", "L-99 / S.I.F 1234"}},
      {"ex_impressao_guia_transito_Brivantibis", {"PICANHA", "CARIMBO OFICIAL", "CAMINHAO BAU PLACA: ABC1234"}},
      {"ex_impressao_guia_transito_Zorovederidi", {"PICANHA", "CARIMBO OFICIAL", "CAMINHAO BAU PLACA: ABC1234"}},
      {"ex_impressao_guia_transito_Morvaldi", {"PICANHA", "MORVALDI", "RODOVIARIO - ABC1234", "L-99 / S.I.F 1234"}},
      {"ex_impressao_guia_transito_Ismerto", {"PICANHA", "ISMERTO - S.I.F.:", "Temp.: -18", "L-99 / S.I.F 1234"}},
      // CalvoroNorte writes the observation's lines over its "OBS:" label, so the page shows none.
      {"ex_impressao_guia_transito_CalvoroNorte", {"PICANHA", "RODOVIARIO - ABC1234", "L-99 / S.I.F 1234"}},
      {"ex_impressao_guia_transito_Grelano", {"PICANHA", "1234 - FRIGORIFICO KORVA", "Temp.: -18", "L-99 / S.I.F 1234"}},
      {"ex_impressao_guia_transito_grelano_vintara", {"PICANHA", "1234 - FRIGORIFICO KORVA", "MERCADO CENTRAL"}},
  };
  for (const auto& [entry, texts] : cases) {
    SCOPED_TRACE(entry);
    const std::string saida = dir_.File(std::string("saida-") + entry);
    auto run = test::RunProcess(
        {test::HostProgram(), "run", database_, test::NotarelLibrary(), entry, "--notas", "10", "--out", saida});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("print job: " + saida + "/RDprint2.pdf (1 page(s))"), std::string::npos) << run.output;
    auto text = test::RunProcess({"/usr/bin/pdftotext", "-layout", saida + "/RDprint2.pdf", "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    for (const std::string& expected : texts)
      EXPECT_NE(text.output.find(expected), std::string::npos) << expected << "\n" << text.output;
  }
  EXPECT_EQ(Sql("SELECT NVL(tipo_documento, '-') FROM korva_pcp.lote_entrada").find("G"), std::string::npos);
}

TEST_F(CertificadoGuiaRunTest, AnOrderWithoutInvoicedProductsIsRefusedWithTheLayoutsMessage) {
  Sql("DELETE FROM korva_ven.item_saida_produto");
  const std::string saida = dir_.File("saida");
  auto run = test::RunProcess({test::HostProgram(), "run", database_, test::NotarelLibrary(),
                               "ex_impressao_guia_transito_Ferunto", "--notas", "10", "--out", saida});
  EXPECT_NE(run.output.find("Não há produtos para imprimir!"), std::string::npos) << run.output;
  EXPECT_EQ(Sql("SELECT NVL(tipo_documento, '-') FROM korva_pcp.lote_entrada").find("G"), std::string::npos);
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// The sanitary certificates of the selected orders: each prints on its own component, the Dal Moro
// and Ferunto-family forms stamp the order's lots with the certificate's letter and number, and
// the others leave the lots as they are.
TEST_F(CertificadoGuiaRunTest, TheOrdersCertificatesPrintOnTheirComponentsAndStampWhereTheyShould) {
  Sql("UPDATE korva_ven.pedido SET observacao_certificado = 'PRODUCAO 01/03/2024' WHERE sequencial_pedido = 10");
  struct Case {
    const char* entry;
    const char* printer;
    bool stamps;
    std::vector<std::string> texts;  // texts the printed page shows
  };
  const std::vector<Case> cases = {
      {"ex_impressao_certificado_sanitario_Calvoro", "RDprint2", false,
       {"PICANHA", "1.250,500", "RODOVIARIO - ABC1234", "MERCADO CENTRAL", "L-99"}},
      {"ex_impressao_certificado_sanitario_CalvoroNorte", "RDprint2", false,
       {"PICANHA", "CAMINHAO BAU PLACA: ABC1234", "SAO PAULO - SP"}},
      {"ex_impressao_certificado_sanitario_Brivanti", "RDprint2", false,
       {"PICANHA", "Obs:PRODUCAO 01/03/2024XXXX", "CAMINHAO BAU PLACA: ABC1234"}},
      {"ex_impressao_certificado_sanitario_Grelano", "RDprint1", false,
       {"PICANHA", "1234 - FRIGORIFICO KORVA", "PRODUCAO 01/03/2024", "Temp.: -18 GRAUS", "CAMPINAS - SP"}},
      {"ex_impressao_certificado_sanitario_grelano_vintara", "RDprint2", false,
       {"PICANHA", "1234 - FRIGORIFICO KORVA", "PRODUCAO 01/03/2024", "2024"}},
      {"ex_impressao_certificado_sanitario_Jorvesta", "RDprint1", false,
       {"PICANHA", "- SIF 1234", "ABC1234", "FRIGORIFICO KORVA"}},
      {"ex_impressao_certificado_sanitario_Dalmoro", "RDprint1", true,
       {"PICANHA", "RODOVIARIO - ABC1234", "CAMPINAS,", "OBS: PRODUCAO 01/03/2024****"}},
      {"ex_impressao_certificado_sanitario_Ferunto", "RDprint1", true,
       {"PICANHA", "ROD: ABC1234/DEF5678", "SIF - 1234", "PRODUCAO 01/03/2024", "Março", "2024", "xxxxxxxx"}},
      {"ex_impressao_certificado_sanitario_Ferunto_Dravena", "RDprint1", true, {"PICANHA", "ROD: ABC1234"}},
      {"ex_impressao_certificado_sanitario_Ferunto_Eslorio", "RDprint1", true, {"PICANHA", "XXXXXX"}},
      {"ex_ImpressaoCertificadoSanitarioFeruntoHelvaro", "RDprint1", true, {"PICANHA", "ROD: ABC1234/DEF5678"}},
      {"ex_impressao_certificado_sanitario_Kelbano", "RDprint1", true,
       {"PICANHA", "1.250,500", "ROD: ABC1234/DEF5678", "SIF - 1234", "PRODUCAO 01/03/2024", "xxxxxxxx"}},
      {"ex_impressao_certificado_sanitario_Pertuna", "RDprint1", true,
       {"PICANHA", "FRIGORIFICO PERTUNA LTDA", "ROD: ABC1234", "SIF - 1234", "PRODUCAO 01/03/2024", "Março"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Sql("UPDATE korva_pcp.lote_entrada SET tipo_documento = NULL, numero_documento = NULL");
    const std::string saida = dir_.File(std::string("certificado-") + c.entry);
    auto run = test::RunProcess(
        {test::HostProgram(), "run", database_, test::NotarelLibrary(), c.entry, "--notas", "10", "--out", saida});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string pdf = saida + "/" + c.printer + ".pdf";
    ASSERT_NE(run.output.find("print job: " + pdf + " (1 page(s))"), std::string::npos) << run.output;
    auto text = test::RunProcess({"/usr/bin/pdftotext", "-layout", pdf, "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    for (const std::string& expected : c.texts)
      EXPECT_NE(text.output.find(expected), std::string::npos) << expected << "\n" << text.output;
    const std::string lotes =
        Sql("SELECT NVL(tipo_documento, '-') || '/' || NVL(numero_documento, 0) FROM korva_pcp.lote_entrada");
    EXPECT_EQ(lotes.find("C/1") != std::string::npos, c.stamps) << lotes;
  }
}

}  // namespace
}  // namespace korva
