// Box and pallet reservations of an order item: the free boxes and pallets offered, the pallets
// reserved up to the item's quantity, the boxes reserved and a reservation removed.
#include <gtest/gtest.h>

#include <string>

#include "sales/order_item/f_digitacao_pedido_detalhe_reserva.h"
#include "tests/sales/order_item/pedido_item_fixture.h"

namespace korva::test {
namespace {

// Item 1 of order 1000: 10 boxes of P1 (a principal product sold one per box), 4 of them already
// reserved as single boxes. In chamber 1 of warehouse 1 (company 1): pallet 100 with 5 free boxes
// (numbers 1201 to 1205), pallet 101 with 3 (2301 to 2303), pallet 102 with the 4 reserved boxes,
// pallet 103 with a box under an open separation occurrence; pallet 104 lies in a chamber not for
// sale.
class PedidoItemReservaTest : public PedidoItemTest {
 protected:
  PedidoItemReservaTest() {
    Execute("UPDATE korva_rh.funcionario SET visualiza_criterio_expedicao = 1");
    Execute("UPDATE korva_ven.produto SET principal = 1, tempo_incubacao = 2");
    Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, codigo_empresa, descricao) "
            "VALUES (1, 1, 1, 'FRIGORIFICO')");
    Execute("INSERT INTO korva_mat.camara (codigo_camara, descricao, nao_disponivel_venda) VALUES (1, 'CAMARA 1', 0)");
    Execute("INSERT INTO korva_mat.camara (codigo_camara, descricao, nao_disponivel_venda) VALUES (2, 'QUARENTENA', 1)");
    Execute("INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, codigo_camara, "
            "id_almoxarifado) VALUES (1, 'RUA A', 1, 1)");
    Execute("INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, codigo_camara, "
            "id_almoxarifado) VALUES (2, 'RUA Q', 2, 1)");
    int lote = 1;
    // Older pallets come first.
    auto pallet = [&](int id, int endereco, const std::string& prefixo, int caixas) {
      const std::string dias = std::to_string(200 - id);
      Execute("INSERT INTO korva_pcp.pallet (id_pallet, id_endereco_almoxarifado, situacao) VALUES (" +
              std::to_string(id) + ", " + std::to_string(endereco) + ", 'C')");
      for (int i = 1; i <= caixas; ++i, ++lote)
        Execute("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, "
                "quantidade, data_producao, expedido, cancelado) VALUES (" +
                std::to_string(lote) + ", '" + prefixo + std::to_string(i) + "', 1, " + std::to_string(id) +
                ", 20, SYSDATE - " + dias + ", 0, 0)");
    };
    pallet(100, 1, "120", 5);
    pallet(101, 1, "230", 3);
    pallet(102, 1, "340", 4);
    pallet(103, 1, "450", 1);
    pallet(104, 2, "560", 2);
    Execute("INSERT INTO korva_ven.lote_separacao_ocorrencia (id_lote_separacao_ocorrencia, id_pallet) VALUES (1, 103)");
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade, modo_embarque, tipo_unidade_medida) VALUES (1, 1000, 1, 10, 'L', 'U')");
    for (int caixa = 9; caixa <= 12; ++caixa)
      Execute("INSERT INTO korva_ven.item_reserva_caixa (id_item_reserva_caixa, sequencial_item_pedido, "
              "id_lote_entrada) VALUES (" + std::to_string(caixa) + ", 1, " + std::to_string(caixa) + ")");
    Itens.Close();
    Itens.Open();
  }
};

