// The checks of an inbound item before it is posted, played through the shipped libfaturel.so
// with korva-host run: a clerk types a domestic item in the item form and each refusal names what
// is missing until the item is saved; an import invoice's item is sent to its import declaration.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaItemVerificacoesRunTest : public testing::Test {
 protected:
  NotaEntradaItemVerificacoesRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (ativa_log_auditoria, ativa_nota_entrada_unificada, codigo_pais_empresa) "
             "VALUES (0, 1, 55)",
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, sequencial_pais, cgc) "
             "VALUES (1, 'Korva Carnes Ltda', 'SP', 1, '12.345.678/0001-95')",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')",
             "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Frigorífico Serrano', 1)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (10, 'Frigorífico Serrano', '11.111.111/0001-11', 'PR', 100, 'A')",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, "
             "especie_padrao, serie_padrao) VALUES (1, '01', 'Nota Fiscal', 0, 'NF', '1')",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao) VALUES (1, 'Compra de insumos', 1, 0, 1, 0)",
             "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
             "VALUES (1, 3, 'Almoxarifado Central', 1)",
             "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7, 'Sal grosso')",
             "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (3, 7, '1')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) "
             "VALUES (1102, 'Compra', 'E')",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
             "VALUES (40, 'Isenta', 2)",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'Energia')",
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica')",
             "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 1)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 1)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('03', 2, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
             "codigo_situacao_pis_cofins, codigo_tipo_tributacao) VALUES ('70', 'E', 70, 2)",
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
             "especie, situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
             "codigo_indice, total_produtos, valor_total, importada, codigo_pais) VALUES (7, 1, 880, '1', 'NF', 'D', "
             "'M', TRUNC(SYSDATE), TRUNC(SYSDATE), 1, 10, 1, 250, 250, 0, 55)",
         })
      db_.Sql(sql);
  }

  // Opens invoice 7 in the detail and a new item in the item form with its material, warehouse,
  // CFOP, ICMS situation and value typed.
  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                   "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Carnes Ltda\n"
                   "click btnLocaliza\n"
                   "click B_Altera\n"
                   "form TF_Nota_Entrada_Detalhe_Novo\n"
                   "click b_AdicionaItem\n"
                   "form TF_Nota_Entrada_Detalhe_Item_Novo\n"
                   "type CODIGO_MATERIAL = 7\n"
                   "type CODIGO_ALMOXARIFADO = 3\n"
                   "type DBEdit18 = 1102\n"
                   "type DBEdit20 = 40\n"
                   "type VALOR_UNITARIO_ITEM = 250\n"
                   "type VALOR_MERCADORIA = 250\n" +
                       script);
  }
  std::string Valores(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    return saida.substr(saida.find('\n') + 1);
  }

  test::HostDatabase db_;
};

TEST_F(NotaEntradaItemVerificacoesRunTest, EachRefusalNamesWhatIsMissingUntilTheItemIsSaved) {
  auto run = Run(
      "type DBEdit13 = 1\n"
      "click B_Grava\n"
      "message-containing OK Quantidade de estoque deve ser maior que ZERO!\n"
      "type DBTxtQdtEstoque = 1\n"
      "type DBEdit49 = 2\n"
      "type DBEdit50 = 1\n"
      "click B_Grava\n"
      "message-containing OK Base de Crédito não permitido para o CFOP 1102!\n"
      "type DBEdit49 = 1\n"
      "click B_Grava\n"
      "message OK Código Situação Tributária de IPI não cadastrado. Por Favor verifique!\n"
      "page PageControl4 = IPI\n"
      "type DBEdit38 = 03\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Itens = 1\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The stock quantity of the item is its purchase quantity; PIS and COFINS share one situation.
  EXPECT_EQ(Valores("SELECT codigo_material || '/' || codigo_almoxarifado || '/' || quantidade || '/' || "
                    "codigo_base_credito || '/' || situacao_tributaria_ipi || '/' || situacao_tributaria_cofins "
                    "FROM korva_mat.item_entrada"),
            "7/3/1/1/03/70\n");
}

TEST_F(NotaEntradaItemVerificacoesRunTest, ATaxedSituationTypedKeepsTheRateTypedAfterItAndTheBaseFollowsTheItem) {
  db_.Sql("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
          "VALUES (0, 'Tributada integralmente', 1)");
  auto run = Run(
      "type DBEdit20 = 0\n"
      "type ICMS = 12\n"
      "type VALOR_ICMS_NFE = 30\n"
      "type DBEdit13 = 1\n"
      "type DBTxtQdtEstoque = 1\n"
      "type DBEdit49 = 1\n"
      "type DBEdit50 = 1\n"
      "page PageControl4 = IPI\n"
      "type DBEdit38 = 03\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Itens = 1\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT codigo_situacao_tributaria || '/' || icms || '/' || base_calculo_icms || '/' || "
                    "valor_icms_nfe FROM korva_mat.item_entrada"),
            "0/12/250/30\n");
}

TEST_F(NotaEntradaItemVerificacoesRunTest, AnImportInvoicesItemIsSentToItsImportDeclaration) {
  db_.Sql("UPDATE korva_mat.categoria_nota_entrada SET importacao = 1");
  auto run = Run(
      "type DBEdit13 = 1\n"
      "type DBTxtQdtEstoque = 1\n"
      "type DBEdit49 = 1\n"
      "type DBEdit50 = 1\n"
      "page PageControl4 = IPI\n"
      "type DBEdit38 = 03\n"
      "click B_Grava\n"
      "message OK Para nota de importação é necessário informar o Número DI!\n"
      "expect PageControl1 ~ Importação\n"
      "expect pgcImportacao ~ Declaração de Importação\n"
      "type NUMERO_DI = 26/0001234-5\n"
      "click B_Grava\n"
      "message OK Para nota de importação é necessário informar a Data Registro DI!\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Itens = 0\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.item_entrada"), "0\n");
}

}  // namespace
}  // namespace korva
