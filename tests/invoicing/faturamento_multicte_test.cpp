// The invoicing screen's Multi CTe button: one marked load list whose notes are all authorised.
#include "faturamento_fixture.h"
#include "integrations/multicte/f_multicte.h"

namespace korva::test {
namespace {

class FaturamentoMultiCTeTest : public FaturamentoFixture {
 protected:
  void SetUp() override {
    Execute("UPDATE korva_ven.parametros SET ativar_integracao_multi_cte = 1");
    Romaneio({.romaneio = 7}, "F");
    Nota(3, 100, "I");
    Romaneio({.romaneio = 8}, "A");
    Mostra();
    TodosEstados();
  }
};

TEST_F(FaturamentoMultiCTeTest, OpensTheScreenOnTheMarkedLoadList) {
  ASSERT_TRUE(form_->b_MultiCTe->Visible);
  Marca({7});
  double aberto = 0;
  driver_.OnShowModal<integrations::TF_MultiCTe>([&](integrations::TF_MultiCTe& tela) {
    aberto = tela.FSequencialRomaneio;
    EXPECT_EQ(tela.Owner(), form_.get());
    tela.B_Sair->Click();
  });
  form_->b_MultiCTe->Click();
  EXPECT_EQ(aberto, 7);
}

TEST_F(FaturamentoMultiCTeTest, RefusesWithoutExactlyOneAuthorisedLoadList) {
  driver_.ExpectMessage("Não foi selecionado um romaneio para realizar a integração Multi CTe.", mrOk);
  form_->b_MultiCTe->Click();
  Marca({8});
  driver_.ExpectMessage("Para continuar todas as NFes devem estar na situação \"Autorizado\".", mrOk);
  form_->b_MultiCTe->Click();
  Marca({7});
  driver_.ExpectMessage("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.", mrOk);
  form_->b_MultiCTe->Click();
}

}  // namespace
}  // namespace korva::test
