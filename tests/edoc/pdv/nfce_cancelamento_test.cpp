// An authorised coupon cancelled at the document service's stand-in in one transaction with its
// local mark; number ranges voided; the document reprinted by the point of sale's print form,
// previewed, mailed and its XML recovered.
#include <fstream>
#include <sstream>

#include "pdv_fixture.h"
#include "support/dialog_lock_watch.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using edoc::TTipoEnvioNFCe;

constexpr const char* kJustificativa = "Cliente desistiu da compra no caixa";

class NFCeCancelamentoTest : public PdvFixture {
 protected:
  NFCeCancelamentoTest() {
    EXPECT_TRUE(form_->EnviarNFCe(kCupomDinheiro, fita_, edoc::TFormaEmissao{}, TTipoEnvioNFCe::teNFCE));
    chave_ = Chave(kCupomDinheiro);
    fita_->Lines.Clear();
    service_.Server().ClearRequests();
    impressoesDoEnvio_ = Chamadas().size();
  }
  // What was handed to the desktop after the send's own print.
  std::vector<os::ShellRecorder::Call> Chamadas() const {
    const std::vector<os::ShellRecorder::Call> todas = shell_.Calls();
    return {todas.begin() + static_cast<std::ptrdiff_t>(impressoesDoEnvio_), todas.end()};
  }
  // Requests of the service to a path (without the query).
  std::vector<services::RecordedRequest> Pedidos(const std::string& caminho) {
    std::vector<services::RecordedRequest> pedidos;
    for (const services::RecordedRequest& pedido : service_.Requests())
      if (pedido.path == caminho) pedidos.push_back(pedido);
    return pedidos;
  }
  void FormaImpressao(const std::string& forma) {
    Execute("UPDATE korva_pdv.pdv SET forma_impressao = '" + forma + "' WHERE sequencial_pdv = 1");
    form_->setarParametrosEDocNFCe(1, edoc::TTipoConexao::tcDBE, 1, edoc::TOrigemEnvio_Log::oePDV);
  }
  std::string chave_;
  size_t impressoesDoEnvio_ = 0;
};

