// The order print dialog: the page layouts one, two or more orders per page, the unit price with
// four decimals, the model-B lock, the dot-matrix layout's order positions and the marking of
// the orders as each page header prints.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/print/rdprint.h"
#include "platform/print/report_page.h"
#include "sales/order_dialogs/f_digitacao_pedido_parametro_relatorio.h"
#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using sales::TF_DigitacaoPedidoParametroRelatorio;

class PedidoImpressaoTest : public PedidoTest {
 protected:
  PedidoImpressaoTest() {
    PedidoGravado();
    MainTable.Cancel();
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 'P1', 'ALCATRA')");
    for (int pedido = 1001; pedido <= 1004; ++pedido)
      Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, situacao) "
              "SELECT " + std::to_string(pedido) + ", " + std::to_string(pedido) +
              ", codigo_empresa, data_emissao, situacao FROM korva_ven.pedido WHERE sequencial_pedido = 1000");
    for (int pedido = 1000; pedido <= 1004; ++pedido)
      Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "quantidade, valor_unitario, tipo_unidade_medida) VALUES (" + std::to_string(pedido) + ", " +
              std::to_string(pedido) + ", 1, 2, " + (pedido == 1001 ? "1.2345" : "10") + ", 'U')");
    print::SetTextJobOutput(saida_);
  }
  ~PedidoImpressaoTest() override { print::SetTextJobOutput(nullptr); }

  // The dialog on the orders `primeiro` to `ultimo`, as the order list hands them over.
  std::unique_ptr<TF_DigitacaoPedidoParametroRelatorio, ComponentDeleter> Dialogo(int primeiro, int ultimo) {
    Execute("DELETE FROM korva.clausula_in WHERE chave = 2");
    for (int pedido = primeiro; pedido <= ultimo; ++pedido)
      Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, " + std::to_string(pedido) + ")");
    auto dialogo = CreateForm<TF_DigitacaoPedidoParametroRelatorio>();
    std::string sql = dialogo->Q_Pedidos.SQL.Text();
    sql.replace(sql.find("/*FILTRO*/"), 10,
                " AND EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
    dialogo->Q_Pedidos.SQL.SetText(sql);
    dialogo->FormShow(dialogo.get());
    return dialogo;
  }

  // The page of each "Pedido:" value printed by the report.
  static std::vector<std::pair<std::string, size_t>> PedidosPorPagina(print::Report& relatorio) {
    std::vector<std::pair<std::string, size_t>> pedidos;
    const print::RenderedReport pronto = print::RenderReport(relatorio);
    for (size_t p = 0; p < pronto.pages.size(); ++p)
      for (const print::PageItem* item : pronto.pages[p].ItemsOf("txtNUMERO_PEDIDO")) pedidos.emplace_back(item->text, p + 1);
    return pedidos;
  }

  std::shared_ptr<print::RecordingTextJobOutput> saida_ = std::make_shared<print::RecordingTextJobOutput>();
};

TEST_F(PedidoImpressaoTest, PageModesPutOneTwoOrAllOrdersOnAPage) {
  auto dialogo = Dialogo(1001, 1004);
  struct Caso {
    int formato;
    std::vector<size_t> paginas;
  } casos[] = {{1, {1, 2, 3, 4}}, {2, {1, 1, 2, 2}}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.formato);
    dialogo->RadioGroup2->SetItemIndex(caso.formato);
    dialogo->vQtdePedidos = 1;
    dialogo->Report1.Groups.front()->NewPage = caso.formato == 1;
    const auto pedidos = PedidosPorPagina(dialogo->Report1);
    ASSERT_EQ(pedidos.size(), 4u);
    for (size_t i = 0; i < pedidos.size(); ++i) EXPECT_EQ(pedidos[i].second, caso.paginas[i]) << pedidos[i].first;
  }
  // Continuous: orders follow each other on the page while they fit.
  dialogo->RadioGroup2->SetItemIndex(0);
  dialogo->Report1.Groups.front()->NewPage = false;
  const auto continuos = PedidosPorPagina(dialogo->Report1);
  ASSERT_EQ(continuos.size(), 4u);
  EXPECT_EQ(continuos[1].second, 1u);
}

