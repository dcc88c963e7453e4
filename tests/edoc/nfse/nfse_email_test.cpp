// The e-mail of authorised or cancelled service notes sent again by the document service to the
// recipients' billing addresses.
#include "edoc/nfse/nfse_fixture.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorNFSe;

class NFSeEmailTest : public NFSeFixture {
 protected:
  // Note `id` sent and authorised by the service.
  void Autorizada(int id, int numero) {
    NotaServico(id, numero);
    Listar({id});
    NaPaginaNFSe([](TF_eDoc& form, TGerenciadorNFSe&) { form.btnEnvia->Click(); });
    ASSERT_EQ(Situacao(id), "A");
  }
  bool CorpoTem(const RecordedRequest& pedido, const std::string& linha) {
    return pedido.body.find(net::UrlEncode(linha)) != std::string::npos;
  }
};

TEST_F(NFSeEmailTest, TheEmailOfAnAuthorisedNoteIsSentAgainToEachBillingAddress) {
  Autorizada(1, 7);
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (2, 600, 'FA', 'compras@frigosul.com.br')");
  Listar({1});
  driver_.ExpectMessage("Deseja reenviar o email da NFS-e?", mrYes);
  NaPaginaNFSe([&](TF_eDoc& form, TGerenciadorNFSe& nfse) {
    Marcar(nfse, 1);  // authorised notes come unticked
    form.btnReenvia->Click();
    EXPECT_TRUE(form.btnEnvia->Enabled);
  });
  std::vector<std::string> enviados = service_.EmailsEnviados();
  std::sort(enviados.begin(), enviados.end());
  EXPECT_EQ(enviados, (std::vector<std::string>{"compras@frigosul.com.br", "fiscal@frigosul.com.br"}));
  const std::vector<RecordedRequest> emails = Pedidos("/ManagerAPIWeb/nfse/email");
  ASSERT_EQ(emails.size(), 2u);
  EXPECT_TRUE(CorpoTem(emails[0], "\r\nHandle=" + service_.Resposta("1").handle + "\r\n"));
  EXPECT_TRUE(CorpoTem(emails[0], std::string("\r\nCNPJ=") + kCnpj + "\r\n"));
  EXPECT_TRUE(CorpoTem(emails[0], "\r\nNomeCidade=Campinas\r\n"));
  EXPECT_TRUE(CorpoTem(emails[0], "\r\nAssunto=Envio de Nota de Serviço Eletronica - 7\r\n"));
  EXPECT_TRUE(CorpoTem(emails[0], "\r\nTexto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 7"));
  EXPECT_TRUE(NoLog("Configurando envio de email..."));
  EXPECT_TRUE(NoLog("Carregando parâmetros..."));
  EXPECT_TRUE(NoLog("Enviando email..."));
  EXPECT_TRUE(NoLog("Recuperando retorno..."));
  EXPECT_TRUE(NoLog("OK! Nota: 7 ! Destinatário :Frigo Sul Distribuidora Ltda"));
}

TEST_F(NFSeEmailTest, ASelectionWithAnUnauthorisedNoteIsRefusedNamingIt) {
  Autorizada(1, 7);
  NotaServico(2, 8);
  NotaServico(3, 9, "P");
  Listar({1, 2, 3});
  driver_.ExpectMessage("Para a(s) NFSe(s) 8,9 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                        "e-mail de NFSes Autorizadas ou Canceladas! ",
                        mrOk);
  NaPaginaNFSe([&](TF_eDoc& form, TGerenciadorNFSe& nfse) {
    Marcar(nfse, 1);
    form.btnReenvia->Click();
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

TEST_F(NFSeEmailTest, NothingTickedAsksForANote) {
  Autorizada(1, 7);
  Listar({1});
  driver_.ExpectMessage("Atenção! Selecione uma NFS-e para prosseguir! ", mrOk);
  NaPaginaNFSe([](TF_eDoc& form, TGerenciadorNFSe&) { form.btnReenvia->Click(); });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

TEST_F(NFSeEmailTest, ARecipientWithoutAddressIsARedLine) {
  Autorizada(1, 7);
  Execute("DELETE FROM korva_ven.entidade_email");
  Listar({1});
  driver_.ExpectMessage("Deseja reenviar o email da NFS-e?", mrYes);
  NaPaginaNFSe([&](TF_eDoc& form, TGerenciadorNFSe& nfse) {
    Marcar(nfse, 1);
    form.btnReenvia->Click();
  });
  EXPECT_TRUE(NoLog("Não existe email cadastrado para destinatário: Frigo Sul Distribuidora Ltda, nota :7"));
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

TEST_F(NFSeEmailTest, ANoteTheServiceDoesNotHoldIsARedLineAndTheButtonsComeBack) {
  NotaServico(1, 7, "A");
  Listar({1});
  NaPaginaNFSe([&](TF_eDoc& form, TGerenciadorNFSe& nfse) {
    nfse.gerenciaEnvioemailsNFSe(form.Q_NFSe);
    EXPECT_TRUE(form.btnEnvia->Enabled);
    EXPECT_TRUE(form.btnAtualizaStatus->Enabled);
  });
  EXPECT_TRUE(NoLog(std::string("NFSe não encontrada no Manager e-Doc! CNPJ ") + kCnpj + "Código Integração: 1"));
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

TEST_F(NFSeEmailTest, DecliningTheConfirmationSendsNothing) {
  Autorizada(1, 7);
  Listar({1});
  driver_.ExpectMessage("Deseja reenviar o email da NFS-e?", mrNo);
  NaPaginaNFSe([&](TF_eDoc& form, TGerenciadorNFSe& nfse) {
    Marcar(nfse, 1);
    form.btnReenvia->Click();
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

}  // namespace
}  // namespace korva::test
