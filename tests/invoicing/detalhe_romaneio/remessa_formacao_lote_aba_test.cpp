// The lot-forming remittance tab of the load-list detail form: the export orders' links to their
// lot notes, grouped by order and note, and their deletion.
#include "detalhe_romaneio_fixture.h"

namespace korva::test {
namespace {

// Order 100 of load list 10 sells for export by lot; its item 100 (product P1, material 501)
// draws 40 of the 100 of lot note 900 (document 321), item 101 of order 101 another 25.
class RemessaFormacaoLoteAbaTest : public DetalheRomaneioFixture {
 protected:
  RemessaFormacaoLoteAbaTest() {
    Execute("UPDATE korva_ven.categoria_pedido SET venda_exportacao_lote = 1");
    Execute("UPDATE korva_ven.produto SET codigo_material = 501");
    Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, numero_documento, serie, "
            "data_emissao, dest_razao_social) VALUES (900, 1, 'A', 321, 1, TO_DATE('02/03/2026', 'DD/MM/YYYY'), "
            "'TRADING')");
    Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, quantidade) "
            "VALUES (1, 900, 1, 501, 100)");
    Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal) VALUES (700, 1, 900)");
    for (const char* vinculo : {"(1, 100, 1, 100, 501, 40, 'RE-1', 700)", "(2, 101, 1, 101, 501, 25, 'RE-2', 700)"})
      Execute(std::string("INSERT INTO korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, "
                          "sequencial_produto, sequencial_item_pedido, codigo_material, quantidade_exportada, "
                          "numero_re, sequencial_nota_saida) VALUES ") +
              vinculo);
  }
};

TEST_F(RemessaFormacaoLoteAbaTest, TheLinksAreGroupedByOrderAndNoteAndDeletedOneAtATime) {
  AbreFechamento([&](Detalhe& d) {
    ASSERT_TRUE(d.tabRemessaFormacaoLote->TabVisible);
    d.PageControl1->SelectPage(d.tabRemessaFormacaoLote);
    TGridView* grade = d.cxGridRemessaFormacaoLote;
    EXPECT_FALSE(grade->ShowGroupByBox);
    // Two orders, each with its note, all expanded.
    ASSERT_EQ(grade->RowCount(), 6);
    EXPECT_EQ(grade->GroupRowText(0), "Pedido: : 100 - Mercado Sul");
    EXPECT_EQ(grade->GroupRowText(1), "NFe : Formação Lote  - 321 - Série: 1 - Emissão: 02/03/2026 -  Cliente:TRADING");
    // What is left of the note for the item: its 100 less what the other order took.
    d.Q_ItemPedidoExportacao.First();
    EXPECT_EQ(d.Q_ItemPedidoExportacao.FieldByName("QUANTIDADE_ENVIADA").AsFloat(), 75);

    driver_.ExpectMessage("Deseja excluir o registro?", mrNo);
    d.btnExcluiRemessaFormacaoLote->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_exportacao"), 2);
    driver_.ExpectMessage("Deseja excluir o registro?", mrYes);
    d.btnExcluiRemessaFormacaoLote->Click();
    EXPECT_EQ(grade->RowCount(), 3);
    EXPECT_EQ(grade->GroupRowText(0), "Pedido: : 101 - Mercado Sul");
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 100"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_exportacao"), 1);
}

}  // namespace
}  // namespace korva::test
