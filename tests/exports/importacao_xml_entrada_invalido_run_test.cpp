// A supplier file that is not a readable NF-e or CT-e, chosen in the XML import of the shipped
// libfaturel.so: the user is told the document is not valid and nothing is written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/host_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class ImportacaoXmlEntradaInvalidoRunTest : public testing::Test {
 protected:
  ImportacaoXmlEntradaInvalidoRunTest() : db_(false) {
    db_.Sql("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
    db_.Sql("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
            "VALUES (1, 'Korva Carnes', '99888777000166', 'MT')");
  }

  test::ProcessResult Importa(const std::string& conteudo, const std::string& erro) {
    std::ofstream(xml_, std::ios::binary) << conteudo;
    return db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada", "open " + xml_ + "\nerror " + erro + "\n");
  }
  std::string Notas() { return db_.Sql("SELECT COUNT(*) FROM korva_mat.nota_entrada"); }

  test::HostDatabase db_;
  test::TempDir pasta_;
  std::string xml_ = pasta_.File("fornecedor.xml");
};

TEST_F(ImportacaoXmlEntradaInvalidoRunTest, AMalformedOrForeignFileIsRefusedWithItsReasonAndWritesNothing) {
  const struct {
    const char* caso;
    std::string conteudo;
    const char* erro;
  } casos[] = {
      {"cut short", "<?xml version=\"1.0\"?>\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe>",
       "Documento XML inválido:"},
      {"not XML", "%PDF-1.4 binary\x01\x02", "Documento XML inválido:"},
      // The reader's reason, in Portuguese.
      {"tags crossed", "<?xml version=\"1.0\"?>\n<nfeProc><NFe></nfeProc></NFe>",
       "Documento XML inválido: marca de fechamento diferente da de abertura"},
      // Entities a document declares for itself are not expanded; a foreign root is refused.
      {"entity bomb",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
       "<nfeProc xmlns=\"urn:outro\">&b;</nfeProc>",
       "Documento XML inválido: elemento raiz 'nfeProc'"},
  };
  for (const auto& caso : casos) {
    const std::string antes = Notas();
    auto run = Importa(caso.conteudo, caso.erro);
    EXPECT_EQ(run.exitCode, 0) << caso.caso << "\n" << run.output;
    EXPECT_EQ(run.output.find("form opened: TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), std::string::npos)
        << caso.caso << ": the import screen is not shown on a document it cannot read";
    EXPECT_EQ(Notas(), antes) << caso.caso;
  }
}

// The earliest layouts go to their own import screen, which refuses, like the later ones, a
// document addressed to no company of the group: nothing is shown and nothing written.
TEST_F(ImportacaoXmlEntradaInvalidoRunTest, AnNFeOfLayout200OrACTeOfLayout104ForNoCompanyIsNotImported) {
  const std::string casos[] = {
      "<?xml version=\"1.0\"?>\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe>"
      "<infNFe Id=\"NFe35110311222333000144550010000012341123456789\" versao=\"2.00\">"
      "<emit><CNPJ>11222333000144</CNPJ></emit><dest><CNPJ>11111111000111</CNPJ></dest></infNFe></NFe></nfeProc>",
      "<?xml version=\"1.0\"?>\n<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe>"
      "<infCte Id=\"CTe41110344555666000177570010000009871000009870\" versao=\"1.04\">"
      "<emit><CNPJ>44555666000177</CNPJ></emit><dest><CNPJ>11111111000111</CNPJ></dest></infCte></CTe></cteProc>",
  };
  const std::string antes = Notas();
  for (const std::string& conteudo : casos) {
    auto run = Importa(conteudo,
                       "O destinatário do documento (CNPJ 11111111000111) não é uma empresa cadastrada. Importação "
                       "não realizada.");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("form opened: TF_Nota_Entrada_DE_PARA"), std::string::npos) << run.output;
  }
  EXPECT_EQ(Notas(), antes);
}

}  // namespace
}  // namespace korva
