// Every screen and every print of both libraries opens with korva-host run on the demo database as
// shipped, after a clerk's day on it: the first ready load list invoiced and its notes authorised
// by the document service, and a manual invoice typed and closed (the journeys' own scripts). Each
// screen is opened and closed; each print is called on the invoiced notes (the manual-invoice
// layouts on the manual invoice, Notarel's certificates and guides on the invoiced orders), its
// print dialogs confirmed, and must write its pages. The boleto prints are not korva-host's to call:
// the invoicing and invoiced-notes screens reach them. On a file each call finds the day as it
// was; on a PostgreSQL server (KORVA_POSTGRES) the calls play one after the other on the day's
// database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

using test::Roteiro;

namespace fs = std::filesystem;

std::string Confirmacoes(int vezes) {
  std::string script;
  for (int i = 0; i < vezes; ++i) script += "print OK\n";
  return script;
}

constexpr const char* kXmlFornecedor = "50261266777888000181550010000045211452145213-nfe.xml";

class DemoExportacoesRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    db_.emplace(true, GetParam());
    fs::copy_file(test::SourceDir() + "/scripts/roteiros/jornada4/" + kXmlFornecedor, pasta_.File(kXmlFornecedor));
    db_->Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_.Port()) +
             " WHERE codigo_empresa = 1");
    auto run = db_->Run(test::FaturelLibrary(), "executa_faturamento", Roteiro("faturamento.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = db_->Run(test::FaturelLibrary(), "ex_nota_avulsa", Roteiro("jornada2/nota_avulsa.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }

  // Plays `script` on EXPORT of `library` on a copy of the day's database file, so that each call
  // finds the day as it was (on a server, on the day's database); `argumentos`: korva-host run's
  // own.
  test::ProcessResult Run(const std::string& library, const std::string& exportName, const std::string& script,
                          const std::vector<std::string>& argumentos) {
    std::string banco = db_->Path();
    if (!db_->OnServer()) {
      banco = pasta_.File(exportName + ".db");
      fs::copy_file(db_->Path(), banco, fs::copy_options::overwrite_existing);
    }
    const std::string roteiro = pasta_.File(exportName + ".txt");
    std::ofstream(roteiro) << script;
    std::vector<std::string> argv = {test::HostProgram(), "run", banco, library, exportName, "--script", roteiro,
                                     "--out", pasta_.File(exportName)};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    // Layouts write their work files into the current folder: the test's own, which also holds
    // the supplier's XML the import screen opens.
    return test::RunProcess(argv, "", pasta_.Path().string());
  }

  std::string Valor(const std::string& sql) {
    const std::string saida = db_->Sql(sql);
    const std::string valores = saida.substr(saida.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }

  services::DocumentService servico_;
  std::optional<test::HostDatabase> db_;
  test::TempDir pasta_;
};

TEST_P(DemoExportacoesRunTest, EveryScreenOpensOnTheDemoCompany) {
  // A delivery returned for re-invoicing, which the host lists to its re-invoicing screen.
  db_->Sql("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa, "
          "codigo_cliente, refaturamento, pendente_refaturamento, data) SELECT 70, sequencial_pedido, 1, 11, 1, 0, "
          "SYSDATE FROM korva_ven.pedido WHERE numero_pedido = 1001");
  const struct {
    const char* library;
    const char* exportName;
    const char* form;
    std::string script;
    std::vector<std::string> argumentos;
  } telas[] = {
      {"faturel", "executa_faturamento", "TF_Faturamento", "close\n", {}},
      {"faturel", "ex_nota_avulsa", "TF_Nota_Avulsa", "close\n", {}},
      {"faturel", "ex_digitacao_pedido", "TF_DigitacaoPedido", "close\n", {}},
      {"faturel", "ex_pedido_refaturamento_boletim", "TF_DigitacaoPedidoDetalhe",
       "close\nmessage No Dados alterados. Deseja gravar o registro?\n", {"--lista", "21=70"}},
      {"faturel", "ex_recebimento_titulo", "TF_Recebimento_Titulo", "close\n", {}},
      {"faturel", "ex_titulo_receber", "TF_Titulo_Receber_Novo", "close\n", {}},
      {"faturel", "ex_titulo_pagar", "TF_Titulo_Pagar", "close\n", {}},
      {"faturel", "ex_nota_entrada", "TF_Nota_Entrada_Novo", "close\n", {}},
      {"faturel", "ex_importacao_xml_entrada", "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
       "open 50261266777888000181550010000045211452145213-nfe.xml\nclose\n", {}},
      {"faturel", "ex_layout_nota_fiscal", "TF_LayoutNotaFiscal", "close\n", {}},
      {"faturel", "ex_motivo_devolucao", "TF_MotivoDevolucao", "close\n", {}},
      {"faturel", "ex_liberacao_preco", "TF_LiberacaoPreco", "close\n", {}},
      {"faturel", "ex_solicita_alteracao_limite_credito", "TF_Solicita_Alteracao_Limite_Credito", "close\n", {}},
      {"faturel", "ex_devolucao_exportacao_produtos_manual", "TF_DevolucaoExportacaoProdutosManual", "close\n",
       {"--lista", "0=4"}},
      {"faturel", "ex_instrucao_titulo", "TF_Instrucao_Titulo", "close\n", {}},
      {"faturel", "ex_banco", "TF_Banco", "close\n", {}},
      {"faturel", "ex_devolucao_mercadoria", "TF_DevolucaoMercadoriaAssistente", "close\n", {"--lista", "22=1"}},
      {"notarel", "Ex_F_NotasFiscais", "TF_NotasFiscais", "close\n", {}},
  };
  for (const auto& tela : telas) {
    std::vector<std::string> argumentos = tela.argumentos;
    argumentos.push_back("--modal");
    const std::string biblioteca =
        std::string(tela.library) == "faturel" ? test::FaturelLibrary() : test::NotarelLibrary();
    auto run = Run(biblioteca, tela.exportName, tela.script, argumentos);
    EXPECT_EQ(run.exitCode, 0) << tela.exportName << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string("form opened: ") + tela.form), std::string::npos)
        << tela.exportName << "\n" << run.output;
  }
}

