// The item form's commission, price-table, campaign, stock, billing-criterion and slaughter
// destination rules, and the automatic save after the last value field.
#include <gtest/gtest.h>

#include <string>

#include "tests/sales/order_item/pedido_item_fixture.h"

namespace korva::test {
namespace {

// MARIA sees commissions; the company lets items change theirs; agent 200 has 3 % on line 5.
class PedidoItemComissaoTest : public PedidoItemTest {
 protected:
  PedidoItemComissaoTest() {
    Execute("UPDATE korva_rh.funcionario SET permite_visualizar_comissao = 1");
    Execute("UPDATE korva_ven.parametros SET altera_comissao_item_pedido = 1");
    Execute("UPDATE korva_ven.linha_representante SET comissao = 3");
  }
};

TEST_F(PedidoItemComissaoTest, TheProductsCommissionIsShownAndTheUsersModeLimitsChanges) {
  AbreNovo([this](Item& f) {
    EXPECT_FALSE(f.DBEdit1->Visible);
    InformaProduto(f, "P1");
    EXPECT_TRUE(f.DBEdit1->Visible);
    EXPECT_EQ(f.DBEdit1->Top, 174);  // the discount field is hidden
    EXPECT_EQ(f.MainTable->FieldByName("COMISSAO").AsFloat(), 3);
    EXPECT_EQ(f.OldComissao, 3);
    struct Caso {
      int modo;
      double comissao;
      const char* mensagem;
    };
    for (const Caso& caso : {Caso{0, 2, "Usuário não possui permissão para reduzir o percentual de comissão!"},
                             Caso{0, 4, nullptr},
                             Caso{1, 4, "Usuário não possui permissão para aumentar o percentual de comissão!"},
                             Caso{1, 2, nullptr}, Caso{2, 9, nullptr}}) {
      Execute("UPDATE korva_rh.funcionario SET modo_alteracao_comissao = " + std::to_string(caso.modo));
      f.Q_Parametro_Funcionario.Close();
      f.Q_Parametro_Funcionario.Open();
      if (caso.mensagem != nullptr) driver_.ExpectMessage(caso.mensagem, mrOk);
      EXPECT_EQ(f.ValidaPermissaoUsuario(caso.comissao), caso.mensagem == nullptr) << caso.modo << " " << caso.comissao;
    }
    f.B_Sair->Click();
  });
}

TEST_F(PedidoItemComissaoTest, AnAgentsCommissionTypeNeedsACommissionFromThePackage) {
  Execute("UPDATE korva_ven.linha_representante SET comissao = NULL");
  Execute("INSERT INTO korva_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (7, 'O')");
  Execute("UPDATE korva_fin.representante SET id_tipo_comissao = 7");
  driver_.ExpectMessage("Verifique a configuração do Tipo de Comissão do Agente: !", mrOk);
  AbreNovo([](Item& f) {
    InformaProduto(f, "P1");
    EXPECT_FALSE(f.DBEdit1->Visible);
    f.B_Sair->Click();
  });
}

// Campaign 5 of company 1 holds P1, names agent 200 (entity 200) and table number 10.
class PedidoItemCampanhaTest : public PedidoItemTest {
 protected:
  PedidoItemCampanhaTest() {
    Execute("UPDATE korva_ven.pedido SET data_emissao = TO_DATE('10/03/2026', 'DD/MM/YYYY')");
    Execute("INSERT INTO korva_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
            "data_vigencia_final) VALUES (5, 1, 'QUEIMA MARCO', TO_DATE('01/03/2026', 'DD/MM/YYYY'), "
            "TO_DATE('31/03/2026', 'DD/MM/YYYY'))");
    Execute("INSERT INTO korva_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
            "data_vigencia_final) VALUES (6, 1, 'FEVEREIRO', TO_DATE('01/02/2026', 'DD/MM/YYYY'), "
            "TO_DATE('28/02/2026', 'DD/MM/YYYY'))");
    Execute("INSERT INTO korva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco_minimo) VALUES (5, 1, 25)");
    Execute("INSERT INTO korva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco_minimo) VALUES (6, 1, 25)");
    Execute("INSERT INTO korva_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante) VALUES (5, 200)");
    Execute("INSERT INTO korva_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (5, 1)");
    cabecalho_.AbrePedido(1000);
  }
};

TEST_F(PedidoItemCampanhaTest, ACampaignIsOfferedAndOnlyAValidOneStays) {
  AbreNovo([this](Item& f) {
    EXPECT_FALSE(f.pnlCampanha->Visible);
    InformaProduto(f, "P1");
    EXPECT_TRUE(f.pnlCampanha->Visible);
    EXPECT_EQ(f.ActiveControl(), f.edtI_CamanhaFIFO);

    driver_.ExpectMessage("Data de vigência da campanha 6 está fora da data de emissão deste pedido!", mrOk);
    f.TypeText(f.edtI_CamanhaFIFO, "6");
    f.SetActiveControl(f.DBEdit2);
    EXPECT_EQ(f.ActiveControl(), f.edtI_CamanhaFIFO);

    driver_.ExpectMessage("Não foi localizado Campanha. Por favor verifique.", mrOk);
    f.TypeText(f.edtI_CamanhaFIFO, "99");
    f.SetActiveControl(f.DBEdit2);
    EXPECT_TRUE(f.MainTable->FieldByName("DESCRICAO_CAMPANHA").IsNull());

    f.TypeText(f.edtI_CamanhaFIFO, "5");
    f.SetActiveControl(f.DBEdit2);
    EXPECT_EQ(f.ActiveControl(), f.DBEdit2);
    EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_CAMPANHA").AsString(), "QUEIMA MARCO");
    EXPECT_TRUE(f.CampanhaVigente("P1"));
    f.B_Sair->Click();
  });
}

TEST_F(PedidoItemCampanhaTest, WithoutACampaignForTheAgentThePanelStaysHidden) {
  Execute("DELETE FROM korva_ven.campanha_fifo_representante");
  AbreNovo([](Item& f) {
    InformaProduto(f, "P1");
    EXPECT_FALSE(f.pnlCampanha->Visible);
    EXPECT_TRUE(f.MainTable->FieldByName("ID_CAMPANHA_FIFO").IsNull());
    f.B_Sair->Click();
  });
}

struct TabelaRecusada {
  const char* nome;
  const char* preparo;
  const char* mensagem;
};

class PedidoItemTabelaTest : public PedidoItemTest, public ::testing::WithParamInterface<TabelaRecusada> {};

TEST_P(PedidoItemTabelaTest, TheItemsTableMustSuitTheOrder) {
  Execute(GetParam().preparo);
  AbreNovo([this](Item& f) {
    if (GetParam().mensagem == nullptr) {
      EXPECT_TRUE(f.validaTabelaPrecoItem(&f));
    } else {
      driver_.ExpectMessage(GetParam().mensagem, mrOk);
      EXPECT_THROW(f.validaTabelaPrecoItem(&f), EAbort);
    }
    f.B_Sair->Click();
  });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PedidoItemTabelaTest,
    ::testing::Values(
        TabelaRecusada{"TabelaUnicaAceitaQualquerCondicao", "SELECT 1 FROM dual", nullptr},
        TabelaRecusada{"CondicaoForaDaTabela", "UPDATE korva_ven.tabela_preco SET tipo_preco = 'CA'",
                       "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço "
                       "informada neste Item !"},
        TabelaRecusada{"TabelaBloqueada",
                       "INSERT INTO korva_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao) "
                       "VALUES (1, SYSDATE, 'B')",
                       "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        TabelaRecusada{"TabelaDeOutroAgente", "DELETE FROM korva_ven.tabela_preco_representante",
                       "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"}),
    [](const ::testing::TestParamInfo<TabelaRecusada>& info) { return std::string(info.param.nome); });

TEST_F(PedidoItemTest, TheCommercialStockIsTheBalanceLessWhatOpenOrdersHold) {
  Execute("UPDATE korva_ven.parametros SET almoxarifado_padrao = 3");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, codigo_empresa, descricao) "
          "VALUES (3, 3, 1, 'CAMARA')");
  Execute("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, peso) VALUES (3, 10, 40, 800)");
  Execute("UPDATE korva_ven.produto SET peso_liquido = 20");
  // Another order holds 100 kg (5 boxes) of P1 for shipping by reader.
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
          "modo_embarque, tipo_unidade_medida) VALUES (90, 1000, 1, 100, 'L', 'P')");
  Itens.Close();
  Itens.Open();
  AbreNovo([](Item& f) {
    EXPECT_TRUE(f.gbEstoqueComercial->Visible);
    EXPECT_FALSE(f.gbEstoqueCota->Visible);
    EXPECT_EQ(f.Codigo_Almoxarifado, 3);
    InformaProduto(f, "P1");
    EXPECT_EQ(f.Q_Estoque_venda.FieldByName("DISPONIVEL_CAIXA").AsFloat(), 35);
    EXPECT_EQ(f.Q_Estoque_venda.FieldByName("DISPONIVEL_PESO").AsFloat(), 700);
    EXPECT_EQ(f.DBText_EstoquePeso->DisplayText(), "700,000");
    f.B_Sair->Click();
  });
}

