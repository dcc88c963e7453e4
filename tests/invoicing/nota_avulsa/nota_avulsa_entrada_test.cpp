// The list as the export opens it: created into F_Nota_Avulsa, shown modally after the clock
// check and freed afterwards.
#include "frame/library_entry.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "nota_avulsa_fixture.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

using invoicing::F_Nota_Avulsa;
using invoicing::F_Nota_Avulsa_Detalhe;
using invoicing::TF_Nota_Avulsa;

class NotaAvulsaEntradaTest : public NotaAvulsaFixture {
 protected:
  void Abre() {
    F_Nota_Avulsa = CreateOwned<TF_Nota_Avulsa>(ApplicationOwner());
    ExibeFormulario(F_Nota_Avulsa, true);
  }
};

TEST_F(NotaAvulsaEntradaTest, ModalMostraAListaELiberaAoFechar) {
  Nota({.nota = 1});
  std::vector<int> listadas;
  driver_.OnShowModal<TF_Nota_Avulsa>([&](TF_Nota_Avulsa& lista) {
    EXPECT_EQ(F_Nota_Avulsa_Detalhe, lista.Detalhe());
    ASSERT_NE(F_Nota_Faturada, nullptr);
    EXPECT_FALSE(F_Nota_Faturada->Visible);
    listadas.push_back(lista.Q_Nota_Saida.FieldByName("NOTA_SAIDA").AsInteger());
    lista.B_Sair->Click();
  });

  TF_Nota_Faturada* const compartilhada = F_Nota_Faturada;  // the fixture's list holds it too
  Abre();

  EXPECT_EQ(listadas, (std::vector<int>{1}));
  EXPECT_EQ(F_Nota_Avulsa, nullptr);
  EXPECT_EQ(F_Nota_Avulsa_Detalhe, nullptr);
  EXPECT_EQ(F_Nota_Faturada, compartilhada);
  form_.reset();
  EXPECT_EQ(F_Nota_Faturada, nullptr) << "the last list gone, the invoiced-notes screen goes";
}

TEST_F(NotaAvulsaEntradaTest, RelogioLocalMuitoDiferenteNaoMostraALista) {
  SetClock(EncodeDateTime(2026, 3, 18, 14, 0, 0));  // four hours ahead of the server
  driver_.ExpectMessage("Data/hora do servidor é muito diferente do computador local.", mrOk);

  Abre();

  EXPECT_EQ(F_Nota_Avulsa, nullptr);
}

}  // namespace
}  // namespace korva::test
