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
                             "--script", path, "--out", dir_.File("saida")},
                            "", dir_.Path());
  }

  // Line `line` of page `page` of the character grid korva-host wrote beside the job's PDF.
  std::string GridLine(int line, int page = 1) {
    std::ifstream grid(dir_.File("saida") + "/RDprint.txt");
    std::string row;
    const std::string pageHeading = "=== page " + std::to_string(page) + " of ";
    while (std::getline(grid, row) && row.rfind(pageHeading, 0) != 0) {
    }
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

TEST_F(NotaAvulsaImpressaoRunTest, TheYarbentoFormListsTheBodyObservationLineByLineUnderTheItems) {
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567, observacoes_corpo = 'LOTE 12' || CHAR(13) || CHAR(10) || "
          "'VALIDADE 30 DIAS', observacoes_adicionais = 'PEDIDO 88'");
  db_.Sql("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
          "codigo_produto, descricao, quantidade, peso, valor_unitario, valor_total, icms, codigo_situacao_tributaria, "
          "codigo_unidade_medida) VALUES (2, 7, 102, 'CAIXA TERMICA', 3, 0, 5, 15, 12, '000', 'UN')");
  auto run = Print("print OK\nprint OK\n", "ex_impressao_nota_avulsa_Yarbento");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
  // Stored number in the head and the stub; a kilogram item shows quantity and weight, another
  // unit its quantity at the weight's right; the observation's two lines follow the items.
  EXPECT_EQ(GridLine(3).substr(102), "XX                                       004567");
  EXPECT_EQ(GridLine(11).substr(0, 33), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(GridLine(19).substr(0, 20), "     101     PICANHA");
  EXPECT_EQ(GridLine(19).substr(57, 7), "  002,5");
  EXPECT_EQ(GridLine(19).substr(90, 12), "      12,500");
  EXPECT_EQ(GridLine(20).substr(90, 10), "       003");
  EXPECT_EQ(GridLine(20).substr(125, 10), "     15,00");
  EXPECT_EQ(GridLine(21), "LOTE 12");
  EXPECT_EQ(GridLine(22), "VALIDADE 30 DIAS");
  EXPECT_EQ(GridLine(54).substr(1, 26), "Nat. Op. Base Calculo ICMS");
  EXPECT_EQ(GridLine(55).substr(1, 7), "   5101");
  EXPECT_EQ(GridLine(56), "PEDIDO 88");
  EXPECT_EQ(GridLine(63).substr(104, 18), "Valor Total: 25,00");
  const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("4567\tI"), std::string::npos) << nota << run.output;
}

TEST_F(NotaAvulsaImpressaoRunTest, TheFeruntoFormPrintsTheStoredNumberWithTheAmountInWords) {
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567");
  auto run = Print("print OK\n", "ex_impressao_nota_avulsa_Ferunto");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(GridLine(4).substr(97, 6), "004567");
  EXPECT_EQ(GridLine(6).substr(97, 2), "XX");
  EXPECT_EQ(GridLine(16).substr(0, 33), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(GridLine(16).substr(95, 18), "12.345.678/0001-95");
  EXPECT_EQ(GridLine(25).substr(13), "VINTE E CINCO REAIS");
  EXPECT_EQ(GridLine(33).substr(0, 17), "    101   PICANHA");
  EXPECT_EQ(GridLine(33).substr(134, 10), "     25,00");
  EXPECT_EQ(GridLine(59).substr(144), "25,00");
  EXPECT_EQ(GridLine(86).substr(35, 42), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
  const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("4567\tI"), std::string::npos) << nota << run.output;
}

TEST_F(NotaAvulsaImpressaoRunTest, AYarbentoNoteOfEighteenRowsCarriesItsTotalOntoASecondSheet) {
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567");
  for (int item = 2; item <= 18; ++item)
    db_.Sql("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
            "codigo_produto, descricao, quantidade, peso, valor_unitario, valor_total, codigo_unidade_medida) VALUES (" +
            std::to_string(item) + ", 7, 102, 'ITEM " + std::to_string(item) + "', 1, 0, 1, 1, 'UN')");
  auto run = Print("print OK\nprint OK\n", "ex_impressao_nota_avulsa_Yarbento");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Seventeen rows fill the first sheet; the carry-out line, the voided boxes and the stub end
  // it, and the second sheet repeats the head and opens with the carry-in line.
  EXPECT_EQ(GridLine(35).substr(13, 7), "ITEM 17");
  EXPECT_EQ(GridLine(36).substr(27), "A TRANSPORTAR....    41,00");
  EXPECT_EQ(GridLine(42).substr(11, 6), "******");
  EXPECT_EQ(GridLine(63).substr(143), "004567");
  EXPECT_EQ(GridLine(3, 2).substr(143), "004567");
  EXPECT_EQ(GridLine(19, 2).substr(9), "DE TRANSPORTE .....  41,00");
  EXPECT_EQ(GridLine(20, 2).substr(13, 7), "ITEM 18");
  EXPECT_EQ(GridLine(42, 2).substr(137), "25,00");
}

// A selection whose highest company is 4 prints on that branch's Gavolta form.
TEST_F(NotaAvulsaImpressaoRunTest, TheFeruntoFormSendsACompanyFourSelectionToTheGavoltaForm) {
  db_.Sql("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (4, 'Korva Gavolta', 'SP')");
  db_.Sql("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (4)");
  db_.Sql("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, 10)");
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567, codigo_empresa = 4");
  auto run = Print("print OK\n", "ex_impressao_nota_avulsa_Ferunto");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(GridLine(3).substr(86, 2), "XX");
  EXPECT_EQ(GridLine(25).find("VINTE E CINCO"), std::string::npos);
  const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("4567\tI"), std::string::npos) << nota << run.output;
}

