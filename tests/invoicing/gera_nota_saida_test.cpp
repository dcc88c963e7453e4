// The hand-built outbound notes of a load list: the note's header with its number, items taking one
// free lot a piece with their weights and totals, the checks of an item, removal, and closing.
#include "faturamento_fixture.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida_produto.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

using invoicing::TF_Gera_Nota_Saida;
using invoicing::TF_Gera_Nota_Saida_Produto;

class GeraNotaSaidaTest : public FaturamentoFixture {
 protected:
  GeraNotaSaidaTest() {
    Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SP', 'SE')");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES (1, 10, 'Açougue', "
            "'Açougue do Zé')");
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (10, 1, 'Açougue', 'SP')");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
            "sequencial_grupo_icms) VALUES (5, 'P5', 'Picanha', 'UN', 3)");
    Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
            "codigo_situacao_tributaria, codigo_natureza_operacao, aliquota) VALUES (3, 'SE', 1, '000', 5101, 12)");
    Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_transportadora, "
            "distribuir) VALUES (20, 1, SYSDATE, 7, NULL)");
    Pedido(301, 12, 2);
    Execute("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 0)");
    form_->AdrockDateTimeEdit3->SetDate(EncodeDate(2026, 3, 18));
  }

  // An order of the load list for the customer with an item of product 5 expedited in `pecas`
  // pieces, `lotes` of which have a free lot of 10 kg (1 kg of packing).
  void Pedido(int pedido, int pecas, int lotes) {
    const std::string p = std::to_string(pedido);
    Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
            "codigo_cliente, codigo_representante, sequencial_categoria_pedido, ordem_carregamento) VALUES (" + p +
            ", 1, 'F', 20, 10, 4, 1, 1)");
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade_faturar, quantidade_expedido, valor_unitario, desconto, tipo_unidade_medida) VALUES (" + p +
            ", " + p + ", 5, " + std::to_string(pecas) + ", " + std::to_string(pecas) + ", 30, 0, 'U')");
    for (int lote = 0; lote < lotes; ++lote)
      Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, "
              "peso_embalagem, distribuido) VALUES (" + std::to_string(pedido * 100 + lote) + ", " + p + ", 10, 1, 0)");
  }

  // The invoicing screen on load list 20, then the hand-built notes opened from it; `joga` plays the
  // user, the screen is closed at the end with the answer to "Deseja Sair?".
  void Abre(const std::function<void(TF_Gera_Nota_Saida&)>& joga, bool fecha = true) {
    data::Query& romaneio = form_->Q_Romaneio;
    romaneio.AfterOpen = nullptr;
    romaneio.SQL.SetText("SELECT r.*, 0 marchant FROM korva_ven.romaneio r WHERE r.sequencial_romaneio = 20");
    romaneio.Close();
    romaneio.Open();
    driver_.OnShowModal<TF_Gera_Nota_Saida>([joga, fecha, this](TF_Gera_Nota_Saida& gera) {
      joga(gera);
      if (!fecha) return;
      driver_.ExpectMessage("Deseja Sair?", mrYes);
      gera.B_Sair->Click();
    });
    form_->b_distribuirClick(form_->b_distribuir);
  }
  // The item form types product 5 with `pecas` pieces and saves; a refused item is left unsaved.
  void Item(double pecas) {
    driver_.OnShowModal<TF_Gera_Nota_Saida_Produto>([pecas, this](TF_Gera_Nota_Saida_Produto& produto) {
      produto.TypeText(produto.DBEdit1, "P5");
      produto.TypeText(produto.DBEdit2, FormatFloat("0", pecas));
      produto.B_Grava->Click();
      if (produto.ModalResult != mrNone) return;
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      produto.B_Sair->Click();
    });
  }
  void Adiciona(TF_Gera_Nota_Saida& gera, double pecas) {
    Item(pecas);
    gera.b_adiciona->Click();
  }
  void GeraNota(TF_Gera_Nota_Saida& gera, double pecas) {
    Item(pecas);
    gera.b_gerar_nota->Click();
  }
};

