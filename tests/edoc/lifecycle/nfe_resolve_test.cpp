// Resolving notes that stayed in processing.
#include "edoc/lifecycle/manager_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class NFeResolveTest : public ManagerFixture {
 protected:
  // A note already handed to the service: in processing with its number and key.
  void NotaEmProcessamento(int id, bool comChave = true) {
    NotaRomaneio(id, 10, "P");
    Execute("UPDATE korva_nfe.nota_fiscal SET serie = 1, numero_documento = " + std::to_string(id) +
            (comChave ? ", chave_acesso = '" + Chave(id, id) + "'" : std::string()) +
            " WHERE id_nota_fiscal = " + std::to_string(id));
  }

  void Resolver() {
    Romaneios({10});
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      form.btnResolve->Click();
      form.Close();
    });
    form_->gerenciarRomaneio();
  }
};

TEST_F(NFeResolveTest, NotaAutorizadaNoServicoEAplicadaSemPedirResolve) {
  NotaEmProcessamento(1);
  DocumentAnswer autorizada;
  autorizada.protocolo = "135260000000001";
  autorizada.cstat = "100";
  autorizada.xmotivo = "Autorizado o uso da NF-e";
  autorizada.situacao = "AUTORIZADA";
  autorizada.dtAutorizacao = "20/03/2026 10:15:30";
  service_.Responder(Chave(1, 1), autorizada);
  service_.SetXml(Chave(1, 1), "<nfeProc/>");

  Resolver();

  EXPECT_EQ(Situacao(1), "A");
  EXPECT_TRUE(service_.Resolvidas().empty());
  // The key consult carries no XML: it is asked for separately.
  EXPECT_EQ(Scalar("SELECT arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsString(), "<nfeProc/>");
}

TEST_F(NFeResolveTest, NotaQueOServicoNaoConheceVoltaParaDigitacaoSemDescarte) {
  NotaEmProcessamento(1);
  DocumentAnswer desconhecida;  // the service knows nothing of the key
  service_.Responder(Chave(1, 1), desconhecida);
  service_.SetResposta("resolve", "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada");

  Resolver();

  EXPECT_EQ(Situacao(1), "D");
  EXPECT_EQ(service_.Resolvidas(), std::vector<std::string>{Chave(1, 1)});
  EXPECT_TRUE(service_.Descartadas().empty());
  EXPECT_TRUE(LogContem("EspdManNFeHandleNotFoundException Nota não encontrada"));
}

TEST_F(NFeResolveTest, NotaCujoLoteNuncaChegouAoServicoVoltaParaDigitacao) {
  NotaEmProcessamento(1);  // numbered and committed, but its batch was lost on the way

  Resolver();

  EXPECT_EQ(Situacao(1), "D");
  EXPECT_EQ(Scalar("SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsInteger(), 1);
  EXPECT_TRUE(service_.Resolvidas().empty());
  EXPECT_TRUE(service_.Descartadas().empty());
  EXPECT_TRUE(LogContem("não foi recebida pelo Manager e-Doc: voltou para Digitação"));
}

TEST_F(NFeResolveTest, OServicoReiniciadoResolveONotaQueRespondeuSemQueARespostaChegasse) {
  // The service keeps its batches and answers in its folder: the batch it answered before a
  // restart, whose answer was lost on the way back, is found by the service started again on that
  // folder, and its answer applied. This note lacks what the layout requires (its items, the
  // parties' addresses): the service refused it, and the note goes back to typing with its words.
  const std::string pasta = dir_.File("edoc");
  auto servico = std::make_unique<DocumentServiceFake>("|", 0, pasta);
  const int porta = servico->Port();
  Execute("UPDATE korva_nfe.parametros SET edoc_porta = '" + std::to_string(porta) + "'");
  NotaRomaneio(1, 10);
  Romaneios({10});
  servico->PerderProximasRespostas(1);
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    form.btnEnvia->Click();
    form.Close();
  });
  form_->gerenciarRomaneio();
  ASSERT_EQ(Situacao(1), "P");
  const std::string chave = Scalar("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsString();
  const DocumentAnswer resposta = servico->Resposta(chave);
  ASSERT_EQ(resposta.situacao, "REJEITADA");
  ASSERT_EQ(resposta.cstat, "225");

  // The manager of the send goes with its connections; the service stops and starts again.
  NovoGerenciador();
  servico.reset();
  servico = std::make_unique<DocumentServiceFake>("|", porta, pasta);
  Resolver();

  EXPECT_EQ(Situacao(1), "D");
  EXPECT_TRUE(Scalar("SELECT numero_protocolo FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").IsNull());
  EXPECT_TRUE(LogContem("Código 225  " + resposta.xmotivo));
  EXPECT_TRUE(servico->Lotes().size() == 1 && servico->Lotes()[0].chaves == std::vector<std::string>{chave});
  EXPECT_FALSE(LogContem("não foi recebida pelo Manager e-Doc"));
  form_.reset();  // its connections close before the service stops
}

TEST_F(NFeResolveTest, OutraFalhaDoResolveDescartaANota) {
  NotaEmProcessamento(1);
  DocumentAnswer recebida;  // the service holds the note, still unanswered
  recebida.cstat = "103";
  recebida.situacao = "RECEBIDA";
  service_.Responder(Chave(1, 1), recebida);
  service_.SetResposta("resolve", "EXCEPTION|EspdManNFeException|Falha ao resolver");

  Resolver();

  EXPECT_EQ(Situacao(1), "D");
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{Chave(1, 1)});
}

TEST_F(NFeResolveTest, NotaSemChaveSoVoltaParaDigitacao) {
  NotaEmProcessamento(1, false);

  Resolver();

  EXPECT_EQ(Situacao(1), "D");
  EXPECT_TRUE(service_.Resolvidas().empty());
  EXPECT_EQ(Log()[1], "NFe Resolvida!!");
}

TEST_F(NFeResolveTest, NotaEmDigitacaoNaoPodeSerResolvida) {
  NotaRomaneio(1, 10);
  driver_.ExpectMessage(
      "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em "
      "Digitação.",
      mrOk);

  Resolver();

  EXPECT_EQ(Situacao(1), "D");
  EXPECT_TRUE(service_.Resolvidas().empty());
}

}  // namespace
}  // namespace korva::test
