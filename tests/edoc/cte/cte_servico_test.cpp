// The CT-e page's service settings on the manager: the start-up mode check, the status query with
// its labels, the mode change, and the buttons that follow the ticked CT-e's kind.
#include "edoc/cte/cte_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorCTe;

class CTeServicoTest : public CTeFixture {
 protected:
  // Runs before each test body, so every test starts with CT-e 1, number 101 in situation "D",
  // already handed to the manager.
  CTeServicoTest() {
    CTe(1, 101);
    Listar({1});
  }
};

TEST_F(CTeServicoTest, AServiceInContingencyShowsFsdaAndTheStatusFillsTheLabels) {
  // The mode has to be set before the page opens, because the start-up check reads it then and
  // selects the box entry from it.
  service_.SetModo("FSDA");
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    // The start-up check asked the CT-e mode: FS-DA in homologation.
    EXPECT_EQ(form.comboModo->ItemIndex(), 1);
    EXPECT_EQ(form.lblAmbiente->Caption, "Homologação");
    EXPECT_TRUE(form.GroupBoxMotivoContingencia->Visible);
    EXPECT_FALSE(form.FSemControle);
    form.btnAtualizaStatus->Click();
    EXPECT_EQ(form.lblScan->Caption, "Ativo");
    EXPECT_EQ(form.lblSefaz->Caption, "Serviço em Operação");
    // The status button waits for its timer.
    EXPECT_FALSE(form.btnAtualizaStatus->Enabled);
    EXPECT_TRUE(form.TimerAtualizaStatus->Enabled);
    (void)cte;
  });
  // The certificate's expiry, the reachability, then getconfig.
  const std::vector<RecordedRequest> modo = Pedidos("/ManagerAPIWeb/cte/modo");
  ASSERT_EQ(modo.size(), 3u);
  // A result of 0 from rfind at position 0 means the query starts with this text; the group's
  // value after it is left unchecked.
  EXPECT_EQ(modo[0].query.rfind("GETVENCIMENTOCERTIFICADO&Grupo=", 0), 0u);
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/status").size(), 1u);
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/modo").empty());
}

TEST_F(CTeServicoTest, TheModeBoxChangesTheCTeModeAtTheService) {
  // The answers are queued before the page opens, in the order the dialogs appear: each change
  // asks for confirmation and then reports its result.
  driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
  driver_.ExpectMessage("Modo de Emissão alterado com sucesso para SVC-SP", mrOk);
  driver_.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", mrYes);
  driver_.ExpectMessage("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência.",
                        mrOk);
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) {
    form.comboModo->SetItemIndex(3);
    // The change is made by the close-up handler, so the test calls it after setting the index, as
    // closing the list would.
    form.comboModoCloseUp(form.comboModo);
    EXPECT_FALSE(form.GroupBoxMotivoContingencia->Visible);
    form.comboModo->SetItemIndex(1);
    form.comboModoCloseUp(form.comboModo);
    EXPECT_TRUE(form.GroupBoxMotivoContingencia->Visible);
  });
  // Indexes 3 and 1 reach the service as mode words, in the order chosen. The last one stays in
  // force for CT-e only, as the service keeps a separate mode for NF-e.
  EXPECT_EQ(service_.ModosPedidos(), (std::vector<std::string>{"SVCSP", "FSDA"}));
  EXPECT_EQ(service_.Modo("cte"), "FSDA");
  EXPECT_EQ(service_.Modo("nfe"), "Normal");
}

TEST_F(CTeServicoTest, ACTeOnPaperLeavesOnlyPrintAndPreviewUnlessIssuedOutsideTheSystem) {
  Execute("UPDATE korva_fis.cte SET especie = 'CT', situacao = 'A'");
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    Marcar(cte, 1);
    EXPECT_TRUE(form.btnImprime->Enabled);
    EXPECT_TRUE(form.btnPreview->Enabled);
    for (TControl* botao : std::initializer_list<TControl*>{form.btnEnvia, form.btnResolve, form.btnCancela,
                                                             form.btnReenvia, form.btnExporta, form.btnDocumentos})
      EXPECT_FALSE(botao->Enabled) << botao->Name();
  });
  // The species and situation stay as they were, so the category's flag alone accounts for
  // btnCancela being enabled now. The page is opened again and the row ticked anew.
  Execute("UPDATE korva_fis.categoria_cte SET documento_emitido_fora_sistema = 1");
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    Marcar(cte, 1);
    EXPECT_TRUE(form.btnCancela->Enabled);
    EXPECT_FALSE(form.btnEnvia->Enabled);
  });
}

TEST_F(CTeServicoTest, AManualCategoryCTeInTypingComesUnticked) {
  Execute("UPDATE korva_fis.categoria_cte SET documento_manual = 1");
  // SEL is read without calling Marcar first, so the 0 is the value the page itself gave the row
  // on opening.
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { EXPECT_EQ(form.Q_Cte.FieldByName("SEL").AsInteger(), 0); });
}

TEST_F(CTeServicoTest, AnEmptyListWarnsAndShowsNoForm) {
  // Takes the place of the list handed over in the constructor, leaving the manager with no CT-e.
  Listar({});
  driver_.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado", mrOk);
  // Called directly because NaPaginaCTe runs its action on a shown form, and here the warning is
  // all that appears.
  TGerenciadorCTe::De(*form_).gerenciarCTe();
}

}  // namespace
}  // namespace korva::test