TEST_F(PedidoItemReservaTest, PalletsAreReservedUpToTheItemsQuantity) {
  AbreAlteracao([this](Item& f) {
    f.PageControl1->SelectPage(f.Tab_CriterioExpedicao);
    EXPECT_EQ(f.lbTotalItemValor->Caption, "10");
    EXPECT_EQ(f.lbFaltamValor->Caption, "06");
    EXPECT_EQ(f.DBGridReservaCaixa->RowCount(), 4);

    driver_.OnShowModal<TF_DigitacaoPedidoDetalheReservaPallet>([this](TF_DigitacaoPedidoDetalheReservaPallet& p) {
      EXPECT_EQ(p.Caption, "Detalhe - Seleção de Pallet");
      // Pallets 102 (all reserved), 103 (in separation) and 104 (chamber not for sale) are left out.
      ASSERT_EQ(p.cxGridSelecaoDBTV->RowCount(), 2);
      EXPECT_EQ(p.Q_Selecao.FieldByName("QUANTIDADE").AsFloat(), 5);
      p.MarcaTodos(1);
      driver_.ExpectMessage("Deseja incluir os Pallet's selecionados na reserva?", mrYes);
      p.B_Grava->Click();
    });
    f.B_AdicionaPallet->Click();
    EXPECT_EQ(f.lbFaltamValor->Caption, "0");
    EXPECT_EQ(f.DBGridReservaPallet->RowCount(), 2);

    // Nothing is missing any more: a further pallet picker reserves nothing.
    driver_.OnShowModal<TF_DigitacaoPedidoDetalheReservaPallet>([this](TF_DigitacaoPedidoDetalheReservaPallet& p) {
      EXPECT_EQ(p.cxGridSelecaoDBTV->RowCount(), 0);
      driver_.ExpectMessage("Deseja incluir os Pallet's selecionados na reserva?", mrYes);
      p.B_Grava->Click();
    });
    f.B_AdicionaPallet->Click();

    driver_.ExpectMessage("Deseja excluir o Pallet da reserva?", mrYes);
    f.B_ExcluiPallet->Click();
    EXPECT_EQ(f.lbFaltamValor->Caption, "05");
    f.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_reserva_pallet WHERE id_pallet = 101 AND quantidade_reservada = 1"),
            1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_reserva_pallet"), 1);
}

TEST_F(PedidoItemReservaTest, FreeBoxesAreSearchedByNumberAndReserved) {
  AbreAlteracao([this](Item& f) {
    f.PageControl1->SelectPage(f.Tab_CriterioExpedicao);
    driver_.OnShowModal<TF_DigitacaoPedidoDetalheReservaCaixa>([this](TF_DigitacaoPedidoDetalheReservaCaixa& p) {
      EXPECT_EQ(p.cxGridSelecaoDBTV->RowCount(), 8);
      p.edtPesquisa->SetText("12");
      p.B_Pesquisa->Click();
      ASSERT_EQ(p.cxGridSelecaoDBTV->RowCount(), 5);
      p.MarcaTodos(1);
      p.MarcaTodos(0);
      p.cxGridSelecaoDBTV->ClickCheck(0, p.cxGridSelecaoDBTV->Columns(0));
      driver_.ExpectMessage("Deseja incluir as Caixas selecionados na reserva?", mrYes);
      p.B_Grava->Click();
    });
    f.B_AdicionaCaixa->Click();
    EXPECT_EQ(f.DBGridReservaCaixa->RowCount(), 5);
    EXPECT_EQ(f.lbFaltamValor->Caption, "05");
    f.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_reserva_caixa WHERE sequencial_item_pedido = 1"), 5);
}

TEST_F(PedidoItemReservaTest, AFractionalQuantityIsCountedInWholeBoxes) {
  Execute("UPDATE korva_ven.item_pedido SET quantidade = 9.5");
  for (int caixa = 1; caixa <= 8; ++caixa)
    Execute("INSERT INTO korva_ven.item_reserva_caixa (id_item_reserva_caixa, sequencial_item_pedido, "
            "id_lote_entrada) VALUES (" + std::to_string(100 + caixa) + ", 1, " + std::to_string(caixa) + ")");
  Itens.Close();
  Itens.Open();
  AbreAlteracao([](Item& f) {
    EXPECT_EQ(f.lbTotalItemValor->Caption, "10");
    EXPECT_EQ(f.lbFaltamValor->Caption, "0");
    f.B_Sair->Click();
  });
}

}  // namespace
}  // namespace korva::test
