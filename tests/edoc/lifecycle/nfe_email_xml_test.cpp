// The manager's "Reenvia Email", "Exporta XML" and the remarks of the load-list page: the
// selection checks, the service's e-mail and XML requests, and the remarks written to the notes.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/dialogs/f_edoc_observacao.h"
#include "edoc/lifecycle/manager_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDocObservacao;

constexpr const char* kXml = "<nfeProc versao=\"4.00\"><NFe/><protNFe/></nfeProc>";

class NFeEmailXmlTest : public ManagerFixture {
 protected:
  NFeEmailXmlTest() {
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social) VALUES (50, 'Cliente Cinquenta')");
  }
  void Nota(int id, const std::string& situacao) {
    NotaRomaneio(id, 10, situacao);
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = " + std::to_string(id) + ", serie = 1, chave_acesso = '" +
            Chave(id, id) + "', id_entidade_dest = 50 WHERE id_nota_fiscal = " + std::to_string(id));
    Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = " + std::to_string(id) +
            " WHERE sequencial_nota_saida = " + std::to_string(id));
    DocumentAnswer resposta;
    resposta.situacao = situacao == "A" ? "AUTORIZADA" : "REJEITADA";
    resposta.xml = kXml;
    service_.Responder(Chave(id, id), resposta);
  }
  void Email(int id, const std::string& email) {
    Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (" +
            std::to_string(id) + ", 50, 'FA', '" + email + "')");
  }
  // Shows load list 10, ticks every note and runs `acao`.
  void NoRomaneio(const std::function<void(TF_eDoc&)>& acao) {
    Romaneios({10});
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      form.b_SelecionarTodos->Click();
      acao(form);
      form.Close();
    });
    form_->gerenciarRomaneio();
  }
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const {
    std::vector<RecordedRequest> pedidos;
    for (const RecordedRequest& pedido : service_.Requests())
      if (pedido.path == caminho) pedidos.push_back(pedido);
    return pedidos;
  }
};

TEST_F(NFeEmailXmlTest, ANoteWithTwoBillingEmailsIsMailedTwiceWithTheEncodedFieldList) {
  Nota(1, "A");
  Email(1, "fiscal@cliente.com.br");
  Email(2, "compras@cliente.com.br");
  driver_.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?", mrYes);
  NoRomaneio([](TF_eDoc& form) { form.btnReenvia->Click(); });

  const std::vector<RecordedRequest> emails = Pedidos("/ManagerAPIWeb/nfe/email");
  ASSERT_EQ(emails.size(), 2u);
  // One encoded text: the subject's blanks as "+", each "=" and each line break as its code.
  const std::string& corpo = emails[0].body;
  EXPECT_EQ(corpo.find('&'), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("Assunto%3DNOTA+FISCAL+ELETR%C3%94NICA+%3A+1%0D%0ATexto%3D"), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("ChaveNota%3D" + Chave(1, 1)), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("AnexaPDF%3D1"), std::string::npos) << corpo;
  EXPECT_EQ(corpo.find("EmailCC"), std::string::npos) << corpo;
  const std::vector<std::string> enviados = service_.EmailsEnviados();
  EXPECT_EQ(enviados.size(), 2u);
  int linhasVerdes = 0;
  for (const std::string& linha : Log())
    if (linha.find("! Nota: 1 ! Destinatário :Cliente 1") != std::string::npos) ++linhasVerdes;
  EXPECT_EQ(linhasVerdes, 2);
}

TEST_F(NFeEmailXmlTest, AnEntityWithoutBillingEmailGetsARedLineAndNoRequest) {
  Nota(1, "A");
  driver_.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?", mrYes);
  NoRomaneio([](TF_eDoc& form) { form.btnReenvia->Click(); });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/email").empty());
  EXPECT_TRUE(LogContem("Não  existe email cadastrado para destinatário: Cliente 1, nota :1"));
}

