// The demo company as shipped imports the meat packer's NF-e in layout 2.00 through the shipped
// libfaturel.so: the first-generation screen, under the browser's received-XML import screen,
// maps it from what the demo's earlier imports taught; the clerk gives the entry date and the
// category and saves; the open invoice, its items with their average unit cost, the payables and
// the learned rows are written, and the inbound-invoice browser lists the invoice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/base/text.h"
#include "services/izor/xml_store_service.h"
#include "support/host_database.h"
#include "support/repositorio_notas_demo.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kXml = "50261266777888000181550010000045211452145213-nfe.xml";

class ImportacaoXmlV1DemoRunTest : public testing::Test {
 protected:
  // The demo company has its NF-e keys checked in the XML store of the notes addressed to it: the
  // store's stand-in holds the demo's notes, the meat packer's among them.
  ImportacaoXmlV1DemoRunTest() : db_(true) {
    test::CopiaNotasDoDemo(pasta_.Path() / "repositorio");
    repositorio_.emplace(0, (pasta_.Path() / "repositorio").string());
    setenv("KORVA_IZOR_HOST", repositorio_->BaseUrl().c_str(), 1);
    std::ifstream origem(test::SourceDir() + "/scripts/roteiros/jornada4/" + kXml, std::ios::binary);
    std::stringstream texto;
    texto << origem.rdbuf();
    std::ofstream(xml_, std::ios::binary) << StringReplace(texto.str(), "versao=\"4.00\"", "versao=\"2.00\"",
                                                            rfReplaceAll);
  }
  static std::string Hoje() {
    const std::time_t agora = std::time(nullptr);
    char data[16];
    std::strftime(data, sizeof data, "%d/%m/%Y", std::localtime(&agora));
    return data;
  }
  std::string Valores(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    return saida.substr(saida.find('\n') + 1);
  }

  ~ImportacaoXmlV1DemoRunTest() override { unsetenv("KORVA_IZOR_HOST"); }

  test::TempDir pasta_;
  std::optional<services::XmlStoreService> repositorio_;
  test::HostDatabase db_;
  std::string xml_ = pasta_.File(kXml);
};

TEST_F(ImportacaoXmlV1DemoRunTest, TheMeatPackersNFe200IsImportedOpenWithItsItemsCostsAndPayables) {
  auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                     "open " + xml_ +
                         "\n"
                         "form TF_Nota_Entrada_DE_PARA_Produtos\n"
                         "type edt_Data = " + Hoje() + "\n"
                         "type edt_CategoriaEntrada = 1\n"
                         "key edt_CategoriaEntrada Tab\n"
                         "expect cxGridDBBandedTableView1 ~ QTR-01\n"
                         "click B_Grava\n"
                         "message OK Dados Importados com sucesso.\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT nota_entrada || ':' || codigo_fornecedor || ':' || sequencial_categoria_entrada || ':' || "
                    "TO_CHAR(valor_total) || ':' || situacao || ':' || importada || ':' || chave_acesso_nfe || ':' || "
                    "tipo_frete FROM korva_mat.nota_entrada WHERE codigo_empresa = 1"),
            "4521:61:1:30000:A:1:50261266777888000181550010000045211452145213:C\n");
  // The items as the grid mapped them, each with its average unit cost: the goods less the
  // credited ICMS (12 %) over the quantity.
  EXPECT_EQ(Valores("SELECT codigo_material || ':' || TO_CHAR(quantidade) || ':' || codigo_natureza_operacao || ':' "
                    "|| TO_CHAR(valor_total) || ':' || credita_icms || ':' || TO_CHAR(valor_unitario) FROM "
                    "korva_mat.item_entrada "
                    "WHERE sequencial_nota_entrada IN (SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE codigo_empresa = 1) "
                    "ORDER BY codigo_material"),
            "201:1000:2101:22000:1:19,36\n203:500:2101:8000:1:14,08\n");
  EXPECT_EQ(Valores("SELECT numero_titulo || ':' || TO_CHAR(valor) || ':' || codigo_fornecedor FROM "
                    "korva_fin.titulo_pagar ORDER BY numero_titulo"),
            "4521-1:15000:61\n4521-2:15000:61\n");
  // The document is kept on the invoice; the supplier codes stay learned as the document writes them.
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE arquivo_xml LIKE '%QTR-01%'"), "1\n");
  EXPECT_EQ(Valores("SELECT codigo_material_fornecedor FROM korva_mat.material_fornecedor WHERE codigo_fornecedor = "
                    "61 ORDER BY codigo_material"),
            "QTR-01\nQDI-01\n");

  // The inbound-invoice screens read the invoice back: the browser finds it and its detail lists
  // the imported items.
  auto detalhe = db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                         "form TF_Nota_Entrada_Novo\n"
                         "click btnLocaliza\n"
                         "click B_Altera\n"
                         "form TF_Nota_Entrada_Detalhe_Novo\n"
                         "expect view_Itens ~ 201\n"
                         "expect view_Itens ~ 203\n"
                         "close\n"
                         "form TF_Nota_Entrada_Novo\n"
                         "close\n");
  ASSERT_EQ(detalhe.exitCode, 0) << detalhe.output;
}

}  // namespace
}  // namespace korva
