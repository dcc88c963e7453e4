// The carriers' e-mail notice of a load list's notes: one notification per carrier address and
// group of at most ten notes, queued in korva.notificacao with the template filled; the e-mails'
// re-send notifies the carriers only when the clerk re-sent them.
#include "edoc/lifecycle/manager_fixture.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class EmailTransportadoraTest : public ManagerFixture {
 protected:
  // Carrier 7 (entity 70, two addresses) notified with template 5; load list 10 on its truck.
  EmailTransportadoraTest() {
    Execute("UPDATE korva_fis.empresa SET mail_faturamento_saida = 'faturamento@korva.com.br'");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, e_mail) VALUES (70, 'Transportes Teste Ltda', "
            "'contato@transteste.com.br')");
    Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
            "razao_social, id_auto_texto, enviar_email_transportadora) VALUES (7, 70, 7, 'Transportes Teste Ltda', 5, 1)");
    Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
            "VALUES (1, 70, 'FA', 'expedicao@transteste.com.br')");
    Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
            "VALUES (2, 70, 'CO', 'frota@transteste.com.br')");
    Execute("INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (5, 3, "
            "'Romaneio <SEQUENCIAL_ROMANEIO> - placa <Placa_Veiculo>', "
            "'Prezada <razao_social_transportadora>: notas do romaneio <sequencial_romaneio>' || CHR(13) || CHR(10) || "
            "'<lista_dados_notas>' || CHR(13) || CHR(10) || '<razao_social_empresa>')");
  }

  // `quantas` notes of load list 10, the first one authorised.
  void Romaneio(int quantas) {
    Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, placa_veiculo) "
            "VALUES (10, 1, 7, 'ABC1D23')");
    for (int id = 1; id <= quantas; ++id) {
      NotaRomaneio(id, 10, id == 1 ? "A" : "D");
      Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = " + std::to_string(id) + ", nota_saida = " +
              std::to_string(id) + ", peso_bruto = 12.5, valor_total = 1500.75 WHERE sequencial_nota_saida = " +
              std::to_string(id));
      Execute("UPDATE korva_nfe.nota_fiscal SET chave_acesso = '" + Chave(id, id) + "' WHERE id_nota_fiscal = " +
              std::to_string(id));
    }
  }

  // The selected notes handed to the notice.
  void Enviar(const std::vector<int>& selecionadas) {
    LimpaClausulaIn(edoc::kClausulaSelecionadas);
    for (int id : selecionadas) InsereClausulaIn(edoc::kClausulaSelecionadas, Variant(id));
    form_->Q_NFeSelecionada.Close();
    form_->Q_NFeSelecionada.Open();
    form_->EnviarEmailTransportadora(form_->Q_NFeSelecionada);
  }

  std::vector<std::string> Coluna(const std::string& coluna) {
    data::Query query;
    query.SQL.SetText("SELECT " + coluna + " FROM korva.notificacao ORDER BY id_notificacao");
    query.Open();
    std::vector<std::string> valores;
    for (; !query.Eof(); query.Next()) valores.push_back(query.Fields(0).AsString());
    return valores;
  }
};