TEST_F(NotaAvulsaImpressaoRunTest, TheYarbentoFormShowsAForeignCustomerAndACompanyCarriersDocument) {
  db_.Sql("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'");
  db_.Sql("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade) "
          "VALUES (2, 502, 'TRANSPORTES RAPIDO LTDA', 'J')");
  db_.Sql("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
          "razao_social, cgc) VALUES (5, 2, 5, 'TRANSPORTES RAPIDO LTDA', '11222333000181')");
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567, sequencial_transportadora = 5");
  auto run = Print("print OK\nprint OK\n", "ex_impressao_nota_avulsa_Yarbento");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(GridLine(11).substr(103, 18), "00.000.000/0000-00");
  EXPECT_EQ(GridLine(15).substr(105), "ISENTO");
  EXPECT_EQ(GridLine(47).substr(0, 23), "TRANSPORTES RAPIDO LTDA");
  EXPECT_EQ(GridLine(47).substr(127), "11.222.333/0001-81");
}

// The Morvaldi forms ask for no printer: the note is numbered and marked before it prints, in
// plain digits, with the customer's own address.
TEST_F(NotaAvulsaImpressaoRunTest, TheMorvaldiFormsNumberTheNoteFirstAndPrintItWithoutAQuestion) {
  db_.Sql("UPDATE korva_fin.cliente SET endereco = 'RUA DO COMERCIO', numero = '55', cidade = 'LONDRINA', uf = 'PR'");
  for (const char* layout : {"ex_impressao_nota_avulsa_Morvaldi", "ex_ImpressaoNotaAvulsaMorvaldiNovo"}) {
    SCOPED_TRACE(layout);
    db_.Sql("UPDATE korva_mat.nota_saida SET situacao = 'G'");
    auto run = Print("", layout);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
    EXPECT_EQ(GridLine(3).substr(129), "42");
    EXPECT_EQ(GridLine(13).substr(23, 18), "RUA DO COMERCIO 55");
    EXPECT_EQ(GridLine(19).substr(23, 16), "    101  PICANHA");
    EXPECT_EQ(GridLine(64).substr(123), "42");
    const std::string nota = db_.Sql("SELECT nota_saida, situacao, uf FROM korva_mat.nota_saida");
    EXPECT_NE(nota.find("42\tI\tPR"), std::string::npos) << nota << run.output;
    db_.Sql("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 41");
  }
}

// The Tovarelos Ulvessa form asks the print component's own set-up, not the list's dialog, and
// prints the stored number with the amount in words and the producer line.
TEST_F(NotaAvulsaImpressaoRunTest, TheTovarelosUlvessaFormPrintsTheStoredNumberAfterThePrinterSetup) {
  db_.Sql("UPDATE korva_fis.empresa SET sif = '321'");
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567");
  auto run = Print("print OK\n", "ex_ImpressaoNotaAvulsaTovarelosUlvessa");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_EQ(GridLine(3).substr(106, 2), "XX");
  EXPECT_EQ(GridLine(12).substr(0, 33), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(GridLine(19).substr(16), "VINTE E CINCO REAIS");
  EXPECT_EQ(GridLine(24).substr(0, 16), "     101 PICANHA");
  EXPECT_EQ(GridLine(71).substr(2), "MERCADORIA PRODUZIDA POR Korva Carnes Ltda SIF 321");
  const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("4567\tI"), std::string::npos) << nota << run.output;
}

// The Lormeda form asks in the list's dialog and prints products in the item area and services
// in their box.
TEST_F(NotaAvulsaImpressaoRunTest, TheLormedaFormPrintsProductsAndServicesInTheirOwnAreas) {
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567");
  db_.Sql("UPDATE korva_mat.item_nota_servico SET tipo = 'P'");
  db_.Sql("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
          "quantidade, valor_unitario, valor_total, codigo_unidade_medida, tipo) VALUES (2, 7, 'FRETE REFRIGERADO', "
          "1, 40, 40, 'UN', 'S')");
  auto run = Print("print OK\n", "ex_impressao_nota_avulsa_Lormeda");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_EQ(GridLine(15).substr(11, 33), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(GridLine(30).substr(6, 16), "    101  PICANHA");
  EXPECT_EQ(GridLine(52).substr(19, 17), "FRETE REFRIGERADO");
  EXPECT_EQ(GridLine(62).substr(143), "     40,00");
  const std::string nota = db_.Sql("SELECT nota_saida, situacao FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("4567\tI"), std::string::npos) << nota << run.output;
}

// The Wesmora form is a raw file: "Nota.txt" in the working folder, sent byte for byte to the
// printer port, with no dialog and no print job.
TEST_F(NotaAvulsaImpressaoRunTest, TheWesmoraFormWritesNotaTxtAndSendsItToThePrinterPort) {
  db_.Sql("UPDATE korva_mat.nota_saida SET nota_saida = 4567");
  db_.Sql("UPDATE korva_fin.cliente SET cidade = 'LONDRINA', uf = 'PR'");
  auto run = Print("", "ex_impressao_nota_avulsa_Wesmora");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;
  ASSERT_NE(run.output.find("printer port PRN: "), std::string::npos) << run.output;
  std::ifstream arquivo(dir_.File("Nota.txt"), std::ios::binary), porta(dir_.File("saida") + "/PRN.prn", std::ios::binary);
  std::stringstream bytes, enviados;
  bytes << arquivo.rdbuf();
  enviados << porta.rdbuf();
  EXPECT_EQ(enviados.str(), bytes.str());
  EXPECT_NE(bytes.str().find("\x1B\x12" + std::string(69, ' ') + "    4567\r\n"), std::string::npos);
  EXPECT_NE(bytes.str().find("        3 PICANHA"), std::string::npos);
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
