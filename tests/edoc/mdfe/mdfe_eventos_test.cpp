// The events that end an authorised manifest on the manager's MDF-e page: its cancellation with
// the cancellation dialog and its closing ("Encerra"), against the document service's stand-in.
#include <functional>

#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/mdfe/mdfe_fixture.h"
#include "support/other_clerk.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorMDFe;

class MDFeEventosTest : public MDFeFixture {
 protected:
  // An authorised manifest of a load list.
  int Autorizado() {
    const int id = RomaneioComManifesto();
    Listar({id});
    NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });
    EXPECT_EQ(SituacaoMDFe(id), "A");
    return id;
  }

  // The cancellation dialog, answered with a justification.
  void Justificar(const std::string& justificativa) {
    driver_.OnShowModal<edoc::TF_eDocCancelamento>([justificativa](edoc::TF_eDocCancelamento& dialogo) {
      dialogo.MemoJustificativaCancelamento->SetText(justificativa);
      dialogo.B_OK->Click();
    });
  }
};

TEST_F(MDFeEventosTest, AnAuthorisedManifestIsCancelledWithItsProtocolJustificationAndXml) {
  const int id = Autorizado();
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", mrYes);
  Justificar("Carga devolvida ao estoque da empresa");
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnCancela->Click(); });
  const std::string chave = ChaveMDFe(id, 1);
  EXPECT_EQ(SituacaoMDFe(id), "C");
  EXPECT_EQ(Coluna(id, "numero_protocolo_cancelamento").AsString(), service_.Resposta(chave).nprotcanc);
  EXPECT_EQ(Coluna(id, "justificativa_cancelamento").AsString(), "Carga devolvida ao estoque da empresa");
  EXPECT_EQ(Coluna(id, "usuario_cancelamento").AsString(), Scalar("SELECT TRIM(USER) FROM dual").AsString());
  EXPECT_TRUE(NoLog("Evento registrado e vinculado a MDF-e"));
  // The request carries the key, the justification and the event's time.
  const std::vector<RecordedRequest> pedidos = Pedidos("/ManagerAPIWeb/mdfe/cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "ChaveNota"), chave);
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "Justificativa"), "Carga devolvida ao estoque da empresa");
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "DHEvento").substr(10, 1), "T");

  // A later resolve of the cancelled manifest is refused (not in processing); the cancellation's
  // XML and date come with a consult that says "C" (the resolve of one left in processing).
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = " + std::to_string(id));
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnResolve->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "C");
  const std::string xml = Coluna(id, "xml_cancelamento").AsString();
  EXPECT_EQ(xml.rfind("<procEventoMDFe", 0), 0u);
  EXPECT_EQ(xml.substr(xml.size() - 17), "</procEventoMDFe>");
  EXPECT_FALSE(Coluna(id, "data_cancelamento").IsNull());
}

TEST_F(MDFeEventosTest, ARefusedCancellationLeavesTheManifestInProcessingAndLogsTheReason) {
  const int id = Autorizado();
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", mrYes);
  Justificar("Justificativa longa o bastante");
  service_.Server().On("POST", "/ManagerAPIWeb/mdfe/cancela", [](const RecordedRequest&) {
    return FakeReply::Text("|220|Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação");
  });
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnCancela->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "P");
  EXPECT_TRUE(NoLog("Rejeição: Prazo de Cancelamento Superior ao Previsto na Legislação"));
  EXPECT_TRUE(NoLog("O MDFe ficou em processamento: utilize o botão \"Resolve\""));
}

// A manifest authorised at the service, as the database holds it.
class MDFeCancelamentoTest : public MDFeEventosTest {
 protected:
  int Autorizado() {
    const int id = RomaneioComManifesto();
    chave_ = ChaveMDFe(id, 1);
    Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A', chave_acesso = '" + chave_ +
            "', numero_protocolo = '135260000000001' WHERE id_mdfe = " + std::to_string(id));
    DocumentAnswer autorizado;
    autorizado.protocolo = "135260000000001";
    autorizado.cstat = "100";
    autorizado.situacao = "AUTORIZADA";
    service_.Responder(chave_, autorizado);
    Listar({id});
    return id;
  }
  std::string chave_;
};

// A justification past the 255 characters the authority takes is refused by the dialog: nothing
// reaches the service nor the database, and the manifest stays authorised.
TEST_F(MDFeCancelamentoTest, AJustificationOfTwoHundredFiftySixCharactersChangesNothing) {
  const int id = Autorizado();
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", mrYes);
  driver_.ExpectMessage("A justificativa deve conter no máximo 255 caracteres! (informados: 256)", mrOk);
  driver_.OnShowModal<edoc::TF_eDocCancelamento>([](edoc::TF_eDocCancelamento& dialogo) {
    dialogo.MemoJustificativaCancelamento->SetText(std::string(256, 'j'));
    dialogo.B_OK->Click();
    dialogo.B_Sair->Click();
  });
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnCancela->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "A");
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/cancela").empty());
  EXPECT_TRUE(Coluna(id, "justificativa_cancelamento").IsNull());
}

// The service cancelled the manifest but the system could not record its answer: the manifest
// waits in processing and the clerk reads that the Resolve records it.
TEST_F(MDFeCancelamentoTest, ACancellationNotRecordedAfterTheServicesAnswerSaysHowToRecordIt) {
  const int id = Autorizado();
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", mrYes);
  Justificar("Carga devolvida ao estoque da empresa");
  // A protocol longer than its column: the answer's writing fails.
  service_.Server().On("POST", "/ManagerAPIWeb/mdfe/cancela", [](const RecordedRequest&) {
    return FakeReply::Text("1352600000000000000000099|135|Evento registrado e vinculado a MDF-e");
  });
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnCancela->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "P");
  EXPECT_TRUE(NoLog("O cancelamento da MDFe foi pedido ao Manager eDoc, mas não foi gravado no sistema."));
  EXPECT_TRUE(NoLog("O MDFe ficou em processamento: utilize o botão \"Resolve\""));
}

