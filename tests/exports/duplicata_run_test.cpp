// Duplicatas (and the outbound note they come from) printed through the shipped libfaturel.so as
// the host calls the layouts: korva-host run with the notes listed, the raw-file forms reaching the printer port byte for byte and the
// page-composed forms landing as print jobs whose character grid is checked line by column.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "server/database_setup.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

class DuplicataRunTest : public testing::Test {
 protected:
  DuplicataRunTest() : database_(dir_.File("korva.db")) {
    server::CreateDatabase(database_, false);
    for (const char* sql : {
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, sequencial_pais) "
             "VALUES (1, 'Korva Carnes', 'FRIG', '11111111000111', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_selo_fiscal, imprime_frete_nota) "
             "VALUES (1, 0, 0)",
             "INSERT INTO korva.config_korva (imprime_duplicata) VALUES ('ex_impressao_duplicata_Brivanti')",
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, "
             "cep, uf) VALUES (1, 501, 'AGROPECUARIA BOA VISTA LTDA', 'RUA DAS FLORES', '120', 'CENTRO', "
             "'CAMPINAS', '13010-000', 'SP')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, "
             "endereco, numero, cep, cidade, inscricao_estadual) VALUES (1, 1, 'BOA VISTA LTDA', 'J', "
             "'12345678000195', 'SP', 'RUA DAS FLORES', '120', '13010-000', 'CAMPINAS', '244123456110')",
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (500, 1)",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
             "codigo_cliente, tipo_frete) VALUES (101, 1, 'F', 500, 1, 'C')",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
             "sequencial_pedido, sequencial_romaneio, situacao, origem, codigo_cliente, data_emissao, valor_total, "
             "total_produtos) VALUES (1, 77, 1, 101, 500, 'I', 'A', 1, TO_DATE('15/03/2024', 'DD/MM/YYYY'), "
             "1234.5, 1234.5)",
             "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, impressao_vencimento_fat) "
             "VALUES (1, 'CA', 'A')",
             "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, "
             "situacao_duplicata, data_emissao, data_vencimento, codigo_cliente, id_especie_cobranca) VALUES (1, "
             "'77-1', 1234.5, 'G', TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('15/04/2024', 'DD/MM/YYYY'), 1, 1)",
             "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, "
             "sequencial_nota_saida) VALUES (1, 101, 1)",
         })
      Sql(sql);
  }

  std::string Sql(const std::string& sql) {
    auto run = test::RunProcess({test::HostProgram(), "sql", database_, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    return run.output;
  }

  // The export run as the host runs it, with its script (empty: nothing to answer).
  test::ProcessResult Print(const std::string& exportName, const std::string& script = "",
                            const std::vector<std::string>& extra = {}) {
    const std::string roteiro = dir_.File("roteiro.txt");
    std::ofstream(roteiro) << script;
    std::vector<std::string> argv = {test::HostProgram(), "run", database_, test::FaturelLibrary(), exportName,
                                     "--notas", "1", "--script", roteiro, "--out", Saida()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return test::RunProcess(argv, "", dir_.Path());
  }

  std::string Saida() { return dir_.File("saida"); }

  test::TempDir dir_;
  std::string database_;
};

TEST_F(DuplicataRunTest, TheBrivantiDuplicataOfANoteReachesThePrinterPortAndMarksItsReceivablePrinted) {
  const auto run = Print("ex_impressao_duplicata_Brivanti");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("printer port PRN: " + Saida() + "/PRN.prn"), std::string::npos) << run.output;

  const std::string bytes = Read(Saida() + "/PRN.prn");
  EXPECT_EQ(Read(dir_.File("Dup.txt")), bytes);
  const std::vector<std::string> lines = CrLfLines(bytes);
  ASSERT_EQ(lines.size(), 37u) << bytes;
  EXPECT_EQ(lines[0], "\x1B\x0F");
  EXPECT_EQ(lines[5], std::string(90, ' ') + "15/03/2024");
  EXPECT_EQ(lines[9], std::string(38, ' ') + "000077" + std::string(17, ' ') + "1.234,50" + std::string(17, ' ') +
                          "77-1" + std::string(9, ' ') + "15/04/2024");
  EXPECT_EQ(lines[16], std::string(47, ' ') + "BOA VISTA LTDA");
  EXPECT_EQ(lines[21], std::string(47, ' ') + "12345678000195" + std::string(43, ' ') + "244123456110");
  EXPECT_EQ(lines[24], std::string(47, ' ') + "MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS");
  EXPECT_EQ(lines[36], "\x1B\x12");
  EXPECT_NE(Sql("SELECT situacao_duplicata FROM korva_fin.titulo_receber").find("I"), std::string::npos);
}

TEST_F(DuplicataRunTest, TheMorvaldiDuplicataOfAListedReceivableIsComposedAndMarkedPrintedOnConfirm) {
  Sql("INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, "
      "observacao1, observacao4) VALUES (1, 1, 'OBS', 2)");
  const auto run =
      Print("ex_impressao_duplicata_Morvaldi", "input Condições Especiais = 3,00%\nprint OK\n", {"--titulos", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("print job: " + Saida() + "/RDPrintDup.pdf (1 page(s))"), std::string::npos)
      << run.output;
  const std::string grade = Read(Saida() + "/RDPrintDup.txt");
  EXPECT_NE(grade.find("line 7 col 56 [padrao] 10 cpi \"15 DE MARÇO DE 2024\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 11 col 41 [padrao] 10 cpi \"  1.234,50\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 14 col 38 [comp17] 17.14 cpi \"APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,00% AO MES\""),
            std::string::npos)
      << grade;
  EXPECT_NE(grade.find("line 22 col 38 [padrao] 10 cpi \"MIL, DUZENTOS E TRINTA E QUATRO REAIS E CIN\""),
            std::string::npos)
      << grade;
  EXPECT_NE(grade.find("line 13 col 2 [padrao] 10 cpi \"OBS\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao_duplicata FROM korva_fin.titulo_receber").find("I"), std::string::npos);
}

TEST_F(DuplicataRunTest, TheOlmatraDuplicataOfTheListedNotePrintsItsReceivableWithoutWritingBack) {
  const auto run = Print("ex_impressao_duplicata_Olmatra", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDPrintDup.txt");
  EXPECT_NE(grade.find("line 12 col 30 [padrao] 10 cpi \"  1.234,50\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 12 col 41 [padrao] 10 cpi \"77-1\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 32 col 35 [padrao] 10 cpi \"2024\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao_duplicata FROM korva_fin.titulo_receber").find("G"), std::string::npos);
}

// The outbound note of the same fixture on Hestavo's form: numbered from the company sequence,
// its items from the note's item statement, recorded as printed.
TEST_F(DuplicataRunTest, TheHestavoFormPrintsTheNoteWithItsItemRowsAndRecordsIt) {
  Sql("UPDATE korva_mat.nota_saida SET situacao = 'G', observacoes_corpo = 'ENTREGAR NA DOCA 3'");
  Sql("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 122)");
  Sql("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (5, 105, 'PICANHA', 'KG')");
  Sql("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
      "quantidade, peso, valor_unitario, codigo_situacao_tributaria, aliquota_icms) "
      "VALUES (1, 1, 5, 3, 41.15, 30, '000', 12)");
  const auto run = Print("ex_impressao_nota_saida_Hestavo", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDprint.txt");
  EXPECT_NE(grade.find("line 4 col 106 [expandido] 10 cpi \"000123\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 35 col 20 [padrao] 20 cpi \"PICANHA\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 36 col 20 [padrao] 20 cpi \"ENTREGAR NA DOCA 3\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 26 col 59 [padrao] 20 cpi \"               123-1\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").find("I/123"), std::string::npos);
}

// The same note on Jorvesta's narrow form: its own number, the port of its invoicing type, the
// receivable on the grid's first slot, recorded under the company's series. The note has no
// carrier: its empty document box stays blank.
TEST_F(DuplicataRunTest, TheJorvestaFormPrintsTheNoteUnderItsOwnNumberAndRecordsIt) {
  Sql("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Sql("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1, serie = 'U'");
  Sql("INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT2')");
  Sql("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (5, 105, 'PICANHA', 'KG')");
  Sql("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
      "quantidade, peso, valor_unitario, codigo_situacao_tributaria, aliquota_icms) "
      "VALUES (1, 1, 5, 3, 41.15, 30, '000', 12)");
  const auto run = Print("ex_impressao_nota_saida_Jorvesta", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDprint.txt");
  EXPECT_NE(grade.find("line 6 col 70 [expandido] 5 cpi \"000077\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 21 col 8 [padrao] 10 cpi \"15/04/2024\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 21 col 19 [padrao] 10 cpi \"  1.234,50\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("\"PICANHA - 003\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").find("I/U/77"),
            std::string::npos);
}

// The same note on Abrunel's form: its own number, its receivable in the first pair, the item on
// the first item line and the stub, recorded under the series "1" of a company that does not number.
TEST_F(DuplicataRunTest, TheAbrunelFormPrintsTheNoteUnderItsOwnNumberAndRecordsIt) {
  Sql("UPDATE korva_mat.nota_saida SET situacao = 'G', placa_veiculo = 'ABC1D23'");
  Sql("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (5, 105, 'PICANHA', 'KG')");
  Sql("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
      "quantidade, peso, valor_unitario, codigo_situacao_tributaria, aliquota_icms) "
      "VALUES (1, 1, 5, 3, 41.15, 30, '000', 12)");
  const auto run = Print("ex_impressao_nota_saida_Abrunel", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDprint.txt");
  EXPECT_NE(grade.find("line 4 col 155 [padrao] 20 cpi \"000077\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 25 col 52 [padrao] 20 cpi \"  1.234,50\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 32 col 11 [padrao] 20 cpi \"PICANHA\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 90 col 132 [padrao] 20 cpi \"ABC1D23\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").find("I/1/77"),
            std::string::npos);
}

// The same note on Grelanocp's form: the port of its invoicing type, its own number, the item on
// the first item line and the stub, recorded under the company's series.
TEST_F(DuplicataRunTest, TheGrelanocpFormPrintsTheNoteOnItsTypesPortAndRecordsItUnderTheSeries) {
  Sql("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Sql("UPDATE korva_ven.parametros SET serie = 'U'");
  Sql("INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT2')");
  Sql("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (5, 105, 'PICANHA', 'KG')");
  Sql("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
      "quantidade, peso, valor_unitario, codigo_situacao_tributaria, aliquota_icms) "
      "VALUES (1, 1, 5, 3, 41.15, 30, '000', 12)");
  const auto run = Print("ex_impressao_nota_saida_Grelanocp", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDprint.txt");
  EXPECT_NE(grade.find("line 4 col 144 [expandido] 10 cpi \"000077\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 25 col 12 [padrao] 20 cpi \"PICANHA\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 63 col 115 [padrao] 20 cpi \"Total: 1.234,50\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").find("I/U/77"),
            std::string::npos);
}

// The same note of a company outside meat packing on Cestrin's form: listed through the screen's
// own key list, printed under its stored number and marked printed.
TEST_F(DuplicataRunTest, TheCestrinFormPrintsANoteOfTheScreensKeyListAndMarksItPrinted) {
  Sql("UPDATE korva_fis.empresa SET ramo_atividade = 'COME'");
  Sql("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Sql("INSERT INTO korva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, sequencial_nota_saida, tipo_item) "
      "VALUES (500, 101, 1, 'GE')");
  Sql("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (5, 105, 'PICANHA', 'KG')");
  Sql("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
      "quantidade, peso, valor_unitario, codigo_situacao_tributaria, aliquota_icms) "
      "VALUES (1, 1, 5, 3, 41.15, 30, '000', 12)");
  const auto run = Print("ex_impressao_nota_saida_Cestrin", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDprint2.txt");
  EXPECT_NE(grade.find("line 3 col 124 [padrao] 17.14 cpi \"77\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 10 col 2 [padrao] 17.14 cpi \"BOA VISTA LTDA\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 21 col 10 [padrao] 17.14 cpi \"PICANHA\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").find("I/77"), std::string::npos);
}

// The same note on Olmatra's form: numbered from the company sequence before it prints, on
// RDprint3, and marked printed.
TEST_F(DuplicataRunTest, TheOlmatraFormNumbersANoteOfTheScreensKeyListAndMarksItPrinted) {
  Sql("UPDATE korva_fis.empresa SET ramo_atividade = 'COME'");
  Sql("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Sql("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 122)");
  Sql("INSERT INTO korva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, sequencial_nota_saida, tipo_item) "
      "VALUES (500, 101, 1, 'GE')");
  Sql("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (5, 105, 'PICANHA', 'KG')");
  Sql("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
      "quantidade, peso, valor_unitario, codigo_situacao_tributaria, aliquota_icms) "
      "VALUES (1, 1, 5, 3, 41.15, 30, '000', 12)");
  const auto run = Print("ex_impressao_nota_saida_Olmatra", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDprint3.txt");
  EXPECT_NE(grade.find("line 10 col 2 [padrao] 12 cpi \"BOA VISTA LTDA\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 21 col 2 [padrao] 12 cpi \"105\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").find("I/123"), std::string::npos);
}

// The same note on Lumarte's form: after the printer dialog, numbered from the company sequence on
// the form's own component, and recorded with its number.
TEST_F(DuplicataRunTest, TheLumarteFormNumbersTheNoteAfterThePrinterDialogAndRecordsIt) {
  Sql("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Sql("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 122)");
  Sql("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
      "VALUES (5, 105, 'PICANHA', 'KG')");
  Sql("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
      "quantidade, peso, valor_unitario, codigo_situacao_tributaria, aliquota_icms) "
      "VALUES (1, 1, 5, 3, 41.15, 30, '000', 12)");
  const auto run = Print("ex_impressao_nota_saida_Lumarte", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string grade = Read(Saida() + "/RDprint.txt");
  EXPECT_NE(grade.find("line 7 col 148 [expandido] 10 cpi \"000123\""), std::string::npos) << grade;
  EXPECT_NE(grade.find("line 28 col 15 [padrao] 20 cpi \"PICANHA\""), std::string::npos) << grade;
  EXPECT_NE(Sql("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").find("I/123"), std::string::npos);
}

}  // namespace
}  // namespace korva
