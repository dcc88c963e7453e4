// The release sheet on the demo company: the combination chosen from the client, the default
// products listed at the table's minimum price, rows posted through the grouped band check and
// written (updated when the period's release exists, inserted otherwise, nothing for a price of
// 0), the quantity column of a table varying with the units sold, the chain release, deletion,
// and the default-products dialog.
#include "sales/price_release/f_liberacao_preco_produto.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "sales/price_release/f_liberacao_preco_produto_padrao.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

class LiberacaoPrecoProdutoTest : public testing::Test {
 protected:
  LiberacaoPrecoProdutoTest() : db_({}, "Data_Base", true) {
    db_.Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
    db_.Execute("UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 0 WHERE username = USER");
  }

  void Abre() {
    planilha_ = CreateForm<TF_LiberacaoPrecoProduto>();
    planilha_->Show();
  }

  // The user types into the edit and leaves it.
  void Digita(TEdit* edit, const std::string& texto) {
    planilha_->TypeText(edit, texto);
    DispatchUserAction([this] { planilha_->SetActiveControl(planilha_->CheckBox1); });
  }

  // Bom Preço (client entity 11) with its agent and table 1 of company 1.
  void EscolheBomPreco() {
    Digita(planilha_->NumEdit2, "11");
    planilha_->b_execute->Click();
  }

  void Celula(int linha, TGridColumn* coluna, const std::string& texto) {
    planilha_->DTVProduto->TypeCell(linha, coluna, texto);
  }

  std::string Texto(int linha, TGridColumn* coluna) {
    return planilha_->DTVProduto->CellText(linha, coluna->Index());
  }

  std::string Liberacoes() {
    data::Query q("Data_Base");
    q.SQL.SetText(
        "SELECT sequencial_produto, NVL(sequencial_condicao_pagamento, 0), preco_anterior, preco_liberado,\n"
        "       NVL(TO_CHAR(peso_minimo_liberacao), '-'), NVL(rede, 0), NVL(liberado_preco_fora_alcada, 0),\n"
        "       codigo_empresa\n"
        "  FROM korva_ven.liberacao_preco ORDER BY id_liberacao_preco");
    q.Open();
    std::string texto;
    for (; !q.Eof(); q.Next()) {
      for (int i = 0; i < q.FieldCount(); ++i) texto += (i ? " " : "") + q.Fields(i).AsString();
      texto += "\n";
    }
    return texto;
  }

  void Liberacao(int produto, double preco, const std::string& inicio, const std::string& fim) {
    db_.Execute("INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
                "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, "
                "data_vencimento, data_vencimento_final, venda_liberada) VALUES (korva_ven.sq_liberacao_preco.NEXTVAL, "
                "11, 1, 5, 1, " + std::to_string(produto) + ", 42.5, " + std::to_string(preco) + ", TRUNC(SYSDATE) + " +
                inicio + ", TRUNC(SYSDATE) + " + fim + ", 0)");
  }

  FixtureDatabase db_;
  TestDriver driver_;
  Owned<TF_LiberacaoPrecoProduto> planilha_;
};

TEST_F(LiberacaoPrecoProdutoTest, TheClientBringsItsAgentAndTableAndTheDefaultProductsComeAtTheTablesMinimumPrice) {
  db_.Execute("UPDATE korva_ven.item_preco SET preco_minimo = 65 WHERE sequencial_produto = 1");
  Abre();
  EXPECT_FALSE(planilha_->B_Adiciona->Enabled);
  EXPECT_FALSE(planilha_->DTVProduto->Enabled);
  EscolheBomPreco();
  EXPECT_EQ(planilha_->NumEdit1->Text(), "50");
  EXPECT_EQ(planilha_->Label2->Caption, "João Vendedor");
  EXPECT_EQ(planilha_->NumEdit3->Text(), "1");
  // A table of one price takes no payment condition.
  EXPECT_FALSE(planilha_->NumEdit4->Enabled);
  EXPECT_TRUE(planilha_->B_Adiciona->Enabled);
  ASSERT_EQ(planilha_->DTVProduto->RowCount(), 2);
  EXPECT_EQ(Texto(0, planilha_->DTVProdutoCODIGO_PRODUTO), "1001");
  EXPECT_EQ(Texto(0, planilha_->DTVProdutoPRECO_ANTERIOR), "65,00");
  EXPECT_EQ(Texto(1, planilha_->DTVProdutoPRECO_ANTERIOR), "42,50");
  EXPECT_EQ(Texto(0, planilha_->DTVProdutoPRECO_LIBERADO), "0,00");
  // Default products are not deleted from the sheet.
  EXPECT_FALSE(planilha_->B_Exclui->Enabled);

  // A released price of 0 writes nothing (the user may release outside his bands: a price of 0
  // is a reduction of 100 %).
  db_.Execute("UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE username = USER");
  planilha_->DTVProduto->ClickRow(0);
  // The note of "Forçar Venda Liberada" shows while its column is focused.
  planilha_->DTVProduto->ClickCheck(0, planilha_->DTVProdutoVENDA_LIBERADA);
  EXPECT_EQ(planilha_->Panel1->Caption,
            "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar bloqueada "
            "na tabela de preço");
  Celula(0, planilha_->DTVProdutoCOMISSAO, "3");
  EXPECT_EQ(planilha_->Panel1->Caption, "");
  planilha_->b_execute->Click();
  EXPECT_EQ(Liberacoes(), "");
}

