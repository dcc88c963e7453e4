// The return note the returns branch (company 9) of the demo issues to give José Pecuarista's
// animal back, played through the shipped libraries with korva-host run on either engine, against
// the document service's stand-in: once the purchase it returns is issued and authorised from the
// inbound-invoice list (scripts/roteiros/nfe_compra_produtor.txt, libfaturel.so), the issued-notes
// screen lists the return ("Devolução", to the supplier), its detail shows the returned item, and
// its "e&Doc" sends it and prints its DANFE (scripts/roteiros/nfe_devolucao_produtor.txt,
// libnotarel.so): an outbound NF-e of purpose 4 naming the purchase's key, valid against the
// official schema with the service's signature.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "services/edoc/document_service.h"
#include "support/assinatura_conferida.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NFeDevolucaoProdutorRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    db_.emplace(true, GetParam());
    pasta_ = dir_.File("servico");
    servico_.emplace("|", 0, pasta_);
    db_->Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_->Port()));
  }

  std::string Arquivo(const std::string& nome) const {
    std::ifstream arquivo(pasta_ + "/" + nome);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
  }
  std::string Chave(const std::string& id) {
    return db_->Valor("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id);
  }
  void CompraAutorizada() {
    auto compra = db_->Run(test::FaturelLibrary(), "ex_nota_entrada", test::Roteiro("nfe_compra_produtor.txt"),
                           {"--out", dir_.File("compra")});
    ASSERT_EQ(compra.exitCode, 0) << compra.output;
  }

  test::TempDir dir_;
  std::string pasta_;
  std::optional<services::DocumentService> servico_;
  std::optional<test::HostDatabase> db_;
};

TEST_P(NFeDevolucaoProdutorRunTest, TheReturnIsListedByTheIssuedNotesScreenAndSentAfterThePurchaseItReturns) {
  ASSERT_NO_FATAL_FAILURE(CompraAutorizada());
  const std::string compra =
      db_->Valor("SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9212");
  auto run = db_->Run(test::NotarelLibrary(), "Ex_F_NotasFiscais", test::Roteiro("nfe_devolucao_produtor.txt"),
                      {"--out", dir_.File("devolucao")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);

  EXPECT_EQ(db_->Valor("SELECT n.situacao || '/' || n.tipo_documento || '/' || n.finalidade || '/' || n.serie || '/' || "
                       "n.numero_documento || '/' || s.situacao || '/' || s.nota_saida FROM korva_nfe.nota_fiscal n, "
                       "korva_mat.nota_saida s WHERE n.id_nota_fiscal = 9213 AND s.sequencial_nota_saida = 9213"),
            "A/1/4/1/2/I/2");
  const std::string chave = Chave("9213");
  ASSERT_EQ(chave.size(), 44u);
  const std::string tx2 = Arquivo(chave + ".tx2");
  for (const std::string& campo :
       {std::string("TPNF_B11=1"), std::string("FINNFE_B25=4"), std::string("TPAMB_B24=2"), std::string("CFOP_I08=5201"),
        std::string("CPF_E03=12345678909"), std::string("INDIEDEST_E16A=1"), std::string("IE_E17=035001244001"),
        "REFNFE_BA02=" + Chave(compra)})
    EXPECT_NE(tx2.find(campo + "\r\n"), std::string::npos) << campo << "\n" << tx2;
  const std::string proc = Arquivo(chave + "-procNFe.xml");
  EXPECT_EQ(test::ProcNFeRecusado(proc), "") << proc;
  // Its DANFE, printed from the manager.
  EXPECT_TRUE(std::filesystem::exists(pasta_ + "/" + chave + ".pdf"));
}

TEST_P(NFeDevolucaoProdutorRunTest, TheReturnOpensInTheDetailOnItsReturnedItem) {
  auto run = db_->Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
                      "form TF_NotasFiscais\n"
                      "select combo_empresas = (09) Korva Demonstração Ltda - Devoluções\n"
                      "check CkbEmEmissao on\n"
                      "click B_Localiza\n"
                      "expect DBGrid1 = 1\n"
                      "click B_Altera\n"
                      // A return (neither a manual nor an invoiced note): its party is the supplier.
                      "form TF_NotasFiscaisDetalhe\n"
                      "expect LabelParceiro = Fornecedor\n"
                      "expect DBGridItensDevolucao = 1\n"
                      "close\n"
                      "form TF_NotasFiscais\n"
                      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Motores, NFeDevolucaoProdutorRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL), test::HostEngineName);

}  // namespace
}  // namespace korva
