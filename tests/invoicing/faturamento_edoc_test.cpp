// The invoicing screen's "eDoc": the marked invoiced or authorised load lists, with the load lists
// grouped under them, handed to the electronic-document manager.
#include "edoc/manager/edoc_form.h"
#include "faturamento_fixture.h"

namespace korva::test {
namespace {

// Load lists 7 and 9 are invoiced, 9 being grouped under 7, while the order of 8 is still to be
// invoiced. The screen is already shown when a test begins, so tests only mark and click.
class FaturamentoEDocTest : public FaturamentoFixture {
 protected:
  void SetUp() override {
    Romaneio({.romaneio = 7}, "F");
    Romaneio({.romaneio = 9, .mestre = 7}, "F");
    Romaneio({.romaneio = 8}, "A");
    // Orders are numbered from 100 as the load lists are created, so 100 belongs to 7 and 101 to
    // 9. Reordering the calls above would break these pairs.
    NotaNoRomaneio(31, 100, 7);
    NotaNoRomaneio(32, 101, 9);
    Mostra();
    TodosEstados();
  }
  // An outbound note of the order on the load list, with its electronic note in typing.
  void NotaNoRomaneio(int nota, int pedido, int romaneio) {
    Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
            "sequencial_romaneio, situacao, origem, data_saida) VALUES (" + std::to_string(nota) + ", 1, " +
            std::to_string(pedido) + ", " + std::to_string(romaneio) + ", 'D', 'A', SYSDATE)");
    // Both notes share one number and are linked by sequencial_nota, so the manager's
    // ID_NOTA_FISCAL can be compared with `nota` directly.
    Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, "
            "situacao, data_criacao) VALUES (" + std::to_string(nota) + ", 1, " + std::to_string(nota) + ", 1, 'D', SYSDATE)");
  }
};

TEST_F(FaturamentoEDocTest, TheManagerReceivesTheMarkedLoadListWithTheOnesGroupedUnderIt) {
  ASSERT_EQ(Estados().at(7), "F");
  // Load list 9 is left unmarked, yet its note 32 must arrive with 31.
  Marca({7});
  std::vector<int> notas;
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& gerenciador) {
    EXPECT_EQ(gerenciador.Owner(), form_.get());
    EXPECT_EQ(gerenciador.vParametroDataFaturamento, 0);
    for (gerenciador.Q_Romaneio.First(); !gerenciador.Q_Romaneio.Eof(); gerenciador.Q_Romaneio.Next())
      notas.push_back(gerenciador.Q_Romaneio.FieldByName("ID_NOTA_FISCAL").AsInteger());
    gerenciador.Close();
  });
  form_->b_eDoc->Click();
  // The order of the manager's rows is not under test.
  std::sort(notas.begin(), notas.end());
  EXPECT_EQ(notas, (std::vector<int>{31, 32}));
  EXPECT_FALSE(form_->exibindoNotasPaineis());
  // No working rows may remain under key 14 once the manager has closed.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 14"), 0);
}

TEST_F(FaturamentoEDocTest, OnlyMarkedInvoicedOrAuthorisedLoadListsGo) {
  driver_.ExpectMessage("Selecione um romaneio para continuar.", mrOk);
  form_->b_eDoc->Click();
  // Load list 7 alone would be accepted; 8 is not invoiced, and one such load list refuses the
  // whole selection.
  Marca({7, 8});
  driver_.ExpectMessage(
      "Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou \"Autorizado\".", mrOk);
  form_->b_eDoc->Click();
}

}  // namespace
}  // namespace korva::test