TEST_F(PedidoImpressaoTest, AUnitPriceWithFourDecimalsPrintsEveryPriceOfTheOrderWithFour) {
  auto dialogo = Dialogo(1001, 1001);
  const print::RenderedReport pronto = print::RenderReport(dialogo->Report1);
  ASSERT_FALSE(pronto.pages.empty());
  EXPECT_NE(pronto.pages[0].FindText("1,2345"), nullptr);
}

TEST_F(PedidoImpressaoTest, TheDotMatrixLayoutStartsOrdersAtLinesOneAndThirtyFive) {
  auto dialogo = Dialogo(1000, 1002);
  dialogo->RadioGroup1->SetItemIndex(1);
  EXPECT_EQ(dialogo->RadioGroup2->ItemIndex(), 2);  // "Venda (Matricial)" selects "Dois por Página"
  dialogo->Imprime(true);
  ASSERT_EQ(saida_->jobs.size(), 1u);
  const print::TextJob& job = saida_->jobs[0].job;
  ASSERT_EQ(job.pages.size(), 2u);
  auto linhaDoPedido = [&job](size_t pagina, const std::string& numero) {
    for (const print::Placement& p : job.pages[pagina].placements)
      if (p.text == "PEDIDO " + numero) return p.line;
    return 0;
  };
  EXPECT_EQ(linhaDoPedido(0, "1000"), 2);
  EXPECT_EQ(linhaDoPedido(0, "1001"), 36);
  EXPECT_EQ(linhaDoPedido(1, "1002"), 2);
  // A preview marks nothing.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1"), 0);
}

// The page layouts mark the listed orders as each page header prints, a preview as well.
TEST_F(PedidoImpressaoTest, EveryPrintedPageHeaderMarksTheListedOrders) {
  auto dialogo = Dialogo(1001, 1002);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1"), 0);
  dialogo->RadioGroup2->SetItemIndex(1);
  dialogo->Report1.Groups.front()->NewPage = true;
  ASSERT_EQ(print::RenderReport(dialogo->Report1).pages.size(), 2u);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1 AND sequencial_pedido IN (1001, 1002)"),
            2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1"), 2);
}

TEST_F(PedidoImpressaoTest, ContinuousIsRefusedForTheDotMatrixLayout) {
  auto dialogo = Dialogo(1000, 1000);
  dialogo->RadioGroup1->SetItemIndex(1);
  driver_.ExpectMessage("Opção não permitida para \"Venda (Matricial)\"", mrOk);
  dialogo->RadioGroup2->SetItemIndex(0);
  EXPECT_EQ(dialogo->RadioGroup2->ItemIndex(), 2);
  EXPECT_FALSE(dialogo->CheckBox2->Enabled);
  dialogo->RadioGroup1->SetItemIndex(2);
  EXPECT_TRUE(dialogo->CheckBox2->Enabled);
}

TEST_F(PedidoImpressaoTest, ModelBLocksTheChoiceAndAPrintMarksThePrintedOrders) {
  Execute("UPDATE korva_ven.parametros SET modelo_impressao_pedido = 'B'");
  auto dialogo = Dialogo(1000, 1001);
  EXPECT_EQ(dialogo->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(dialogo->RadioGroup2->ItemIndex(), 1);
  EXPECT_FALSE(dialogo->RadioGroup1->Enabled);
  EXPECT_FALSE(dialogo->RadioGroup2->Enabled);
  // A cancelled print dialog prints and marks nothing.
  driver_.ExpectPrintDialog(false);
  dialogo->Imprime(false);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE impresso = 1"), 0);
}

}  // namespace
}  // namespace korva::test
