// The return forms that continue over further sheets, printed through the shipped libfaturel.so
// with korva-host run on the demo company: Mercado Bom Preço sends back 3 kg of the alcatra of
// company 6's note 1 on inbound invoice 4501, listed as a host lists it. Each form's page, and
// what it records of the return, read by the next form printed; and the demo's own return of the
// returns branch on each of them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// The return, its inbound invoice with its ICMS line, the outbound note it refers to and the
// item that came back; company 6's paper-form sequence at 120.
const char* const kDevolucao[] = {
    "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada, serie, "
    "especie, situacao, data_emissao, data_entrada, total_produtos, valor_total, descontos, frete, "
    "despesas_acessorias, tipo_frete, peso_bruto, peso_liquido, especie_volumes, observacoes) VALUES (9301, 6, 11, "
    "4501, '1', 'NF', 'A', TO_DATE('18/12/2026','DD/MM/YYYY'), TO_DATE('19/12/2026 08:15:00','DD/MM/YYYY HH24:MI:SS'), "
    "127.5, 127.5, 0, 0, 0, 'C', 3.2, 3, 'CAIXAS', 'DEVOLUCAO PARCIAL')",
    "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
    "codigo_natureza_operacao, quantidade, valor_unitario, valor_total, codigo_unidade_medida) VALUES (9301, 9301, "
    "102, 1101, 3, 42.5, 127.5, 'KG')",
    "INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
    "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
    "imposto_creditado) VALUES (9301, 9301, 1101, 1, 3, 127.5, 18, 22.95)",
    "INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, tipo_nota, "
    "observacao) VALUES (9301, 9301, NULL, 'E', 'EMBALAGEM VIOLADA')",
    "INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
    "sequencial_nota_entrada, sequencial_nota_saida) VALUES (9301, 9301, 9301, 6001)",
    "INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
    "id_devolucao_cliente_nota, sequencial_produto, quantidade, valor_unitario, peso, codigo_almoxarifado, "
    "codigo_unidade_medida) VALUES (9301, 9301, 9301, 2, 3, 42.5, 3, 1, 'KG')",
    "INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 120)",
};

class NotaDevolucaoFolhasRunTest : public testing::Test {
 protected:
  NotaDevolucaoFolhasRunTest() : db_(true) {
    for (const char* sql : kDevolucao) db_.Sql(sql);
  }

  test::ProcessResult Print(const std::string& layout, const std::string& script, const std::string& notas = "9301") {
    const std::string path = dir_.File(layout + ".txt");
    std::ofstream(path) << script;
    return test::RunProcess({test::HostProgram(), "run", db_.Path(), test::FaturelLibrary(), layout, "--notas", notas,
                             "--script", path, "--out", dir_.File(layout)},
                            "", dir_.Path());
  }

  // The text placed at a line and column of the first page, as the grid's placements list it
  // (those past the page's width too: the Morvaldi and Yarbento forms print beyond the columns
  // they set, which the print component leaves to the printer).
  std::string Placed(const std::string& layout, int line, int column) {
    std::ifstream grid(dir_.File(layout) + "/RDprint.txt");
    const std::string prefix = "line " + std::to_string(line) + " col " + std::to_string(column) + " [";
    std::string row;
    while (std::getline(grid, row)) {
      if (row.rfind("=== page 2", 0) == 0) break;
      if (row.rfind("DROPPED ", 0) == 0) row = row.substr(8);
      if (row.rfind(prefix, 0) != 0) continue;
      const size_t open = row.find('"');
      return row.substr(open + 1, row.rfind('"') - open - 1);
    }
    return "(nothing)";
  }

