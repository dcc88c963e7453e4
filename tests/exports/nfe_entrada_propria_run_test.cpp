// The inbound notes the returns branch (company 9) of the demo issues itself, played through the
// shipped libfaturel.so with korva-host run on either engine, against the document service's
// stand-in: on the inbound-invoice list the clerk prints Mercado Bom Preço's return
// (scripts/roteiros/nfe_devolucao_cliente.txt) or José Pecuarista's cattle
// (scripts/roteiros/nfe_compra_produtor.txt), which writes its NF-e and shows its conference
// report, then sends it from "e&Doc" and prints its DANFE there; the authorised XML is an inbound
// NF-e of the note's own number and series, in the environment the branch's account works in, a
// return (of the customer's recorded return) referencing the note it gives back, the producer named by his state registration, each
// valid against the official schema with the service's signature. Two clerks printing the same
// note at once give it one NF-e.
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
#include "support/child_process.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NFeEntradaPropriaRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    db_.emplace(true, GetParam());
    pasta_ = (std::filesystem::path(dir_.File("servico"))).string();
    servico_.emplace("|", 0, pasta_);
    db_->Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_->Port()));
  }

  // What the service kept of a document: its TX2 (".tx2") or its authorised XML ("-procNFe.xml").
  std::string Arquivo(const std::string& chave, const std::string& sufixo) const {
    std::ifstream arquivo(pasta_ + "/" + chave + sufixo);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
  }

  test::TempDir dir_;
  std::string pasta_;
  std::optional<services::DocumentService> servico_;
  std::optional<test::HostDatabase> db_;
};

struct Caso {
  const char* roteiro;
  int nota;
  const char* serie;
  const char* finalidade;  // the purpose the note was sent with
  bool referencia;
  const char* ie;  // the party's state registration, as an ICMS taxpayer
};

TEST_P(NFeEntradaPropriaRunTest, TheReturnAndTheProducerPurchaseAreIssuedFromTheInboundListAndAuthorised) {
  const Caso casos[] = {
      {"nfe_devolucao_cliente.txt", 9211, "2", "FINNFE_B25=4", true, "110042490114"},
      // The producer's registration at the state, its check digit right (the authority checks it).
      {"nfe_compra_produtor.txt", 9212, "920", "FINNFE_B25=1", false, "035001244001"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.roteiro);
    auto run = db_->Run(test::FaturelLibrary(), "ex_nota_entrada", test::Roteiro(caso.roteiro),
                        {"--out", dir_.File(std::string("saida_") + caso.serie)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);
    const std::string nota = std::to_string(caso.nota);
    EXPECT_EQ(db_->Valor("SELECT n.situacao || '/' || n.tipo_documento || '/' || n.serie || '/' || n.numero_documento "
                         "FROM korva_nfe.nota_fiscal n, korva_mat.nota_entrada e WHERE e.sequencial_nota_entrada = " +
                         nota + " AND n.id_nota_fiscal = e.id_nota_fiscal"),
              std::string("A/0/") + caso.serie + "/1");
    const std::string chave = db_->Valor(
        "SELECT n.chave_acesso FROM korva_nfe.nota_fiscal n, korva_mat.nota_entrada e "
        "WHERE e.sequencial_nota_entrada = " + nota + " AND n.id_nota_fiscal = e.id_nota_fiscal");
    ASSERT_EQ(chave.size(), 44u);
    // The inbound note, listed with it, carries it.
    EXPECT_EQ(db_->Valor("SELECT chave_acesso_nfe FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = " + nota),
              chave);
    // The key names the branch, model 55, the note's series and its own number.
    EXPECT_EQ(chave.substr(6, 14), "11222333000939");
    EXPECT_EQ(chave.substr(20, 2), "55");
    EXPECT_EQ(std::stoi(chave.substr(22, 3)), std::stoi(caso.serie));
    EXPECT_EQ(std::stoi(chave.substr(25, 9)), 1);
    // Sent as an inbound note of its purpose, a return with the key of the note it gives back.
    const std::string tx2 = Arquivo(chave, ".tx2");
    EXPECT_NE(tx2.find("TPNF_B11=0"), std::string::npos) << tx2;
    // In homologation, where the branch's account at the service works and the note's row says it
    // goes: the note, its protocol and its row agree.
    EXPECT_NE(tx2.find("TPAMB_B24=2"), std::string::npos) << tx2;
    EXPECT_EQ(db_->Valor("SELECT n.tipo_ambiente FROM korva_nfe.nota_fiscal n, korva_mat.nota_entrada e "
                         "WHERE e.sequencial_nota_entrada = " + nota + " AND n.id_nota_fiscal = e.id_nota_fiscal"),
              "2");
    EXPECT_NE(tx2.find(caso.finalidade), std::string::npos) << tx2;
    EXPECT_NE(tx2.find("INDIEDEST_E16A=1\r\n"), std::string::npos) << tx2;
    EXPECT_NE(tx2.find(std::string("IE_E17=") + caso.ie + "\r\n"), std::string::npos) << tx2;
    EXPECT_EQ(tx2.find("REFNFE_BA02=35261211222333000939550010000000011000091015") != std::string::npos,
              caso.referencia)
        << tx2;
    const std::string proc = Arquivo(chave, "-procNFe.xml");
    EXPECT_NE(proc.find("<tpNF>0</tpNF>"), std::string::npos);
    EXPECT_NE(proc.find("<tpAmb>2</tpAmb>"), std::string::npos);
    EXPECT_NE(proc.find("<infProt><tpAmb>2</tpAmb>"), std::string::npos);
    EXPECT_EQ(test::ProcNFeRecusado(proc), "") << proc;
    // Its DANFE, printed from the manager.
    EXPECT_TRUE(std::filesystem::exists(pasta_ + "/" + chave + ".pdf"));
  }
  // The return's NF-e refers to the branch's note 1, the note the customer gives back.
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal_referencia r, korva_mat.nota_entrada e, "
                       "korva_nfe.nota_fiscal v WHERE e.sequencial_nota_entrada = 9211 "
                       "AND r.id_nota_fiscal = e.id_nota_fiscal AND v.id_nota_fiscal = 9101 "
                       "AND r.chave_acesso = v.chave_acesso"),
            "1");
}

