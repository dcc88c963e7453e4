// The release-reason dialog: "&Ok" needs a reason (blanks count as one), "&Cancelar" and Esc give
// none back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sales/order_detail/f_motivo_sintegra.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

class MotivoSintegraTest : public testing::Test {
 protected:
  // Shows the dialog with `acao` playing the user; `ok` and the reason it gave back.
  std::pair<bool, std::string> Mostra(const std::function<void(TF_MotivoSintegra&)>& acao) {
    auto dialogo = CreateForm<TF_MotivoSintegra>();
    driver_.OnShowModal<TF_MotivoSintegra>([&acao](TF_MotivoSintegra& f) { acao(f); });
    dialogo->ShowModal();
    return {dialogo->ok, dialogo->Memo1->Text()};
  }

  TestDriver driver_;
};

TEST_F(MotivoSintegraTest, OkWithoutAReasonKeepsTheDialogOpenUntilOneIsTyped) {
  driver_.ExpectMessage("Informe um Motivo!", mrOk);
  auto [ok, motivo] = Mostra([](TF_MotivoSintegra& f) {
    EXPECT_EQ(f.Caption, "Motivo para Liberação do Pedido");
    EXPECT_EQ(f.B_Sair->Caption, "&Ok");
    EXPECT_EQ(f.B_Sair->Hint, "Ok e Fechar a tela");
    EXPECT_FALSE(f.ok);
    f.B_Sair->Click();
    EXPECT_TRUE(f.Visible);
    EXPECT_FALSE(f.ok);
    f.TypeText(f.Memo1, "Cliente visitado, CNPJ ativo");
    f.B_Sair->Click();
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(motivo, "Cliente visitado, CNPJ ativo\r\n");  // the memo's text, line break included
}

TEST_F(MotivoSintegraTest, BlanksCountAsAReason) {
  EXPECT_TRUE(Mostra([](TF_MotivoSintegra& f) {
                f.TypeText(f.Memo1, "   ");
                f.B_Sair->Click();
              }).first);
}

TEST_F(MotivoSintegraTest, CancelAndEscGiveNoReasonEvenWithOneTyped) {
  EXPECT_FALSE(Mostra([](TF_MotivoSintegra& f) {
                 EXPECT_EQ(f.B_Cancelar->Caption, "&Cancelar");
                 f.TypeText(f.Memo1, "Motivo qualquer");
                 f.B_Cancelar->Click();
               }).first);
  EXPECT_FALSE(Mostra([](TF_MotivoSintegra& f) {
                 f.TypeText(f.Memo1, "Motivo qualquer");
                 f.PressKey(VK_ESCAPE);
               }).first);
}

}  // namespace
}  // namespace korva::test
