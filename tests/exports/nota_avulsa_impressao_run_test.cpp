// A manual invoice printed through the shipped libfaturel.so with korva-host run, as the host
// prints it: the manual-invoice list open, the layout called with the list as owner and its print
// component. The layout asks for the printer in the list's own print dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaAvulsaImpressaoRunTest : public testing::Test {
 protected:
  NotaAvulsaImpressaoRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (controla_formulario) VALUES (0)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Korva Carnes Ltda', 'SP')",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')",
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, "
             "cep, uf) VALUES (1, 501, 'AGROPECUARIA BOA VISTA LTDA', 'RUA DAS FLORES', '120', 'CENTRO', 'CAMPINAS', "
             "'13010-000', 'SP')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc) "
             "VALUES (1, 1, 'AGROPECUARIA BOA VISTA LTDA', 'J', '12345678000195')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S')",
             "INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 41)",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao, origem, "
             "codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total, "
             "frete, despesas_acessorias, tipo_frete) VALUES (7, 1, 'G', 'M', 1, 1, "
             "TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('16/03/2024', 'DD/MM/YYYY'), 25, 25, 0, 0, 'C')",
             "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
             "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
             "imposto_debitado) VALUES (7, 7, 5101, 1, 1, 25, 12, 3)",
             "INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
             "codigo_produto, descricao, quantidade, peso, valor_unitario, valor_total, icms, "
             "codigo_situacao_tributaria, codigo_unidade_medida) VALUES (1, 7, 101, 'PICANHA', 2.5, 12.5, 10, 25, "
             "12, '000', 'KG')",
         })
      db_.Sql(sql);
  }

  test::ProcessResult Print(const std::string& script, const std::string& layout = "ex_impressao_nota_avulsa_Calvoro") {
    const std::string path = dir_.File("roteiro.txt");
    std::ofstream(path) << script;
    return test::RunProcess({test::HostProgram(), "run", db_.Path(), test::FaturelLibrary(), layout, "--notas", "7",
                             "--script", path, "--out", dir_.File("saida")});
  }

  // Line `line` of the first page of the character grid korva-host wrote beside the job's PDF.
  std::string GridLine(int line) {
    std::ifstream grid(dir_.File("saida") + "/RDprint.txt");
    std::string row;
    const std::string prefix = (line < 10 ? "  " : line < 100 ? " " : "") + std::to_string(line) + "|";
    while (std::getline(grid, row))
      if (row.rfind(prefix, 0) == 0) return row.substr(prefix.size());
    return "(no line " + std::to_string(line) + ")";
  }

  test::TempDir dir_;
  test::HostDatabase db_;
};

TEST_F(NotaAvulsaImpressaoRunTest, TheLayoutAsksForThePrinterInTheOpenListsDialogAndPrints) {
  auto run = Print("print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Nota_Avulsa"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
  // The note took the next number of its company and is marked printed.
  const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("42\tI"), std::string::npos) << nota << run.output;
  // The form as it went to the printer: number in the head and the stub, the customer, the item
  // row with its right-aligned values and the totals, each at the Calvoro form's position.
  EXPECT_EQ(GridLine(3).substr(59), "XX                        000042");
  EXPECT_EQ(GridLine(11).substr(1, 27), "AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(GridLine(11).substr(61, 18), "12.345.678/0001-95");
  EXPECT_EQ(GridLine(19), "  101 PICANHA                                     000 KG  002,5  12,50    10,00        25,00 12");
  EXPECT_EQ(GridLine(41).substr(81), "25,00");
  EXPECT_EQ(GridLine(61).substr(85), "000042");
}

TEST_F(NotaAvulsaImpressaoRunTest, TheGrelanoFormAsksTheListsDialogThenThePrinterSetupAndPrints) {
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567");
  db_.Sql("UPDATE korva_mat.item_nota_servico SET tipo = 'P'");
  auto run = Print("print OK\nprint OK\n", "ex_impressao_nota_avulsa_Grelano");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_EQ(GridLine(4).substr(105), "XX                                    004567");
  EXPECT_EQ(GridLine(12).substr(1, 33), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(GridLine(20).substr(1, 17), "    101   PICANHA");
  EXPECT_EQ(GridLine(20).substr(119, 10), "     25,00");
  EXPECT_EQ(GridLine(62).substr(141), "004567");
  const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("4567\tI"), std::string::npos) << nota << run.output;
}

TEST_F(NotaAvulsaImpressaoRunTest, CancellingTheListsDialogPrintsAndChangesNothing) {
  auto run = Print("print Cancel\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;
  const std::string nota = db_.Sql("SELECT NVL(nota_saida, 0), situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("0\tG"), std::string::npos) << nota;
}

}  // namespace
}  // namespace korva
