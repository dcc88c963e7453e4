// The manager's buttons: every visible one acts or says what is not available, the dispatch
// facades pick the page's flow, and the small dialogs and the undo of an invoicing.
#include <sqlite3.h>

#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/dialogs/f_edoc_seta_chave_nfse.h"
#include "edoc/dialogs/f_edoc_valida_numero_nota.h"
#include "edoc/dialogs/inutilizacao.h"
#include "edoc/lifecycle/manager_fixture.h"
#include "frame/print_forms/preview.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

// Each test starts from one authorised note, number 1 of romaneio 10, and plays the clerk through
// driver_. Handlers and expected messages are registered before the form opens, because showing it
// blocks until the handler closes it. Checks placed after the helper call therefore see the
// finished result in the database, in the recorded requests or in local lists.
class EdocBotoesTest : public ManagerFixture {
 protected:
  EdocBotoesTest() {
    NotaRomaneio(1, 10, "A");
    // There is no WHERE because note 1 is the only row at this point. Notes that a test adds later
    // do not get this number and key.
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = 1, serie = 1, chave_acesso = '" + Chave(1, 1) + "'");
  }
  // The handler is registered before gerenciarNFe, which shows the manager modally. The close
  // after the action is what lets gerenciarNFe return to the test.
  void NaNota(const std::function<void(TF_eDoc&)>& acao) {
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      acao(form);
      form.Close();
    });
    form_->gerenciarNFe(1);
  }
  // The tab is made visible before it is activated, so a test reaches the page whatever the form
  // decided about showing it.
  static void Pagina(TF_eDoc& form, TTabSheet* pagina) {
    pagina->TabVisible = true;
    form.PageControl1->SetActivePage(pagina);
  }
  // Matches the whole path and keeps the order of arrival. The query is a separate field of the
  // request, so an empty result means the address was not called with any query.
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const {
    std::vector<RecordedRequest> pedidos;
    for (const RecordedRequest& pedido : service_.Requests())
      if (pedido.path == caminho) pedidos.push_back(pedido);
    return pedidos;
  }
};

TEST_F(EdocBotoesTest, EveryButtonOfThePrintingPanelActsOrSaysWhyNot) {
  // Written before the form opens. With the value 0 the test expects the printing panel in place
  // of Panel1.
  Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 0");
  // Collects the messages of exceptions raised by the clicks, so one button that raises does not
  // end the walk over the others.
  ExceptionRecorder erros;
  std::vector<std::string> visiveis;
  // "Documentos" acts: the note's summary report is previewed.
  bool resumo = false;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    resumo = true;
    preview.Close();
  });
  // "Imprime" prints only notes in typing; "Integral" asks before it cancels.
  driver_.ExpectMessage("Atenção! Somente é permitido imprimir Notas em Digitação!", mrOk);
  // Answered No, so the note is left uncancelled for the buttons that follow.
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) Nota(s)?", mrNo);
  NaNota([&](TF_eDoc& form) {
    EXPECT_TRUE(form.Pnl_Impressao->Visible);
    EXPECT_FALSE(form.Panel1->Visible);
    // The walk follows the panel's own control order, so the comparison below fixes the order of
    // the buttons as well as their names. A button added to the panel and left visible and enabled
    // makes it fail until it is listed.
    for (TControl* controle : form.Pnl_Impressao->ControlList()) {
      auto* botao = dynamic_cast<TButton*>(controle);
      if (botao == nullptr || !botao->Visible || !botao->Enabled) continue;
      // The name is stored before the click, so a button whose handler raises is still listed.
      visiveis.push_back(botao->Name());
      botao->Click();
    }
  });
  EXPECT_EQ(visiveis, (std::vector<std::string>{"btnImprimeNota", "BtnCancelaIntegral", "btnComprovantePy",
                                                "btnDocumentosPy"}));
  EXPECT_TRUE(resumo);
  // "Comprovante" alone waits for its step.
  ASSERT_EQ(erros.messages.size(), 1u);
  for (const std::string& mensagem : erros.messages)
    EXPECT_NE(mensagem.find("não disponível"), std::string::npos) << mensagem;
}

