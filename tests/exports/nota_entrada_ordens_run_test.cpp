// Purchase orders linked to an inbound invoice, played through the shipped libfaturel.so with
// korva-host run: the order searched in the order dialog is linked, the server writes the
// invoice's items of the order and the header takes the order's totals.
#include <gtest/gtest.h>

#include <string>

#include "nota_entrada_run_fixture.h"

namespace korva {
namespace {

class NotaEntradaOrdensRunTest : public test::NotaEntradaRunFixture {
 protected:
  NotaEntradaOrdensRunTest() : NotaEntradaRunFixture("Ferragens Serrano") {
    NotaEntrada7();
    Sql({
        "UPDATE korva.config_korva SET gerar_item_entrada = 1",
        "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, permite_varias_ordens_compra) VALUES (1, 1)",
        // The invoice has no value yet: it takes the order's.
        "UPDATE korva_mat.nota_entrada SET total_produtos = 0, valor_total = 0",
        "INSERT INTO korva_mat.material (codigo_material, nome, tipo_material) VALUES (50, 'Parafuso', 'M')",
        "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
        "codigo_fornecedor, data_emissao, valor_total, codigo_indice, codigo_empenho, enviada, aprovado, ipi, "
        "ano_processo_compra, numero_processo_compra) VALUES (2026, 15, 'OC-15', 1, 10, TRUNC(SYSDATE) - 3, 250, "
        "1, 300, 1, 'S', 0, 2026, 9)",
        "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
        "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES (1, 2026, 15, 50, 100, "
        "0, 2.5, 250, 1)",
    });
  }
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
