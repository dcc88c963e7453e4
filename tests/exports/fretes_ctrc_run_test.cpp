// The road freight bills of the invoiced notes through the shipped libfaturel.so with korva-host run:
// the clerk builds a load list's note by hand, opens the invoiced notes, selects the note and
// generates its freight bill ("Gerar CTRC"); the freight-bill list opens on it, the clerk prints
// it (the bill is marked printed and its page goes to the print output) and leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/process.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class FretesCtrcRunTest : public testing::Test {
 protected:
  FretesCtrcRunTest() : database_(dir_.File("korva.db")) {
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
             // The freight bills: the company's own entity sends, its town is the pickup, the customer's the
             // delivery; a cargo nature, a price and the CFOP of SP to SP.
             "UPDATE korva.config_korva SET exportacao_frete = 1",
             "UPDATE korva_fis.empresa SET cidade = 'SAO PAULO', uf = 'SP'",
             "INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, cidade, uf) "
             "VALUES (2, 'KORVA CARNES', '11.111.111/0001-11', 'SAO PAULO', 'SP')",
             "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'SAO PAULO', 'SP')",
             "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (2, 'CAMPINAS', 'SP')",
             "INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao, situacao) VALUES (1, 'CARNE', 'A')",
             "INSERT INTO korva_pec.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, id_preco_frete, "
             "valor_frete, valor_pedagio, complemento_cidade) VALUES (1, 2, 1, 7, 200, 12, 'CAMPINAS')",
             "INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao) "
             "VALUES ('SP', 'SP', 5352)",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5352, 'FRETE', 'S')",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (40, 'KORVA CARNES', 2)",
             "UPDATE korva_ven.parametros SET fornecedor_titulo_frete = 40 WHERE codigo_empresa = 1",
             "BEGIN korva.pkg_korva.set_empresa(1); END;",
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

TEST_F(FretesCtrcRunTest, TheInvoicedNoteGetsItsFreightBillWhichIsPrintedFromTheList) {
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
                            "expect b_Exportacao_Frete = Gerar CTRC\n"
                            "click b_Selecionar\n"
                            "click b_Exportacao_Frete\n"
                            "form TF_GerarFrete\n"
                            "expect Label1 = KORVA CARNES\n"
                            "type NumEdit2 = 7\n"
                            "type NumEdit3 = 1\n"
                            "type Edit1 = 5\n"
                            "expect Label2 = CAMPINAS\n"
                            "click SpeedButton1\n"
                            "form TF_Fretes_CTRC\n"
                            "expect DBGrid1 = 1\n"
                            "grid DBGrid1 mark 1\n"
                            "click B_Print\n"
                            "close\n"
                            "form TF_Nota_Faturada\n"
                            "expect b_Exportacao_Frete = CTRC\n"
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
  EXPECT_NE(run.output.find("form opened: TF_Fretes_CTRC"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("print job: " + saida + "/RDprint1.pdf (1 page(s))"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(saida + "/RDprint1.pdf"));
  // 30 kg at 200.00 a tonne with the price's toll; printed.
  EXPECT_EQ(Sql("SELECT numero_ctrc, situacao, valor_subtotal, valor_pedagio, codigo_natureza_operacao, "
                "id_cidade_coleta, id_cidade_entrega FROM korva_pec.frete_ctrc"),
            "NUMERO_CTRC\tSITUACAO\tVALOR_SUBTOTAL\tVALOR_PEDAGIO\tCODIGO_NATUREZA_OPERACAO\tID_CIDADE_COLETA\t"
            "ID_CIDADE_ENTREGA\n1\tI\t6\t12\t5352\t1\t2\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_pec.frete_ctrc_nota"), "N\n1\n");
}

}  // namespace
}  // namespace korva
