// Ticking, clearing and inverting the notes of the Multi CTe screen.
#include <algorithm>

#include "multicte_fixture.h"

namespace korva::test {
namespace {

class MultiCTeSelecaoTest : public MultiCTeFixture {
 protected:
  // `quantidade` notes numbered 1…, the first `pendentes` in situation "P" (ticked by the query),
  // the rest authorised.
  void Notas(int quantidade, int pendentes = 0) {
    for (int numero = 1; numero <= quantidade; ++numero) Nota(numero, numero <= pendentes ? "P" : "A");
    Mostra();
  }
  int Marcadas() {
    const std::string sel = Selecao();
    return static_cast<int>(std::count(sel.begin(), sel.end(), '1'));
  }
};

const char* const kPergunta = "Deseja selecionar apenas as 50 primeiras NFe´s ?";

TEST_F(MultiCTeSelecaoTest, FiftyNotesAreTickedWithoutAsking) {
  Notas(50);
  form_->b_SelecionarTodos->Click();
  EXPECT_EQ(Marcadas(), 50);
}

TEST_F(MultiCTeSelecaoTest, MoreThanFiftyAskAndNoTicksThemAll) {
  Notas(51);
  driver_.ExpectMessage(kPergunta, mrNo);
  form_->b_SelecionarTodos->Click();
  EXPECT_EQ(Marcadas(), 51);
}

TEST_F(MultiCTeSelecaoTest, YesClearsAuthorisedNotesAndTicksTheFirstFiftyRows) {
  // Notes 51 and 52 are pending: the query ticks them and they keep the tick.
  for (int numero = 1; numero <= 52; ++numero) Nota(numero, numero > 50 ? "P" : "A");
  Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'T' WHERE numero_documento = 3");
  Mostra();
  driver_.ExpectMessage(kPergunta, mrYes);
  form_->b_SelecionarTodos->Click();
  EXPECT_EQ(Selecao(), std::string(52, '1'));
  EXPECT_EQ(erros_.messages, std::vector<std::string>{});
}

TEST_F(MultiCTeSelecaoTest, YesLeavesAuthorisedNotesBeyondFiftyClear) {
  Notas(53);
  driver_.ExpectMessage(kPergunta, mrYes);
  form_->b_SelecionarTodos->Click();
  EXPECT_EQ(Selecao(), std::string(50, '1') + "000");
}

TEST_F(MultiCTeSelecaoTest, ClearingNeverAsksAndDropsEarlierTicks) {
  Notas(55, 2);
  EXPECT_EQ(Marcadas(), 2);
  form_->b_DesmarcarTodos->Click();
  EXPECT_EQ(Marcadas(), 0);
}

TEST_F(MultiCTeSelecaoTest, InvertingFlipsEveryNoteWithoutReadingThemAgain) {
  Notas(4, 1);
  form_->Q_NotasFiscais.Last();
  form_->Q_NotasFiscais.Edit();
  form_->Q_NotasFiscais.FieldByName("SEL").SetAsInteger(1);
  form_->Q_NotasFiscais.Post();
  EXPECT_EQ(Selecao(), "1001");
  form_->b_InverterSelecao->Click();
  EXPECT_EQ(Selecao(), "0110");
  // The ticks live on the screen only: a new search brings back the query values.
  form_->B_LocalizaClick(nullptr);
  EXPECT_EQ(Selecao(), "1000");
}

}  // namespace
}  // namespace korva::test
