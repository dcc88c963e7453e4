// The CF-e of the demo's SAT point of sale: the client's settings checks and TX2, and the
// manager's send, re-send and cancel through a loopback fake of the point of sale's SAT service.
#include <algorithm>

#include <httplib.h>

#include "edoc/sat/sat_retorno.h"
#include "edoc/sat/u_sat.h"
#include "pdv_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/net/url_encoder.h"
#include "services/edoc/sat_service.h"
#include "support/fakes/dropping_server.h"

namespace korva::test {
namespace {

using edoc::TSAT;
using edoc::TTipoConexao;
using Linhas = std::vector<std::string>;

class CFeSATTest : public PdvFixture {
 protected:
  CFeSATTest() { Execute("UPDATE korva_pdv.pdv SET sat_porta = '" + std::to_string(sat_.Port()) + "' WHERE sequencial_pdv = 2"); }

  Linhas TX2(double id = kCupomSAT) {
    TSAT sat(id, TTipoConexao::tcDBE);
    edoc::TNFCe cupom;
    cupom.id_NFCe = id;
    form_->CarregarMotivosContingenciaNFCe(CreateOwned<TComboBox>(*form_));  // opens the settings
    sat.GerarTX2Sat(0, cupom, form_->Q_Parametros_NFCe_DBE, nullptr);
    return cupom.NFCe.Lines();
  }
  static bool Tem(const Linhas& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
  }
  static bool TemCampo(const Linhas& linhas, const std::string& campo) {
    return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) { return l.rfind(campo + "=", 0) == 0; });
  }
  edoc::TRetornoManager Enviar(TRichEdit* fita, int modo = 1) {
    edoc::TFormaEmissao forma;
    forma.codigo = static_cast<int16_t>(modo);
    edoc::TRetornoManager retorno;
    form_->EnviarCFeSAT(fita, forma, retorno, edoc::TTipoEnvioNFCe::TeCFE, kCupomSAT);
    return retorno;
  }

  services::SatService sat_;
};

