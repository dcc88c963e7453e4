// The invoiced notes printed through the shipped libfaturel.so with korva-host run: from the
// invoicing screen the user builds a load list's note by hand, opens the invoiced notes, selects
// them and prints them on the configured Calvoro form and the configured duplicata; the notes are
// numbered and marked printed, and the prints land as files in the print output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/schema_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class NotaFaturadaRunTest : public testing::Test {
 protected:
  NotaFaturadaRunTest() : database_(dir_.File("korva.db")) {
    korva::test::CreateSchemaDatabase(database_, false);
    for (const char* sql : {
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, sequencial_pais) "
             "VALUES (1, 'Korva Carnes', 'FRIG', '11.111.111/0001-11', 1)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username) SELECT 1, 'Faturamento', USER FROM dual",
             "INSERT INTO korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, utiliza_nfe) VALUES (0, 1, 0)",
             "INSERT INTO korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, utiliza_nfe, serie) "
             "VALUES (1, 1, 0, '1')",
             "INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 122)",
             "INSERT INTO korva.config_korva (ativa_log_auditoria, codigo_pais_empresa, forma_faturamento, tabela_pauta, "
             "imprime_nota_saida, imprime_duplicata) VALUES (1, 1058, 'N', 9, 'ex_impressao_nota_saida_Calvoro', "
             "'ex_impressao_duplicata_Brivanti')",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SP', 'SE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 'S')",
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, endereco, numero, cidade, uf, "
             "cep) VALUES (1, 10, 'ACOUGUE BOA CARNE LTDA', 'Boa Carne', 'RUA A', '10', 'CAMPINAS', 'SP', '13010-000')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, endereco, "
             "numero, cep, cidade, inscricao_estadual) VALUES (10, 1, 'ACOUGUE BOA CARNE LTDA', 'J', "
             "'12345678000195', 'SP', 'RUA A', '10', '13010-000', 'CAMPINAS', '244123456110')",
             "INSERT INTO korva_ven.entidade (id_entidade, nome, ativa) VALUES (50, 'Transportes Norte', 1)",
             "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
             "id_entidade) VALUES (5, 5, 'Transportes Norte Ltda', 50)",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
             "sequencial_grupo_icms) VALUES (5, '105', 'PICANHA', 'KG', 3)",
             "INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
             "codigo_situacao_tributaria, codigo_natureza_operacao, aliquota) VALUES (3, 'SE', 1, '000', 5101, 12)",
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9, 5, 30)",
             // A load list marked for distribution, not closed yet, with one order of three pieces.
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_transportadora, "
             "distribuir) VALUES (900, 1, SYSDATE, 5, 'C')",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
             "numero_pedido, codigo_cliente, codigo_representante, sequencial_categoria_pedido, ordem_carregamento) "
             "VALUES (901, 1, 'A', 900, 901, 10, 4, 1, 1)",
             "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario, tipo_unidade_medida) "
             "VALUES (901, 901, 5, 3, 3, 3, 30, 30, 'P')",
         })
      Sql(sql);
    for (int lote = 1; lote <= 3; ++lote)
      Sql("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem, "
          "distribuido) VALUES (" + std::to_string(lote) + ", 901, 10.5, 0.5, 0)");
  }

  std::string Sql(const std::string& sql) {
    auto run = test::RunProcess({test::HostProgram(), "sql", database_, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    return run.output;
  }

  test::TempDir dir_;
  std::string database_;
};

TEST_F(NotaFaturadaRunTest, SelectedNotesPrintOnTheCalvoroFormAndTheirDuplicatas) {
  const std::string roteiro = dir_.File("roteiro.txt");
  std::ofstream(roteiro) << "form TF_Faturamento\n"
                            "grid cxGrid1DBTableView1 mark 1\n"
                            "click b_distribuir\n"
                            "form TF_Gera_Nota_Saida\n"
                            "expect Edit2 = 10\n"
                            "click b_gerar_nota\n"
                            "form TF_Gera_Nota_Saida_Produto\n"
                            "type DBEdit1 = 105\n"
                            "expect DBEdit2 = 3\n"
                            "click B_Grava\n"
                            "form TF_Gera_Nota_Saida\n"
                            "click b_detalhes\n"
                            "form TF_Nota_Faturada\n"
                            "expect Label3 = 1\n"
                            "click b_Selecionar\n"
                            "click b_imprime_nota\n"
                            "print OK\n"
                            "click b_Selecionar\n"
                            "click b_imprime_duplicata\n"
                            "close\n"
                            "form TF_Gera_Nota_Saida\n"
                            "close\n"
                            "message Yes Deseja Sair?\n"
                            "form TF_Faturamento\n"
                            "close\n";
  const std::string saida = dir_.File("saida");
  auto run = test::RunProcess({test::HostProgram(), "run", database_, test::FaturelLibrary(), "executa_faturamento",
                               "--modal", "--script", roteiro, "--out", saida},
                              "", dir_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Nota_Faturada"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("print job: " + saida + "/RDprint4.pdf"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("printer port PRN: " + saida + "/PRN.prn"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(saida + "/RDprint4.pdf"));

  // The note took the form's number from the company's sequence and is printed.
  const std::string nota = Sql("SELECT nota_saida, situacao, serie FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("123"), std::string::npos) << nota;
  EXPECT_NE(nota.find("I"), std::string::npos) << nota;
  EXPECT_NE(Sql("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").find("123"), std::string::npos);

  // The duplicata record: the note's number and its amount in words.
  std::ifstream prn(saida + "/PRN.prn", std::ios::binary);
  const std::string duplicata((std::istreambuf_iterator<char>(prn)), std::istreambuf_iterator<char>());
  EXPECT_NE(duplicata.find("000123"), std::string::npos) << duplicata;
  EXPECT_NE(duplicata.find("NOVECENTOS REAIS"), std::string::npos) << duplicata;
  EXPECT_NE(duplicata.find("ACOUGUE BOA CARNE LTDA"), std::string::npos) << duplicata;
}


TEST_F(NotaFaturadaRunTest, TheNoteEditorComputesTheTaxesOfANoteBuiltByHand) {
  // Notes are edited by hand in this installation, by an employee who may change them.
  Sql("UPDATE korva.config_korva SET faturamento_manual = 1");
  Sql("UPDATE korva_rh.funcionario SET alterar_nota_saida = 1");
  const std::string roteiro = dir_.File("roteiro.txt");
  std::ofstream(roteiro) << "form TF_Faturamento\n"
                            "grid cxGrid1DBTableView1 mark 1\n"
                            "click b_distribuir\n"
                            "form TF_Gera_Nota_Saida\n"
                            "click b_gerar_nota\n"
                            "form TF_Gera_Nota_Saida_Produto\n"
                            "type DBEdit1 = 105\n"
                            "click B_Grava\n"
                            "form TF_Gera_Nota_Saida\n"
                            "click b_detalhes\n"
                            "form TF_Nota_Faturada\n"
                            "click b_modifica\n"
                            "form TF_Faturamento_Nota_Saida\n"
                            "expect DBEdit5 = 10\n"
                            "expect DBEditRazaoSocial = ACOUGUE BOA CARNE LTDA\n"
                            "expect DBGrid1 = 1\n"
                            "page PageControl1 = &Valores\n"
                            "click b_gerar\n"
                            "expect DBGridTributacao = 1\n"
                            "click B_Grava\n"
                            "form TF_Nota_Faturada\n"
                            "close\n"
                            "form TF_Gera_Nota_Saida\n"
                            "close\n"
                            "message Yes Deseja Sair?\n"
                            "form TF_Faturamento\n"
                            "close\n";
  auto run = test::RunProcess({test::HostProgram(), "run", database_, test::FaturelLibrary(), "executa_faturamento",
                               "--modal", "--script", roteiro, "--out", dir_.File("saida")},
                              "", dir_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Faturamento_Nota_Saida"), std::string::npos) << run.output;
  // The three pieces weigh 30 kg at 30.00: 900.00 taxed at the product's ICMS group rate of 12 %.
  const std::string linhas = Sql("SELECT codigo_natureza_operacao || '/' || base_calculo || '/' || imposto_debitado "
                                 "FROM korva_fis.tributacao_saida");
  EXPECT_NE(linhas.find("5101/900/108"), std::string::npos) << linhas << run.output;
}

}  // namespace
}  // namespace korva
