// The Tovarelos service-invoice form printed through the shipped libfaturel.so with korva-host
// run, as the host prints it: the manual service notes listed under CHAVE 3 of korva.clausula_in,
// the manual-invoice list as owner and its print component, the printer chosen in the print
// component's own set-up.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/golden_file.h"
#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Runs korva-host as a separate process against a database seeded for one service note, then
// judges the run by the process output, the character grid written for the job and the state
// stored in korva_nfe.nota_fiscal. The constructor seeds everything but the item lines, so a test
// that prints calls Itens first, then Print, and only then reads the results through GridLine and
// Situacao. GoogleTest builds a new fixture object for each test, so the tests share neither
// database nor output folder.
class NotaServicoTovarelosRunTest : public testing::Test {
 protected:
  // Note 7 points at nota_fiscal 70, whose state the tests read, and holds 1250 as both product
  // total and value; its tax row is 1250 × 5 % = 62.5. The tests compare printed text with these
  // literals, so a change here also needs a change in the expectations and the golden file.
  NotaServicoTovarelosRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (controla_formulario) VALUES (0)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Korva Servicos Ltda', 'SP')",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'SERVICO')",
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, "
             "cep, uf, tipo_entidade, rg_inscricao) VALUES (1, 501, 'AGROPECUARIA BOA VISTA LTDA', 'RUA DAS FLORES', "
             "'120', 'CENTRO', 'CAMPINAS', '13010-000', 'SP', 'J', '123456789')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc) "
             "VALUES (1, 1, 'AGROPECUARIA BOA VISTA LTDA', 'J', '12345678000195')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (5933, 'PRESTACAO DE SERVICO', 'S')",
             "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES (70, 1, 'E')",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, origem, "
             "codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total, "
             "frete, despesas_acessorias, tipo_frete, id_nota_fiscal, observacoes_corpo) VALUES (7, 815, 1, 'I', "
             "'M', 1, 1, TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('16/03/2024', 'DD/MM/YYYY'), 1250, 1250, 0, "
             "0, 'C', 70, 'SERVICO PRESTADO NA FAZENDA')",
             "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
             "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
             "imposto_debitado) VALUES (7, 7, 5933, 11, 1, 1250, 5, 62.5)",
         })
      db_.Sql(sql);
  }

  // Adds `count` service lines of 50,00 to note 7, the first with `descricao`.
  void Itens(int count, const std::string& descricao) {
    for (int i = 1; i <= count; ++i)
      db_.Sql("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
              "codigo_produto, descricao, quantidade, peso, valor_unitario, valor_total, codigo_unidade_medida) "
              "VALUES (" + std::to_string(i) + ", 7, " + std::to_string(300 + i) + ", '" +
              (i == 1 ? descricao : "HORA TECNICA") + "', " + (i == 2 ? "0" : "1") + ", 0, 50, 50, 'HR')");
  }

  test::ProcessResult Print(const std::string& script) {
    const std::string path = dir_.File("roteiro.txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the host is started; a named stream would still be open while the host reads
    // the file.
    std::ofstream(path) << script;
    return test::RunProcess({test::HostProgram(), "run", db_.Path(), test::FaturelLibrary(),
                             "ex_impressao_nota_saida_avulsa_servico_Tovarelos", "--notas", "7", "--chave", "3", "--script", path,
                             "--out", dir_.File("saida")});
  }

  // Line `line` of page `page` (1-based) of the character grid korva-host wrote beside the job.
  std::string GridLine(int line, int page = 1) {
    std::ifstream grid(dir_.File("saida") + "/RDprint.txt");
    std::string row;
    // Line numbers fill three places before the bar: 7 gives "  7|", 13 gives " 13|" and 100 gives
    // "100|".
    const std::string prefix = (line < 10 ? "  " : line < 100 ? " " : "") + std::to_string(line) + "|";
    // The numbering starts again on each page, so the nth row with this prefix belongs to page n.
    // The && lets only matching rows raise the count.
    int seen = 0;
    while (std::getline(grid, row))
      if (row.rfind(prefix, 0) == 0 && ++seen == page) return row.substr(prefix.size());
    return "(no line " + std::to_string(line) + ")";
  }

  std::string Situacao() { return db_.Sql("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 70"); }

  test::TempDir dir_;
  test::HostDatabase db_;
};

