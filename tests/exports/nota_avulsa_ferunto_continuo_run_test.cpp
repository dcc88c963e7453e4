// The continuous Ferunto manual-invoice forms printed through the shipped libfaturel.so with
// korva-host run, as the host prints them: the manual-invoice list open, each layout called with
// the list as owner and its print component, the printer confirmed in the component's set-up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaAvulsaFeruntoContinuoRunTest : public testing::Test {
 protected:
  NotaAvulsaFeruntoContinuoRunTest() : db_(false) {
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
                             "--script", path, "--out", dir_.File(output_)});
  }

  // Line `line` of page `page` of the character grid korva-host wrote beside the job's PDF.
  std::string GridLine(int line, int page = 1) {
    std::ifstream grid(dir_.File(output_) + "/RDprint.txt");
    std::string row;
    const std::string pageHeading = "=== page " + std::to_string(page) + " of ";
    while (std::getline(grid, row) && row.rfind(pageHeading, 0) != 0) {
    }
    const std::string prefix = (line < 10 ? "  " : line < 100 ? " " : "") + std::to_string(line) + "|";
    while (std::getline(grid, row))
      if (row.rfind(prefix, 0) == 0) return row.substr(prefix.size());
    return "(no line " + std::to_string(line) + ")";
  }

  std::string output_ = "saida";  // the folder of the job's files
  test::TempDir dir_;
  test::HostDatabase db_;
};

TEST_F(NotaAvulsaFeruntoContinuoRunTest, EachContinuousFormPrintsTheStoredNumberAndMarksTheNote) {
  struct Case {
    std::string layout;
    int numberLine;
    int itemLine;
    int itemColumn;
  };
  for (const Case& c : {Case{"ex_impressao_nota_avulsa_Ferunto_continuo", 4, 28, 14},
                        Case{"ex_impressao_nota_avulsa_Ferunto_Dravena", 1, 28, 10},
                        Case{"ex_impressao_nota_avulsa_Ferunto_Eslorio", 3, 27, 14}}) {
    db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567, situacao = 'G'");
    output_ = c.layout;
    auto run = Print("print OK\n", c.layout);
    ASSERT_EQ(run.exitCode, 0) << c.layout << run.output;
    EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
    EXPECT_NE(GridLine(c.numberLine).find("004567"), std::string::npos) << c.layout << GridLine(c.numberLine);
    EXPECT_EQ(GridLine(c.itemLine).substr(static_cast<std::size_t>(c.itemColumn - 1), 7), "PICANHA") << c.layout;
    const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
    EXPECT_NE(nota.find("4567\tI"), std::string::npos) << c.layout << nota << run.output;
  }
}

}  // namespace
}  // namespace korva