TEST_F(CFeSATTest, TheSettingsTheClientNeeds) {
  struct Caso {
    std::string sql, mensagem;
  };
  const std::vector<Caso> casos = {
      {"UPDATE korva_pdv.pdv SET sat_ip = NULL WHERE sequencial_pdv = 2",
       "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
      {"UPDATE korva_pdv.parametros SET sat_delimitador = NULL",
       "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
       "korva_pdv.parametros campo sat_delimitador."},
      {"UPDATE korva_pdv.parametros SET cnpj_software_house = NULL", "O CNPJ da Software House não está parametrizado."},
      {"UPDATE korva_pdv.pdv SET sat_versao = ' ' WHERE sequencial_pdv = 2", "A versão do SAT utilizado não está parametrizada."},
      {"UPDATE korva_pdv.parametro_empresa SET sat_id_modelo_documento = NULL",
       "O modelo de documento utilizado para o SAT não está parametrizado."},
      {"UPDATE korva_pdv.pdv SET sat_sign_ac = NULL WHERE sequencial_pdv = 2", "A assinatura do SAT não está parametrizada."},
      {"UPDATE korva_pdv.cupom SET cpf = '12345678909', id_cliente = 1 WHERE id_cupom = 1003; "
       "UPDATE korva_pdv.cliente SET codigo_cidade = NULL",
       "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
      {"UPDATE korva_pdv.cupom SET cpf = '12345678909', id_cliente = 1 WHERE id_cupom = 1003; "
       "UPDATE korva_pdv.cliente SET bairro = NULL",
       "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
      {"UPDATE korva_pdv.cupom SET cpf = '12345678909', id_cliente = 1 WHERE id_cupom = 1003; "
       "UPDATE korva_pdv.cliente SET endereco = NULL",
       "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do "
       "cliente."},
  };
  for (const Caso& caso : casos) {
    database_->StartTransaction();
    for (size_t inicio = 0; inicio < caso.sql.size();) {
      const size_t fim = caso.sql.find("; ", inicio);
      Execute(caso.sql.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
      inicio = fim == std::string::npos ? caso.sql.size() : fim + 2;
    }
    try {
      TSAT sat(kCupomSAT, TTipoConexao::tcDBE);
      ADD_FAILURE() << caso.mensagem;
    } catch (const Exception& erro) {
      EXPECT_EQ(std::string(erro.what()), caso.mensagem);
    }
    EXPECT_EQ(edoc::F_SAT, nullptr);
    database_->Rollback();
  }
  // By point of sale only the address is needed.
  EXPECT_THROW(TSAT(1), Exception);
  EXPECT_NO_THROW(TSAT(2));
}

TEST_F(CFeSATTest, TheTX2OfACouponToAnUnidentifiedBuyer) {
  const Linhas tx2 = TX2();
  ASSERT_GE(tx2.size(), 4u);
  EXPECT_EQ(Linhas(tx2.begin(), tx2.begin() + 3), (Linhas{"Formato=tx2", "IdIntegracao=1003", "INCLUIR"}));
  EXPECT_EQ(tx2.back(), "SALVAR");
  // The test environment's fixed identities.
  EXPECT_TRUE(Tem(tx2, "CNPJ_B11=22222222222222"));
  EXPECT_TRUE(Tem(tx2, "CNPJ_C02=11111111111111"));
  EXPECT_TRUE(Tem(tx2, "IE_C12=111111111111"));
  EXPECT_TRUE(Tem(tx2, "VERSAODADOSENT_A03=0.08"));
  EXPECT_TRUE(Tem(tx2, "NUMEROCAIXA_B14=002"));
  EXPECT_TRUE(Tem(tx2, "IM_C13="));
  EXPECT_TRUE(Tem(tx2, "INDRATISSQN_C16=N"));
  // No CPF: an empty CNPJ and no address.
  EXPECT_TRUE(Tem(tx2, "CNPJ_E02="));
  for (const char* campo : {"CPF_E03", "XLGR_G02", "NRO_G03", "XMUN_G06", "FIM", "ID_CUPOM"})
    EXPECT_FALSE(TemCampo(tx2, campo)) << campo;
  EXPECT_TRUE(Tem(tx2, "XPROD_I04=Linguica toscana"));
  EXPECT_TRUE(Tem(tx2, "INDREGRA_I11=A"));
  EXPECT_TRUE(Tem(tx2, "CST_N07=00"));
  EXPECT_TRUE(Tem(tx2, "PPIS_Q09=0.0165"));
  const Linhas pagamento = {"INCLUIRPARTE=PAGAMENTO", "CMP_WA03=01", "VMP_WA04=25.00", "SALVARPARTE=PAGAMENTO"};
  EXPECT_NE(std::search(tx2.begin(), tx2.end(), pagamento.begin(), pagamento.end()), tx2.end());
}

TEST_F(CFeSATTest, AccentsOrdinalsAndQuantityTaxedItems) {
  Execute("UPDATE korva_pdv.produto SET descricao = 'PINGÜIM nº 2 ª Açaí' WHERE codigo_produto = 1002");
  Execute("UPDATE korva_pdv.cupom_item SET pis_cst = '03', cofins_cst = '03', quantidade = 2, icms_cst = '102' "
          "WHERE id_cupom = 1003");
  const Linhas tx2 = TX2();
  EXPECT_TRUE(Tem(tx2, "XPROD_I04=PINGUIM n. 2 . Acai"));
  EXPECT_TRUE(Tem(tx2, "QBCPROD_Q11=2"));
  EXPECT_TRUE(Tem(tx2, "QBCPROD_S11=2.00"));
  EXPECT_FALSE(TemCampo(tx2, "VBC_Q08"));
  EXPECT_TRUE(Tem(tx2, "CSOSN_N10=102"));
  EXPECT_FALSE(TemCampo(tx2, "CST_N07"));
  EXPECT_EQ(edoc::TF_SAT::ReplaceCaracteres("Ü ü º ª É ç"), "U u . . E c");
}

TEST_F(CFeSATTest, TheSendReachesTheSatServiceAndTheCouponIsAuthorised) {
  const edoc::TRetornoManager retorno = Enviar(fita_);
  ASSERT_EQ(sat_.Cupons().size(), 1u);
  const services::SatService::Cupom cupom = sat_.Cupons()[0];
  EXPECT_EQ(cupom.idIntegracao, "1003");
  EXPECT_EQ(retorno.situacao, "A");
  EXPECT_EQ(retorno.descricaoRetorno, "Autorizado o uso da CFe pelo SAT.");
  EXPECT_EQ(Situacao(kCupomSAT), "A");
  EXPECT_EQ(Scalar("SELECT chave_acesso || '/' || numero_documento || '/' || serie_nfe FROM korva_pdv.cupom WHERE "
                   "id_cupom = 1003")
                .AsString(),
            cupom.chave + "/" + cupom.numero + "/900004019");
  EXPECT_FALSE(Scalar("SELECT data_autorizacao FROM korva_pdv.cupom WHERE id_cupom = 1003").IsNull());
  EXPECT_EQ(Scalar("SELECT txt2 FROM korva_pdv.cupom WHERE id_cupom = 1003").AsString(), cupom.tx2);
  EXPECT_EQ(CorNaFita("Autorizado o uso da CFe"), clGreen);
  EXPECT_TRUE(FitaContem("Início do Envio da CFe ao SAT"));
  // The service's login and the extract printed here.
  EXPECT_EQ(sat_.Server().Requests().front().Header("Cookie"),
            "ManagerAPIWeb=cnpj=11222333000181&grupo=KorvaDemo&usuario=demonstracao&senha=demonstracao;");
  ASSERT_EQ(shell_.Calls().size(), 1u);
  EXPECT_EQ(shell_.Calls()[0].verb, "print");
  EXPECT_EQ(edoc::F_SAT, nullptr);
}

TEST_F(CFeSATTest, ACardPaymentWithoutTheOperatorsAuthorisationKeepsTheCouponUnsent) {
  // The coupon is paid by card at the terminal, which never authorised the sale, or cancelled it.
  Execute("UPDATE korva_pdv.cupom_recebimento SET id_forma_pagamento = 2, origem = 'T' WHERE id_cupom_recebimento = 3");
  const std::string mensagem =
      "Cupom não enviado: o pagamento com cartão de R$ 25,00 não possui a autorização da operadora. Conclua o "
      "pagamento no TEF ou troque a forma de pagamento do cupom.";
  for (const char* tipos : {"", "CRT CNC"}) {
    SCOPED_TRACE(tipos);
    int id = 30;
    for (const std::string tipo : {"CRT", "CNC"})
      if (std::string(tipos).find(tipo) != std::string::npos)
        Execute("INSERT INTO korva_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo) VALUES (" +
                std::to_string(id++) + ", 3, '" + tipo + "')");
    const edoc::TRetornoManager retorno = Enviar(fita_);
    EXPECT_TRUE(sat_.Cupons().empty());
    EXPECT_EQ(Situacao(kCupomSAT), "D");
    EXPECT_EQ(retorno.descricaoRetorno, mensagem);
    EXPECT_EQ(CorNaFita(mensagem), clRed);
  }
}

TEST_F(CFeSATTest, TheSatRefusesASaleWithoutAMeansOfPayment) {
  httplib::Client cliente("127.0.0.1", sat_.Port());
  std::string tx2;
  for (const std::string& linha : TX2())
    if (linha.rfind("CMP_WA03=", 0) != 0) tx2 += linha + "\r\n";
  const auto resposta = cliente.Post("/ManagerAPIWeb/nfce/envia", net::UrlEncode(tx2), "text/plain");
  ASSERT_TRUE(resposta);
  EXPECT_NE(resposta->body.find("||06010|Erro de validação do conteúdo"), std::string::npos) << resposta->body;
  EXPECT_TRUE(sat_.Cupons().empty());
}

TEST_F(CFeSATTest, ARefusedSendIsRedAndReturnedInTheAnswer) {
  sat_.SetResposta("envia", "77|" + std::string(44, '0') + "|06001|Código de ativação inválido");
  const edoc::TRetornoManager retorno = Enviar(fita_);
  EXPECT_EQ(retorno.descricaoRetorno,
            "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rProblema ao Enviar CFe ao SAT: 77|" +
                std::string(44, '0') + "|06001|Código de ativação inválido");
  EXPECT_EQ(CorNaFita("Código de ativação inválido"), clRed);
  // The SAT refused it: no CF-e was issued, and the coupon can be mended and sent again.
  EXPECT_EQ(Situacao(kCupomSAT), "D");
  EXPECT_EQ(CorNaFita("O CFe 201 voltou para Digitação e pode ser enviado novamente."), clRed);
  EXPECT_TRUE(FitaContem("Término do Envio da CFe ao SAT"));
}

// Nothing reached the SAT: the coupon is back in typing, and the send once the SAT is up issues it.
TEST_F(CFeSATTest, ASatThatIsDownLeavesTheCouponInTypingAndTheNextSendIssuesIt) {
  const int porta = sat_.Port();
  sat_.Stop();
  EXPECT_EQ(Enviar(fita_).descricaoRetorno,
            "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rO SAT do ponto de venda não "
            "respondeu.");
  EXPECT_EQ(CorNaFita("O SAT do ponto de venda não respondeu."), clRed);
  EXPECT_EQ(Situacao(kCupomSAT), "D");
  EXPECT_EQ(CorNaFita("O CFe 201 voltou para Digitação e pode ser enviado novamente."), clRed);

  services::SatService deVolta("|", porta);
  EXPECT_EQ(Enviar(fita_).situacao, "A");
  EXPECT_EQ(deVolta.Cupons().size(), 1u);
  EXPECT_EQ(Situacao(kCupomSAT), "A");
}

// The SAT's service died while it held the request: only the SAT knows whether it issued the
// coupon, so the coupon waits in processing, the send refuses it and says so, and the re-send
// asks the SAT first and sends it.
TEST_F(CFeSATTest, ASendCutOffMidwayWaitsForTheResendWhichAsksTheSat) {
  DroppingServer morto;
  Execute("UPDATE korva_pdv.pdv SET sat_porta = '" + std::to_string(morto.Port()) + "' WHERE sequencial_pdv = 2");
  EXPECT_EQ(Enviar(fita_).descricaoRetorno,
            "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rO SAT do ponto de venda não "
            "respondeu.");
  EXPECT_EQ(morto.Dropped(), 1);
  EXPECT_EQ(Situacao(kCupomSAT), "P");
  EXPECT_EQ(CorNaFita("O CFe 201 ficou em Processamento: utilize a opção Reenviar, que consulta o SAT e conclui o "
                      "envio."),
            clRed);
  EXPECT_NE(Enviar(fita_).descricaoRetorno.find("Um CFe que ficou em Processamento é concluído pela opção Reenviar"),
            std::string::npos);
  EXPECT_EQ(morto.Dropped(), 1);

  Execute("UPDATE korva_pdv.pdv SET sat_porta = '" + std::to_string(sat_.Port()) + "' WHERE sequencial_pdv = 2");
  EXPECT_TRUE(form_->ReenviarCFe(fita_, edoc::TFormaEmissao{}, kCupomSAT));
  EXPECT_EQ(sat_.Cupons().size(), 1u);
  EXPECT_EQ(Situacao(kCupomSAT), "A");
}

// A send the SAT answers as cancelled is a failure in normal emission and the contingency's
// own outcome otherwise.
TEST_F(CFeSATTest, TheResultLineOfASendByEmissionMode) {
  sat_.SetResposta("consulta", "35261211222333000181590009000010011000070070||07000||2026-12-19|10:30:00|1001|||"
                               "Cupom cancelado");
  for (const auto& [modo, cor] : std::vector<std::pair<int, TColor>>{{1, clRed}, {9, clGreen}}) {
    SCOPED_TRACE(modo);
    Execute("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1003");
    fita_->Lines.Clear();
    EXPECT_EQ(Enviar(fita_, modo).situacao, "C");
    EXPECT_EQ(CorNaFita("Cancelamento Homologado pelo SAT."), cor);
    EXPECT_EQ(Situacao(kCupomSAT), "C");
  }
}

TEST_F(CFeSATTest, AnswersTheClientCannotRead) {
  sat_.SetResposta("envia", "");
  sat_.SetResposta("consulta", "06000;chave;sem o delimitador");
  sat_.Cupons();
  EXPECT_TRUE(Enviar(fita_).descricaoRetorno.find(
                  "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do "
                  "Delimitador configurado no VaridIdav, por favor verifique.") != std::string::npos);
  sat_.SetResposta("envia", "EXCEPTION|EspdManSATException|SAT desconectado");
  Execute("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1003");
  EXPECT_EQ(Enviar(fita_).descricaoRetorno,
            "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r SAT desconectado");
}

TEST_F(CFeSATTest, TheConsultOfACouponTheSatDoesNotKnow) {
  sat_.SetResposta("consulta", "nenhum registro foi encontrado para o filtro");
  TSAT sat(kCupomSAT, TTipoConexao::tcDBE);
  EXPECT_THROW(sat.ConsultarCFeSAT(), edoc::TRegistroNaoEncontrado);
  sat_.SetResposta("consulta", " ");
  try {
    sat.ConsultarCFeSAT();
    ADD_FAILURE();
  } catch (const edoc::TRegistroNaoEncontrado&) {
    ADD_FAILURE();
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), "Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  }
}

TEST_F(CFeSATTest, TheResendAsksTheSatFirst) {
  // Unknown to the SAT: the coupon in processing goes back to typing and is sent again.
  Execute("UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1003");
  EXPECT_TRUE(form_->ReenviarCFe(fita_, edoc::TFormaEmissao{}, kCupomSAT));
  EXPECT_EQ(sat_.Envios().size(), 1u);
  EXPECT_EQ(Situacao(kCupomSAT), "A");
  // Held by the SAT as authorised: only refreshed.
  EXPECT_TRUE(form_->ReenviarCFe(fita_, edoc::TFormaEmissao{}, kCupomSAT));
  EXPECT_EQ(sat_.Envios().size(), 1u);
  EXPECT_TRUE(FitaContem("Atualização realizada!"));
}

TEST_F(CFeSATTest, TheAuthorisedCouponIsCancelledAtTheSat) {
  Enviar(fita_);
  const std::string chave = Chave(kCupomSAT);
  form_->CancelarCFe(chave, "Cliente desistiu da compra no caixa", "CAIXA2", fita_, kCupomSAT);
  EXPECT_EQ(Situacao(kCupomSAT), "C");
  EXPECT_TRUE(sat_.Cupons()[0].cancelado);
  EXPECT_EQ(Scalar("SELECT cancelamento_motivo || '/' || cancelamento_user FROM korva_pdv.cupom WHERE id_cupom = 1003")
                .AsString(),
            "Cliente desistiu da compra no caixa/CAIXA2");
  EXPECT_EQ(CorNaFita("Evento Registrado e Vinculado a CFe!"), clGreen);
  // The SAT refuses a second cancellation: red line, nothing written.
  Execute("UPDATE korva_pdv.cupom SET situacao = 'A' WHERE id_cupom = 1003");
  form_->CancelarCFe(chave, "Cliente desistiu da compra no caixa", "CAIXA2", fita_, kCupomSAT);
  EXPECT_EQ(Situacao(kCupomSAT), "A");
  EXPECT_EQ(CorNaFita("Problema ao Cancelar CFe pelo SAT."), clRed);
  EXPECT_TRUE(FitaContem("07002"));
  EXPECT_TRUE(FitaContem("Cupom inválido"));
}

// The SAT cancels only its last sale, within 30 minutes of its issue: a coupon issued longer ago,
// or one another sale followed, stays authorised, and the tape says why in red.
TEST_F(CFeSATTest, TheSatCancelsOnlyItsLastSaleWithinThirtyMinutes) {
  Enviar(fita_);
  const std::string chave = Chave(kCupomSAT);
  const auto cancelaRecusado = [&](const std::string& motivo) {
    form_->CancelarCFe(chave, "Cliente desistiu da compra no caixa", "CAIXA2", fita_, kCupomSAT);
    EXPECT_EQ(Situacao(kCupomSAT), "A");
    EXPECT_FALSE(sat_.Cupons()[0].cancelado);
    EXPECT_EQ(CorNaFita("Problema ao Cancelar CFe pelo SAT."), clRed);
    EXPECT_TRUE(FitaContem(motivo));
  };
  sat_.EnvelheceCupons(31 * 60);
  cancelaRecusado("prazo de 30 minutos para o cancelamento excedido");
  sat_.EnvelheceCupons(-31 * 60);

  // Another sale of the same SAT, from the next customer.
  httplib::Client cliente("127.0.0.1", sat_.Port());
  auto venda = cliente.Post("/ManagerAPIWeb/nfce/envia",
                            net::UrlEncode("IdIntegracao=9001\r\nCNPJ_C02=11222333000181\r\nCMP_WA03=01\r\n"),
                            "application/x-www-form-urlencoded");
  ASSERT_TRUE(venda);
  ASSERT_EQ(sat_.Cupons().size(), 2u) << venda->body;
  cancelaRecusado("o SAT cancela somente o último CF-e-SAT emitido");
}

TEST_F(CFeSATTest, CancelRefusals) {
  driver_.ExpectMessage("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!", mrOk);
  form_->CancelarCFe("", "motivo", "CAIXA2", fita_, kCupomSAT);
  Enviar(fita_);
  Execute("INSERT INTO korva_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) VALUES (1, 2, SYSDATE)");
  driver_.ExpectMessage("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.", mrOk);
  EXPECT_THROW(form_->CancelarCFe(Chave(kCupomSAT), "motivo", "CAIXA2", fita_, kCupomSAT), EAbort);
  EXPECT_EQ(Situacao(kCupomSAT), "A");
  EXPECT_FALSE(sat_.Cupons()[0].cancelado);
}

TEST_F(CFeSATTest, WithoutATapeEveryLineGoesToTheCouponLog) {
  Enviar(nullptr);
  EXPECT_EQ(Situacao(kCupomSAT), "A");
  EXPECT_EQ(Scalar("SELECT log_operacao_envio FROM korva_pdv.cupom WHERE id_cupom = 1003").AsString(),
            std::string(40, '-'));
}

TEST_F(CFeSATTest, ThePrintThroughTheServiceOnTheNamedPrinter) {
  Execute("UPDATE korva_pdv.pdv SET forma_impressao = 'E' WHERE sequencial_pdv = 2");
  TSAT sat(2);
  EXPECT_EQ(sat.ImprimirCFE("35261211222333000181590009000010011000070070"), "OK");
  EXPECT_EQ(sat_.Server().Requests().back().query,
            "ChaveNota=35261211222333000181590009000010011000070070&Url=0&ModoImpressao=impressora&Impressora=Caixa+2"
            "&quantidade=1");
  EXPECT_TRUE(shell_.Calls().empty());
}

TEST(SatRetorno, TheAnswerLayouts) {
  const edoc::TRetornoSAT envio = edoc::LerEnvioSAT("12|KEY|06000|Emitido|com sucesso", "|");
  EXPECT_EQ(envio.protocolo + "/" + envio.chave + "/" + envio.status, "12/KEY/06000");
  EXPECT_EQ(envio.descricao, "|Emitido|com sucesso");
  const edoc::TRetornoSAT cancelamento = edoc::LerCancelamentoSAT("13|07000|Cancelado", "|");
  EXPECT_EQ(cancelamento.status, "07000");
  EXPECT_EQ(cancelamento.descricao, "|Cancelado");
  const edoc::TRetornoSAT consulta = edoc::LerConsultaSAT("KEY|x|06000|x|2026-12-19|14:05:33|1001|x|x|Emitido", "|");
  EXPECT_EQ(consulta.data + " " + consulta.hora + " " + consulta.numero + " " + consulta.descricao,
            "19/12/2026 14:05:33 1001 Emitido");
  EXPECT_THROW(edoc::LerConsultaSAT("sem delimitador", "|"), Exception);
  EXPECT_NO_THROW(edoc::VerificarErroSAT("12|KEY|06000|ok", "|"));
}

}  // namespace
}  // namespace korva::test
