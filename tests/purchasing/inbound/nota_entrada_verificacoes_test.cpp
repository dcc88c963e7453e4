// The checks the inbound-invoice detail offers the other inbound screens: weights from the items'
// products, withheld-tax payables not configured, cost splits of items, payables against the total.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// The invoice has two items, 60 and 40, whose products are weighed by different rules. The tests
// change single rows from this base and call the detail's checks directly.
class NotaEntradaVerificacoesTest : public NotaEntradaFixture {
 protected:
  NotaEntradaVerificacoesTest() {
    Nota({.sequencial = 1});
    Execute("INSERT INTO korva_ven.embalagem (sequencial_embalagem, descricao, peso) VALUES (1, 'Caixa', 0.5)");
    // A product weighed in units of 2 kg with 0.1 kg of individual package, and one counted in units.
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, peso_liquido, quantidade_embalagem, "
            "embalagem_individual, sequencial_embalagem, apuracao_quantidade_expedida) VALUES (1, 500, 2, 3, 0.1, 1, 0)");
    // This product has no weight and no package; with apuracao_quantidade_expedida = 1 its
    // quantity itself counts as weight.
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, apuracao_quantidade_expedida) "
            "VALUES (2, 501, 1)");
    // The quantity 10 and the box count 4 differ on purpose: the weight must come from the boxes,
    // and a result of 20 instead of 8 would mean the quantity was used.
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, quantidade, quantidade_caixa, codigo_unidade_medida, valor_total) "
            "VALUES (1, 1, 500, 1, 10, 4, 'CX', 60)");
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, quantidade, codigo_unidade_medida, valor_total) VALUES (2, 1, 501, 1, 7, 'UN', 40)");
  }
  // Hides the fixture's own Altera for this class. It opens invoice 1, runs the steps and cancels,
  // so values the checks write to the invoice are lost on return and have to be verified inside
  // `passos`.
  template <class Passos>
  void Altera(Passos passos) {
    Mostra();
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([passos](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      passos(detalhe);
      detalhe.MainTable->Cancel();
      detalhe.B_Sair->Click();
    });
    form_->B_Altera->Click();
  }
};

TEST_F(NotaEntradaVerificacoesTest, PesoDaNotaPelosProdutosDosItens) {
  Altera([](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // Net is 4 x 2 + 7 = 15. The tare 3 x 0.1 + 0.5 = 0.8 is added once for the item, not once per
    // box, so gross is 15.8.
    detalhe.PesoNota();
    // 4 boxes x 2 kg and 7 units counted as they are; the tare is 3 x 0.1 + 0.5 for the first
    // product, none for the second.
    EXPECT_DOUBLE_EQ(detalhe.MainTable->FieldByName("PESO_LIQUIDO").AsFloat(), 8 + 7);
    EXPECT_DOUBLE_EQ(detalhe.MainTable->FieldByName("PESO_BRUTO").AsFloat(), 8 + 0.8 + 7 + 0);
  });
}

TEST_F(NotaEntradaVerificacoesTest, ImpostoRetidoSemParametroDeTituloEVencimentosDiferentesDoTotal) {
  // A tax both withheld at source and due to create a payable is what the first check looks for;
  // the line below gives the invoice 1.5 of it, with no payable parameters yet.
  Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar) "
          "VALUES (20, 'IRRF', 1, 1)");
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, imposto_creditado) VALUES (1, 1, 20, 1.5)");
  Execute("UPDATE korva_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 1");
  // One payable of 60 against an invoice total of 100, the mismatch the second check reports.
  Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, valor) VALUES (1, 1, 60)");
  Altera([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.ExpectMessage("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!"
                          "\rTipo Imposto: \r20-IRRF",
                          mrOk);
    // The two checks fail differently: this one shows its message and returns false, while
    // Verifica_Vencimento shows its own and throws EAbort.
    EXPECT_FALSE(detalhe.Valida_GeracaoTitPagar_ImpostosRetidos(1));
    // The parameter is stored per tax and company. Adding it with the form open is enough, since
    // the check reads the table on each call.
    Execute("INSERT INTO korva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa) VALUES (20, 1)");
    EXPECT_TRUE(detalhe.Valida_GeracaoTitPagar_ImpostosRetidos(1));
    driver_.ExpectMessage("O total dos vencimentos ( 60,00 ) não confere com o \nvalor total da nota ( 100,00 ) !", mrOk);
    EXPECT_THROW(detalhe.Verifica_Vencimento(), EAbort);
    Execute("UPDATE korva_fin.titulo_pagar SET valor = 100");
    // Success is silent: no message is queued, and an exception here would fail the test.
    detalhe.Verifica_Vencimento();
  });
}

TEST_F(NotaEntradaVerificacoesTest, RateioDeCustoDosItensDeAplicacaoDireta) {
  Execute("UPDATE korva_mat.item_entrada SET aplicacao_direta = 1");
  // Material 500 is split in full, 60 of 60. Material 501 has no split for its 40, so the message
  // names only 501.
  Execute("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, valor) VALUES (1, 1, 500, 1, 60)");
  Altera([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.ExpectMessage("Existem os itens (501) com divergência de rateio de custo. Necessário ajustar antes de "
                          "adicionar os títulos a pagar!",
                          mrOk);
    EXPECT_THROW(detalhe.verificaDivergenciaRateioItem(), EAbort);
    Execute("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, valor) VALUES (2, 1, 501, 1, 40)");
    // With 40 split to material 501 both items agree, and the same call passes without a message.
    detalhe.verificaDivergenciaRateioItem();
  });
}

}  // namespace
}  // namespace korva::test