TEST_F(NFCeCancelamentoTest, TheAuthorisedCouponIsCancelledWithItsProtocol) {
  form_->CancelarNFCe(kCupomDinheiro, chave_, kJustificativa, fita_, "CAIXA1", TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(service_.Resposta(chave_).situacao, "CANCELADA");
  EXPECT_EQ(Situacao(kCupomDinheiro), "C");
  EXPECT_EQ(Scalar("SELECT cancelamento_protocolo || '/' || cancelamento_motivo || '/' || cancelamento_user || '/' || "
                   "situacao_ws_offline FROM korva_pdv.cupom WHERE id_cupom = 1001")
                .AsString(),
            service_.Resposta(chave_).nprotcanc + "/" + kJustificativa + "/CAIXA1/P");
  EXPECT_EQ(CorNaFita("Evento Registrado e Vinculado a NFCe!"), clGreen);
  const auto cancelamentos = Pedidos("/ManagerAPIWeb/nfce/cancela");
  ASSERT_EQ(cancelamentos.size(), 1u);
  EXPECT_EQ(services::DocumentService::FormField(cancelamentos[0].body, "CNPJ"), "11222333000181");
  EXPECT_EQ(services::DocumentService::FormField(cancelamentos[0].body, "Grupo"), "KorvaDemo");
  EXPECT_FALSE(database_->InTransaction());
}

TEST_F(NFCeCancelamentoTest, AfterTheCashClosingTheCouponStaysAuthorised) {
  Execute("INSERT INTO korva_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) VALUES (1, 1, SYSDATE)");
  driver_.ExpectMessage("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.", mrOk);
  EXPECT_THROW(form_->CancelarNFCe(kCupomDinheiro, chave_, kJustificativa, fita_, "CAIXA1", TTipoEnvioNFCe::teNFCE),
               EAbort);
  EXPECT_EQ(Situacao(kCupomDinheiro), "A");
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfce/cancela").empty());
  EXPECT_EQ(CorNaFita("Fechamento de caixa já realizado."), clRed);
  EXPECT_FALSE(database_->InTransaction());
}

// The error box of a failed cancellation is shown once its local mark is undone: no other point
// of sale waits while the box is open.
TEST_F(NFCeCancelamentoTest, TheErrorBoxIsShownWithTheLocalMarkAlreadyUndone) {
  service_.Server().On("POST", "/ManagerAPIWeb/nfce/cancela", [](const RecordedRequest&) {
    return services::HttpReply::Text("EXCEPTION|EspdManNFCeException|Serviço de cancelamento indisponível");
  });
  driver_.ExpectMessageContaining("Serviço de cancelamento indisponível", mrOk);
  DialogLockWatch trava(*database_);
  EXPECT_THROW(form_->CancelarNFCe(kCupomDinheiro, chave_, "curta", fita_, "CAIXA1", TTipoEnvioNFCe::teNFCE), EAbort);
  EXPECT_TRUE(trava.ShownWithTheLock().empty()) << trava.ShownWithTheLock().front();
}

// The authority refuses a justification of fewer than 15 characters (its schema's 215): the
// refusal is told on the tape in red and the local mark is rolled back.
TEST_F(NFCeCancelamentoTest, ARefusedCancellationRollsTheLocalMarkBack) {
  form_->CancelarNFCe(kCupomDinheiro, chave_, "curta", fita_, "CAIXA1", TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(Situacao(kCupomDinheiro), "A");
  bool recusada = false;
  for (const std::string& linha : Fita()) recusada = recusada || linha.find("Falha no Schema XML") != std::string::npos;
  EXPECT_TRUE(recusada);
  EXPECT_TRUE(Scalar("SELECT cancelamento_data FROM korva_pdv.cupom WHERE id_cupom = 1001").IsNull());
}

TEST_F(NFCeCancelamentoTest, OnlyAnAuthorisedCouponIsCancelled) {
  driver_.ExpectMessage("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
                        "\"Autorizada\"!",
                        mrOk);
  form_->CancelarNFCe(kCupomCartao, Chave(kCupomCartao), kJustificativa, fita_, "CAIXA1", TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(Situacao(kCupomCartao), "D");
  EXPECT_EQ(Fita(), (std::vector<std::string>{std::string(40, '-'), "Cancelando NFCe...", std::string(40, '-')}));
}

TEST_F(NFCeCancelamentoTest, ACFeCancelIsJudgedByTheCancelAnswerAlone) {
  service_.Server().On("POST", "/ManagerAPIWeb/nfe/cancela",
                       FakeReply::Text("135260000077777|135|Evento registrado e vinculado a NF-e"));
  form_->CancelarNFCe(kCupomDinheiro, chave_, kJustificativa, fita_, "CAIXA1", TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(Situacao(kCupomDinheiro), "C");
  EXPECT_EQ(Scalar("SELECT cancelamento_protocolo FROM korva_pdv.cupom WHERE id_cupom = 1001").AsString(),
            "135260000077777");
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/consulta").empty());
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfce/consulta").empty());
}

TEST_F(NFCeCancelamentoTest, TheFirstPrintIsLeftToTheServiceOrThePrintManager) {
  for (const char* forma : {"E", "P"}) {
    FormaImpressao(forma);
    EXPECT_EQ(form_->ImprimirNFe_NFCeManagerEdoc("1001", chave_, TTipoEnvioNFCe::teNFCE, "I"), "") << forma;
  }
  for (const services::RecordedRequest& pedido : service_.Requests()) ADD_FAILURE() << pedido.path << "?" << pedido.query;
  EXPECT_TRUE(Chamadas().empty());
}

TEST_F(NFCeCancelamentoTest, TheSecondCopyByEachPrintForm) {
  FormaImpressao("E");
  EXPECT_EQ(form_->ImprimirNFe_NFCeManagerEdoc("1001", chave_, TTipoEnvioNFCe::teNFCE, "R"), "OK");
  auto impressoes = Pedidos("/ManagerAPIWeb/nfce/imprime");
  ASSERT_EQ(impressoes.size(), 1u);
  EXPECT_EQ(impressoes[0].query, "ChaveNota=" + chave_ +
                                     "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1&TextoLivre=SEGUNDA%20VIA");
  FormaImpressao("P");
  EXPECT_NE(form_->ImprimirNFe_NFCeManagerEdoc("1001", chave_, TTipoEnvioNFCe::teNFCE, "R").find("gerenciador de impressão"),
            std::string::npos);
  const auto gerenciador = Pedidos("/ManagerAPIWeb/printmanager");
  ASSERT_EQ(gerenciador.size(), 1u);
  EXPECT_EQ(services::DocumentService::FormField(gerenciador[0].body, "Visao"), "TspdNFCe");
  EXPECT_EQ(services::DocumentService::FormField(gerenciador[0].body, "sincronizadopm"), "0");
  FormaImpressao("L");
  form_->ImprimirNFCe(chave_, fita_);
  impressoes = Pedidos("/ManagerAPIWeb/nfce/imprime");
  EXPECT_EQ(impressoes.back().query, "chavenota=" + chave_ + "&url=1&TextoLivre=SEGUNDA%20VIA");
  ASSERT_EQ(Chamadas().size(), 1u);
  EXPECT_EQ(Chamadas()[0].verb, "print");
  EXPECT_NE(Chamadas()[0].path.find(chave_ + ".pdf"), std::string::npos);
}

TEST_F(NFCeCancelamentoTest, ThePreviewOpensThePdfOnce) {
  form_->PreviewNFCe(chave_, fita_);
  ASSERT_EQ(Chamadas().size(), 1u);
  EXPECT_EQ(Chamadas()[0].verb, "open");
  std::ifstream pdf(Chamadas()[0].path, std::ios::binary);
  std::string inicio(4, '\0');
  pdf.read(inicio.data(), 4);
  EXPECT_EQ(inicio, "%PDF");
  EXPECT_EQ(Fita().at(1), "  Gerando PDF...");
}

TEST_F(NFCeCancelamentoTest, TheEmailIsAskedOfTheServiceForTheGivenAddresses) {
  form_->EnviarEmailNFCe(kCupomDinheiro, "caixa@korva.example", chave_, fita_, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(service_.EmailsEnviados(), std::vector<std::string>{"caixa@korva.example"});
  EXPECT_TRUE(FitaContem("E-mail enviado para: caixa@korva.example"));
  // Without addresses nothing is asked.
  form_->EnviarEmailNFCe(kCupomDinheiro, "", chave_, fita_, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(service_.EmailsEnviados().size(), 1u);
}

TEST_F(NFCeCancelamentoTest, TheAuthorisedXmlIsRecoveredAsPlainXml) {
  driver_.ExpectMessage("Deseja visualizar o arquivo XML referente ao cupom nº 1001?", mrYes);
  form_->RecuperarXMLNFCe(chave_, fita_, kCupomDinheiro, TTipoEnvioNFCe::teNFCE);
  ASSERT_EQ(Chamadas().size(), 1u);
  std::ifstream arquivo(Chamadas()[0].path, std::ios::binary);
  std::stringstream xml;
  xml << arquivo.rdbuf();
  EXPECT_EQ(xml.str().substr(0, 8), "<nfeProc");
  EXPECT_EQ(xml.str().back(), '>');
  EXPECT_TRUE(FitaContem("Arquivo xml gerado em: "));
  // A cancelled coupon has no authorised XML any more.
  form_->CancelarNFCe(kCupomDinheiro, chave_, kJustificativa, fita_, "CAIXA1", TTipoEnvioNFCe::teNFCE);
  form_->RecuperarXMLNFCe(chave_, fita_, kCupomDinheiro, TTipoEnvioNFCe::teNFCE);
  EXPECT_TRUE(FitaContem("Não foi possível recuperar o xml."));
}

TEST_F(NFCeCancelamentoTest, AVoidedRangeIsRaisedWithTheServiceTextWhenAsked) {
  const edoc::TRetornoManager retorno =
      form_->InutilizarNFCe("1", "300", "310", "Falha na sequência de numeração do caixa", false, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(retorno.codigoRetorno, "102");
  EXPECT_EQ(retorno.descricaoRetorno, "Inutilização de número homologado");
  ASSERT_EQ(service_.Inutilizacoes().size(), 1u);
  EXPECT_EQ(service_.Inutilizacoes()[0].kind, "nfce");
  EXPECT_EQ(service_.Inutilizacoes()[0].cnpj, "11222333000181");
  try {
    form_->InutilizarNFCe("1", "320", "330", "Falha na sequência de numeração do caixa", true, TTipoEnvioNFCe::teNFCE);
    ADD_FAILURE();
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), "Inutilização de número homologado");
  }
  // A range holding the authorised coupon is refused.
  try {
    form_->InutilizarNFCe("1", "100", "110", "Falha na sequência de numeração do caixa", true, TTipoEnvioNFCe::teNFCE);
    ADD_FAILURE();
  } catch (const Exception& erro) {
    EXPECT_NE(std::string(erro.what()).find("Um número da faixa já foi utilizado"), std::string::npos);
  }
}

}  // namespace
}  // namespace korva::test