TEST_F(NFeEmailXmlTest, ANoteNeitherAuthorisedNorCancelledRefusesTheEmailAndTheExport) {
  Nota(1, "A");
  Nota(2, "G");
  Email(1, "fiscal@cliente.com.br");
  driver_.ExpectMessage(
      "Para a(s) nota(s) 2 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas "
      "fiscais Autorizadas ou Canceladas! ",
      mrOk);
  driver_.ExpectMessage(
      "A(s) nota(s) 2 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
      "Autorizadas ou Canceladas! ",
      mrOk);
  NoRomaneio([](TF_eDoc& form) {
    form.btnReenvia->Click();
    form.btnExporta->Click();
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/email").empty());
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/xml").empty());
}

TEST_F(NFeEmailXmlTest, ANoteNeverSentHasNoNumberAndIsRefusedAllTheSame) {
  // Typing, no number, no key: refused by the count, before any question or request.
  NotaRomaneio(1, 10, "D");
  driver_.ExpectMessage(
      "Para a(s) nota(s)  selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas "
      "fiscais Autorizadas ou Canceladas! ",
      mrOk);
  driver_.ExpectMessage(
      "A(s) nota(s)  selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
      "Autorizadas ou Canceladas! ",
      mrOk);
  NoRomaneio([](TF_eDoc& form) {
    form.btnReenvia->Click();
    form.btnExporta->Click();
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/email").empty());
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/xml").empty());
}

TEST_F(NFeEmailXmlTest, TheXmlOfEachNoteIsSavedAsTheFolderASlashTheKeyAndXml) {
  Nota(1, "A");
  Nota(2, "C");
  const std::string pasta = dir_.File("xml");
  std::filesystem::create_directories(pasta);
  driver_.ExpectMessage("Deseja realmente Exportar o XML?", mrYes);
  driver_.ExpectFolder(pasta);
  NoRomaneio([](TF_eDoc& form) { form.btnExporta->Click(); });

  for (int id : {1, 2}) {
    std::ifstream arquivo(pasta + "/" + Chave(id, id) + ".xml");
    std::stringstream texto;
    texto << arquivo.rdbuf();
    EXPECT_EQ(texto.str(), kXml) << id;
  }
  EXPECT_TRUE(LogContem("Xml gerado com Sucesso no caminho: " + pasta));
}

TEST_F(NFeEmailXmlTest, AnXmlTheServiceDoesNotHaveShowsTheErrorBoxAndStopsTheExport) {
  Nota(1, "A");
  service_.SetXml(Chave(1, 1), "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada");
  const std::string pasta = dir_.File("xml");
  std::filesystem::create_directories(pasta);
  driver_.ExpectMessage("Deseja realmente Exportar o XML?", mrYes);
  driver_.ExpectFolder(pasta);
  driver_.ExpectMessageContaining("Problemas ao exportar XML!\r", mrOk);
  NoRomaneio([](TF_eDoc& form) { form.btnExporta->Click(); });
  EXPECT_FALSE(std::filesystem::exists(pasta + "/" + Chave(1, 1) + ".xml"));
  EXPECT_TRUE(LogContem("Nota não encontrada"));
  EXPECT_FALSE(LogContem("Xml gerado com Sucesso"));
}

TEST_F(NFeEmailXmlTest, RemarksOfANoteInTypingAreWrittenAndOfAnAuthorisedNoteRefused) {
  Nota(1, "D");
  driver_.OnShowModal<TF_eDocObservacao>([](TF_eDocObservacao& dialogo) {
    EXPECT_FALSE(dialogo.DBMemo1->ReadOnly);
    dialogo.DBMemo1->UserSetText("Entregar no período da manhã");
    dialogo.B_Grava->Click();
  });
  NoRomaneio([](TF_eDoc& form) { form.btnObservacoesRomaneio->Click(); });
  EXPECT_EQ(Scalar("SELECT observacoes_corpo FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(),
            "Entregar no período da manhã");

  Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A'");
  driver_.ExpectMessage("Somente é permitido alterar observações de notas fiscais em digitaçao!", mrOk);
  NoRomaneio([](TF_eDoc& form) {
    form.b_SelecionarTodos->Click();  // the authorised note is not ticked by the list: tick it
    form.btnObservacoesRomaneio->Click();
  });
}

TEST_F(NFeEmailXmlTest, RemarksOfSeveralNotesAskFirstAndNoWritesNothing) {
  Nota(1, "D");
  Nota(2, "D");
  driver_.ExpectMessage(
      "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\r"
      "Cofirma a operação?",
      mrNo);
  driver_.OnShowModal<TF_eDocObservacao>([](TF_eDocObservacao& dialogo) {
    dialogo.DBMemo1->UserSetText("Não gravar");
    dialogo.B_Grava->Click();
  });
  NoRomaneio([](TF_eDoc& form) { form.btnObservacoesRomaneio->Click(); });
  EXPECT_TRUE(Scalar("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE observacoes_corpo IS NOT NULL").AsInteger() == 0);
}

}  // namespace
}  // namespace korva::test