TEST_F(MDFeEventosTest, OnlyAuthorisedOrClosedManifestsPassTheCancellationCheck) {
  const int id = RomaneioComManifesto();
  Listar({id});
  driver_.ExpectMessage("Não é permitido o cancelamento da(s) MDFe(s) 1 pois somente é permitido o cancelamento de MDFe "
                        "Autorizadas! ",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnCancela->Click(); });
  // A closed manifest passes the check and is then refused by the cancellation itself.
  Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = " + std::to_string(id));
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", mrYes);
  Justificar("Carga devolvida ao estoque da empresa");
  driver_.ExpectMessage("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!", mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnCancela->Click(); });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/cancela").empty());
  EXPECT_EQ(SituacaoMDFe(id), "E");
}

TEST_F(MDFeEventosTest, TheTripOverTheManifestIsClosedWhereItsIssuerIs) {
  const int id = Autorizado();
  driver_.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?", mrYes);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) {
    EXPECT_TRUE(form.btnEncerra->Visible);
    form.btnEncerra->Click();
  });
  const std::string chave = ChaveMDFe(id, 1);
  EXPECT_EQ(SituacaoMDFe(id), "E");
  EXPECT_EQ(Coluna(id, "numero_protocolo_encerramento").AsString(), service_.Resposta(chave).nprotenc);
  EXPECT_FALSE(Coluna(id, "data_encerramento").IsNull());
  EXPECT_FALSE(Coluna(id, "usuario_encerramento").IsNull());
  const std::vector<RecordedRequest> pedidos = Pedidos("/ManagerAPIWeb/mdfe/encerra");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "NumProtocolo"), Coluna(id, "numero_protocolo").AsString());
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "CodUfEncerramento"), "35");
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "CodMunicipioEncerramento"), "3509502");
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "SequenciaEvento"), "1");
  EXPECT_TRUE(NoLog("MDFe: 1 : Resultado: 135  Evento registrado e vinculado a MDF-e"));
}

TEST_F(MDFeEventosTest, ClosingGoesOnPastAManifestNotAuthorisedAndKeepsOneTheConsultStillCallsAuthorised) {
  const int id = Autorizado();
  // A load list without notes: its manifest stays in typing.
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (8, 1, 'XYZ9A88')");
  const int outro = Manifesto(8);
  Listar({outro, id});
  driver_.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?", mrYes);
  driver_.ExpectMessage("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!", mrOk);
  // The service takes the event but its consult still says authorised: the manifest stays A.
  service_.Server().On("POST", "/ManagerAPIWeb/mdfe/encerra", [](const RecordedRequest&) {
    return FakeReply::Text("123|135|Evento registrado");
  });
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEncerra->Click(); });
  EXPECT_EQ(SituacaoMDFe(id), "A");
  EXPECT_EQ(SituacaoMDFe(outro), "D");
  EXPECT_TRUE(NoLog("MDFe: 1 : Resultado: 100  Autorizado o uso do MDF-e"));
}

TEST_F(MDFeEventosTest, AFailedClosingShowsItsBoxAndLogsTheError) {
  const int id = Autorizado();
  service_.Server().On("POST", "/ManagerAPIWeb/mdfe/encerra", [](const RecordedRequest&) {
    return FakeReply::Text("EXCEPTION|EspdManMDFeException|Rejeição: Município de encerramento inválido");
  });
  driver_.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?", mrYes);
  driver_.ExpectMessage("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no "
                        "campo \"Progresso\" !",
                        mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) {
    form.btnEncerra->Click();
    EXPECT_TRUE(form.btnEnvia->Enabled);
  });
  EXPECT_EQ(SituacaoMDFe(id), "A");
  EXPECT_TRUE(NoLog("Município de encerramento inválido"));
}

// The closing and the cancellation write nothing until the service has answered: another clerk
// writes while the service takes its time, the answer is then recorded as before.
TEST_F(MDFeEventosTest, AnotherClerkWritesWhileTheServiceAnswersAClosingOrACancellation) {
  struct Caso {
    std::string caminho, resposta;
    std::function<void()> pede;
  };
  const std::vector<Caso> casos = {
      {"/ManagerAPIWeb/mdfe/encerra", "123|135|Evento registrado",
       [this] {
         driver_.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?", mrYes);
         NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEncerra->Click(); });
       }},
      {"/ManagerAPIWeb/mdfe/cancela", "135260000000777|135|Evento registrado e vinculado a MDF-e",
       [this] {
         driver_.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", mrYes);
         Justificar("Carga devolvida ao estoque da empresa");
         NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnCancela->Click(); });
       }},
  };
  const int id = Autorizado();
  OtherClerk outro(dir_.File("manager.db"), 100);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.caminho);
    bool escreveu = false;
    service_.Server().On("POST", caso.caminho, [&](const RecordedRequest&) {
      escreveu = outro.Execute("UPDATE korva_fis.mdfe SET usuario_transmissao = usuario_transmissao WHERE id_mdfe = " +
                               std::to_string(id));
      return FakeReply::Text(caso.resposta);
    });
    caso.pede();
    EXPECT_TRUE(escreveu);
  }
  EXPECT_EQ(SituacaoMDFe(id), "C");
  EXPECT_EQ(Coluna(id, "numero_protocolo_cancelamento").AsString(), "135260000000777");
}

}  // namespace
}  // namespace korva::test