TEST_F(GeraNotaSaidaTest, ANoteTakesItsNumberAndItsItemsTakeOneFreeLotAPiece) {
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, "
          "sequencial_romaneio) VALUES (900, 1000, 1, 'NF', 99)");
  Abre([this](TF_Gera_Nota_Saida& gera) {
    EXPECT_TRUE(gera.b_gerar_nota->Enabled);
    EXPECT_EQ(gera.Edit2->Text(), "10");
    EXPECT_EQ(gera.lbCliente->Caption, "Açougue do Zé");
    EXPECT_EQ(gera.Edit3->Text(), "1");
    EXPECT_FALSE(gera.b_adiciona->Enabled);
    // 3 pieces of an item with two free lots take both.
    GeraNota(gera, 3);
    EXPECT_EQ(gera.lbNumero->Caption, "1200");
    EXPECT_TRUE(gera.b_nova_nota->Enabled);
    EXPECT_FALSE(gera.b_gerar_nota->Enabled);
    EXPECT_EQ(gera.Q_Item_Saida.RecordCount(), 1);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT serie || '/' || especie || '/' || situacao FROM korva_mat.nota_saida WHERE nota_saida = 1200")
                .AsString(),
            "U/NF/G");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE distribuido = 1 AND id_item_saida_produto IS "
                  "NOT NULL"),
            2);
  EXPECT_EQ(Scalar("SELECT peso FROM korva_ven.item_saida_produto").AsDouble(), 18);
  EXPECT_EQ(Scalar("SELECT codigo_situacao_tributaria FROM korva_ven.item_saida_produto").AsString(), "000");
  EXPECT_EQ(Scalar("SELECT peso_liquido || '/' || peso_bruto || '/' || valor_total FROM korva_mat.nota_saida "
                   "WHERE nota_saida = 1200").AsString(),
            "18/20/90");
  // Closing computed the note's taxes.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.tributacao_saida"), 1);
}

TEST_F(GeraNotaSaidaTest, AnItemBeyondTheOrdersBalanceOrWithoutAnIcmsGroupIsRefused) {
  Abre([this](TF_Gera_Nota_Saida& gera) {
    driver_.ExpectMessage("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 12",
                          mrOk);
    GeraNota(gera, 13);
    EXPECT_EQ(gera.Q_Item_Saida.RecordCount(), 0);
    Execute("DELETE FROM korva_ven.item_grupo_icms");
    driver_.ExpectMessage("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ", mrOk);
    Adiciona(gera, 2);
    EXPECT_EQ(gera.peso_liquido, 0);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE distribuido = 1"), 0);
  // Leaving with no note with items undoes the load list's invoicing.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = 301").AsString(), "A");
}

TEST_F(GeraNotaSaidaTest, RemovingAnItemGivesItsLotsBackAndTheNoteFollows) {
  Abre([this](TF_Gera_Nota_Saida& gera) {
    GeraNota(gera, 2);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE distribuido = 1"), 2);
    driver_.OnShowModal<TF_Gera_Nota_Saida_Produto>([](TF_Gera_Nota_Saida_Produto&) {});
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    gera.b_remove->Click();
    EXPECT_EQ(gera.Q_Item_Saida.RecordCount(), 0);
    EXPECT_FALSE(gera.b_nova_nota->Enabled);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE distribuido = 0 AND id_item_saida_produto "
                  "IS NULL"),
            2);
}

TEST_F(GeraNotaSaidaTest, LeavingWithFewerNotesThanOrdersIsRefused) {
  Pedido(302, 5, 5);
  Abre(
      [this](TF_Gera_Nota_Saida& gera) {
        GeraNota(gera, 2);
        driver_.ExpectMessage("Deseja Sair?", mrYes);
        driver_.ExpectMessage("Quantidade de Notas inferior à Quantidade de Pedidos! ", mrOk);
        gera.B_Sair->Click();
        EXPECT_EQ(gera.ModalResult, mrNone);
        driver_.ExpectMessage("Deseja Sair?", mrNo);
        gera.B_Sair->Click();
        EXPECT_EQ(gera.ModalResult, mrNone);
        // A second note for the other order.
        gera.b_nova_nota->Click();
        EXPECT_EQ(gera.Edit2->Text(), "");
        gera.Q_Pedido.Last();
        gera.TypeText(gera.Edit2, "10");
        driver_.ExpectMessage("Já existe Nota para o cliente nesta data! Deseja continuar?", mrYes);
        GeraNota(gera, 1);
      },
      true);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 2);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(GeraNotaSaidaTest, ALoadListWithoutOrdersCannotGenerateANote) {
  Execute("DELETE FROM korva_ven.pedido");
  Abre([](TF_Gera_Nota_Saida& gera) { EXPECT_FALSE(gera.b_gerar_nota->Enabled); });
}

}  // namespace
}  // namespace korva::test
