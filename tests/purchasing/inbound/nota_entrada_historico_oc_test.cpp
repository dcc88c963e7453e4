// The purchase-order history of an item: "Histórico OC" is shown only for an item whose material
// a delivered order holds, and lists the invoices that delivered that order item.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_oc_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_OC_Novo;

class NotaEntradaHistoricoOCTest : public NotaEntradaFixture {};

// Two invoices deliver the same order item, and the history is opened from invoice 1 through two
// nested modal dialogs. Each dialog's checks are registered before the click that opens it.
TEST_F(NotaEntradaHistoricoOCTest, HistoricoDoItemDaOrdemDeCompra) {
  Nota({.sequencial = 1});
  Nota({.sequencial = 2});
  Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (10, 'Parafuso')");
  // Invoice, delivery and item share one key per pass, so item 1 belongs to invoice 1 and item 2
  // to invoice 2. Both point to order 15 of 2026.
  for (int nota : {1, 2}) {
    Execute("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, sequencial_nota_entrada, "
            "ano_ordem_compra, numero_ordem_compra) VALUES (" + std::to_string(nota) + ", " + std::to_string(nota) +
            ", 2026, 15)");
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "quantidade, valor_total) VALUES (" + std::to_string(nota) + ", " + std::to_string(nota) + ", 10, 4, 40)");
  }
  // Item 3 also sits on invoice 1, but its material 99 is not in the order, which makes it the
  // counterexample for the button.
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "valor_total) VALUES (3, 1, 99, 60)");
  // The two deliveries of 4 add up to the 8 received out of 10 ordered; 10 units at 10 give the
  // total of 100.
  Execute("INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
          "quantidade, quantidade_recebida, valor_unitario, valor_total) VALUES (1, 2026, 15, 10, 10, 8, 10, 100)");
  Mostra();
  ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // Item 3 is visited before item 1, so the button is seen both hidden and shown as the current
    // item changes. A failing ASSERT_TRUE here leaves only the lambda, not the test body.
    ASSERT_TRUE(detalhe.Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(3)));
    EXPECT_FALSE(detalhe.b_Historico_OC->Visible);
    ASSERT_TRUE(detalhe.Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1)));
    EXPECT_TRUE(detalhe.b_Historico_OC->Visible);
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_OC_Novo>([](TF_Nota_Entrada_Detalhe_OC_Novo& dialogo) {
      EXPECT_EQ(dialogo.lblMaterial->Caption, "10 - Parafuso");
      EXPECT_EQ(dialogo.Q_Notas.RecordCount(), 2);
      // The row read without moving the cursor is invoice 2, although the dialog was opened from
      // invoice 1. Its number equals its key because Nota was given no numero.
      EXPECT_EQ(dialogo.Q_Notas.FieldByName("DOCUMENTO").AsInteger(), 2);
      EXPECT_EQ(dialogo.Q_Notas.FieldByName("SITUACAO").AsString(), "ABERTA");
      // Every invoice shows the order item's own quantity and value.
      EXPECT_EQ(dialogo.Q_Notas.FieldByName("QUANTIDADE").AsInteger(), 10);
      // The invoice's own item has 4 units worth 40, so 100 can only come from the order item.
      EXPECT_EQ(dialogo.Q_Notas.FieldByName("VALOR_TOTAL").AsInteger(), 100);
      EXPECT_FALSE(dialogo.B_Grava->Visible);
      EXPECT_EQ(dialogo.FindComponent("DBTextQUANTIDADE_SALDO") != nullptr, true);
      dialogo.B_Sair->Click();
    });
    detalhe.b_Historico_OC->Click();
    // Runs once the history dialog has been closed by its own B_Sair, and closes the detail in
    // turn.
    detalhe.B_Sair->Click();
  });
  form_->B_Altera->Click();
  // The checks above do not look at erros_, so a recorded exception is reported here, with its
  // first message.
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test