TEST_P(NFeEntradaPropriaRunTest, TwoClerksPrintingTheSameReturnAtOnceGiveItOneNFe) {
  const std::string roteiro = dir_.File("imprime.txt");
  std::ofstream(roteiro) << "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                            "form TF_Nota_Entrada_Novo\n"
                            "select Combo_Empresa = (09) Korva Demonstração Ltda - Devoluções\n"
                            "check CkbFechadas on\n"
                            "click btnLocaliza\n"
                            "grid view_NotasEntrada row where view_NotasEntradaSERIE = 2\n"
                            "click B_Print\n"
                            "form TF_Preview\n"
                            "close\n"
                            "message-containing No Deseja transmití-la(s)?\n"
                            "form TF_Nota_Entrada_Novo\n"
                            "close\n";
  const auto escrivao = [&](const std::string& saida) {
    return std::vector<std::string>{test::HostProgram(), "run", db_->Path(), test::FaturelLibrary(), "ex_nota_entrada",
                                    "--modal", "--script", roteiro, "--out", dir_.File(saida)};
  };
  {
    test::ChildProcess primeiro(escrivao("primeiro"));
    test::ChildProcess segundo(escrivao("segundo"));
    EXPECT_EQ(primeiro.Wait(), 0) << primeiro.Output();
    EXPECT_EQ(segundo.Wait(), 0) << segundo.Output();
  }
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) || '/' || MIN(n.situacao) FROM korva_nfe.nota_fiscal n WHERE n.origem = 'DS' "
                       "AND n.sequencial_nota = 9211"),
            "1/D");
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal n, korva_mat.nota_entrada e "
                       "WHERE e.sequencial_nota_entrada = 9211 AND n.id_nota_fiscal = e.id_nota_fiscal"),
            "1");
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) FROM korva_nfe.item_nota i, korva_mat.nota_entrada e "
                       "WHERE e.sequencial_nota_entrada = 9211 AND i.id_nota_fiscal = e.id_nota_fiscal"),
            "1");
}

TEST_P(NFeEntradaPropriaRunTest, ANoteTypedFromTheSuppliersPaperHasNoNFeToPrint) {
  db_->Sql("UPDATE korva_mat.nota_entrada SET origem = 'M' WHERE sequencial_nota_entrada = 9212");
  auto run = db_->Run(test::FaturelLibrary(), "ex_nota_entrada",
                      "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                      "form TF_Nota_Entrada_Novo\n"
                      "select Combo_Empresa = (09) Korva Demonstração Ltda - Devoluções\n"
                      "check CkbFechadas on\n"
                      "click btnLocaliza\n"
                      "grid view_NotasEntrada row where view_NotasEntradaSERIE = 920\n"
                      "click B_Print\n"
                      "message OK A nota de entrada selecionada não é emitida pela empresa: não há NF-e a imprimir.\n"
                      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE origem = 'ES'"), "0");
}

INSTANTIATE_TEST_SUITE_P(Motores, NFeEntradaPropriaRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL), test::HostEngineName);

}  // namespace
}  // namespace korva