TEST_F(EdocBotoesTest, TheOtherPagesRunTheirAttachedFlowsOrSayTheyAreNotAvailable) {
  ExceptionRecorder erros;
  std::vector<std::string> passos;
  driver_.ExpectMessage("Falta Desenvolver!", mrOk);
  // One confirmation is registered although btnCancela is clicked twice: the click without
  // attached steps ends in the "não disponível" message instead.
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?", mrYes);
  NaNota([&](TF_eDoc& form) {
    Pagina(form, form.TabSheetMDFe);
    form.btnInutiliza->Click();  // the MDF-e voiding is not developed: a warning, no dialog
    form.btnEnvia->Click();
    Pagina(form, form.TabSheetViagem);  // the trip page is a CT-e context
    // No step is attached to fluxosCTe yet, so this click gives the second of the two recorded
    // errors. The same button works further down once the three steps are set.
    form.btnCancela->Click();
    form.fluxosCTe.verificaSelecaoCancelamento = [&] { passos.push_back("verifica"); };
    form.fluxosCTe.gerenciaCancelamento = [&] {
      // Looks at the dialog pointer from inside the step, which shows that the cancellation dialog
      // already exists when the cancelling flow runs.
      passos.push_back(edoc::F_eDocCancelamento != nullptr ? "cancela com diálogo" : "cancela sem diálogo");
    };
    form.fluxosCTe.aposCancelamento = [&] { passos.push_back("averba"); };
    form.btnCancela->Click();
  });
  EXPECT_EQ(erros.messages, (std::vector<std::string>{"Envio de MDF-e não disponível.",
                                                      "Cancelamento de CT-e não disponível."}));
  EXPECT_EQ(passos, (std::vector<std::string>{"verifica", "cancela com diálogo", "averba"}));
}

TEST_F(EdocBotoesTest, WithTheCountryCode5860TheStatusButtonDoesNothing) {
  // Must be stored before the form opens. The test then looks for a status request at the service,
  // not at how the button looks.
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  NaNota([](TF_eDoc& form) { form.btnAtualizaStatus->Click(); });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/status").empty());
}

TEST_F(EdocBotoesTest, TheBoletoQuestionFollowsTheNoteEmailQuestionAnsweredNo) {
  // Company 1 gets the boleto e-mail switched on, which the second question depends on.
  Execute("INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 1)");
  ExceptionRecorder erros;
  // No to this question must skip only the note's e-mail: the boleto question still follows, and
  // the e-mail address receives no request.
  driver_.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?", mrNo);
  driver_.ExpectMessage("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?", mrYes);
  NaNota([](TF_eDoc& form) { form.btnReenvia->Click(); });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/email").empty());
  // The note has no receivable: the boleto re-send finds nothing to send, and says nothing.
  EXPECT_TRUE(erros.messages.empty());
}

TEST_F(EdocBotoesTest, TheUndoOfAnInvoicingTakesTheTickedNotesInTypingBack) {
  // The fixture's note is authorised, and only notes in typing can be undone, so it is moved to
  // 'D' to match note 2.
  Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'D'");
  NotaRomaneio(2, 10, "D");
  Romaneios({10});
  driver_.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", mrYes);
  driver_.ExpectMessage("Processamento Concluído!", mrOk);
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
    // Unticking everything first gives a known start, so the inversion ticks both rows whatever
    // state they came in.
    form.b_DesmarcarTodos->Click();
    form.DBTVRomaneio->SetFocusedRowIndex(0);
    form.b_InverterSelecao->Click();  // both ticked
    form.btnDesfazerFaturamento->Click();
    form.Close();
  });
  form_->gerenciarRomaneio();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_saida").AsInteger(), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.nota_fiscal").AsInteger(), 0);
  // This 'A' is the situation of the order in korva_ven.pedido, not that of an authorised note:
  // the order is open to its earlier state once its invoice is gone.
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = 1").AsString(), "A");
}

TEST_F(EdocBotoesTest, TheUndoRefusesNotesOutOfTyping) {
  // The fixture's note is in 'A', which is out of typing, so the undo must be refused and the
  // invoice row must survive.
  Romaneios({10});
  driver_.ExpectMessage("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!", mrOk);
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
    form.b_SelecionarTodos->Click();  // the authorised note comes unticked
    form.btnDesfazerFaturamento->Click();
    form.Close();
  });
  form_->gerenciarRomaneio();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_saida").AsInteger(), 1);
}

// The expected number is 123 in each case. "000123" passes because leading zeros do not change the
// value, an empty text asks for a number, and "124" is refused with both numbers in the message.
TEST_F(EdocBotoesTest, TheNumberCheckComparesValues) {
  struct Caso {
    const char* digitado;
    const char* mensagem;  // "" closes with OK
  };
  for (const Caso& caso : std::initializer_list<Caso>{
           {"000123", ""},
           {"", "É necessário informar o número da Nota!"},
           {"124", "O Número de Documento informado (124) não corresponde com a Sequencia correta de Numeração das "
                   "Notas (123). Por favor, verifique!"}}) {
    SCOPED_TRACE(caso.digitado);
    // Only the refused cases register a message; the accepted one must close without any.
    if (*caso.mensagem) driver_.ExpectMessage(caso.mensagem, mrOk);
    TModalResult resultado = mrNone;
    driver_.OnShowModal<edoc::TF_eDocValidaNumeroNota>([&](edoc::TF_eDocValidaNumeroNota& dialogo) {
      dialogo.edtNumero->SetText(caso.digitado);
      dialogo.SpeedButton2->Click();
      // A refusal leaves ModalResult at mrNone and the dialog open, so the handler has to close it
      // or ShowModal would not return.
      if (dialogo.ModalResult == mrNone) dialogo.Close();
    });
    auto dialogo = CreateForm<edoc::TF_eDocValidaNumeroNota>();
    // Set before ShowModal, since the handler clicks the button while ShowModal is still running.
    dialogo->v_numero_nota = 123;
    resultado = dialogo->ShowModal();
    EXPECT_EQ(resultado == mrOk, *caso.mensagem == '\0');
  }
}

