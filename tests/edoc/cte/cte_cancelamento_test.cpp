// Cancelling, exporting and e-mailing authorised CT-e from the manager's CT-e page, and printing
// and previewing the DACTE.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/cte/cte_fixture.h"
#include "support/dialog_lock_watch.h"
#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "frame/print_forms/preview.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDocCancelamento;
using edoc::TGerenciadorCTe;

constexpr const char* kJustificativa = "Frete lançado em duplicidade & corrigido";

class CTeCancelamentoTest : public CTeFixture {
 protected:
  // CT-e `id` sent and authorised by the service.
  void Autorizado(int id, int numero) {
    CTe(id, numero);
    Listar({id});
    NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { form.btnEnvia->Click(); });
    ASSERT_EQ(SituacaoCTe(id), "A");
    form_->RichProgresso->Lines.Clear();
  }
  // Cancels CT-e `id` with the justification; `avisos` are the messages the cancellation shows.
  void Cancelar(int id, const std::vector<std::string>& avisos = {}) {
    driver_.ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?", mrYes);
    for (const std::string& aviso : avisos) driver_.ExpectMessage(aviso, mrOk);
    driver_.OnShowModal<TF_eDocCancelamento>([](TF_eDocCancelamento& dialogo) {
      dialogo.MemoJustificativaCancelamento->SetText(kJustificativa);
      dialogo.B_OK->Click();
    });
    Listar({id});
    NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
      Marcar(cte, id);  // authorised CT-e come unticked
      form.btnCancela->Click();
    });
  }
};

// A CT-e authorised at the service, as the database holds it.
class CTeAutorizadoTest : public CTeCancelamentoTest {
 protected:
  void Autorizado(int id, int numero) {
    chave_ = ChaveCTe(id, numero);
    CTe(id, numero, "A", "chave_acesso = '" + chave_ + "', numero_protocolo = '135260000000001'");
    DocumentAnswer autorizado;
    autorizado.protocolo = "135260000000001";
    autorizado.cstat = "100";
    autorizado.situacao = "AUTORIZADA";
    service_.Responder(chave_, autorizado);
  }
  std::string chave_;
};

// A justification past the 255 characters the authority takes is refused by the dialog: nothing
// reaches the service nor the database, and the CT-e stays authorised.
TEST_F(CTeAutorizadoTest, AJustificationOfTwoHundredFiftySixCharactersChangesNothing) {
  Autorizado(1, 101);
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?", mrYes);
  driver_.ExpectMessage("A justificativa deve conter no máximo 255 caracteres! (informados: 256)", mrOk);
  driver_.OnShowModal<TF_eDocCancelamento>([](TF_eDocCancelamento& dialogo) {
    dialogo.MemoJustificativaCancelamento->SetText(std::string(256, 'j'));
    dialogo.B_OK->Click();
    dialogo.B_Sair->Click();
  });
  Listar({1});
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    Marcar(cte, 1);
    form.btnCancela->Click();
  });
  EXPECT_EQ(SituacaoCTe(1), "A");
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/cte/cancela").empty());
  EXPECT_TRUE(Coluna(1, "justificativa_cancelamento").IsNull());
}

// The service cancelled the CT-e but the system could not record its answer: the CT-e waits in
// processing and the clerk is told that the Resolve records it.
TEST_F(CTeAutorizadoTest, ACancellationNotRecordedAfterTheServicesAnswerSaysHowToRecordIt) {
  Autorizado(1, 101);
  // A protocol longer than its column: the answer's writing fails.
  service_.Server().On("POST", "/ManagerAPIWeb/cte/cancela", [](const RecordedRequest&) {
    return FakeReply::Text("1352600000000000000000099|135|Evento registrado e vinculado a CT-e");
  });
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?", mrYes);
  driver_.ExpectMessageContaining("O cancelamento da CTe foi pedido ao Manager eDoc, mas não foi gravado no sistema.\r"
                                  "A CTe ficou em processamento: utilize o botão \"Resolve\"",
                                  mrOk);
  driver_.OnShowModal<TF_eDocCancelamento>([](TF_eDocCancelamento& dialogo) {
    dialogo.MemoJustificativaCancelamento->SetText(kJustificativa);
    dialogo.B_OK->Click();
  });
  Listar({1});
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    Marcar(cte, 1);
    form.btnCancela->Click();
  });
  EXPECT_EQ(SituacaoCTe(1), "P");
  EXPECT_TRUE(Coluna(1, "numero_protocolo_cancelamento").IsNull());
}

TEST_F(CTeCancelamentoTest, AnAuthorisedCTeIsCancelledWithItsProtocolXmlAndJustification) {
  Autorizado(1, 101);
  Cancelar(1);
  EXPECT_EQ(SituacaoCTe(1), "C");
  const DocumentAnswer cancelado = service_.Resposta(ChaveCTe(1, 101));
  EXPECT_EQ(cancelado.situacao, "CANCELADA");
  EXPECT_EQ(Coluna(1, "numero_protocolo_cancelamento").AsString(), cancelado.nprotcanc);
  EXPECT_EQ(Coluna(1, "justificativa_cancelamento").AsString(), kJustificativa);
  EXPECT_FALSE(Coluna(1, "usuario_cancelamento").IsNull());
  EXPECT_FALSE(Coluna(1, "data_cancelamento").IsNull());
  const std::string xml = Coluna(1, "xml_cancelamento").AsString();
  EXPECT_EQ(xml.rfind("<procEventoCTe", 0), 0u) << xml;
  EXPECT_EQ(xml.substr(xml.size() - 16), "</procEventoCTe>");
  const std::vector<RecordedRequest> pedidos = Pedidos("/ManagerAPIWeb/cte/cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  // The justification travels encoded: its "&" adds no field to the request.
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "Justificativa"), kJustificativa);
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "CNPJ"), "12345678000195");
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "Grupo"), "grupo1");
  EXPECT_TRUE(LogContem("Evento registrado e vinculado a CT-e"));
}

TEST_F(CTeCancelamentoTest, WhatKeepsACTeFromBeingCancelled) {
  // A receivable already received.
  Autorizado(2, 102);
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor_recebido) VALUES (900, 10)");
  Execute("INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (2, 900)");
  Cancelar(2, {"Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa "
               "do Titulo se quiser continuar o Cancelamento!\""});
  EXPECT_EQ(SituacaoCTe(2), "A");
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/cte/cancela").empty());

  // A manifest already authorised that carries it.
  Execute("DELETE FROM korva_fis.cte_titulo_receber");
  Execute("INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (1, 1, 'A')");
  Execute("INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (1, 1, 2)");
  Cancelar(2, {"Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação "
               "\"Autorizada\"!"});
  EXPECT_EQ(SituacaoCTe(2), "A");

  // Only authorised CT-e are cancelled.
  CTe(3, 103);
  driver_.ExpectMessage("Não é permitido o cancelamento da(s) CTe(s) 103 pois somente é permitido o cancelamento de CTe "
                        "Autorizadas! ",
                        mrOk);
  Listar({3});
  NaPaginaCTe([](TF_eDoc& form, TGerenciadorCTe&) { form.btnCancela->Click(); });
}

TEST_F(CTeCancelamentoTest, ARefusedCancellationRollsTheDatabaseBackAndSaysSo) {
  Autorizado(4, 104);
  service_.Server().On("POST", "/ManagerAPIWeb/cte/cancela",
                       [](const RecordedRequest&) { return services::HttpReply::Text("Rejeição sem delimitador"); });
  Cancelar(4, {"Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
               "\"Progresso\" !\rA CTe ficou em processamento: utilize o botão \"Resolve\" para ler a situação no "
               "Manager eDoc e gravá-la."});
  // The CT-e waits in processing (set before the request), the clerk told how to bring it back;
  // its cancellation's database part is undone.
  EXPECT_EQ(SituacaoCTe(4), "P");
  EXPECT_TRUE(Coluna(4, "numero_protocolo_cancelamento").IsNull());
  EXPECT_TRUE(Coluna(4, "data_cancelamento").IsNull());
}

// The error box of a failed cancellation is shown once its transaction is undone.
TEST_F(CTeCancelamentoTest, TheErrorBoxIsShownWithTheCancellationAlreadyUndone) {
  Autorizado(4, 104);
  service_.Server().On("POST", "/ManagerAPIWeb/cte/cancela",
                       [](const RecordedRequest&) { return services::HttpReply::Text("Rejeição sem delimitador"); });
  DialogLockWatch trava(*database_);
  Cancelar(4, {"Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
               "\"Progresso\" !\rA CTe ficou em processamento: utilize o botão \"Resolve\" para ler a situação no "
               "Manager eDoc e gravá-la."});
  EXPECT_TRUE(trava.ShownWithTheLock().empty()) << trava.ShownWithTheLock().front();
}

TEST_F(CTeCancelamentoTest, ACTeIssuedOutsideTheSystemIsCancelledInTheDatabaseOnly) {
  Execute("UPDATE korva_fis.categoria_cte SET documento_emitido_fora_sistema = 1");
  CTe(5, 105, "A", "chave_acesso = '" + ChaveCTe(5, 105) + "'");
  Cancelar(5);
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/cte/cancela").empty());
  EXPECT_EQ(SituacaoCTe(5), "C");
  EXPECT_FALSE(Coluna(5, "data_cancelamento").IsNull());
}

TEST_F(CTeCancelamentoTest, TheXmlIsExportedIntoTheFolderAndTheEmailGoesToTheTakersAddresses) {
  Autorizado(6, 106);
  CTe(7, 107);
  const std::string pasta = dir_.File("xml");
  std::filesystem::create_directories(pasta);
  driver_.ExpectMessage("A(s) CTe(s) 107 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de "
                        "CTes Autorizadas ou Canceladas! ",
                        mrOk);
  driver_.ExpectMessage("Deseja realmente Exportar o XML?", mrYes);
  driver_.ExpectFolder(pasta);
  driver_.ExpectMessage("Deseja reenviar o email da CTe?", mrYes);
  Listar({6, 7});
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    Marcar(cte, 6);
    form.btnExporta->Click();  // both ticked: the typing one is refused
    Marcar(cte, 7);            // untick it
    form.btnExporta->Click();
    form.btnReenvia->Click();
  });
  std::ifstream arquivo(pasta + "/" + ChaveCTe(6, 106) + ".xml");
  std::stringstream conteudo;
  conteudo << arquivo.rdbuf();
  EXPECT_EQ(conteudo.str(), service_.Resposta(ChaveCTe(6, 106)).xml);
  EXPECT_EQ(service_.EmailsEnviados(), (std::vector<std::string>{"fiscal@remetente.com.br"}));
  EXPECT_TRUE(LogContem("OK! CTe: 106 ! Destinatário :Frigorífico Remetente Ltda"));
}

TEST_F(CTeCancelamentoTest, PrintingGoesToTheServiceAndThePreviewOpensTheDactesAndTheManualPrintout) {
  os::ScopedShellRecorder shell;
  Autorizado(8, 108);
  Execute("INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (2, 'MANUAL', 1)");
  CTe(9, 109, "D", "id_categoria_cte = 2");
  driver_.ExpectMessage("Os Documentos 109 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!\rOS outros Documentos Selecionados foram impressos!",
                        mrOk);
  std::vector<std::string> relatorios;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    relatorios.push_back(F_Preview == &preview ? "preview" : "");
    preview.Close();
  });
  Listar({8, 9});
  NaPaginaCTe([&](TF_eDoc& form, TGerenciadorCTe& cte) {
    Marcar(cte, 8);
    Marcar(cte, 9);  // the manual CT-e is never ticked by the list
    form.btnImprime->Click();
    form.btnPreview->Click();
    EXPECT_EQ(cte.dacteConferencia.Q_DacteConferencia.FieldByName("NUMERO_DOCUMENTO").AsInteger(), 109);
  });
  const std::vector<RecordedRequest> impressoes = Pedidos("/ManagerAPIWeb/cte/imprime");
  ASSERT_EQ(impressoes.size(), 2u);
  EXPECT_EQ(impressoes[0].QueryParam("ModoImpressao"), "impressora");
  EXPECT_EQ(impressoes[1].QueryParam("url"), "1");
  const std::vector<os::ShellRecorder::Call> chamadas = shell.Calls();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "open");
  EXPECT_NE(chamadas[0].path.find("Dactes"), std::string::npos) << chamadas[0].path;
  EXPECT_EQ(relatorios.size(), 1u);  // the manual CT-e's printout
}

}  // namespace
}  // namespace korva::test
