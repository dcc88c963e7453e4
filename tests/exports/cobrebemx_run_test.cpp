// The demo's Sicoob collection account prints its boletos through the boleto component CobreBemX,
// played through the shipped libfaturel.so with korva-host run on the demo company as shipped, on
// the embedded database and on a PostgreSQL server: a receivable of the account gets its boleto
// from its Boleto tab (the bank's HTML receipt, then the receipt on top), the
// invoiced notes' boleto dialog prints a note's receivable on plain paper, and the receivables
// list's batch keeps why the component refused one and tells the clerk. Each printed boleto is
// read back: its text, its logo, and its bar code through a real decoder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/boleto_reading.h"
#include "support/postgres_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

enum class Engine { SQLite, PostgreSQL };

// Sicoob 756, wallet 1 modality 01, agency 3069, client 1234567, instalment 001, due 15/04/2031
// (factor 3243): the bar codes of the account's first nosso número (1, digit 1) for R$ 1.250,75 and
// for R$ 1.950,00, as FEBRABAN and Sicoob give them.
constexpr const char* kCodigoReceber = "75695324300001250751306901123456700000011001";
constexpr const char* kCodigoNota = "75691324300001950001306901123456700000011001";

// A 1 × 1 GIF, the component's logo.
const std::string kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                       "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       43);

