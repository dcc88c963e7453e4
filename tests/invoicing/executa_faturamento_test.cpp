// The screen as the library's entry point shows it: created owned by the application into
// F_Faturamento and handed to ExibeFormulario; the modal screen is freed afterwards.
#include "faturamento_fixture.h"

#include "frame/library_entry.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

class ExecutaFaturamentoTest : public FaturamentoFixture {
 protected:
  void Executa() {
    using invoicing::F_Faturamento;
    F_Faturamento = CreateOwned<invoicing::TF_Faturamento>(ApplicationOwner());
    ExibeFormulario(F_Faturamento, true);
  }
};

TEST_F(ExecutaFaturamentoTest, ModalComRelogiosProximosMostraATelaELibera) {
  Romaneio({.romaneio = 1, .placa = ""});
  int linhas = -1;
  driver_.OnShowModal<invoicing::TF_Faturamento>([&](invoicing::TF_Faturamento& form) {
    EXPECT_EQ(invoicing::F_Faturamento, &form);
    linhas = form.Q_Romaneio.RecordCount();
    form.B_Sair->Click();
  });

  Executa();

  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(invoicing::F_Faturamento, nullptr);
}

TEST_F(ExecutaFaturamentoTest, ModalComRelogiosDistantesAvisaSemMostrar) {
  SetClock(EncodeDateTime(2026, 3, 18, 14, 0, 0));  // four hours ahead of the server
  driver_.ExpectMessage("Data/hora do servidor é muito diferente do computador local.", mrOk);

  Executa();

  EXPECT_EQ(invoicing::F_Faturamento, nullptr);
}

}  // namespace
}  // namespace korva::test
