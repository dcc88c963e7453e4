// The purchase-order page of the manager and the small events of the NF-e page.
#include "edoc/lifecycle/manager_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

// Drives the purchase-order page as its user would, over rows written straight into the database.
// Messages and clicks are scripted before the call, because gerenciarOrdemCompra returns only once
// the callback has closed the page. The outcome is then read from copied values, the batches the
// service received and the notes' situations.
class OrdemCompraTest : public ManagerFixture {
 protected:
  // Order 5 with a closed settlement whose inbound note is note 1 and whose return note is note 2.
  void OrdemComAcertoFechado() {
    Execute("INSERT INTO korva_pec.acerto (sequencial_acerto, id_ordem_compra_gado, situacao) VALUES (50, 5, 'F')");
    // Same order, but in situation 'A': note 3, tied to it below, must stay out of the page, which
    // lists two rows and not three.
    Execute("INSERT INTO korva_pec.acerto (sequencial_acerto, id_ordem_compra_gado, situacao) VALUES (51, 5, 'A')");
    Execute("INSERT INTO korva_pec.acerto_nota_fiscal (sequencial_acerto, sequencial_nota_entrada, "
            "sequencial_nota_devolucao) VALUES (50, 101, 102)");
    Execute("INSERT INTO korva_pec.acerto_nota_fiscal (sequencial_acerto, sequencial_nota_entrada) VALUES (51, 103)");
    // Sequence numbers 101 to 103 tie these notes to the settlements above. Type 1 is the return
    // note and 0 an inbound one. All start in 'D' without a document number.
    for (const auto& [id, sequencial, tipo] : {std::tuple{1, 101, 0}, std::tuple{2, 102, 1}, std::tuple{3, 103, 0}})
      Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, "
              "tipo_documento, situacao, valor_total, data_criacao) VALUES (" +
              std::to_string(id) + ", 1, " + std::to_string(sequencial) + ", 'FE', " + std::to_string(tipo) +
              ", 'D', 10, SYSDATE)");
  }
};

TEST_F(OrdemCompraTest, ListaAsNotasDosAcertosFechadosERecusaEntradaComDevolucao) {
  OrdemComAcertoFechado();
  Execute("INSERT INTO korva_pec.parametro_ordem_compra_gado VALUES (1, 1)");
  Execute("INSERT INTO korva_pec.ordem_compra_guia_rec_icms VALUES (5, 'G-1')");
  driver_.ExpectMessage("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!", mrOk);
  int linhas = 0;
  bool guia = false, botoes = false;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    linhas = form.Q_OrdemCompra.RecordCount();
    guia = form.V_ExistGuiaRecolhimento;
    form.btnEnvia->Click();
    // Read after the refused send: the button must be enabled again so that the user can correct
    // the selection.
    botoes = form.btnEnvia->Enabled;
    form.Close();
  });

  form_->gerenciarOrdemCompra(5);

  EXPECT_EQ(linhas, 2);
  EXPECT_TRUE(guia);
  EXPECT_TRUE(botoes);
  EXPECT_FALSE(form_->V_ExistGuiaRecolhimento);
  // The refusal comes before anything is sent, so no batch exists and both notes keep the 'D' they
  // were inserted with.
  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(Situacao(1), "D");
  EXPECT_EQ(Situacao(2), "D");
}

TEST_F(OrdemCompraTest, DesmarcarTodasAsNotasSemNumeroDeixaNadaParaEnviar) {
  OrdemComAcertoFechado();
  driver_.ExpectMessage("Atenção! Selecione uma nota para prosseguir! ", mrOk);
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
    form.b_DesmarcarTodos->Click();
    form.btnEnvia->Click();
    form.Close();
  });
  form_->gerenciarOrdemCompra(5);
  EXPECT_TRUE(service_.Lotes().empty());
}

TEST_F(OrdemCompraTest, OrdemSemNotasAvisa) {
  driver_.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado", mrOk);
  form_->gerenciarOrdemCompra(6);
}

TEST_F(OrdemCompraTest, GuiaSoContaQuandoOParametroPede) {
  Execute("INSERT INTO korva_pec.ordem_compra_guia_rec_icms VALUES (5, 'G-1')");
  // The order's guide is already recorded here, yet it does not count until the parameter row
  // exists. Order 6 stays false even then, having no guide.
  EXPECT_FALSE(form_->guiaRecolhimentoInformada(5, kEmpresa));
  Execute("INSERT INTO korva_pec.parametro_ordem_compra_gado VALUES (1, 1)");
  EXPECT_TRUE(form_->guiaRecolhimentoInformada(5, kEmpresa));
  EXPECT_FALSE(form_->guiaRecolhimentoInformada(6, kEmpresa));
}

// The order reaches the slaughter closing through settlement 50, lot 70 and closing 80. It blocks
// only with both a closing date and situation 'F': 'F' without a date is false, both are true, and
// a date with 'A' is false again.
TEST_F(OrdemCompraTest, ApuracaoDeAbateFechadaBloqueia) {
  OrdemComAcertoFechado();
  Execute("INSERT INTO korva_pec.lote_abate VALUES (70, TO_DATE('10/03/2026', 'dd/mm/yyyy'))");
  Execute("INSERT INTO korva_pec.acerto_lote VALUES (50, 70)");
  Execute("INSERT INTO korva_pcp.sigsif_apuracao_abate VALUES (80, TO_DATE('10/03/2026', 'dd/mm/yyyy'), NULL, 'F')");
  Execute("INSERT INTO korva_pcp.sigsif_apuracao_abate_lote VALUES (80, 70)");
  EXPECT_FALSE(form_->abateApuracaoFechada(5));
  Execute("UPDATE korva_pcp.sigsif_apuracao_abate SET fechamento_data = SYSDATE");
  EXPECT_TRUE(form_->abateApuracaoFechada(5));
  Execute("UPDATE korva_pcp.sigsif_apuracao_abate SET situacao = 'A'");
  EXPECT_FALSE(form_->abateApuracaoFechada(5));
}

TEST_F(OrdemCompraTest, CliqueNaChaveCopiaAChaveDeAcesso) {
  NotaRomaneio(7, 10, "A");
  // Stores the key built by the same helper the clipboard is compared with.
  Execute("UPDATE korva_nfe.nota_fiscal SET chave_acesso = '" + Chave(7, 1) + "'");
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
    form.DBText4->Click();
    form.CopiarChaveAcesso1->Click();
    form.Close();
  });
  form_->gerenciarNFe(7);
  EXPECT_EQ(Clipboard().AsText(), Chave(7, 1));
}

}  // namespace
}  // namespace korva::test
