// The demo company as shipped imports the meat packer's NF-e in layout 3.10 through the shipped
// libfaturel.so: the second-generation screen maps it from what the demo's earlier imports taught,
// the clerk gives the entry date and the category and imports; the invoice, its items and payables
// are written open and the inbound-invoice detail opens on them, listing the imported items.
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

class ImportacaoXmlV2DemoRunTest : public testing::Test {
 protected:
  // The demo company has its NF-e keys checked in the XML store of the notes addressed to it: the
  // store's stand-in holds the demo's notes, the meat packer's among them.
  ImportacaoXmlV2DemoRunTest() : db_(true) {
    test::CopiaNotasDoDemo(pasta_.Path() / "repositorio");
    repositorio_.emplace(0, (pasta_.Path() / "repositorio").string());
    setenv("KORVA_IZOR_HOST", repositorio_->BaseUrl().c_str(), 1);
    std::ifstream origem(test::SourceDir() + "/scripts/roteiros/jornada4/" + kXml, std::ios::binary);
    std::stringstream texto;
    texto << origem.rdbuf();
    std::ofstream(xml_, std::ios::binary) << StringReplace(texto.str(), "versao=\"4.00\"", "versao=\"3.10\"",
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

  ~ImportacaoXmlV2DemoRunTest() override { unsetenv("KORVA_IZOR_HOST"); }

  test::TempDir pasta_;
  std::optional<services::XmlStoreService> repositorio_;
  test::HostDatabase db_;
  std::string xml_ = pasta_.File(kXml);
};

TEST_F(ImportacaoXmlV2DemoRunTest, TheMeatPackersNFeIsImportedOpenAndItsDetailListsTheItems) {
  auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                     "open " + xml_ +
                         "\n"
                         "form TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo\n"
                         "type edt_Data = " + Hoje() + "\n"
                         "type edt_CategoriaEntrada = 1\n"
                         "key edt_CategoriaEntrada Tab\n"
                         "click B_Grava\n"
                         "message OK Documento 4521 - Dados Importados com sucesso.\n"
                         "form TF_Nota_Entrada_Detalhe_Novo\n"
                         "expect view_Itens ~ 201\n"
                         "expect view_Itens ~ 203\n"
                         "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT nota_entrada || ':' || codigo_fornecedor || ':' || sequencial_categoria_entrada || ':' || "
                    "TO_CHAR(valor_total) FROM korva_mat.nota_entrada WHERE codigo_empresa = 1"),
            "4521:61:1:30000\n");
  EXPECT_EQ(Valores("SELECT codigo_material || ':' || TO_CHAR(quantidade) || ':' || codigo_natureza_operacao || ':' || "
                    "TO_CHAR(valor_total) FROM korva_mat.item_entrada "
                    "WHERE sequencial_nota_entrada IN (SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE codigo_empresa = 1) "
                    "ORDER BY codigo_material"),
            "201:1000:2101:22000\n203:500:2101:8000\n");
  EXPECT_EQ(Valores("SELECT numero_titulo || ':' || TO_CHAR(valor) || ':' || codigo_fornecedor FROM "
                    "korva_fin.titulo_pagar ORDER BY numero_titulo"),
            "4521-1:15000:61\n4521-2:15000:61\n");
}

}  // namespace
}  // namespace korva