// Ends with `final`.
bool Termina(const std::string& texto, const std::string& final) {
  return texto.size() >= final.size() && texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

TEST_F(EmailTransportadoraTest, TwentyFiveNotesMakeThreeGroupsEachMailedToEveryAddress) {
  Romaneio(25);
  Enviar({1});

  EXPECT_EQ(Coluna("destinatario"),
            (std::vector<std::string>{"expedicao@transteste.com.br", "frota@transteste.com.br",
                                      "expedicao@transteste.com.br", "frota@transteste.com.br",
                                      "expedicao@transteste.com.br", "frota@transteste.com.br"}));
  const std::vector<std::string> mensagens = Coluna("mensagem");
  ASSERT_EQ(mensagens.size(), 6u);
  // Notes not yet authorised are listed with the authorised one.
  EXPECT_NE(mensagens[0].find("     Nota: 1\r\n"), std::string::npos);
  EXPECT_NE(mensagens[0].find("     Nota: 10\r\n"), std::string::npos);
  EXPECT_EQ(mensagens[0].find("     Nota: 11\r\n"), std::string::npos);
  EXPECT_NE(mensagens[2].find("     Nota: 20\r\n"), std::string::npos);
  EXPECT_NE(mensagens[4].find("     Nota: 25\r\n"), std::string::npos);
  EXPECT_TRUE(Termina(mensagens[0], "CONTINUE...\r\nKorva Alimentos"));
  EXPECT_TRUE(Termina(mensagens[2], "CONTINUE...\r\nKorva Alimentos"));
  EXPECT_EQ(mensagens[4].find("CONTINUE..."), std::string::npos);
  EXPECT_EQ(mensagens[0].rfind("Prezada Transportes Teste Ltda: notas do romaneio 10\r\n     Pedido: 1\r\n", 0), 0u);
  EXPECT_NE(mensagens[0].find("     Pedido: 1\r\n     Nota: 1\r\n     Data: 15/03/2026\r\n     Chave de Acesso: " +
                              Chave(1, 1) + "\r\n     Peso Bruto: 12,5 Kg \r\n     Valor Total: R$ 1500,75\r\n\r\n"),
            std::string::npos)
      << mensagens[0];
  EXPECT_EQ(Coluna("assunto"), std::vector<std::string>(6, "Romaneio 10 - placa ABC1D23"));
  EXPECT_EQ(Coluna("remetente"), std::vector<std::string>(6, "faturamento@korva.com.br"));
  EXPECT_EQ(Coluna("tipo || enviado || tabela || chave || codigo_empresa || id_processo_notificacao"),
            std::vector<std::string>(6, "E0KORVA_NFE.NOTA_FISCAL113"));
  EXPECT_EQ(Coluna("usuario_criacao"), std::vector<std::string>(6, "KORVA"));
  EXPECT_EQ(Coluna("TO_CHAR(data_criacao, 'hh24:mi')"), std::vector<std::string>(6, "00:00"));
  EXPECT_EQ(Log(), (std::vector<std::string>{"Enviando e-mail para Transportadora ...",
                                             "E-mail do Romaneio (10) enviado para Transportadora (7).",
                                             "E-mail do Romaneio (10) enviado para Transportadora (7).",
                                             "E-mail do Romaneio (10) enviado para Transportadora (7).",
                                             "Envio de email para Transportadora finalizado."}));
}

TEST_F(EmailTransportadoraTest, TenNotesMakeOneGroupWithoutContinuation) {
  Romaneio(10);
  Enviar({1});
  const std::vector<std::string> mensagens = Coluna("mensagem");
  ASSERT_EQ(mensagens.size(), 2u);
  EXPECT_EQ(mensagens[0].find("CONTINUE..."), std::string::npos);
  EXPECT_NE(mensagens[0].find("     Nota: 10\r\n"), std::string::npos);
}

TEST_F(EmailTransportadoraTest, ASelectionWithoutAnAuthorisedNoteQueuesAndLogsNothing) {
  Romaneio(3);
  Enviar({2, 3});
  EXPECT_TRUE(Coluna("id_notificacao").empty());
  EXPECT_TRUE(Log().empty());
}

TEST_F(EmailTransportadoraTest, AMissingTemplateOrAddressIsLoggedAndNothingQueued) {
  Romaneio(2);
  Execute("DELETE FROM korva_ven.entidade_email");
  Enviar({1});
  EXPECT_TRUE(LogContem("Nenhum e-mail da Transportadora (7) configurado!"));

  form_->limparLog();
  Execute("DELETE FROM korva.auto_texto");
  Enviar({1});
  EXPECT_TRUE(LogContem("Texto de E-mail da Transportadora (7) não configurado!"));
  EXPECT_TRUE(Coluna("id_notificacao").empty());
}

TEST_F(EmailTransportadoraTest, AFailedInsertIsLoggedAndTheNextAddressStillGetsItsNotice) {
  Romaneio(2);
  // The sequence's next key is already taken: the first address's notice cannot be written.
  Execute("INSERT INTO korva.notificacao (id_notificacao, enviado) VALUES (1, 1)");
  Enviar({1});
  EXPECT_EQ(Coluna("destinatario"), (std::vector<std::string>{"", "frota@transteste.com.br"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"Enviando e-mail para Transportadora ...",
                                             "Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário",
                                             "E-mail do Romaneio (10) enviado para Transportadora (7).",
                                             "Envio de email para Transportadora finalizado."}));
}

TEST_F(EmailTransportadoraTest, ACarrierThatAsksForNoNoticeIsLeftOut) {
  Romaneio(2);
  Execute("UPDATE korva_ven.transportadora SET enviar_email_transportadora = 0");
  Enviar({1});
  EXPECT_TRUE(Coluna("id_notificacao").empty());
  EXPECT_TRUE(Log().empty());
}

// "Reenvia Email" on the load-list page notifies the carriers only when the clerk had the notes'
// e-mails re-sent: answered No, nothing follows.
TEST_F(EmailTransportadoraTest, TheResendNotifiesTheCarriersOnlyWhenTheNotesEmailsWereResent) {
  Romaneio(1);
  for (const auto resposta : {mrNo, mrYes}) {
    Romaneios({10});
    driver_.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?", resposta);
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      form.b_SelecionarTodos->Click();
      form.btnReenvia->Click();
      form.Close();
    });
    form_->gerenciarRomaneio();
    EXPECT_EQ(Coluna("destinatario").size(), resposta == mrYes ? 2u : 0u) << (resposta == mrYes ? "Yes" : "No");
  }
}

}  // namespace
}  // namespace korva::test
