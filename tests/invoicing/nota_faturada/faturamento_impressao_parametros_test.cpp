// The invoicing screen's print-parameter dialog: the load-list range, the boleto number typed
// twice for dot-matrix prints, the bank of laser prints, the base date of index-priced orders.
#include <gtest/gtest.h>

#include "invoicing/nota_faturada/f_faturamento_impressao_parametros.h"
#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

class FaturamentoImpressaoParametrosTest : public ::testing::Test {
 protected:
  FaturamentoImpressaoParametrosTest() {
    sql::SetServerClock(EncodeDateTime(2026, 3, 18, 10, 0, 0));
    form_ = CreateForm<TF_Faturamento_Impressao_Parametros>();
    form_->Show();
  }
  ~FaturamentoImpressaoParametrosTest() override { sql::SetServerClock(std::nullopt); }

  // Types the range and the boleto fields, then presses OK.
  TModalResult Ok(double inicial, double final_, double boleto1, double boleto2, double banco) {
    form_->ModalResult = mrNone;
    form_->Romaneio_Inicial->SetValue(inicial);
    form_->Romaneio_Final->SetValue(final_);
    form_->boleto_1->SetValue(boleto1);
    form_->boleto_2->SetValue(boleto2);
    form_->CurrencyEdit1->SetValue(banco);
    try {
      form_->B_OKClick(nullptr);
    } catch (const EAbort&) {
    }
    return form_->ModalResult;
  }

  FixtureDatabase db_;
  TestDriver driver_;
  Owned<TF_Faturamento_Impressao_Parametros> form_;
};

TEST_F(FaturamentoImpressaoParametrosTest, OkChecksTheRangeAndTheBoletoChoicesInOrder) {
  driver_.ExpectMessage("Romaneio inicial e/ou final deve ser maior que ZERO !", mrOk);
  EXPECT_EQ(Ok(0, 5, 1, 1, 1), mrNone);
  driver_.ExpectMessage("Romaneio inicial não pode ser maior que o final !", mrOk);
  EXPECT_EQ(Ok(6, 5, 1, 1, 1), mrNone);
  driver_.ExpectMessage("Digite o número do primeiro boleto!", mrOk);
  EXPECT_EQ(Ok(5, 6, 0, 0, 1), mrNone);
  driver_.ExpectMessage("Número do boleto não confere! Digite novamente!", mrOk);
  EXPECT_EQ(Ok(5, 6, 10, 11, 1), mrNone);
  EXPECT_EQ(form_->boleto_2->Value(), 0);
  EXPECT_EQ(Ok(5, 6, 10, 10, 0), mrOk);
  EXPECT_EQ(form_->Banco, 0);

  // Laser: no boleto number, but a bank.
  form_->rgTipoImpressao->SetItemIndex(1);
  EXPECT_EQ(form_->Metodo_Impressao, "L");
  EXPECT_FALSE(form_->boleto_1->Enabled);
  driver_.ExpectMessage("Na Impressão a Laser não é permitido o banco 0!", mrOk);
  EXPECT_EQ(Ok(5, 6, 0, 0, 0), mrNone);
  EXPECT_EQ(Ok(5, 6, 0, 0, 237), mrOk);
  EXPECT_EQ(form_->Banco, 237);
}

TEST_F(FaturamentoImpressaoParametrosTest, DuplicataPrintsNeedOnlyTheRangeAndShowingClearsTheEdits) {
  form_->rgTipoImpressao->SetItemIndex(1);
  for (TControl* c : std::initializer_list<TControl*>{form_->Label6, form_->boleto_1, form_->Label3, form_->boleto_2,
                                                      form_->b_banco, form_->CurrencyEdit1, form_->Label5,
                                                      form_->rgTipoImpressao})
    c->Visible = false;
  EXPECT_EQ(Ok(5, 5, 0, 3, 0), mrOk);
  form_->Hide();
  form_->Show();
  EXPECT_EQ(form_->Romaneio_Inicial->Value(), 0);
  EXPECT_EQ(form_->Label5->Caption, "<Todos>");
  // The kind of print survives the showing.
  EXPECT_EQ(form_->Metodo_Impressao, "L");
}

TEST_F(FaturamentoImpressaoParametrosTest, AnIndexPricedOrderInTheRangeAsksTheBaseDate) {
  db_.Execute("INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, codigo_indice) VALUES (1, 2)");
  db_.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, sequencial_tabela_preco) "
              "VALUES (1, 1, 50, 1)");
  form_->Romaneio_Inicial->SetValue(40);
  form_->Romaneio_Final->SetValue(45);
  form_->Romaneio_FinalExit(nullptr);
  EXPECT_FALSE(form_->AdrockDateTimeEdit1->Enabled);
  form_->Romaneio_Final->SetValue(50);
  form_->Romaneio_FinalExit(nullptr);
  EXPECT_TRUE(form_->AdrockDateTimeEdit1->Enabled);
  EXPECT_EQ(form_->AdrockDateTimeEdit1->Date(), EncodeDate(2026, 3, 18));
}

}  // namespace
}  // namespace korva::test
