// Re-invoicing from an occurrence bulletin: the bulletin's re-invoice load list, its links and the
// undo of an order; the order detail's action that takes the bulletin's returned products into a
// re-invoice order, the composition action, and the rounding helpers of the item values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/reinvoicing/boletim_refaturamento.h"
#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using Detalhe = TF_DigitacaoPedidoDetalhe;

// Bulletin 40 brought back goods of order 900 of client 100, delivered on load list 5 (plates
// "ABC1234" and "XYZ-9876", seal 77, carrier 1); the re-invoice order is order 1000.
class PedidoRefaturamentoTest : public PedidoTest {
 protected:
  PedidoRefaturamentoTest() : lista_(cabecalho_) {
    Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
    for (const char* sql : {
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, uf_placa, codigo_veiculo, "
             "placa_veiculo, placa_carreta, numero_lacre, sequencial_transportadora) "
             "VALUES (5, 1, 'SP', 3, 'ABC1234', 'XYZ-9876', '77', 1)",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
             "situacao, sequencial_romaneio) VALUES (900, 900, 1, 100, 'F', 5)",
             "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
             "refaturamento, pendente_refaturamento, codigo_empresa, codigo_cliente) VALUES (40, 900, 1, 1, 1, 100)",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, "
             "permite_carregar_producao_dia) VALUES (1, '101', 'PICANHA', 5, 1)",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (2, '102', 'ALCATRA')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, '103', 'COSTELA')",
             // The returned items of order 900: picanha by weight, alcatra by unit.
             "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, valor_unitario, valor_unitario_tabela, tipo_unidade_medida, modo_embarque) "
             "VALUES (901, 900, 1, 50, 20, 21, 'P', 'L')",
             "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, valor_unitario, valor_unitario_tabela, tipo_unidade_medida, modo_embarque) "
             "VALUES (902, 900, 2, 10, 15, 15, 'U', 'B')",
             "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
             "id_boletim_ocorrencia_dev, sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida, "
             "sequencial_item_pedido) VALUES (1, 40, 1, 2, 10.5, 20, 'KG', 901)",
             "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
             "id_boletim_ocorrencia_dev, sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida, "
             "sequencial_item_pedido) VALUES (2, 40, 2, 3, 4.5, 15, 'UN', 902)",
         })
      Execute(sql);
    PedidoGravado();
    MainTable.Cancel();
    cabecalho_.AbrePedido(1000);
  }

  std::string Texto(const std::string& sql) { return Scalar(sql).AsString(); }

  // Opens the detail on order 1000 as a re-invoice order of bulletin 40 and runs `acao` on it.
  void Abre(const std::function<void(Detalhe&)>& acao) {
    sales::BoletimRefaturamento boletim(40);
    lista_.origem = "BO";
    lista_.boletim = &boletim;
    auto* detalhe = CreateForm<Detalhe>(lista_).release();
    driver_.OnShowModal<Detalhe>([&acao](Detalhe& f) {
      acao(f);
      if (f.MainTable->State() != data::dsBrowse) f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    detalhe->AlteraRegistro(MainTable);
    detalhe->Free();
    lista_.boletim = nullptr;
  }

  sales::ListaPedido lista_;
  ExceptionRecorder erros_;
};

TEST_F(PedidoRefaturamentoTest, TheBulletinsLoadListCopiesTheFirstDeliveryAndServesItsOpenOrders) {
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, data_emissao, "
          "sequencial_regiao_venda) VALUES (1001, 1001, 1, 'A', TO_DATE('02/03/2026', 'DD/MM/YYYY'), 10)");
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao) "
          "VALUES (1002, 1002, 1, 'A')");
  sales::BoletimRefaturamento boletim(40);
  EXPECT_EQ(sales::RomaneioRefaturamentoBoletim(40), 0);
  data::Query pedido("Data_Base");
  pedido.SQL.SetText("SELECT * FROM korva_ven.pedido WHERE sequencial_pedido = 1001");
  pedido.Open();
  boletim.Q_Pedido = &pedido;
  sales::GeraRomaneioRefaturamento(boletim, 1001, 40);
  const double romaneio = sales::RomaneioRefaturamentoBoletim(40);
  ASSERT_GT(romaneio, 0);
  ASSERT_NE(romaneio, 5);
  EXPECT_EQ(Texto("SELECT codigo_empresa || '/' || TO_CHAR(data_saida, 'DD/MM/YYYY') || '/' || "
                  "sequencial_regiao_venda || '/' || usuario_visto || '/' || liberado || '/' || expedido || '/' || "
                  "uf_placa || '/' || codigo_veiculo || '/' || placa_veiculo || '/' || placa_carreta || '/' || "
                  "NVL(placa_carreta2, '-') || '/' || numero_lacre || '/' || sequencial_transportadora "
                  "FROM korva_ven.romaneio WHERE sequencial_romaneio = " + std::to_string(romaneio)),
            "1/02/03/2026/10/MARIA/1/1/SP/3/ABC 1234/XYZ-9876/-/77/1");
  EXPECT_EQ(Texto("SELECT fechado || '/' || ordem_carregamento || '/' || sequencial_romaneio FROM korva_ven.pedido "
                  "WHERE sequencial_pedido = 1001"),
            "1/0/" + std::to_string(static_cast<int>(romaneio)));
  // The bulletin's next order goes on the same load list; linking an order twice keeps one link.
  sales::GeraRomaneioRefaturamento(boletim, 1002, 40);
  sales::RelacionaPedidoBoletim(40, 1002, romaneio);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.boletim_pedido_refaturado WHERE sequencial_romaneio = " +
                  std::to_string(romaneio)),
            2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio"), 2);
  // Once every order of that list is invoiced or has a cancelled note, the next gets a new one.
  Execute("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 1001");
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, situacao) "
          "VALUES (1, 1, 1002, 'C')");
  EXPECT_EQ(sales::RomaneioRefaturamentoBoletim(40), 0);
  sales::GeraRomaneioRefaturamento(boletim, 1000, 40);
  EXPECT_NE(sales::RomaneioRefaturamentoBoletim(40), romaneio);
  EXPECT_GT(sales::RomaneioRefaturamentoBoletim(40), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio"), 3);
}