class CobreBemXRunTest : public testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::PostgreSQL) {
      if (!test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      server_.emplace(/*withDialect=*/false);
      database_ = server_->Address();
    } else {
      database_ = dir_.File("korva.db");
    }
    const test::ProcessResult init = test::RunProcess({test::HostProgram(), "init", database_});
    ASSERT_EQ(init.exitCode, 0) << init.output;
    // The demo's images folder is imagens_cobrebemx/ of the folder the program runs in.
    fs::create_directories(dir_.Path() / "imagens_cobrebemx");
    std::ofstream(dir_.File("imagens_cobrebemx/BannerCBX.gif"), std::ios::binary) << kGif;
  }

  std::string Sql(const std::string& sql) {
    const test::ProcessResult run = test::RunProcess({test::HostProgram(), "sql", database_, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    return run.output;
  }

  // Plays `script` on the export, in the test's folder; its prints go to saida/.
  test::ProcessResult Run(const std::string& entry, const std::string& script,
                          const std::vector<std::string>& arguments = {}) {
    const std::string path = dir_.File("roteiro.txt");
    std::ofstream(path) << script;
    std::vector<std::string> command{test::HostProgram(), "run", database_, test::FaturelLibrary(), entry, "--modal",
                                     "--script", path, "--out", dir_.File("saida")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return test::RunProcess(command, "", dir_.Path().string());
  }

  // The files the run printed, in order.
  static std::vector<std::string> Impressos(const std::string& output) {
    std::vector<std::string> files;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("printed: ")) files.push_back(line.substr(9));
    return files;
  }

  // The pictures a PDF carries (pdfimages -list: two lines of heading, then one per picture).
  static int Pictures(const std::string& pdf) {
    const test::ProcessResult list = test::RunProcess({"/usr/bin/pdfimages", "-list", pdf});
    int lines = 0;
    for (char c : list.output) lines += c == '\n';
    return lines - 2;
  }

  static void ExpectText(const std::string& pdf, const std::vector<std::string>& textos) {
    const std::string texto = test::BoletoText(pdf);
    for (const std::string& esperado : textos)
      EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  }

  test::TempDir dir_;
  std::optional<test::PostgresDatabase> server_;
  std::string database_;
};

// The receivable's boleto from its Boleto tab: "Atualizar", the boleto form, "&Imprime".
const char* const kBoletoDoTitulo =
    "click B_Altera\n"
    "form TF_Titulo_Receber_Novo_Detalhe\n"
    "page PageControl1 = Boleto\n"
    "click btnNovoBoleto\n"
    "form TF_Titulo_Receber_Novo_Detalhe_Boleto\n"
    "type mmJustificativa = Boleto pelo componente da conta\n"
    "click B_Imprime\n"
    "click B_Sair\n"
    "form TF_Titulo_Receber_Novo_Detalhe\n"
    "click B_Sair\n"
    "form TF_Titulo_Receber_Novo\n";

TEST_P(CobreBemXRunTest, AReceivableOfTheAccountPrintsItsBoletoThroughTheComponentInBothLayouts) {
  // Frigo Sul's receivable 700-1 of the species "Boleto Sicoob", as the receivables screen saves
  // one typed by hand.
  Sql("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
      "codigo_cliente, numero_titulo, sequencial_especie_titulo, codigo_empenho, id_especie_cobranca, codigo_banco, "
      "sequencial_conta_corrente, origem, manual, data_emissao, data_vencimento_original, data_vencimento, valor, "
      "codigo_indice, usuario_criacao, data_criacao, situacao_aprovacao, numero_titulo_banco) VALUES (9700, 1, 1, 12, "
      "'700-1', 1, 3101, 4, 756, 12, 'D', 1, TRUNC(SYSDATE), DATE '2031-04-15', DATE '2031-04-15', 1250.75, 1, USER, "
      "SYSDATE, 'A', '.')");
  auto run = Run("ex_titulo_receber", "form TF_Titulo_Receber_Novo\n"
                                      "grid view_TituloReceber row where colNumero = 700-1\n" +
                                          std::string(kBoletoDoTitulo) + "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> impressos = Impressos(run.output);
  ASSERT_EQ(impressos.size(), 1u) << run.output;
  // Sicoob's own receipt in HTML, the logo above it.
  EXPECT_EQ(test::BoletoBarcodes(impressos[0]), std::vector<std::string>{kCodigoReceber});
  ExpectText(impressos[0], {test::TypedLineOf(kCodigoReceber), "Sicoob 756-0", "Frigo Sul Distribuidora Ltda",
                            "Vencimento 15/04/2031", "Valor R$ 1.250,75", "0000001-1", "3069 / 1234567"});
  EXPECT_EQ(Pictures(impressos[0]), 2);
  // The component prints; nothing is stored, the receivable keeps its nosso número.
  EXPECT_EQ(Sql("SELECT numero_titulo_banco n, (SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto) b "
                "FROM korva_fin.titulo_receber WHERE numero_titulo = '700-1'"),
            "N\tB\n1\t0\n");

  // Without the bank's HTML: the receipt on top.
  Sql("UPDATE korva_fin.banco SET html_boleto_cobrebemx = NULL WHERE codigo_banco = 756");
  run = Run("ex_titulo_receber", "form TF_Titulo_Receber_Novo\n"
                                 "grid view_TituloReceber row where colNumero = 700-1\n" +
                                     std::string(kBoletoDoTitulo) + "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  impressos = Impressos(run.output);
  ASSERT_EQ(impressos.size(), 1u) << run.output;
  EXPECT_EQ(test::BoletoBarcodes(impressos[0]), std::vector<std::string>{kCodigoReceber});
  ExpectText(impressos[0], {test::TypedLineOf(kCodigoReceber), "Recibo do Pagador", "Frigo Sul Distribuidora Ltda",
                            "1.250,75", "0000001-1"});
  EXPECT_EQ(Pictures(impressos[0]), 1);
}

TEST_P(CobreBemXRunTest, TheInvoicedNotesBoletoDialogPrintsANotesReceivableThroughTheComponent) {
  // The slaughterhouse branch builds load list 80's note by hand; its receivable is collected on
  // the Sicoob account, and the branch prints its boletos on plain paper.
  auto run = Run("executa_faturamento",
                 "form TF_Faturamento\n"
                 "grid cxGrid1DBTableView1 mark 1\n"
                 "click b_distribuir\n"
                 "form TF_Gera_Nota_Saida\n"
                 "click b_gerar_nota\n"
                 "message Yes Já existe Nota para o cliente nesta data! Deseja continuar?\n"
                 "form TF_Gera_Nota_Saida_Produto\n"
                 "type DBEdit1 = 1001\n"
                 "click B_Grava\n"
                 "form TF_Gera_Nota_Saida\n"
                 "close\n"
                 "message Yes Deseja Sair?\n"
                 "form TF_Faturamento\n"
                 "close\n",
                 {"--empresa", "8"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Sql("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
      "codigo_empresa_local, codigo_cliente, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, origem, "
      "manual, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, numero_titulo_banco, "
      "sequencial_nota_saida, situacao, sequencial_especie_titulo, codigo_empenho, codigo_indice, situacao_aprovacao) "
      "SELECT 8001, '200-1', 8, 8, n.codigo_cliente, 4, 756, 12, 'F', 0, TRUNC(SYSDATE), DATE '2031-04-15', "
      "DATE '2031-04-15', 1950, 2, 0.65, '.', n.sequencial_nota_saida, 'G', 1, 3101, 1, 'A' "
      "FROM korva_mat.nota_saida n WHERE n.sequencial_romaneio = 80");
  Sql("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
      "sequencial_pedido) SELECT 8001, sequencial_nota_saida, sequencial_pedido FROM korva_mat.nota_saida "
      "WHERE sequencial_romaneio = 80");
  Sql("UPDATE korva_fin.parametros SET imprime_boleto_laser = 1, caminho_imagens_cobrebemx = 'imagens_cobrebemx' "
      "WHERE codigo_empresa = 8");

  run = Run("executa_faturamento",
            "form TF_Faturamento\n"
            "grid cxGrid1DBTableView1 mark 1\n"
            "click b_distribuir\n"
            "form TF_Gera_Nota_Saida\n"
            "click b_detalhes\n"
            "form TF_Nota_Faturada\n"
            "click b_imprime_boleto\n"
            "form TF_Nota_Faturada_Detalhe_Impressao\n"
            "type CurrencyEdit1 = 756\n"
            "click B_ImpressaoLaser\n"
            "click b_Sair\n"
            "form TF_Nota_Faturada\n"
            "close\n"
            "form TF_Gera_Nota_Saida\n"
            "close\n"
            "message Yes Deseja Sair?\n"
            "form TF_Faturamento\n"
            "close\n",
            {"--empresa", "8"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> impressos = Impressos(run.output);
  ASSERT_EQ(impressos.size(), 1u) << run.output;
  EXPECT_EQ(test::BoletoBarcodes(impressos[0]), std::vector<std::string>{kCodigoNota});
  ExpectText(impressos[0], {test::TypedLineOf(kCodigoNota), "Sicoob 756-0", "Mercado Bom Preço Ltda", "Documento 200",
                            "Valor R$ 1.950,00", "Após o vencimento cobrar juros de R$ 0,65 por dia de atraso."});
  // The receivable's number was given and committed before it printed.
  EXPECT_EQ(Sql("SELECT numero_titulo_banco n FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 8001"),
            "N\n1\n");
}

// The invoicing run of the day's first load list, whose Frigo Sul order is collected on the
// Sicoob account and the next customer's on Bradesco's: the boletos end at the component's, which
// prints once the run is committed; the notes are kept, and the clerk is told what was printed
// and which boleto is left to be made, as the database then holds them.
TEST_P(CobreBemXRunTest, TheInvoicingRunKeepsItsNotesPrintsTheComponentsBoletoAndTellsTheClerk) {
  Sql("UPDATE korva_ven.pedido SET id_especie_cobranca = CASE sequencial_pedido WHEN 2 THEN 4 ELSE 2 END "
      "WHERE sequencial_pedido IN (2, 3)");
  const auto run = Run("executa_faturamento",
                       "form TF_Faturamento\n"
                       "check cbAptosFaturar on\n"
                       "click B_Localiza\n"
                       "grid cxGrid1DBTableView1 mark 1\n"
                       "click b_faturar\n"
                       "message Yes Confirma a geração do Faturamento ?\n"
                       "message OK Processamento Concluído!\n"
                       "message-containing OK O faturamento do romaneio 1 foi concluído. O boleto do título "
                       "10001-1 foi impresso pelo componente de boletos da conta, que não o guarda no sistema.\n"
                       "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("O boleto do título 10002-1 não foi gerado: a geração dos boletos do romaneio termina no "
                            "boleto impresso pelo componente."),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("O boleto pode ser gerado depois, pela tela de títulos a receber."), std::string::npos)
      << run.output;
  // Printed after the run was committed, before the clerk was told.
  EXPECT_LT(run.output.find("printed: "), run.output.find("Processamento Concluído!")) << run.output;
  const std::vector<std::string> impressos = Impressos(run.output);
  ASSERT_EQ(impressos.size(), 1u) << run.output;
  const std::vector<std::string> codigos = test::BoletoBarcodes(impressos[0]);
  ASSERT_EQ(codigos.size(), 1u);
  EXPECT_EQ(codigos[0].substr(0, 3), "756");
  ExpectText(impressos[0], {test::TypedLineOf(codigos[0]), "Sicoob 756-0", "Frigo Sul Distribuidora Ltda",
                            "0000001-1"});
  // The notes and receivables are kept, the receivables numbered after their notes (their keys
  // until their NF-e are numbered); 10001-1 has the number its printed boleto carries and no
  // stored boleto, 10002-1 none.
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), "N\n3\n");
  EXPECT_EQ(Sql("SELECT t.numero_titulo, NVL(t.numero_titulo_banco, '.') nn, (SELECT COUNT(*) FROM "
                "korva_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber) "
                "boletos FROM korva_fin.titulo_receber t WHERE t.numero_titulo IN ('10001-1', '10002-1') ORDER BY 1"),
            "NUMERO_TITULO\tNN\tBOLETOS\n10001-1\t1\t0\n10002-1\t.\t0\n");
}

TEST_P(CobreBemXRunTest, TheBatchPrintsEachBoletoAndKeepsWhyTheComponentRefusedOneAndTellsTheClerk) {
  for (const char* titulo : {"9000", "9001"})
    Sql(std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                    "codigo_empresa_local, codigo_cliente, numero_titulo, sequencial_especie_titulo, codigo_empenho, "
                    "id_especie_cobranca, codigo_banco, sequencial_conta_corrente, origem, manual, data_emissao, "
                    "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, data_criacao, "
                    "situacao_aprovacao) VALUES (") +
        titulo + ", 1, 1, 12, '" + titulo + "-1', 1, 3101, 4, 756, 12, 'D', 1, TRUNC(SYSDATE), DATE '2031-04-15', "
        "DATE '2031-04-15', 350, 1, USER, SYSDATE, 'A')");
  // Both through the component: the first asks the boleto form, the second takes its answers.
  auto run = Run("ex_titulo_receber",
                 "form TF_Titulo_Receber_Novo\n"
                 "grid view_TituloReceber mark where colNumero = 9000-1\n"
                 "grid view_TituloReceber mark where colNumero = 9001-1\n"
                 "click B_Boleto\n"
                 "message Yes Confirma a geração dos boletos dos Títulos selecionados?\n"
                 "form TF_Titulo_Receber_Novo_Detalhe_Boleto\n"
                 "type mmJustificativa = Boletos da venda de março\n"
                 "click B_Imprime\n"
                 "form TF_Titulo_Receber_Novo\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> impressos = Impressos(run.output);
  ASSERT_EQ(impressos.size(), 2u) << run.output;
  EXPECT_NE(test::BoletoText(impressos[0]).find("Documento 9000-1"), std::string::npos);
  EXPECT_NE(test::BoletoText(impressos[1]).find("Documento 9001-1"), std::string::npos);

  // The account lost its agency.
  Sql("UPDATE korva_fin.agencia SET codigo_agencia = NULL WHERE sequencial_agencia = 8");
  const std::string aviso =
      "1 boleto não foi gerado. O motivo está nas inconsistências do título: clique no botão da coluna \"Gerado\" da "
      "lista.";
  run = Run("ex_titulo_receber",
            "form TF_Titulo_Receber_Novo\n"
            "grid view_TituloReceber mark where colNumero = 9000-1\n"
            "click B_Boleto\n"
            "message Yes Confirma a geração do boleto do Título selecionado?\n"
            "form TF_Titulo_Receber_Novo_Detalhe_Boleto\n"
            "type mmJustificativa = Boleto da venda de março\n"
            "click B_Imprime\n"
            // The form closes on the component's refusal, with no dialog; the clerk is told at the
            // batch's end and finds why on the receivable's row.
            "message OK " + aviso + "\n"
            "form TF_Titulo_Receber_Novo\n"
            // The demo's own receivables (the returns branch's, then the forms branch's) come first.
            "expect view_TituloReceber = 4\n"
            "grid view_TituloReceber button 3 colGerado\n"
            "form TF_Titulo_Receber_Inconsistencias\n"
            "expect cxGridInconsistenciasDBBandedTableView1 = 1\n"
            "click B_Sair\n"
            "form TF_Titulo_Receber_Novo\n"
            "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Impressos(run.output).empty()) << run.output;
  EXPECT_EQ(Sql("SELECT mensagem FROM korva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 9000"),
            "MENSAGEM\nNão é possível imprimir o boleto: a conta corrente 78901-2 não tem a agência informada.\n");
}

INSTANTIATE_TEST_SUITE_P(Engines, CobreBemXRunTest, testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const testing::TestParamInfo<Engine>& info) {
                           return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace korva