TEST_F(PedidoItemTest, TheBillingUnitMustBeAConversionOfTheProduct) {
  Execute("UPDATE korva_ven.parametros SET habilita_criterio_faturamento = 1");
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'CAIXA')");
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('PC', 'PECA')");
  Execute("INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao) VALUES (10, 'CX')");
  AbreNovo([this](Item& f) {
    EXPECT_TRUE(f.Tab_CriterioFaturamento->TabVisible);
    EXPECT_EQ(f.vVisualizaCriterioFat, 1);
    InformaProduto(f, "P1");
    driver_.ExpectMessage(
        "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
        "cadastro de produto.",
        mrOk);
    f.PageControl1->SelectPage(f.Tab_CriterioFaturamento);
    f.TypeText(f.DBEdit6, "PC");
    f.SetActiveControl(f.DBEdit7);
    EXPECT_EQ(f.ActiveControl(), f.DBEdit6);
    f.TypeText(f.DBEdit6, "CX");
    f.SetActiveControl(f.DBEdit7);
    EXPECT_EQ(f.MainTable->FieldByName("DESC_UNIDADE_MEDIDA_FAT").AsString(), "CAIXA");
    f.TypeText(f.DBEdit7, "4");
    f.SetActiveControl(f.DBEdit8);
    f.TypeText(f.DBEdit8, "2,5");
    f.SetActiveControl(f.DBEdit7);
    EXPECT_EQ(f.MainTable->FieldByName("VALOR_TOTAL_FATURAMENTO").AsFloat(), 10);
    f.B_Sair->Click();
  });
}