TEST_F(EdocBotoesTest, TheNFSeKeyIsWrittenIntoTheServicesTableOfARejectedNote) {
  const std::string banco = dir_.File("edoc_nfse.db");
  {
    // The inner block closes this connection before the dialog works on the same file.
    sqlite3* conexao = nullptr;
    ASSERT_EQ(sqlite3_open(banco.c_str(), &conexao), SQLITE_OK);
    sqlite3_exec(conexao,
                 "CREATE TABLE TspdNFSe (nrps TEXT, nnota TEXT, nprotocolo TEXT, dtautorizacao REAL, "
                 "codverificacao TEXT, situacao TEXT);"
                 "INSERT INTO TspdNFSe VALUES ('55', NULL, NULL, NULL, 'X', 'REJEITADA');"
                 "INSERT INTO TspdNFSe VALUES ('56', NULL, NULL, NULL, 'Y', 'AUTORIZADA');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(conexao);
  }
  // Set before the dialog is created and removed after the loop, so that later tests in the same
  // process do not inherit the path.
  setenv("KORVA_EDOC_NFSE_DATABASE", banco.c_str(), 1);
  // The three messages follow the loop: note 55 is refused once and then accepted, and note 56 is
  // told the key was applied although its row does not change.
  driver_.ExpectMessage("Informe a chave!", mrOk);
  driver_.ExpectMessage("Ok, chave aplicada!", mrOk);
  driver_.ExpectMessage("Ok, chave aplicada!", mrOk);
  for (const char* numero : {"55", "56"}) {
    driver_.OnShowModal<edoc::TF_eDocSetaChaveNFSe>([&](edoc::TF_eDocSetaChaveNFSe& dialogo) {
      dialogo.edNFSe->SetText(numero);
      if (std::string(numero) == "55") {
        dialogo.edChave->SetText("ABC-XYZ");  // 7 characters
        // The 7-character key is refused and the dialog stays open, so the same handler can go on
        // to the 8-character key and click again.
        dialogo.B_OK->Click();
      }
      dialogo.edChave->SetText("ABCDXYZW");
      dialogo.B_OK->Click();
    });
    auto dialogo = CreateForm<edoc::TF_eDocSetaChaveNFSe>();
    EXPECT_EQ(dialogo->ShowModal(), mrOk);
  }
  unsetenv("KORVA_EDOC_NFSE_DATABASE");
  sqlite3* conexao = nullptr;
  sqlite3_open(banco.c_str(), &conexao);
  sqlite3_stmt* consulta = nullptr;
  sqlite3_prepare_v2(conexao, "SELECT nrps, situacao, nnota, nprotocolo, codverificacao FROM TspdNFSe ORDER BY nrps",
                     -1, &consulta, nullptr);
  std::vector<std::string> linhas;
  while (sqlite3_step(consulta) == SQLITE_ROW) {
    std::string linha;
    for (int i = 0; i < 5; ++i) {
      const unsigned char* texto = sqlite3_column_text(consulta, i);
      // NULL is written as "-" while an empty text would leave nothing between the bars, so the
      // two can be told apart in the comparisons.
      linha += std::string(texto ? reinterpret_cast<const char*>(texto) : "-") + "|";
    }
    linhas.push_back(linha);
  }
  sqlite3_finalize(consulta);
  sqlite3_close(conexao);
  ASSERT_EQ(linhas.size(), 2u);
  // The first 23 characters end at the underscore after the key (3 + 8 + 3 + 9). What follows
  // holds a date that changes from run to run, so the next check looks only at the fixed tail of
  // the protocol.
  EXPECT_EQ(linhas[0].substr(0, 23), "55|ENVIADA|55|ABCDXYZW_");
  EXPECT_NE(linhas[0].find(" 00:00:00_1_2705101|"), std::string::npos) << linhas[0];
  EXPECT_EQ(linhas[0].substr(linhas[0].size() - 2), "-|");  // the verification code is emptied
  // Only the rejected row takes the key: 56 was AUTORIZADA and keeps its NULL columns and its code
  // 'Y'.
  EXPECT_EQ(linhas[1], "56|AUTORIZADA|-|-|Y|");
}

}  // namespace
}  // namespace korva::test
