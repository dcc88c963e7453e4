// The demo company as shipped, with the meat packer's NF-e 4521 already typed by hand under the
// species "NFE", imports its XML file (layout 3.10 on the second-generation screen, 4.00 on the
// third) through the shipped libfaturel.so with korva-host run: the question of an invoice like
// the typed one is asked once, before anything is written. "Não" writes nothing; "Sim" imports it,
// its items' average cost is recomputed without asking again, and saving the imported invoice on
// its detail asks nothing more. On SQLite and PostgreSQL.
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
#include "support/postgres_database.h"
#include "support/repositorio_notas_demo.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kXml = "50261266777888000181550010000045211452145213-nfe.xml";
constexpr const char* kPergunta = "message-containing %s Já existe uma Nota Fiscal lançada com os dados informados, "
                                  "divergindo apenas caracteres em maiúsculo ou minúsculo no campo \"Espécie\"";

test::HostEngine Motor(test::HostEngine pedido) {
  return pedido == test::HostEngine::PostgreSQL && test::PostgresServer() ? pedido : test::HostEngine::SQLite;
}

class ImportacaoXmlSemelhanteRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  // The demo company's NF-e keys are checked in the XML store, whose stand-in holds the demo's
  // notes, the meat packer's among them.
  ImportacaoXmlSemelhanteRunTest() : db_(true, Motor(GetParam())) {
    test::CopiaNotasDoDemo(pasta_.Path() / "repositorio");
    repositorio_.emplace(0, (pasta_.Path() / "repositorio").string());
    setenv("KORVA_IZOR_HOST", repositorio_->BaseUrl().c_str(), 1);
    std::ifstream origem(test::SourceDir() + "/scripts/roteiros/jornada4/" + kXml, std::ios::binary);
    texto_ << origem.rdbuf();
    db_.Sql("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
            "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
            "codigo_indice, valor_total, importada) VALUES (9001, 1, 4521, '1', 'NFE', 'A', 'M', TRUNC(SYSDATE), "
            "TRUNC(SYSDATE), 1, 61, 1, 30000, 0)");
  }
  ~ImportacaoXmlSemelhanteRunTest() override { unsetenv("KORVA_IZOR_HOST"); }
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  }

  static std::string Hoje() {
    const std::time_t agora = std::time(nullptr);
    char data[16];
    std::strftime(data, sizeof data, "%d/%m/%Y", std::localtime(&agora));
    return data;
  }
  static std::string Pergunta(const char* resposta) {
    char linha[256];
    std::snprintf(linha, sizeof linha, kPergunta, resposta);
    return std::string(linha) + "\n";
  }
  std::string Valores(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    return saida.substr(saida.find('\n') + 1);
  }

  test::TempDir pasta_;
  std::optional<services::XmlStoreService> repositorio_;
  test::HostDatabase db_;
  std::stringstream texto_;
};

TEST_P(ImportacaoXmlSemelhanteRunTest, TheLookAlikeQuestionIsAskedOnceBeforeAnythingIsWritten) {
  const struct {
    const char* versao;
    const char* tela;
    const char* recusa;  // what the clerk reads once "Não" stopped the import
  } telas[] = {
      {"3.10", "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "error Importação não realizada!"},
      {"4.00", "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "error  - Operação não realizada!"},
  };
  for (const auto& tela : telas) {
    SCOPED_TRACE(tela.tela);
    db_.Sql("DELETE FROM korva_fin.titulo_pagar");
    db_.Sql("DELETE FROM korva_mat.item_entrada");
    db_.Sql("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada <> 9001");
    const std::string xml = pasta_.File(std::string("nfe-") + tela.versao + ".xml");
    std::ofstream(xml, std::ios::binary) << StringReplace(texto_.str(), "versao=\"4.00\"",
                                                          std::string("versao=\"") + tela.versao + "\"", rfReplaceAll);
    const std::string importa = "open " + xml + "\n"
                                "form " + tela.tela + "\n"
                                "type edt_Data = " + Hoje() + "\n"
                                "type edt_CategoriaEntrada = 1\n"
                                "key edt_CategoriaEntrada Tab\n"
                                "click B_Grava\n";
    auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                       importa + Pergunta("No") + tela.recusa + "\nclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Valores("SELECT COUNT(*) || ':' || (SELECT COUNT(*) FROM korva_fin.titulo_pagar) FROM "
                      "korva_mat.nota_entrada WHERE nota_entrada = 4521"),
              "1:0\n");

    run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                  importa + Pergunta("Yes") +
                      "message-containing OK Documento 4521 - \n"
                      "form TF_Nota_Entrada_Detalhe_Novo\n"
                      "click B_Grava\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Valores("SELECT especie || ':' || importada FROM korva_mat.nota_entrada WHERE nota_entrada = 4521 "
                      "ORDER BY sequencial_nota_entrada"),
              "NFE:0\nNFe:1\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportacaoXmlSemelhanteRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva
