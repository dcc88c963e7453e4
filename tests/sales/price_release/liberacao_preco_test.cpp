// The release list's rules on the demo company: the band check (percentage and currency bands,
// limits inclusive, the amounts rounded to cents, no band at all, the permission to release
// outside the bands) and the checks before a release is posted (a reduction within the bands
// stored as typed, the table's price read again otherwise, a table of one price without payment
// condition, the planned quantity of a table varying with the units sold).
#include "sales/price_release/f_liberacao_preco.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "sales/price_release/f_liberacao_preco_detalhe.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

class LiberacaoPrecoTest : public testing::Test {
 protected:
  LiberacaoPrecoTest() : db_({}, "Data_Base", true) {
    db_.Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
    db_.Execute("DELETE FROM korva_ven.faixa_liberacao_preco_user");
    db_.Execute("UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 0 WHERE username = USER");
    lista_ = CreateForm<TF_LiberacaoPreco>();
    lista_->B_LocalizaClick(nullptr);
  }

  void Faixa(int id, double minimo, double maximo, const std::string& tipo) {
    db_.Execute("INSERT INTO korva_ven.faixa_liberacao_preco VALUES (" + std::to_string(id + 10) + ", " +
                std::to_string(minimo) + ", " + std::to_string(maximo) + ", '" + tipo + "')");
    db_.Execute("INSERT INTO korva_ven.faixa_liberacao_preco_user VALUES (" + std::to_string(id + 10) + ", USER)");
  }

  void Permite() {
    db_.Execute("UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE username = USER");
  }

  bool Cobre(double anterior, double liberado) {
    return lista_->VerificarFaixaLiberacao(anterior, liberado, TF_LiberacaoPreco::ModoFaixa::Avisa);
  }

  data::Field& Campo(const char* nome) { return lista_->MainTable.FieldByName(nome); }

  // A new release of the demo's liver (18,75 under table 1) for Bom Preço, posted as the user
  // posts it; false when it was refused.
  bool Grava(double liberado, double anterior = 18.75) {
    data::Query& t = lista_->MainTable;
    t.Append();
    Campo("CODIGO_CLIENTE").SetValue(Variant(11));
    Campo("CODIGO_REPRESENTANTE").SetValue(Variant(5));
    Campo("SEQUENCIAL_TABELA_PRECO").SetValue(Variant(1));
    Campo("Número Tabela").SetValue(Variant("1"));
    Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(Variant(1));
    Campo("SEQUENCIAL_PRODUTO").SetValue(Variant(3));
    Campo("Preço Anterior").SetValue(Variant(anterior));
    Campo("Preço Liberado").SetValue(Variant(liberado));
    Campo("VARIACAO_UNIDADE_VENDIDA").SetValue(Variant(variacao_));
    Campo("PESO_MINIMO_LIBERACAO").SetValue(Variant(quantidade_));
    DispatchUserAction([&t] { t.Post(); });
    const bool gravou = t.State() == data::dsBrowse;
    if (!gravou) t.Cancel();
    return gravou;
  }

  FixtureDatabase db_;
  TestDriver driver_;
  Owned<TF_LiberacaoPreco> lista_;
  int variacao_ = 0;
  double quantidade_ = 0;
};

TEST_F(LiberacaoPrecoTest, BandsCoverReductionsWithTheirLimitsIncludedAndTheAmountsInCents) {
  Faixa(1, 0, 5, "P");
  Faixa(2, 5, 10, "P");
  EXPECT_TRUE(Cobre(100, 95));  // 5 %: the first band's upper limit
  EXPECT_TRUE(Cobre(100, 90));
  driver_.ExpectMessage("Usuário não tem permissão de liberação de preço de 10,01%", mrOk);
  EXPECT_FALSE(Cobre(100, 89.99));

  db_.Execute("DELETE FROM korva_ven.faixa_liberacao_preco_user");
  Faixa(3, 0, 1, "V");
  EXPECT_TRUE(Cobre(10, 9));
  EXPECT_TRUE(Cobre(10, 8.9999));  // R$ 1,0001 is R$ 1,00 in cents
  driver_.ExpectMessage("Usuário não tem permissão de liberação de preço de R$ 8,9800", mrOk);
  EXPECT_FALSE(Cobre(10, 8.98));
  // With the permission to release outside the bands nothing is said.
  Permite();
  EXPECT_FALSE(Cobre(10, 8.98));
}

TEST_F(LiberacaoPrecoTest, WithoutBandsOnlyTheUserAllowedOutsideThemReleasesAndTheReleaseIsSoMarked) {
  driver_.ExpectMessage("Usuário não tem permissão para liberação de preço.", mrOk);
  EXPECT_FALSE(Grava(15));
  // A price not below the table's is no reduction: no band is asked for.
  EXPECT_TRUE(Grava(18.75));
  EXPECT_EQ(Campo("LIBERADO_PRECO_FORA_ALCADA").AsInteger(), 0);
  Permite();
  EXPECT_TRUE(Grava(15));
  EXPECT_EQ(Campo("LIBERADO_PRECO_FORA_ALCADA").AsInteger(), 1);
  EXPECT_EQ(Campo("Usuário Liberação").AsString(), "KORVA");
}

TEST_F(LiberacaoPrecoTest, AReleaseOutsideTheBandsGoesThroughTheTableChecksAndOneWithinIsStoredAsTyped) {
  Faixa(1, 0, 5, "P");
  Permite();
  // Within the band: stored as typed, the condition kept although table 1 has one price.
  ASSERT_TRUE(Grava(18, 18.9));
  EXPECT_EQ(Campo("LIBERADO_PRECO_FORA_ALCADA").AsInteger(), 0);
  EXPECT_EQ(Campo("Preço Anterior").AsFloat(), 18.9);
  EXPECT_EQ(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsInteger(), 1);
  // Outside it: the table's price is read again and a table of one price takes no condition.
  ASSERT_TRUE(Grava(15, 18.9));
  EXPECT_EQ(Campo("LIBERADO_PRECO_FORA_ALCADA").AsInteger(), 1);
  EXPECT_EQ(Campo("Preço Anterior").AsFloat(), 18.75);
  EXPECT_TRUE(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull());
}

TEST_F(LiberacaoPrecoTest, ATableVaryingWithTheUnitsSoldAsksForThePlannedQuantity) {
  db_.Execute("UPDATE korva_ven.tabela_preco SET variacao_unidade_vendida = 1");
  variacao_ = 1;
  driver_.ExpectMessage(
      "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.", mrOk);
  EXPECT_FALSE(Grava(20));
  // A reduction within the user's bands is stored without the quantity checks.
  Faixa(1, 0, 10, "P");
  EXPECT_TRUE(Grava(18));
  quantidade_ = 50;
  EXPECT_TRUE(Grava(20));
}

// The detail typed by the user: the client's default table and its only valid condition are
// suggested, a table of one price locks the condition, a table varying with the units sold shows
// the planned quantity and another hides and clears it.
TEST_F(LiberacaoPrecoTest, TheDetailSuggestsTheClientsTableAndConditionAndFollowsTheTablesKind) {
  db_.Execute("INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao, "
              "tipo_preco, variacao_unidade_vendida, cancelado) VALUES (2, '2', 1, 'Tabela por quantidade', 'CA', 1, 0)");
  db_.Execute("INSERT INTO korva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) "
              "VALUES (2, 1)");
  db_.Execute("INSERT INTO korva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) "
              "VALUES (11, 2, 1)");
  driver_.OnShowModal<TF_LiberacaoPrecoDetalhe>([this](TF_LiberacaoPrecoDetalhe& f) {
    const auto digita = [&f](TWinControl* controle, const std::string& texto) {
      f.TypeText(controle, texto);
      DispatchUserAction([&f] { f.SetActiveControl(f.DBEdit4); });
    };
    digita(f.DBEdit5, "1");
    EXPECT_TRUE(f.DBEdit6->ReadOnly);
    EXPECT_FALSE(f.Panel2->Visible);
    digita(f.DBEdit3, "50");
    digita(f.DBEdit1, "11");
    EXPECT_EQ(Campo("Número Tabela").AsString(), "2");
    EXPECT_EQ(Campo("Tabela Preço").AsString(), "Tabela por quantidade");
    EXPECT_EQ(Campo("CODIGO_CONDICAO_PAGAMENTO").AsString(), "28");
    EXPECT_EQ(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsInteger(), 1);
    digita(f.DBEdit5, "2");
    EXPECT_FALSE(f.DBEdit6->ReadOnly);
    EXPECT_TRUE(f.Panel2->Visible);
    digita(f.DBEdit9, "40");
    digita(f.DBEdit5, "1");
    EXPECT_TRUE(f.DBEdit6->ReadOnly);
    EXPECT_TRUE(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull());
    EXPECT_FALSE(f.Panel2->Visible);
    EXPECT_TRUE(Campo("PESO_MINIMO_LIBERACAO").IsNull());
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    f.Close();
  });
  lista_->B_NovoClick(lista_->B_Novo);
}

// A release made for an order item is only looked at from the list shown as a screen.
TEST_F(LiberacaoPrecoTest, AnOrderItemsReleaseIsViewOnlyFromTheList) {
  db_.Execute("INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
              "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, "
              "data_vencimento, sequencial_item_pedido) VALUES (90, 11, 1, 5, 1, 3, 18.75, 18, TRUNC(SYSDATE), 7)");
  lista_->Show();
  ASSERT_TRUE(lista_->MainTable.Locate("ID_LIBERACAO_PRECO", Variant(90)));
  bool mostrou = false;
  driver_.OnShowModal<TF_LiberacaoPrecoDetalhe>([this, &mostrou](TF_LiberacaoPrecoDetalhe& f) {
    mostrou = true;
    EXPECT_FALSE(f.Panel1->Enabled);
    EXPECT_FALSE(f.Panel3->Enabled);
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    DispatchUserAction([&f] { f.Close(); });
  });
  lista_->B_Altera->Click();
  EXPECT_TRUE(mostrou);
}

}  // namespace
}  // namespace korva::test