// Faturel's note and duplicata layouts on the three invoiced notes, the manual-invoice layouts on
// the manual invoice: each confirms as many print dialogs as its layout asks for.
TEST_P(DemoExportacoesRunTest, EveryFaturelPrintWritesItsPagesOnTheDemoCompany) {
  const std::string notas = "10000,10001,10002";
  const std::string avulsa = Valor("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE origem = 'M'");
  const struct {
    const char* exportName;
    std::string script;
    bool manual;
  } impressoes[] = {
      {"ex_impressao_nota_saida_Calvoro", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_CalvoroNorte", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_Cestrin", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_Lumarte", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_Nervalense", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_Olmatra", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_Yarbento", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_avulsa_servico_Tovarelos", Confirmacoes(1), false},
      {"ex_impressao_nota_saida_Grelano", "", false},
      {"ex_impressao_nota_saida_Morvaldi", "", false},
      {"ex_ImpressaoNotaSaidaMorvaldiNovo", "", false},
      {"ex_impressao_nota_saida_Abrunel", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Dravena", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Ferunto", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Ferunto_Eslorio", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Ferunto_Fembara", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Ferunto_Gavolta", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Ferunto_continuo", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Grelanocp", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Hestavo", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Jorvesta", Confirmacoes(3), false},
      {"ex_impressao_nota_saida_Pertuna", Confirmacoes(3), false},
      {"ex_ImpressaoNotaSaidaVantorra", Confirmacoes(3), false},
      {"ex_ImpressaoNotaSaidaZelvia", Confirmacoes(3), false},
      {"ex_impressao_duplicata_Brivanti", "", false},
      {"ex_impressao_duplicata_Lumarte", "", false},
      {"ex_impressao_duplicata_Nervalense", "", false},
      {"ex_impressao_duplicata_Olmatra", Confirmacoes(3), false},
      {"ex_impressao_nota_avulsa_Brivanti", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Calvoro", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_CalvoroNorte", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Ferunto", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Ferunto_Dravena", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Ferunto_Eslorio", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Ferunto_Fembara", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Ferunto_Gavolta", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Ferunto_continuo", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Lormeda", Confirmacoes(1), true},
      {"ex_ImpressaoNotaAvulsaTovarelosUlvessa", Confirmacoes(1), true},
      {"ex_ImpressaoNotaAvulsaVantorra", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Grelano", Confirmacoes(2), true},
      {"ex_impressao_nota_avulsa_Grelanocp", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Hestavo", Confirmacoes(1), true},
      {"ex_ImpressaoNotaAvulsaZelvia", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Pertuna", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Jorvesta", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Abrunel", Confirmacoes(2), true},
      {"ex_impressao_nota_avulsa_Cestrin", "", true},
      {"ex_impressao_nota_avulsa_Xelmira", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Olmatra", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Lumarte", Confirmacoes(1), true},
      {"ex_impressao_nota_avulsa_Yarbento", Confirmacoes(2), true},
      {"ex_impressao_nota_avulsa_Morvaldi", "", true},
      {"ex_impressao_nota_avulsa_Wesmora", "", true},
      {"ex_ImpressaoNotaAvulsaMorvaldiNovo", "", true},
  };
  for (const auto& impressao : impressoes) {
    auto run = Run(test::FaturelLibrary(), impressao.exportName, impressao.script,
                   {"--notas", impressao.manual ? avulsa : notas});
    EXPECT_EQ(run.exitCode, 0) << impressao.exportName << "\n" << run.output;
    EXPECT_TRUE(run.output.find("print job: ") != std::string::npos ||
                run.output.find("printer port ") != std::string::npos)
        << impressao.exportName << "\n" << run.output;
  }
  // Morvaldi's duplicata asks its special conditions first; left unanswered it prints nothing.
  auto run = Run(test::FaturelLibrary(), "ex_impressao_duplicata_Morvaldi", "input-cancel\n", {"--notas", notas});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Notarel's certificates and transit guides on the invoiced orders.
TEST_P(DemoExportacoesRunTest, EveryNotarelPrintWritesItsPagesOnTheDemoCompany) {
  const std::string pedidos = "1,2,3";
  for (const char* exportName : {
           "ex_impressao_certificado_sanitario_Jolvena", "ex_impressao_certificado_sanitario_kastrelo",
           "ex_ImpressaoGuiaTransitoDalMoro", "ex_ImpressaoGuiaTransitoFeruntoHelvaro",
           "ex_ImpressaoGuiaTransitoRavolto", "ex_impressao_guia_transito_Brivantibis",
           "ex_impressao_guia_transito_Calvoro", "ex_impressao_guia_transito_CalvoroNorte",
           "ex_impressao_guia_transito_Ferunto", "ex_impressao_guia_transito_Ferunto_Dravena",
           "ex_impressao_guia_transito_Grelano", "ex_impressao_guia_transito_Helvaro",
           "ex_impressao_guia_transito_Ismerto", "ex_impressao_guia_transito_Jolvena",
           "ex_impressao_guia_transito_Lumarte", "ex_impressao_guia_transito_Morvaldi",
           "ex_impressao_guia_transito_Quendara", "ex_impressao_guia_transito_Ravolto_Selmira",
           "ex_impressao_guia_transito_Tovarelo", "ex_impressao_guia_transito_grelano_vintara",
           "ex_impressao_guia_transito_kastrelo", "ex_impressao_certificado_sanitario_Quendara",
           "ex_impressao_certificado_sanitario_Lumarte",
       }) {
    auto run = Run(test::NotarelLibrary(), exportName, "", {"--notas", pedidos});
    EXPECT_EQ(run.exitCode, 0) << exportName << "\n" << run.output;
    EXPECT_NE(run.output.find("print job: "), std::string::npos) << exportName << "\n" << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoExportacoesRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         [](const testing::TestParamInfo<test::HostEngine>& info) {
                           return info.param == test::HostEngine::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace korva