TEST_F(LiberacaoPrecoProdutoTest, APostedRowUpdatesThePeriodsReleaseAndAReleaseHoldingOnlyOneDateIsLeftAlone) {
  Liberacao(2, 40, "0", "5");   // holds today
  Liberacao(1, 60, "-3", "-1");  // ended before today
  Abre();
  EscolheBomPreco();
  ASSERT_EQ(planilha_->DTVProduto->RowCount(), 2);
  EXPECT_EQ(Texto(1, planilha_->DTVProdutoPRECO_LIBERADO), "40,00");
  EXPECT_EQ(Texto(0, planilha_->DTVProdutoPRECO_LIBERADO), "0,00");
  Celula(1, planilha_->DTVProdutoPRECO_LIBERADO, "39");
  Celula(0, planilha_->DTVProdutoPRECO_LIBERADO, "64");
  planilha_->b_execute->Click();
  // The release of the period is rewritten for the period; the other gets a release of its own.
  EXPECT_EQ(Liberacoes(),
            "2 0 42,5 39 - 0 0 1\n"
            "1 0 42,5 60 - 0 0 1\n"
            "1 0 69,9 64 0 0 0 1\n")
      << Liberacoes();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.liberacao_preco WHERE sequencial_produto = 2 AND "
                       "TRUNC(data_vencimento) = TRUNC(SYSDATE) AND TRUNC(data_vencimento_final) = TRUNC(SYSDATE)")
                .AsInteger(),
            1);

  // Posted again, the table of one price finds its release without condition and changes it.
  Celula(0, planilha_->DTVProdutoPRECO_LIBERADO, "63");
  planilha_->b_execute->Click();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.liberacao_preco WHERE sequencial_produto = 1").AsInteger(), 2);
  EXPECT_EQ(db_.Scalar("SELECT MIN(preco_liberado) FROM korva_ven.liberacao_preco WHERE sequencial_produto = 1")
                .AsDouble(),
            60);
  EXPECT_EQ(db_.Scalar("SELECT MAX(preco_liberado) FROM korva_ven.liberacao_preco WHERE sequencial_produto = 1")
                .AsDouble(),
            63);
}

TEST_F(LiberacaoPrecoProdutoTest, ReductionsAreCheckedAgainstTheUsersBandsGroupedByKind) {
  db_.Execute("DELETE FROM korva_ven.faixa_liberacao_preco_user");
  // Percentage bands 0-5 and 5-10 make one group 0-10; currency 0-50 another.
  db_.Execute("INSERT INTO korva_ven.faixa_liberacao_preco VALUES (11, 0, 5, 'P')");
  db_.Execute("INSERT INTO korva_ven.faixa_liberacao_preco VALUES (12, 5, 10, 'P')");
  db_.Execute("INSERT INTO korva_ven.faixa_liberacao_preco VALUES (13, 0, 50, 'V')");
  for (int faixa : {11, 12, 13})
    db_.Execute("INSERT INTO korva_ven.faixa_liberacao_preco_user VALUES (" + std::to_string(faixa) + ", USER)");
  db_.Execute("UPDATE korva_ven.item_preco SET preco = 20, preco_minimo = 20 WHERE sequencial_produto = 2");
  Abre();
  EscolheBomPreco();
  // 20,00 to 17,00: 15 % is beyond the percentage group, R$ 3,00 within the currency group.
  Celula(1, planilha_->DTVProdutoPRECO_LIBERADO, "17");
  planilha_->b_execute->Click();
  EXPECT_EQ(Liberacoes(), "2 0 20 17 0 0 0 1\n");

  // Only a percentage group: a release to 0 is a 100 % reduction and is refused.
  db_.Execute("DELETE FROM korva_ven.faixa_liberacao_preco_user WHERE id_faixa_liberacao_preco = 13");
  Celula(0, planilha_->DTVProdutoPRECO_LIBERADO, "0");
  Celula(0, planilha_->DTVProdutoCOMISSAO, "1");
  driver_.ExpectMessage("Usuário não tem permissão de liberação de preço de 100%", mrOk);
  planilha_->b_execute->Click();
  EXPECT_EQ(planilha_->Q_Produtos.State(), data::dsEdit);

  // With the permission to release outside the bands the row is stored so marked.
  db_.Execute("UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE username = USER");
  Celula(0, planilha_->DTVProdutoPRECO_LIBERADO, "50");
  planilha_->b_execute->Click();
  EXPECT_EQ(Liberacoes(), "2 0 20 17 0 0 0 1\n1 0 69,9 50 0 0 1 1\n");

  // Without any band and without the permission nothing is released.
  db_.Execute("DELETE FROM korva_ven.faixa_liberacao_preco_user");
  db_.Execute("UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 0 WHERE username = USER");
  Celula(0, planilha_->DTVProdutoPRECO_LIBERADO, "49");
  driver_.ExpectMessage("Usuário não tem permissão para liberação de preço.", mrOk);
  planilha_->b_execute->Click();
  EXPECT_EQ(Liberacoes(), "2 0 20 17 0 0 0 1\n1 0 69,9 50 0 0 1 1\n");
}

TEST_F(LiberacaoPrecoProdutoTest, ANewRowTakesItsProductsPriceAndAnUnknownCodeIsDropped) {
  Abre();
  EscolheBomPreco();
  planilha_->B_Adiciona->Click();
  ASSERT_EQ(planilha_->DTVProduto->RowCount(), 3);
  driver_.ExpectMessage("Produto não encontrado!", mrOk);
  Celula(2, planilha_->DTVProdutoCODIGO_PRODUTO, "9999");
  EXPECT_EQ(planilha_->Q_Produtos.State(), data::dsBrowse);
  EXPECT_EQ(planilha_->DTVProduto->RowCount(), 2);

  planilha_->B_Adiciona->Click();
  Celula(2, planilha_->DTVProdutoCODIGO_PRODUTO, "1003");
  EXPECT_EQ(Texto(2, planilha_->DTVProdutoDESCRICAO), "Fígado bovino congelado");
  EXPECT_EQ(Texto(2, planilha_->DTVProdutoPRECO_ANTERIOR), "18,75");
  Celula(2, planilha_->DTVProdutoPRECO_LIBERADO, "18");
  // Enter on the commission of a new row posts it and starts the next one.
  Celula(2, planilha_->DTVProdutoCOMISSAO, "2");
  planilha_->PressKey(VK_RETURN);
  EXPECT_EQ(planilha_->Q_Produtos.State(), data::dsInsert);
  EXPECT_EQ(planilha_->DTVProduto->FocusedColumn(), planilha_->DTVProdutoCODIGO_PRODUTO);
  EXPECT_EQ(Liberacoes(), "3 0 18,75 18 - 0 0 1\n");
  // Leaving with the empty new row drops it.
  planilha_->B_Sair->Click();
  EXPECT_EQ(Liberacoes(), "3 0 18,75 18 - 0 0 1\n");
}

TEST_F(LiberacaoPrecoProdutoTest, DeletingRemovesTheProductsReleasesAndARowBeingTypedOnlyGoesAway) {
  Liberacao(3, 18, "0", "0");
  Abre();
  EscolheBomPreco();
  ASSERT_EQ(planilha_->DTVProduto->RowCount(), 3);
  planilha_->DTVProduto->ClickRow(2);
  EXPECT_TRUE(planilha_->B_Exclui->Enabled);
  // A new row deleted before it is posted takes no stored release with it.
  planilha_->B_Adiciona->Click();
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  planilha_->B_Exclui->Click();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.liberacao_preco").AsInteger(), 1);
  EXPECT_EQ(planilha_->DTVProduto->RowCount(), 3);

  planilha_->DTVProduto->ClickRow(2);
  driver_.ExpectMessage("Deseja excluir registro?", mrNo);
  planilha_->B_Exclui->Click();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.liberacao_preco").AsInteger(), 1);
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  planilha_->B_Exclui->Click();
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.liberacao_preco").AsInteger(), 0);
  EXPECT_EQ(planilha_->DTVProduto->RowCount(), 2);
}

