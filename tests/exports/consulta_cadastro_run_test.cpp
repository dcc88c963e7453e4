// The taxpayer-registration query played through the shipped libfaturel.so with korva-host run on
// the demo database: the SEFAZ customer check of the invoicing run asks the document service (a
// loopback fake of it) for each company customer of the load list and keeps the answers; the
// next load list of the same customers is checked from that cache, without asking the service.
#include <gtest/gtest.h>

#include <string>

#include "support/fakes/document_service_fake.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class ConsultaCadastroRunTest : public testing::Test {
 protected:
  ConsultaCadastroRunTest() : db_(true) {
    Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
    Sql("UPDATE korva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = " + std::to_string(servico_.Port()));
    Sql("UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1");
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  // Invoices the first ready load list; the check passes the enabled customers.
  test::ProcessResult Fatura() {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   "form TF_Faturamento\n"
                   "check cbAptosFaturar on\n"
                   "click B_Localiza\n"
                   "grid cxGrid1DBTableView1 mark 1\n"
                   "click b_faturar\n"
                   "form TF_FaturamentoConsultaClienteSefaz\n"
                   "expect redtResultado ~ 12-Frigo Sul             | HABILITADO      |\n"
                   "close\n"
                   "message Yes Confirma a geração do Faturamento ?\n"
                   "message OK Processamento Concluído!\n"
                   "form TF_Faturamento\n"
                   "close\n");
  }

  size_t Consultas() const {
    size_t consultas = 0;
    for (const auto& pedido : servico_.Requests())
      if (pedido.path == "/ManagerAPIWeb/nfe/conscad") ++consultas;
    return consultas;
  }

  test::DocumentServiceFake servico_;
  test::HostDatabase db_;
};

TEST_F(ConsultaCadastroRunTest, TheServiceAnswersTheFirstLoadListAndTheCacheTheSecond) {
  auto primeiro = Fatura();
  ASSERT_EQ(primeiro.exitCode, 0) << primeiro.output;
  // Bom Preço and Frigo Sul are companies and asked for; Maria da Silva is a person.
  EXPECT_EQ(Consultas(), 2u);
  const std::string cache = Sql("SELECT korva.so_numero(cnpj), uf FROM korva.cache_cadastro ORDER BY 1");
  EXPECT_NE(cache.find("44555666000181\tSP"), std::string::npos) << cache;
  EXPECT_NE(cache.find("77888999000181\tPR"), std::string::npos) << cache;
  const std::string situacoes = Sql("SELECT DISTINCT situacao_sefaz_faturamento FROM korva_ven.pedido "
                                    "WHERE sequencial_romaneio = 1 AND codigo_cliente IN (11, 12)");
  EXPECT_NE(situacoes.find("\nH"), std::string::npos) << situacoes;

  // The second load list has the same two customers: their answers come from the cache.
  auto segundo = Fatura();
  ASSERT_EQ(segundo.exitCode, 0) << segundo.output;
  EXPECT_EQ(Consultas(), 2u);
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2").find("\n2"),
            std::string::npos);
  EXPECT_NE(Sql("SELECT DISTINCT situacao_sefaz_faturamento FROM korva_ven.pedido WHERE sequencial_romaneio = 2")
                .find("\nH"),
            std::string::npos);
}

}  // namespace
}  // namespace korva