  std::string Valor(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    const std::string valores = saida.substr(saida.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }
  std::string Devolucao() {
    return Valor("SELECT NVL(situacao, '-') || '/' || NVL(TO_CHAR(numero_nota_entrada), '-') "
                 "FROM korva_ven.devolucao_cliente WHERE id_devolucao_cliente = 9301");
  }
  std::string Sequencia() {
    return Valor("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 6");
  }

  test::HostDatabase db_;
  test::TempDir dir_;
};

// Cestrine marks the return printed without a number; Morvaldi then prints it under its
// invoice's number and draws none.
TEST_F(NotaDevolucaoFolhasRunTest, CestrineMarksTheReturnAndMorvaldiReprintsItUnderItsInvoicesNumber) {
  auto run = Print("ex_impressao_nota_devolucao_Cestrine", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("(1 page(s))"), std::string::npos) << run.output;
  const std::string cestrine = "ex_impressao_nota_devolucao_Cestrine";
  EXPECT_EQ(Placed(cestrine, 3, 124), "4501");
  EXPECT_EQ(Placed(cestrine, 10, 2), "Mercado Bom Preço Ltda");
  EXPECT_EQ(Placed(cestrine, 10, 90), "44.555.666/0001-81");
  EXPECT_EQ(Placed(cestrine, 21, 10), "ALCATRA BOVINA RESFRIADA");
  EXPECT_EQ(Placed(cestrine, 21, 115), "     127,50");
  EXPECT_EQ(Placed(cestrine, 21, 132), "  18%");
  EXPECT_EQ(Placed(cestrine, 36, 30), "EMBALAGEM VIOLADA");
  EXPECT_EQ(Placed(cestrine, 42, 35), "          22,95");
  EXPECT_EQ(Placed(cestrine, 54, 23).rfind("NOTA FISCAL Nro. 1 EMITIDA EM: ", 0), 0u);
  EXPECT_EQ(Placed(cestrine, 62, 124), "4501");
  EXPECT_EQ(Devolucao(), "I/-");

  run = Print("ex_impressao_nota_devolucao_Morvaldi", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string morvaldi = "ex_impressao_nota_devolucao_Morvaldi";
  EXPECT_EQ(Placed(morvaldi, 11, 24), "11- Mercado Bom Preço Ltda");
  EXPECT_EQ(Placed(morvaldi, 19, 33), "ALCATRA BOVINA RESFRIADA");
  EXPECT_EQ(Placed(morvaldi, 3, 130), "4501");
  EXPECT_EQ(Placed(morvaldi, 64, 124), "4501");
  EXPECT_EQ(Devolucao(), "I/-");
  EXPECT_EQ(Sequencia(), "120");
}

// Morvaldi's newer form numbers a new return from company 6's sequence before printing it; the
// Yarbento form then prints it again under its invoice's number, writing nothing.
TEST_F(NotaDevolucaoFolhasRunTest, MorvaldiNumbersANewReturnAndYarbentoReprintsIt) {
  auto run = Print("ex_ImpressaoNotaDevolucaoMorvaldiNovo", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Devolucao(), "I/121");
  EXPECT_EQ(Sequencia(), "121");
  EXPECT_EQ(Placed("ex_ImpressaoNotaDevolucaoMorvaldiNovo", 3, 130), "121");
  EXPECT_EQ(Placed("ex_ImpressaoNotaDevolucaoMorvaldiNovo", 19, 129), "     0,00");

  run = Print("ex_impressao_nota_devolucao_Yarbento", "print Cancel\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;

  run = Print("ex_impressao_nota_devolucao_Yarbento", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string yarbento = "ex_impressao_nota_devolucao_Yarbento";
  EXPECT_EQ(Placed(yarbento, 3, 144), "004501");
  EXPECT_EQ(Placed(yarbento, 13, 146), "19/12/2026 08:15:00");
  EXPECT_EQ(Placed(yarbento, 19, 14), "ALCATRA BOVINA RESFRIADA - 003");
  EXPECT_EQ(Placed(yarbento, 37, 1), "EMBALAGEM VIOLADA");
  EXPECT_EQ(Placed(yarbento, 63, 105), "Valor Total: 127,50");
  EXPECT_EQ(Devolucao(), "I/121");
  EXPECT_EQ(Sequencia(), "121");
}

// Olmatra, with the branch's meat materials filed under their family and group as that plant
// files them: the printer's set-up, the product row with its line, the referenced note under the
// items, and the return marked printed at the end.
TEST_F(NotaDevolucaoFolhasRunTest, OlmatraPrintsTheReturnedProductAndItsReferenceRow) {
  db_.Sql("INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (1, 'CARNES')");
  db_.Sql("INSERT INTO korva_mat.grupo (codigo_grupo, codigo_familia, nome) VALUES (1, 1, 'BOVINOS')");
  db_.Sql("UPDATE korva_mat.material SET codigo_familia = 1, codigo_grupo = 1 WHERE codigo_material = 102");
  const auto run = Print("ex_impressao_nota_devolucao_Olmatra", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("printer setup dialog"), std::string::npos) << run.output;
  const std::string olmatra = "ex_impressao_nota_devolucao_Olmatra";
  EXPECT_EQ(Placed(olmatra, 12, 2), "Avenida Brasil 250");
  EXPECT_EQ(Placed(olmatra, 22, 2), "1002");
  EXPECT_EQ(Placed(olmatra, 22, 8).rfind("ALCATRA BOVINA RESFRIADA/", 0), 0u);
  EXPECT_EQ(Placed(olmatra, 22, 79), "     127,50");
  EXPECT_EQ(Placed(olmatra, 24, 2), "DEVOLUCAO REFERENTE NF(s): 1");
  EXPECT_EQ(Placed(olmatra, 61, 5), "004501");
  EXPECT_EQ(Devolucao(), "I/-");
  EXPECT_EQ(Sequencia(), "120");
}

// The demo's own return (9201, the returns branch's) on each of these forms, with what each
// records: the mark alone, the number drawn from the branch's sequence, or the invoice's number.
TEST_F(NotaDevolucaoFolhasRunTest, EachFormPrintsTheDemosReturnAndRecordsIt) {
  const struct {
    const char* exportName;
    const char* script;
    const char* depois;
  } forms[] = {
      {"ex_impressao_nota_devolucao_Cestrine", "", "I/-"},
      {"ex_impressao_nota_devolucao_Olmatra", "print OK\n", "I/-"},
      {"ex_impressao_nota_devolucao_Morvaldi", "", "I/2"},
      {"ex_ImpressaoNotaDevolucaoMorvaldiNovo", "", "I/2"},
      {"ex_impressao_nota_devolucao_Yarbento", "print OK\n", "I/37"},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.exportName);
    db_.Sql("UPDATE korva_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL "
            "WHERE id_devolucao_cliente = 9201");
    db_.Sql("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 1 WHERE codigo_empresa = 9");
    const auto run = Print(form.exportName, form.script, "9201");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("(1 page(s))"), std::string::npos) << run.output;
    EXPECT_EQ(Valor("SELECT situacao || '/' || NVL(TO_CHAR(numero_nota_entrada), '-') FROM "
                    "korva_ven.devolucao_cliente WHERE id_devolucao_cliente = 9201"),
              form.depois);
  }
}

}  // namespace
}  // namespace korva