TEST_F(NotaServicoTovarelosRunTest, TheServiceNotePrintsAtTheFormsPlacesAndIsAuthorised) {
  Itens(2, "CONSULTORIA VETERINARIA");
  auto run = Print("print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_EQ(GridLine(13).substr(41, 4), "5933");
  EXPECT_EQ(GridLine(13).substr(59, 10), "15/03/2024");
  EXPECT_EQ(GridLine(13).substr(139), "815");
  EXPECT_EQ(GridLine(16).substr(12), "501 - AGROPECUARIA BOA VISTA LTDA");
  // The customer's cgc is stored as bare digits; the punctuation is added on the way to the form.
  EXPECT_EQ(GridLine(18).substr(12, 18), "12.345.678/0001-95");
  EXPECT_EQ(GridLine(22).substr(0, 7), " 000301");
  EXPECT_EQ(GridLine(22).substr(19, 7), "    001");
  EXPECT_EQ(GridLine(22).substr(30, 23), "CONSULTORIA VETERINARIA");
  EXPECT_EQ(GridLine(22).substr(123, 10), "     50,00");
  EXPECT_EQ(GridLine(23).substr(19, 7), "       ");  // a zero quantity leaves its column empty
  EXPECT_EQ(GridLine(47).substr(1), "SERVICO PRESTADO NA FAZENDA");
  // The totals are those seeded with the note, not a sum of its lines: the two lines of 50 would
  // make only 100.
  EXPECT_EQ(GridLine(54).substr(29, 8), "1.250,00");
  EXPECT_EQ(GridLine(54).substr(47, 7), "    005");
  EXPECT_EQ(GridLine(54).substr(78, 10), "     62,50");
  EXPECT_EQ(GridLine(54).substr(149, 10), "  1.250,00");
  // The constructor stored 'E', so the change of state has to come from the run.
  EXPECT_NE(Situacao().find("A"), std::string::npos);
  std::ifstream grid(dir_.File("saida") + "/RDprint.txt");
  test::ExpectGoldenFile(std::string(std::istreambuf_iterator<char>(grid), {}), "tovarelos_service_note.txt");
}

TEST_F(NotaServicoTovarelosRunTest, LinesPastTheItemAreaContinueOnANewFormWithTheHead) {
  // A 170-character description takes three lines; 23 more lines fill the area to line 47.
  Itens(23, std::string(170, 'D'));
  auto run = Print("print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(GridLine(24).substr(30, 2), "DD");  // the third piece: characters 169-170
  // The description breaks every 84 characters: 170 − 2 × 84 leaves two for this row, so the next
  // column is blank.
  EXPECT_EQ(GridLine(24).substr(32, 1), " ");
  EXPECT_EQ(GridLine(45).substr(0, 7), " 000322");
  EXPECT_EQ(GridLine(13, 2).substr(139), "815");  // the head again on the second form
  EXPECT_EQ(GridLine(22, 2).substr(0, 7), " 000323");
  EXPECT_EQ(GridLine(54, 2).substr(149, 10), "  1.250,00");
}

TEST_F(NotaServicoTovarelosRunTest, ACancelledPrinterSetupPrintsAndWritesNothing) {
  Itens(1, "CONSULTORIA");
  auto run = Print("print Cancel\n");
  // Cancelling counts as a normal end for the host, so the exit code alone cannot tell it from a
  // printed run; the next two checks do.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_NE(Situacao().find("E"), std::string::npos);
}

}  // namespace
}  // namespace korva