TEST_F(PedidoRefaturamentoTest, UndoingAnOrderRemovesItsLinksAndItemsAndKeepsTheLoadList) {
  sales::BoletimRefaturamento boletim(40);
  boletim.Q_Pedido = &MainTable;
  sales::GeraRomaneioRefaturamento(boletim, 1000, 40);
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, expedido) VALUES (7, 1000, 1, 10, 1)");
  sales::DesfazPedidoRefaturamento(boletim, 1000);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_pedido = 1000"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.boletim_pedido_refaturado"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio"), 2);
  // Its only re-invoice order gone, the bulletin waits for no invoicing; its row shows it.
  EXPECT_EQ(boletim.Q_Boletim.FieldByName("PENDENTE_REFATURAMENTO").AsInteger(), 0);
  EXPECT_EQ(boletim.Q_Boletim.FieldByName("DESC_RAFATURAMENTO").AsString(), "SIM");
}

TEST_F(PedidoRefaturamentoTest, TheBulletinsProductsBecomeTheOrdersItemsOnceEach) {
  Abre([this](Detalhe& f) {
    ASSERT_TRUE(f.gbAdicionaItensBO->Visible);
    ASSERT_TRUE(f.B_AdicionaItens->Enabled);
    EXPECT_FALSE(f.B_Adiciona->Enabled);
    f.B_AdicionaItens->Click();
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 2);
    // Clicked again: nothing is left to take.
    f.B_AdicionaItens->Click();
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_TOTAL").AsFloat(), 10.5 * 20 + 3 * 15);
  });
  // The weight product takes the weight, the unit product its units; without tracing both ship
  // by hand with what came back, and the order counts as shipped.
  EXPECT_EQ(Texto("SELECT quantidade || '/' || tipo_unidade_medida || '/' || valor_unitario || '/' || "
                  "valor_unitario_tabela || '/' || modo_embarque || '/' || trava_qtde_item_refaturado || '/' || "
                  "expedido || '/' || quantidade_expedido || '/' || quantidade_peso || '/' || "
                  "permite_carregar_producao_dia || '/' || quantidade_peso_bruto "
                  "FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000 AND sequencial_produto = 1"),
            "10,5/P/20/21/B/0/1/2/10,5/1/10,5");
  EXPECT_EQ(Texto("SELECT quantidade || '/' || tipo_unidade_medida || '/' || quantidade_expedido FROM "
                  "korva_ven.item_pedido WHERE sequencial_pedido = 1000 AND sequencial_produto = 2"),
            "3/U/3");
  EXPECT_EQ(Count("SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = 1000"), 1);
  // The order sits on the bulletin's new re-invoice load list.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.boletim_pedido_refaturado BR, korva_ven.pedido P "
                  "WHERE BR.id_boletim_ocorrencia_dev = 40 AND BR.sequencial_pedido = 1000 "
                  "AND P.sequencial_pedido = 1000 AND P.sequencial_romaneio = BR.sequencial_romaneio AND P.fechado = 1"),
            1);
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
}

// An order that cannot be put on the bulletin's load list is undone: no order, no item, no link.
TEST_F(PedidoRefaturamentoTest, AnOrderThatCannotGoOnTheLoadListIsUndone) {
  Execute("DROP SEQUENCE korva_ven.sq_romaneio");
  driver_.ExpectMessageContaining("Não foi possível incluir o pedido. \rProblemas ao Gerar o Romaneio! \r", mrOk);
  Abre([](Detalhe& f) { f.B_AdicionaItens->Click(); });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_pedido = 1000"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.boletim_pedido_refaturado"), 0);
}

TEST_F(PedidoRefaturamentoTest, WithTracingAnItemNotShippedByHandIsShippedByReaderWithItsQuantityLocked) {
  Execute("UPDATE korva_ven.parametros SET rastreabilidade_refaturamento = 1");
  Abre([](Detalhe& f) { f.B_AdicionaItens->Click(); });
  EXPECT_EQ(Texto("SELECT modo_embarque || '/' || trava_qtde_item_refaturado || '/' || quantidade_expedido || '/' || "
                  "quantidade_peso FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000 AND sequencial_produto = 1"),
            "L/1/0/0");
  // The returned item shipped by hand ('B') is taken as shipped.
  EXPECT_EQ(Texto("SELECT modo_embarque || '/' || trava_qtde_item_refaturado FROM korva_ven.item_pedido "
                  "WHERE sequencial_pedido = 1000 AND sequencial_produto = 2"),
            "B/0");
  EXPECT_EQ(Count("SELECT NVL(expedido, 0) FROM korva_ven.pedido WHERE sequencial_pedido = 1000"), 0);
}

// An item that fails to be written (its key taken) stops the taking as a refused one does: the
// items taken before it stay, and the order is still completed for them (shipped, its items and
// weight read again) before the failure is shown.
TEST_F(PedidoRefaturamentoTest, AnItemThatFailsToBeWrittenStopsTheTakingAndTheOrderIsCompleted) {
  const int chave = Scalar("SELECT korva_ven.sq_item_pedido.NEXTVAL FROM dual").AsInteger();
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
          "VALUES (" + std::to_string(chave + 2) + ", 900, 3)");  // the second item's key
  Abre([](Detalhe& f) {
    f.B_AdicionaItens->Click();
    EXPECT_EQ(f.Q_IncluirItemRefaturamento.State(), data::dsBrowse);
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 1);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000"), 1);
  EXPECT_EQ(Count("SELECT sequencial_produto FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000"), 1);
  EXPECT_EQ(Count("SELECT NVL(expedido, 0) FROM korva_ven.pedido WHERE sequencial_pedido = 1000"), 1);
  EXPECT_EQ(erros_.messages.size(), 1u) << testing::PrintToString(erros_.messages);
}

TEST_F(PedidoRefaturamentoTest, AnItemAboveTheClientsOrderLimitStopsTheTakingAfterTheItemsBeforeIt) {
  Execute("UPDATE korva_fin.cliente SET limite_pedido = 100 WHERE codigo_cliente = 100");
  driver_.ExpectMessage("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !", mrOk);
  Abre([](Detalhe& f) {
    f.B_AdicionaItens->Click();
    EXPECT_EQ(f.Q_IncluirItemRefaturamento.State(), data::dsBrowse);
  });
  // Picanha (210,00) is refused first: nothing is taken.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000"), 0);
}

// Each item taken keeps the customer's credit available when it was checked, as an item typed by
// hand does; the items the order had are not touched by the check.
TEST_F(PedidoRefaturamentoTest, EachTakenItemKeepsTheCreditAvailableWhenItWasChecked) {
  Execute("UPDATE korva_fin.cliente SET limite_credito = 1000 WHERE codigo_cliente = 100");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, valor_unitario, tipo_unidade_medida, modo_embarque) VALUES (7, 1000, 3, 1, 10, 'U', 'B')");
  std::vector<double> disponiveis;
  Abre([&disponiveis](Detalhe& f) {
    // The check runs for each item before it is written: the credit it reads is recorded.
    f.Q_IncluirItemRefaturamento.BeforePost = [&f, &disponiveis](data::DataSet& ds) {
      f.AbreCreditoCliente();
      disponiveis.push_back(f.Q_Credito_Cliente.FieldByName("VALOR_DISPONIVEL").AsFloat());
      f.Q_IncluirItemRefaturamentoBeforePost(ds);
    };
    f.B_AdicionaItens->Click();
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 3);
  });
  // 1,000.00 less the order's own item of 10.00; then less the picanha taken (210.00).
  EXPECT_EQ(disponiveis, (std::vector<double>{990, 780}));
  for (const auto& [produto, disponivel] : {std::pair{1, disponiveis[0]}, std::pair{2, disponiveis[1]}})
    EXPECT_DOUBLE_EQ(Scalar("SELECT limite_credito_cliente FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000 "
                            "AND sequencial_produto = " + std::to_string(produto))
                         .AsDouble(),
                     disponivel)
        << produto;
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 7 "
                  "AND limite_credito_cliente IS NULL"),
            1);
}

// The commission tab lists the agents' entries of the order in creation order, each with the total
// up to it: credits add, the other operations subtract.
TEST_F(PedidoRefaturamentoTest, TheCommissionTabShowsTheRunningTotalOnEachRow) {
  for (const char* sql : {
           "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao) VALUES (1, 'VENDA', 'C')",
           "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao) VALUES (2, 'ESTORNO', 'D')",
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "sequencial_pedido, data_criacao, valor_base, aliquota_comissao, valor_comissao) "
           "VALUES (12, 1, 1000, TO_DATE('02/03/2026', 'DD/MM/YYYY'), 1000, 5, 50)",
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "sequencial_pedido, data_criacao, valor_base, aliquota_comissao, valor_comissao) "
           "VALUES (10, 1, 1000, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 2000, 5, 100)",
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "sequencial_pedido, data_criacao, valor_base, aliquota_comissao, valor_comissao) "
           "VALUES (11, 2, 1000, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 600, 5, 30)",
           // Another order's entry counts nowhere here.
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "sequencial_pedido, data_criacao, valor_base, aliquota_comissao, valor_comissao) "
           "VALUES (13, 1, 900, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 100, 5, 5)",
       })
    Execute(sql);
  Abre([](Detalhe& f) {
    f.PageControl1->SelectPage(f.Tab_Comissao);
    std::vector<std::string> linhas;
    data::Query& q = f.Q_ItemComissao;
    for (q.First(); !q.Eof(); q.Next())
      linhas.push_back(q.FieldByName("NOME").AsString() + " " + q.FieldByName("VALOR_COMISSAO").DisplayText() + " " +
                       q.FieldByName("VALOR_COMISSAO_TOTAL").AsString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"VENDA 100,00 100", "ESTORNO 30,00 70", "VENDA 50,00 120"}));
  });
}

