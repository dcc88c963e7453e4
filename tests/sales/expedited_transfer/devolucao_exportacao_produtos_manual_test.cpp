// The manual export of expedited quantities: the first order a goods return posted is preselected,
// each typed row is written at once with the quantity to invoice following the quantity, no row
// can be added, and the search offers only the posted orders.
#include "sales/expedited_transfer/f_devolucao_exportacao_produtos_manual.h"

#include <gtest/gtest.h>

#include "frame/korva_clausula_in.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/ui/dispatch.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

std::vector<std::string> Dados() {
  return {
      "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (100, 'Frigo Sul')",
      "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (200, 'Mercado Norte')",
      "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (10, 2020, 'PICANHA')",
      "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (30, 1010, 'FRALDINHA')",
      "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) VALUES (7, 1, 'A', 100)",
      "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) VALUES (8, 1, 'A', 200)",
      "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) VALUES (9, 1, 'A', 200)",
      "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
      "quantidade_expedido, quantidade_peso, quantidade_faturar) VALUES (71, 7, 10, 5, 0, 0, 5)",
      "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
      "quantidade_expedido, quantidade_peso, quantidade_faturar) VALUES (72, 7, 30, 3, 0, 0, 3)",
      "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) "
      "VALUES (81, 8, 10, 2)",
  };
}

class DevolucaoExportacaoProdutosManualTest : public ::testing::Test {
 protected:
  DevolucaoExportacaoProdutosManualTest() : db_(Dados()) {
    // The orders the goods return posted; order 9 is not one of them.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Variant(8));
    InsereClausulaIn(0, Variant(7));
  }
  std::string Item(int item) {
    return db_.Scalar("SELECT quantidade_expedido || '/' || quantidade_peso || '/' || quantidade_faturar "
                      "FROM korva_ven.item_pedido WHERE sequencial_item_pedido = " + std::to_string(item))
        .AsString();
  }

  FixtureDatabase db_;
  TestDriver driver_;
};

TEST_F(DevolucaoExportacaoProdutosManualTest, TheFirstPostedOrderIsShownAndEachTypedRowIsWrittenAtOnce) {
  driver_.OnShowModal<sales::TF_DevolucaoExportacaoProdutosManual>([this](sales::TF_DevolucaoExportacaoProdutosManual& f) {
    EXPECT_EQ(f.EditPedido->Value(), 7);
    EXPECT_EQ(f.Label4->Caption, "Frigo Sul");
    auto& grade = *f.cxGrid1DBTableView1;
    ASSERT_EQ(grade.RowCount(), 2);
    auto coluna = [&f](const char* campo) {
      return dynamic_cast<TGridColumn*>(f.FindDeep(std::string("cxGrid1DBTableView1") + campo));
    };
    // Ordered by product code; code and name cannot be typed.
    EXPECT_EQ(grade.CellText(0, 1), "FRALDINHA");
    EXPECT_EQ(grade.CellText(1, 3), "0,00");
    grade.TypeCell(1, coluna("QUANTIDADE_EXPEDIDO"), "4");
    grade.TypeCell(1, coluna("QUANTIDADE_PESO"), "12,5");
    // Moving to the other row posts this one, which is written at once.
    grade.TypeCell(0, coluna("QUANTIDADE_EXPEDIDO"), "2");
    EXPECT_EQ(Item(71), "4/12,5/4");
    EXPECT_THROW(grade.TypeCell(0, coluna("DESCRICAO"), "OUTRO"), EScriptError);
    // A row appended past the last one is dropped at once (the pending edit is posted first).
    f.Q_Item_Pedido.Append();
    EXPECT_EQ(f.Q_Item_Pedido.State(), data::dsBrowse);
    EXPECT_EQ(grade.RowCount(), 2);
    EXPECT_EQ(Item(72), "2/0/2");
    grade.TypeCell(0, coluna("QUANTIDADE_PESO"), "7");
    // Closing posts the pending edit.
    f.Close();
  });
  sales::ExibeDevolucaoExportacaoProdutosManual();
  EXPECT_EQ(Item(72), "2/7/2");
  EXPECT_EQ(Item(71), "4/12,5/4");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 7").AsInteger(), 2);
}

TEST_F(DevolucaoExportacaoProdutosManualTest, TheSearchOffersThePostedOrdersOnly) {
  driver_.OnShowModal<sales::TF_DevolucaoExportacaoProdutosManual>([this](sales::TF_DevolucaoExportacaoProdutosManual& f) {
    driver_.OnShowModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& pesquisa) {
      EXPECT_EQ(pesquisa.ComboBox2->Text(), "=");
      ASSERT_EQ(pesquisa.Query.RecordCount(), 2);
      pesquisa.DBGrid1->ClickCell(1, 0);
      pesquisa.B_OK->Click();
    });
    f.b_pedido->Click();
    EXPECT_EQ(f.EditPedido->Value(), 8);
    EXPECT_EQ(f.Label4->Caption, "Mercado Norte");
    EXPECT_EQ(f.cxGrid1DBTableView1->RowCount(), 1);
    // An order that is not there changes nothing.
    f.TypeText(f.EditPedido, "99");
    f.SetActiveControl(f.cxGrid1DBTableView1);
    EXPECT_EQ(f.Label4->Caption, "Mercado Norte");
    EXPECT_EQ(f.cxGrid1DBTableView1->RowCount(), 1);
    f.Close();
  });
  sales::ExibeDevolucaoExportacaoProdutosManual();
}

}  // namespace
}  // namespace korva::test
