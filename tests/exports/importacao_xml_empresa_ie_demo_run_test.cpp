// The demo group's office (company 3, which the demo user may not use) and its shipping branch
// (company 5) share one CNPJ: the meat packer's NF-e addressed to that CNPJ is imported through
// the shipped libfaturel.so by the company its state registration names, refused for the office
// and for a registration neither has, before its screen opens; on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/text.h"
#include "support/host_database.h"
#include "support/postgres_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kXml = "50261266777888000181550010000045211452145213-nfe.xml";

test::HostEngine Motor(test::HostEngine pedido) {
  return pedido == test::HostEngine::PostgreSQL && test::PostgresServer() ? pedido : test::HostEngine::SQLite;
}

class ImportacaoXmlEmpresaIeDemoRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  ImportacaoXmlEmpresaIeDemoRunTest() : db_(true, Motor(GetParam())) {}
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  }

  // The meat packer's NF-e, addressed to the office's and the branch's CNPJ with `ie`.
  void Arquivo(const std::string& ie) {
    std::ifstream origem(test::SourceDir() + "/scripts/roteiros/jornada4/" + kXml, std::ios::binary);
    std::stringstream texto;
    texto << origem.rdbuf();
    std::ofstream(xml_, std::ios::binary) << StringReplace(
        texto.str(), "<dest><CNPJ>11222333000181</CNPJ>", "<dest><CNPJ>11222333000262</CNPJ><IE>" + ie + "</IE>",
        rfReplaceAll);
  }
  static std::string Hoje() {
    const std::time_t agora = std::time(nullptr);
    char data[16];
    std::strftime(data, sizeof data, "%d/%m/%Y", std::localtime(&agora));
    return data;
  }

  test::HostDatabase db_;
  test::TempDir pasta_;
  std::string xml_ = pasta_.File(kXml);
};

TEST_P(ImportacaoXmlEmpresaIeDemoRunTest, TheStateRegistrationPicksTheCompanyAmongThoseOfOneCnpj) {
  const struct {
    const char* ie;
    const char* dito;
  } recusas[] = {
      {"177000006220",
       "O destinatário do documento (CNPJ 11222333000262) é a empresa 3, que o usuário não tem permissão de utilizar. "
       "Importação não realizada."},
      {"177.000.000.333",
       "O destinatário do documento (CNPJ 11222333000262, inscrição estadual 177000000333) não é uma empresa "
       "cadastrada: nenhuma empresa desse CNPJ tem essa inscrição estadual. Importação não realizada."},
  };
  for (const auto& recusa : recusas) {
    SCOPED_TRACE(recusa.ie);
    Arquivo(recusa.ie);
    auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                       "open " + xml_ + "\nerror " + recusa.dito + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("form opened: TF_Nota_Entrada_DE_PARA"), std::string::npos) << run.output;
  }

  Arquivo("214.000.000.223");
  auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                     "open " + xml_ + "\n"
                     "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
                     "type edt_Data = " + Hoje() + "\n"
                     "type edt_CategoriaEntrada = 1\n"
                     "key edt_CategoriaEntrada Tab\n"
                     "click B_Grava\n"
                     "message-containing OK Documento 4521 - \n"
                     "form TF_Nota_Entrada_Detalhe_Novo\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT LISTAGG(codigo_empresa || ':' || nota_entrada, ',') WITHIN GROUP (ORDER BY 1) "
                      "FROM korva_mat.nota_entrada WHERE nota_entrada = 4521"),
            "5:4521");
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportacaoXmlEmpresaIeDemoRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva
