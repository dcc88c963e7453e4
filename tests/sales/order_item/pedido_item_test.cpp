#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/exceptions.h"
#include "frame/search/pesquisa_global5.h"
#include "tests/sales/order_item/pedido_item_fixture.h"

namespace korva::test {
namespace {

TEST_F(PedidoItemTest, ANewItemTakesTheProductsDefaultsAndIsSaved) {
  AbreNovo([](Item& f) {
    EXPECT_EQ(f.Caption, "Detalhe Itens");
    EXPECT_EQ(f.vUnidadeMedida, "UN");
    EXPECT_TRUE(f.Codigo_Produto->Enabled);
    EXPECT_TRUE(f.AdrockDBRadioGroup2->Enabled);
    InformaProduto(f, "P1");
    EXPECT_EQ(f.ActiveControl(), f.DBEdit2);
    EXPECT_EQ(f.MainTable->FieldByName("NOME").AsString(), "PICANHA");
    EXPECT_EQ(f.MainTable->FieldByName("MODO_EMBARQUE").AsString(), "L");
    EXPECT_EQ(f.MainTable->FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "P");
    EXPECT_EQ(f.sequencial_linha, 5);
    EXPECT_FALSE(f.DBEdit5->Enabled);  // the agent's line gives no discount
    f.TypeText(f.DBEdit2, "12");
    f.B_Grava->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_produto = 1 AND quantidade = 12 "
                  "AND modo_embarque = 'L' AND tipo_unidade_medida = 'P'"),
            1);
  EXPECT_TRUE(erros_.messages.empty());
}

struct Recusa {
  const char* nome;
  const char* preparo;
  const char* mensagem;
  bool codigoLimpo;
  const char* nomeProduto;
};

class PedidoItemRecusaTest : public PedidoItemTest, public ::testing::WithParamInterface<Recusa> {};

TEST_P(PedidoItemRecusaTest, AProductRefusedIsClearedOrKeepsTheFocusAndNothingIsSaved) {
  const Recusa& caso = GetParam();
  Execute(caso.preparo);
  driver_.ExpectMessage(caso.mensagem, mrOk);
  AbreNovo([&caso](Item& f) {
    InformaProduto(f, "P1");
    // Every refusal keeps the focus on the product: most abandon the exit, the line refusal clears
    // the field and gives the focus back to it.
    EXPECT_EQ(f.ActiveControl(), f.Codigo_Produto);
    EXPECT_EQ(f.MainTable->FieldByName("CODIGO_PRODUTO").IsNull(), caso.codigoLimpo);
    EXPECT_EQ(f.MainTable->FieldByName("NOME").AsString(), caso.nomeProduto);
    f.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PedidoItemRecusaTest,
    ::testing::Values(
        Recusa{"ForaDaTabela", "DELETE FROM korva_ven.item_preco",
               "Este produto não pertence à tabela de preço selecionada ! ", true, ""},
        Recusa{"TabelaPorCondicaoDeOutraCondicao",
               "UPDATE korva_ven.tabela_preco SET tipo_preco = 'CO' WHERE sequencial_tabela_preco = 1",
               "Este produto não pertence à tabela de preço selecionada ! ", true, ""},
        Recusa{"LinhaNaoLiberada", "DELETE FROM korva_ven.linha_representante",
               "Este produto pertence a uma linha que não está liberada para o agente.\r"
               "Verifique as preferências do cadastro do agente.",
               true, ""},
        Recusa{"MaterialBloqueado",
               "INSERT INTO korva_mat.historico_bloqueio_material VALUES (10, TO_DATE('01/01/2026', 'DD/MM/YYYY'), "
               "'B')",
               "Não é possível realizar esta operação com um material bloqueado", false, "PICANHA"}),
    [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.nome); });

TEST_F(PedidoItemTest, TheLatestBlockEntryDecides) {
  Execute("INSERT INTO korva_mat.historico_bloqueio_material VALUES (10, TO_DATE('01/01/2026', 'DD/MM/YYYY'), 'B')");
  Execute("INSERT INTO korva_mat.historico_bloqueio_material VALUES (10, TO_DATE('02/01/2026', 'DD/MM/YYYY'), 'L')");
  AbreNovo([](Item& f) {
    InformaProduto(f, "P1");
    EXPECT_EQ(f.ActiveControl(), f.DBEdit2);
    f.B_Grava->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido"), 1);
}

TEST_F(PedidoItemTest, F3SearchesTheAgentsProductsOfTheTableAndConfirmsTheChoice) {
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha) "
          "VALUES (2, 'P2', 'PICANHA DE OUTRA LINHA', 6)");
  Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (1, 2, 30)");
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal5 = pesquisa.get();
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    f.TypeText(f.Word_Search, "PIC");
    f.B_Localiza->Click();  // only P1 is on the agent's lines: chosen at once
  });
  AbreNovo([](Item& f) {
    f.PressKey(VK_F3);
    EXPECT_EQ(f.MainTable->FieldByName("CODIGO_PRODUTO").AsString(), "P1");
    EXPECT_EQ(f.MainTable->FieldByName("NOME").AsString(), "PICANHA");
    f.B_Grava->Click();
  });
  F_PesquisaGlobal5 = nullptr;
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_produto = 1"), 1);
}

TEST_F(PedidoItemTest, SavingWithoutProductAsksForTheData) {
  driver_.ExpectMessage("Informe os dados antes de gravar !", mrOk);
  AbreNovo([](Item& f) {
    f.B_Grava->Click();
    EXPECT_TRUE(f.Visible);
    EXPECT_FALSE(f.Gravou);
    f.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido"), 0);
}

TEST_F(PedidoItemTest, SaveAndNewStoresTheItemAndStartsTheNext) {
  AbreNovo([](Item& f) {
    InformaProduto(f, "P1");
    f.TypeText(f.DBEdit2, "3");
    f.B_Novo->Click();
    EXPECT_EQ(f.MainTable->State(), data::dsInsert);
    EXPECT_FALSE(f.Gravou);
    EXPECT_EQ(f.Old_produto, "");
    EXPECT_EQ(f.ActiveControl(), f.Codigo_Produto);
    f.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE quantidade = 3"), 1);
}

// An item left by "&Sair" with a quantity or a unit price of zero or below (which the form does
// not save by itself) tells the clerk what was refused; nothing is stored, and an item left whole
// or with nothing typed says nothing.
TEST_F(PedidoItemTest, LeavingAnItemOfRefusedQuantityOrPriceTellsWhy) {
  Execute(
      "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
      "quantidade, valor_unitario, modo_embarque, tipo_unidade_medida) VALUES (7, 1000, 1, 5, 30, 'L', 'KG')");
  Itens.Close();
  Itens.Open();
  const struct {
    bool novo;
    const char* quantidade;
    const char* preco;
    std::string mensagem;  // "" for none
  } casos[] = {
      {true, "-5", "30", "O item do produto P1 não foi gravado.\rValor inválido para o campo quantidade.\rValor informado: -5"},
      {true, "3", "0", "O item do produto P1 não foi gravado.\rValor inválido para o campo valor unitário.\rValor informado: 0"},
      {true, "0", "-2", "O item do produto P1 não foi gravado.\rValor inválido para o campo quantidade.\rValor informado: 0"
                        "\rValor inválido para o campo valor unitário.\rValor informado: -2"},
      {false, "-1", "", "A alteração do item do produto P1 não foi gravada.\rValor inválido para o campo quantidade.\rValor "
                        "informado: -1"},
      {true, "", "", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    if (!caso.mensagem.empty()) driver_.ExpectMessage(caso.mensagem, mrOk);
    const auto digita = [&caso](Item& f) {
      if (caso.novo) InformaProduto(f, "P1");
      if (*caso.quantidade != '\0') {
        f.SetActiveControl(f.DBEdit2);
        f.TypeText(f.DBEdit2, caso.quantidade);
      }
      if (*caso.preco != '\0') {
        f.SetActiveControl(f.DBEdit3);
        f.TypeText(f.DBEdit3, caso.preco);
      }
      f.SetActiveControl(f.DBEdit5->Visible ? static_cast<TWinControl*>(f.DBEdit5) : f.Codigo_Produto->Enabled ? f.Codigo_Produto : f.DBEdit2);
      f.B_Sair->Click();
    };
    if (caso.novo) AbreNovo(digita);
    else AbreAlteracao(digita);
    EXPECT_TRUE(driver_.Pending().empty()) << driver_.Pending().front();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido"), 1);
    EXPECT_EQ(Count("SELECT quantidade FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 7"), 5);
  }
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(PedidoItemTest, AnExistingItemKeepsItsProductUnitsAndShippingMode) {
  Execute(
      "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
      "quantidade, modo_embarque, tipo_unidade_medida) VALUES (7, 1000, 1, 5, 'L', 'KG')");
  Itens.Close();
  Itens.Open();
  AbreAlteracao([](Item& f) {
    EXPECT_EQ(f.MainTable->FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "P");
    EXPECT_EQ(f.vUnidadeMedida, "KG");
    EXPECT_EQ(f.Old_produto, "P1");
    EXPECT_FALSE(f.Codigo_Produto->Enabled);
    EXPECT_FALSE(f.B_Produto->Enabled);
    EXPECT_FALSE(f.dbRgTipoUnidadeMedida->Enabled);
    EXPECT_FALSE(f.AdrockDBRadioGroup2->Enabled);
    EXPECT_TRUE(f.DBEdit2->Enabled);
    EXPECT_EQ(f.ActiveControl(), f.DBEdit2);
    f.TypeText(f.DBEdit2, "8");
    f.B_Grava->Click();
  });
  EXPECT_EQ(Count("SELECT quantidade FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 7"), 8);
}

TEST_F(PedidoItemTest, AClosedOrderLocksQuantityAndPrice) {
  Execute("UPDATE korva_ven.pedido SET fechado = 1");
  cabecalho_.AbrePedido(1000);
  AbreNovo([](Item& f) {
    EXPECT_FALSE(f.Codigo_Produto->Enabled);
    EXPECT_FALSE(f.AdrockDBRadioGroup2->Enabled);
    EXPECT_FALSE(f.DBEdit2->Enabled);
    EXPECT_FALSE(f.DBEdit3->Enabled);
    f.B_Sair->Click();
  });
}

// The re-invoicing order of a return: product, units and shipping mode locked; a kilo-sold item
// shows its shipped quantity; a locked re-invoiced quantity cannot be changed.
TEST_F(PedidoItemTest, AReinvoicingOrderLocksTheProductAndHonoursTheQuantityLock) {
  Execute("INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido) VALUES (3, 999)");
  Execute(
      "INSERT INTO korva_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido, "
      "sequencial_pedido) VALUES (1, 3, 1000)");
  for (const char* valores : {"(7, 1000, 1, 50, 4, 'L', 'KG', 1)", "(8, 1000, 1, 6, 0, 'L', 'UN', 0)"})
    Execute(std::string(
                "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                "quantidade, quantidade_expedido, modo_embarque, tipo_unidade_medida, trava_qtde_item_refaturado) "
                "VALUES ") +
            valores);
  Itens.Close();
  Itens.Open();
  AbreAlteracao([](Item& f) {
    EXPECT_FALSE(f.Codigo_Produto->Enabled);
    EXPECT_FALSE(f.AdrockDBRadioGroup2->Enabled);
    EXPECT_TRUE(f.pnlRefaturamento->Visible);
    EXPECT_FALSE(f.DBEdit2->Enabled);
    EXPECT_FALSE(f.edtQtdeExpedido->Enabled);
    f.B_Sair->Click();
  });
  Itens.Next();
  AbreAlteracao([](Item& f) {
    EXPECT_FALSE(f.dbRgTipoUnidadeMedida->Enabled);
    EXPECT_FALSE(f.pnlRefaturamento->Visible);
    EXPECT_TRUE(f.DBEdit2->Enabled);
    f.B_Sair->Click();
  });
}

TEST_F(PedidoItemTest, AnOrderWithoutReturnLinkShowsNoReinvoicePanel) {
  Execute(
      "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
      "quantidade, modo_embarque, tipo_unidade_medida, trava_qtde_item_refaturado) VALUES (7, 1000, 1, 5, 'L', 'KG', 1)");
  Itens.Close();
  Itens.Open();
  AbreAlteracao([](Item& f) {
    EXPECT_FALSE(f.pnlRefaturamento->Visible);
    EXPECT_TRUE(f.DBEdit2->Enabled);
    f.B_Sair->Click();
  });
}

struct Direito {
  const char* nome;
  const char* preparo;
  bool habilitado;
};

class PedidoItemFormaExpedicaoTest : public PedidoItemTest, public ::testing::WithParamInterface<Direito> {};

TEST_P(PedidoItemFormaExpedicaoTest, TheShippingModeFollowsTheCompanysLockAndTheUsersRight) {
  Execute(GetParam().preparo);
  cabecalho_.AbrePedido(1000);
  AbreNovo([](Item& f) {
    EXPECT_EQ(f.AdrockDBRadioGroup2->Enabled, GetParam().habilitado);
    f.B_Sair->Click();
  });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PedidoItemFormaExpedicaoTest,
    ::testing::Values(Direito{"SemBloqueio", "UPDATE korva_ven.parametros SET bloqueia_forma_expedicao = 0", true},
                      Direito{"EmpresaBloqueiaSemDireito",
                              "UPDATE korva_ven.parametros SET bloqueia_forma_expedicao = 1", false},
                      Direito{"EmpresaBloqueiaComDireito",
                              "BEGIN UPDATE korva_ven.parametros SET bloqueia_forma_expedicao = 1; "
                              "INSERT INTO korva_ven.usuario_forma_expedicao VALUES (1, 'maria'); END;",
                              true},
                      Direito{"PedidoBloqueia", "UPDATE korva_ven.pedido SET bloqueia_forma_expedicao = 1", false}),
    [](const ::testing::TestParamInfo<Direito>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// Product P1 priced 30 in table 1, whose type does not let the seller change prices: a new item
// takes the price the price function gives the order's customer.
class PedidoItemPrecoTest : public PedidoItemTest {
 protected:
  PedidoItemPrecoTest() {
    Execute("INSERT INTO korva_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) VALUES (1, 'Fixa', 0)");
    Execute("UPDATE korva_ven.tabela_preco SET id_tipo_tabela = 1");
    Execute("UPDATE korva_ven.pedido SET data_emissao = SYSDATE");
    cabecalho_.AbrePedido(1000);
  }
  // The price and caption a new item of P1 gets.
  std::pair<double, std::string> PrecoNovoItem() {
    std::pair<double, std::string> resultado;
    AbreNovo([&resultado](Item& f) {
      EXPECT_FALSE(f.AlteraPreco);
      InformaProduto(f, "P1");
      resultado = {f.MainTable->FieldByName("VALOR_UNITARIO").AsFloat(), f.lb_descricao_preco->Caption};
      f.B_Sair->Click();
    });
    return resultado;
  }
};

TEST_F(PedidoItemPrecoTest, ReleasedThenAgreementThenPromotionalThenTablePrice) {
  EXPECT_EQ(PrecoNovoItem(), std::make_pair(30.0, std::string()));
  Execute("UPDATE korva_ven.item_preco SET preco_promocao = 28.5");
  EXPECT_EQ(PrecoNovoItem(), std::make_pair(28.5, std::string("(*Preço Promocional*) - Valor Tabela: 28,5000")));
  Execute("INSERT INTO korva_ven.acordo_preco_cliente (codigo_cliente, sequencial_produto, preco) "
          "SELECT codigo_cliente, 1, 27.5 FROM korva_ven.pedido");
  EXPECT_EQ(PrecoNovoItem(),
            std::make_pair(27.5, std::string("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 27,5000")));
  Execute("INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
          "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento) "
          "SELECT 1, codigo_cliente, codigo_empresa, codigo_representante, 1, 1, 29, TRUNC(SYSDATE) FROM korva_ven.pedido");
  EXPECT_EQ(PrecoNovoItem(), std::make_pair(29.0, std::string("(*Preço Liberado*) - Valor Tabela: 29,0000")));
}

TEST(PedidoItemArredondaTest, HalvesGoToTheEvenLastDigit) {
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalheProduto::Arredonda(4, 0.03125), 0.0312);
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalheProduto::Arredonda(4, 0.09375), 0.0938);
  EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalheProduto::Arredonda(2, 0.125), 0.12);
}

}  // namespace
}  // namespace korva::test