TEST_F(PedidoItemTest, AnInactiveSlaughterDestinationIsRefused) {
  Execute("UPDATE korva_ven.produto SET tipo_classificacao = 'CCO'");
  Execute("UPDATE korva_rh.funcionario SET visualiza_criterio_expedicao = 1");
  Execute("INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) VALUES (1, 'CHINA', 'CN', 1)");
  Execute("INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) VALUES (2, 'EUROPA', 'EU', 0)");
  AbreNovo([this](Item& f) {
    EXPECT_TRUE(f.Tab_CriterioExpedicao->TabVisible);
    EXPECT_FALSE(f.dbedtDestinoAbate->Visible);
    InformaProduto(f, "P1");
    EXPECT_TRUE(f.dbedtDestinoAbate->Visible);
    f.PageControl1->SelectPage(f.Tab_CriterioExpedicao);
    driver_.ExpectMessage("Destino Abate não cadastrado ou inativo!", mrOk);
    f.TypeText(f.dbedtDestinoAbate, "2");
    f.SetActiveControl(f.DBEdit9);
    EXPECT_TRUE(f.MainTable->FieldByName("ID_DESTINO_ABATE").IsNull());
    f.TypeText(f.dbedtDestinoAbate, "1");
    f.SetActiveControl(f.DBEdit9);
    EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_DESTINO_ABATE").AsString(), "CHINA");
    f.B_Sair->Click();
  });
}

TEST_F(PedidoItemTest, LeavingThePriceOfANewItemSavesItAndStartsTheNext) {
  AbreNovo([](Item& f) {
    InformaProduto(f, "P1");
    f.TypeText(f.DBEdit2, "12");
    f.SetActiveControl(f.DBEdit3);
    f.TypeText(f.DBEdit3, "31");
    f.SetActiveControl(f.Codigo_Produto);
    EXPECT_EQ(f.MainTable->State(), data::dsInsert);
    EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_PRODUTO").IsNull());
    f.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido WHERE sequencial_produto = 1 AND quantidade = 12"), 1);
}

TEST_F(PedidoItemTest, WithReservedStockTheWeightPerUnitIsTheStocksAverage) {
  Execute("UPDATE korva_ven.parametros SET utiliza_estoque_reservado = 1, almoxarifado_padrao = 3");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, codigo_empresa, descricao) "
          "VALUES (3, 3, 1, 'CAMARA')");
  Execute("UPDATE korva_ven.produto SET peso_liquido = 20, tipo_unidade = 'U'");
  cabecalho_.Q_Parametros.Close();
  cabecalho_.Q_Parametros.Open();
  cabecalho_.AbrePedido(1000);
  struct Caso {
    const char* estoque;
    double xPeso;
  };
  for (const Caso& caso : {Caso{"(3, 10, 10, 180)", 18}, Caso{"(3, 10, 10, 0)", 20}}) {
    Execute("DELETE FROM korva_mat.estoque");
    Execute(std::string("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, peso) VALUES ") +
            caso.estoque);
    AbreNovo([&caso](Item& f) {
      InformaProduto(f, "P1");
      f.TypeText(f.DBEdit2, "3");
      f.SetActiveControl(f.Codigo_Produto);
      EXPECT_EQ(f.xPeso, caso.xPeso);
      EXPECT_EQ(f.MediaPeso, caso.xPeso * 3);
      f.B_Sair->Click();
    });
  }
}

}  // namespace
}  // namespace korva::test
