// The header discount spread again over the items: three equal items share 10,00 as 3,33 each and
// the largest takes the remainder; items with taxes changed by hand ask first and a No puts the
// header totals back; items never taxed by the recalculation are left alone; the cost-split
// comparison of one item.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

class NotaEntradaRecalculoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaRecalculoTest() {
    Nota({.sequencial = 1});
    Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 300, valor_total = 300");
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
            "VALUES (0, 'Tributada', 1)");
    for (int item : {1, 2, 3})
      Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
              "codigo_almoxarifado, valor_mercadoria, valor_total, icms, codigo_situacao_tributaria, "
              "tributacao_alterada_manual) VALUES (" + std::to_string(item) + ", 1, " + std::to_string(item) +
              ", 1, 100, 100, 12, 0, 0)");
  }
  // Opens invoice 1, types `desconto` into the header discount and leaves the field.
  template <class Passos>
  void Desconto(double desconto, Passos passos) {
    if (!form_) Mostra();
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([desconto, passos](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      detalhe.MainTable->Edit();
      detalhe.MainTable->FieldByName("DESCONTOS").SetAsFloat(desconto);
      detalhe.DBEdit8Exit(detalhe.DBEdit8);
      passos(detalhe);
      detalhe.MainTable->Cancel();
      detalhe.B_Sair->Click();
    });
    form_->B_Altera->Click();
  }
  std::string Partes() {
    return Scalar("SELECT LISTAGG(desconto_nota || '/' || base_calculo_icms || '/' || valor_icms_nfe, ' ') "
                  "WITHIN GROUP (ORDER BY sequencial_item_entrada) FROM korva_mat.item_entrada")
        .AsString();
  }
};

TEST_F(NotaEntradaRecalculoTest, ODescontoDoCabecalhoSeRepartePelosItensEOMaiorLevaOResto) {
  Desconto(10, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_EQ(detalhe.old_descontos, 10);
    EXPECT_EQ(detalhe.new_descontos, 10);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // Each share is 3,33 and its ICMS base 96,67; the first of the equal items takes the remainder.
  EXPECT_EQ(Partes(), "3,34/96,67/11,6 3,33/96,67/11,6 3,33/96,67/11,6");
  EXPECT_EQ(Scalar("SELECT SUM(desconto_nota) FROM korva_mat.item_entrada").AsDouble(), 10);
  // The tax lines were generated again.
  EXPECT_GT(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada WHERE origem = 'A'").AsInteger(), 0);
}

TEST_F(NotaEntradaRecalculoTest, TributacaoManualPerguntaENaoDevolveOsTotais) {
  Execute("UPDATE korva_mat.item_entrada SET tributacao_alterada_manual = 1 WHERE sequencial_item_entrada = 2");
  driver_.ExpectMessage("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações "
                        "serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
                        mrNo);
  Desconto(10, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_EQ(detalhe.MainTable->FieldByName("DESCONTOS").AsFloat(), 0);
    EXPECT_EQ(detalhe.new_descontos, 0);
  });
  EXPECT_TRUE(Scalar("SELECT MAX(desconto_nota) FROM korva_mat.item_entrada").IsNull());
}

TEST_F(NotaEntradaRecalculoTest, ItensSemMarcaDeTributacaoNaoSaoRecalculados) {
  Execute("UPDATE korva_mat.item_entrada SET tributacao_alterada_manual = NULL");
  Desconto(10, [](TF_Nota_Entrada_Detalhe_Novo&) {});
  EXPECT_TRUE(Scalar("SELECT MAX(desconto_nota) FROM korva_mat.item_entrada").IsNull());
}

TEST_F(NotaEntradaRecalculoTest, DivergenciaDoRateioDeUmItem) {
  Execute("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, valor) VALUES (1, 1, 1, 1, 100)");
  Desconto(0, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    ASSERT_TRUE(detalhe.Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1)));
    EXPECT_FALSE(detalhe.DivergenciaRateioItem());
    ASSERT_TRUE(detalhe.Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(2)));
    EXPECT_TRUE(detalhe.DivergenciaRateioItem());
  });
}

}  // namespace
}  // namespace korva::test
