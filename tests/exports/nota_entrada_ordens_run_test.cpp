// Purchase orders linked to an inbound invoice, played through the shipped libfaturel.so with
// korva-host run: the order searched in the order dialog is linked, the server writes the
// invoice's items of the order and the header takes the order's totals.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaOrdensRunTest : public testing::Test {
 protected:
  NotaEntradaOrdensRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (ativa_log_auditoria, ativa_nota_entrada_unificada, codigo_pais_empresa, "
             "gerar_item_entrada) VALUES (0, 1, 55, 1)",
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, sequencial_pais, cgc) "
             "VALUES (1, 'Korva Carnes Ltda', 'SP', 1, '12.345.678/0001-95')",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')",
             "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Ferragens Serrano', 1)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (10, 'Ferragens Serrano', '11.111.111/0001-11', 'PR', 100, 'A')",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, "
             "especie_padrao, serie_padrao) VALUES (1, '01', 'Nota Fiscal', 0, 'NF', '1')",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao) VALUES (1, 'Compra de insumos', 1, 0, 1, 0)",
             "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, permite_varias_ordens_compra) VALUES (1, 1)",
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
             "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
             "codigo_indice, total_produtos, valor_total, importada) VALUES (7, 1, 880, '1', 'NF', 'A', 'M', "
             "TRUNC(SYSDATE), TRUNC(SYSDATE), 1, 10, 1, 0, 0, 0)",
             "INSERT INTO korva_mat.material (codigo_material, nome, tipo_material) VALUES (50, 'Parafuso', 'M')",
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
             "codigo_fornecedor, data_emissao, valor_total, codigo_indice, codigo_empenho, enviada, aprovado, ipi, "
             "ano_processo_compra, numero_processo_compra) VALUES (2026, 15, 'OC-15', 1, 10, TRUNC(SYSDATE) - 3, 250, "
             "1, 300, 1, 'S', 0, 2026, 9)",
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
             "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES (1, 2026, 15, 50, 100, "
             "0, 2.5, 250, 1)",
         })
      db_.Sql(sql);
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                   "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Carnes Ltda\n" + script);
  }

  test::HostDatabase db_;
};

TEST_F(NotaEntradaOrdensRunTest, APurchaseOrderSearchedInTheOrderDialogIsLinkedWithItsItemsAndTotals) {
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "click b_add_ordem\n"
      "form TF_Nota_Entrada_Detalhe_Ordem_Novo\n"
      "click b_pesquisa\n"
      "form TF_PesquisaGlobal\n"
      "expect DBGrid1 = 1\n"
      "grid DBGrid1 row 1\n"
      "click B_OK\n"
      "form TF_Nota_Entrada_Detalhe_Ordem_Novo\n"
      "expect DBEdit1 = OC-15\n"
      "expect Edit2 = 2026/9\n"
      "expect Edit4 = 250,00\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_OC = 1\n"
      "expect view_OC ~ 2026\n"
      "expect view_Itens = 1\n"
      "expect DBEdit7 = 250,00\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empenho "
                    "FROM korva_mat.ordem_compra_entregue"),
            "ANO_ORDEM_COMPRA\tNUMERO_ORDEM_COMPRA\tNUMERO_ORDEM\tCODIGO_EMPENHO\n2026\t15\tOC-15\t300\n");
  EXPECT_EQ(db_.Sql("SELECT codigo_material, quantidade, valor_total FROM korva_mat.item_entrada"),
            "CODIGO_MATERIAL\tQUANTIDADE\tVALOR_TOTAL\n50\t100\t250\n");
  EXPECT_EQ(db_.Sql("SELECT total_produtos, valor_total FROM korva_mat.nota_entrada"),
            "TOTAL_PRODUTOS\tVALOR_TOTAL\n250\t250\n");
}

TEST_F(NotaEntradaOrdensRunTest, AnAnimalPurchaseOrderIsSearchedLinkedAndUnlinked) {
  for (const char* sql : {
           "UPDATE korva_mat.categoria_nota_entrada SET exige_ordem_compra_animais = 1",
           "INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa) VALUES (300, 'João', "
           "'João Pecuarista', 1)",
           "INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (30, 300)",
           "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, nome, descricao) VALUES (40, 'Faz', "
           "'Fazenda Boa Vista')",
           "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_pecuarista, id_propriedade_rural, "
           "data_emissao, valor_total) VALUES (500, 30, 40, TRUNC(SYSDATE), 12500)",
       })
    db_.Sql(sql);
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "click btnAdicionaOc\n"
      "form TF_PesquisaGlobal5\n"
      "grid DBGrid1 row 1\n"
      "click B_OK\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_OrdCompAnimais = 1\n"
      "expect view_OrdCompAnimais ~ Fazenda Boa Vista\n"
      "expect view_OrdCompAnimais ~ 12.500,00\n"
      "click btnExcluiOc\n"
      "message No Deseja excluir registro?\n"
      "expect view_OrdCompAnimais = 1\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT sequencial_nota_entrada, id_ordem_compra_gado FROM korva_mat.nota_entrada_ordem_compra_gado"),
            "SEQUENCIAL_NOTA_ENTRADA\tID_ORDEM_COMPRA_GADO\n7\t500\n");
}

}  // namespace
}  // namespace korva