TEST_F(LiberacaoPrecoProdutoTest, ATableVaryingWithTheUnitsSoldPricesTheRowByItsPlannedQuantity) {
  db_.Execute("UPDATE korva_ven.tabela_preco SET variacao_unidade_vendida = 1, tipo_preco = 'CA'");
  db_.Execute("INSERT INTO korva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) "
              "VALUES (1, 1)");
  db_.Execute("UPDATE korva_ven.item_preco SET faixa1 = 100, faixa2 = 500, vlr_desconto_faixa = 0, "
              "vlr_desconto_faixa2 = -2.5 WHERE sequencial_produto = 2");
  Abre();
  EscolheBomPreco();
  // The client's situation gives the condition of a table priced by condition.
  EXPECT_EQ(planilha_->NumEdit4->Text(), "28");
  EXPECT_EQ(planilha_->Label9->Caption, "28 dias");
  EXPECT_EQ(planilha_->DTVProdutoPESO_MINIMO_LIBERACAO->Caption, "Qtde Prevista");
  EXPECT_FALSE(planilha_->DTVProdutoPESO_MINIMO_LIBERACAO->Properties.ReadOnly);
  Celula(1, planilha_->DTVProdutoPESO_MINIMO_LIBERACAO, "200");
  EXPECT_EQ(Texto(1, planilha_->DTVProdutoPRECO_ANTERIOR), "40,00");
  Celula(1, planilha_->DTVProdutoPRECO_LIBERADO, "39");
  planilha_->b_execute->Click();
  EXPECT_EQ(Liberacoes(), "2 1 40 39 200 0 0 1\n");
}

TEST_F(LiberacaoPrecoProdutoTest, AChainReleaseStoresNoQuantityAndTheQuantityFollowsTheCompanysSetting) {
  db_.Execute("UPDATE korva_ven.parametros SET liberar_preco_acordo_qtde_neg = 1 WHERE codigo_empresa = 1");
  Abre();
  EscolheBomPreco();
  EXPECT_EQ(planilha_->DTVProdutoPESO_MINIMO_LIBERACAO->Caption, "Peso Mínimo");
  EXPECT_FALSE(planilha_->DTVProdutoPESO_MINIMO_LIBERACAO->Properties.ReadOnly);
  Celula(0, planilha_->DTVProdutoPESO_MINIMO_LIBERACAO, "12,5");
  Celula(0, planilha_->DTVProdutoPRECO_LIBERADO, "66");
  planilha_->b_execute->Click();
  planilha_->CheckBox1->Click();
  EXPECT_TRUE(planilha_->DTVProdutoPESO_MINIMO_LIBERACAO->Properties.ReadOnly);
  Celula(1, planilha_->DTVProdutoPRECO_LIBERADO, "40");
  planilha_->b_execute->Click();
  EXPECT_EQ(Liberacoes(), "1 0 69,9 66 12,5 0 0 1\n2 0 42,5 40 - 1 0 1\n");
}

TEST_F(LiberacaoPrecoProdutoTest, AllCompaniesListNoReleasesWhileRowsAreStillWrittenToTheSessionsCompany) {
  Liberacao(2, 40, "0", "0");
  Abre();
  EscolheBomPreco();
  EXPECT_EQ(Texto(1, planilha_->DTVProdutoPRECO_LIBERADO), "40,00");
  planilha_->dblEmpresa->SelectText("<Todas>");
  EXPECT_EQ(Texto(1, planilha_->DTVProdutoPRECO_LIBERADO), "0,00");
  Celula(0, planilha_->DTVProdutoPRECO_LIBERADO, "65");
  planilha_->b_execute->Click();
  EXPECT_EQ(db_.Scalar("SELECT codigo_empresa FROM korva_ven.liberacao_preco WHERE sequencial_produto = 1").AsInteger(),
            1);
}

TEST(LiberacaoPrecoProdutoPadraoTest, ProductsAreAddedToAndDeletedFromTheDefaults) {
  FixtureDatabase db({}, "Data_Base", true);
  TestDriver driver;
  auto padrao = CreateForm<TF_LiberacaoPrecoProdutoPadrao>();
  padrao->Show();
  ASSERT_EQ(padrao->DBGrid1->RowCount(), 2);
  EXPECT_EQ(padrao->DBGrid1->CellText(0, 0), "1001");
  padrao->DBGrid1->ClickCell(0, 0);
  driver.ExpectMessage("Deseja excluir registro?", mrYes);
  padrao->B_Exclui->Click();
  ASSERT_EQ(padrao->DBGrid1->RowCount(), 1);
  EXPECT_EQ(padrao->DBGrid1->CellText(0, 0), "1002");
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva_ven.liberacao_preco_produto").AsInteger(), 1);
}

}  // namespace
}  // namespace korva::test