TEST_F(PedidoRefaturamentoTest, AClientBlockedAtSefazIsRefusedAndOneNotConsultedAsks) {
  Execute("UPDATE korva_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 1000");
  cabecalho_.AbrePedido(1000);
  driver_.ExpectMessage("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz.", mrOk);
  Abre([](Detalhe& f) { EXPECT_THROW(f.B_AdicionaItensClick(f.B_AdicionaItens), EAbort); });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000"), 0);

  // The refusal came after the order was put on the bulletin's load list; it is reopened.
  Execute("UPDATE korva_ven.pedido SET situacao_sintegra = 'N', fechado = 0 WHERE sequencial_pedido = 1000");
  cabecalho_.AbrePedido(1000);
  const char* pergunta =
      "Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\rObs.: Pode ocasionar "
      "problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.";
  driver_.ExpectMessage(pergunta, mrNo).ExpectMessage(pergunta, mrYes);
  Abre([](Detalhe& f) {
    EXPECT_THROW(f.B_AdicionaItensClick(f.B_AdicionaItens), EAbort);
    f.B_AdicionaItens->Click();
    EXPECT_EQ(f.MainTable->FieldByName("SITUACAO_SINTEGRA").AsString(), "F");
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 2);
  });
}

TEST_F(PedidoRefaturamentoTest, AnItemIsReplacedByTheComponentsOfItsProduct) {
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, valor_unitario, tipo_unidade_medida, modo_embarque) VALUES (7, 1000, 2, 4, 15, 'U', 'L')");
  Execute("INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (1, 3, 2)");
  Execute("INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (1, 2, 1)");
  driver_.ExpectMessage("Este produto não possui composição!", mrOk);
  Abre([](Detalhe& f) {
    ASSERT_TRUE(f.Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(7)));
    EXPECT_THROW(f.b_ComposicaoClick(f.b_Composicao), EAbort);
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 1);
  });
  Execute("UPDATE korva_ven.item_pedido SET sequencial_produto = 1 WHERE sequencial_item_pedido = 7");
  // Leaving an order whose items still have no price drops it.
  driver_.ExpectMessage("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                        "Deseja continuar?",
                        mrYes);
  Abre([this](Detalhe& f) {
    f.b_Composicao->Click();
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 7"), 0);
    EXPECT_EQ(Texto("SELECT LISTAGG(sequencial_produto || ':' || quantidade || ':' || valor_unitario || ':' || "
                    "tipo_unidade_medida || ':' || modo_embarque, ' ') WITHIN GROUP (ORDER BY sequencial_produto) "
                    "FROM korva_ven.item_pedido WHERE sequencial_pedido = 1000"),
              "2:0:0:U:B 3:0:0:U:B");
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_pedido = 1000"), 0);
}

TEST(PedidoArredondamentoTest, RoundsHalvesToEvenAndTruncatesOnTheDecimalValue) {
  struct Caso {
    int casas;
    double valor, arredondado, truncado;
  } casos[] = {
      {2, 3 * 2.345, 7.04, 7.03}, {2, 1.239, 1.24, 1.23}, {2, 2.125, 2.12, 2.12},
      {2, 2.135, 2.14, 2.13},     {4, 1.23455, 1.2346, 1.2345}, {2, -1.239, -1.24, -1.23},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_DOUBLE_EQ(arredondaValor(c.casas, c.valor), c.arredondado);
    EXPECT_DOUBLE_EQ(Detalhe::arredondar(c.casas, c.valor), c.arredondado);
    EXPECT_DOUBLE_EQ(Detalhe::truncaValor(c.casas, c.valor), c.truncado);
  }
}

}  // namespace
}  // namespace korva::test
