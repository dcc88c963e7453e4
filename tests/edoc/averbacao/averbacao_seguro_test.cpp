// The insurance endorsement of a CT-e: which CT-e are endorsed and with what, the call to the
// insurer's service, and the reading of its answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "edoc/averbacao/averbacao_seguro.h"
#include "edoc/averbacao/ws_averbacao_atm.h"
#include "platform/base/exceptions.h"
#include "platform/net/soap_registry.h"
#include "services/edoc/cancelamento_compacto.h"
#include "services/edoc/cte_emitido.h"
#include "support/fakes/averbacao_fake.h"
#include "support/fixture_database.h"
#include "services/common/arquivo_gravado.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using namespace edoc;

class AverbacaoTest : public ::testing::Test {
 protected:
  AverbacaoTest() {
    setenv("KORVA_AVERBACAO_HOST", (seguradora_.BaseUrl() + "/").c_str(), 1);
    db_.Execute("INSERT INTO korva_fis.seguradora (id_seguradora, descricao, utiliza_web_service, codigo_atm, "
                "usuario_web_service, senha_web_service) VALUES (1, 'Seguradora', 1, 'ATM77', 'korva', 's3gredo')");
    db_.Execute("INSERT INTO korva_fis.seguradora (id_seguradora, descricao, utiliza_web_service) "
                "VALUES (2, 'Sem serviço', 0)");
    Cte(10, 0, "<cteProc>autorizado</cteProc>", "<procEventoCTe>cancelado</procEventoCTe>");
    Seguro(10, 1, 4, "");
  }
  ~AverbacaoTest() override { unsetenv("KORVA_AVERBACAO_HOST"); }

  void Cte(int id, int tipo, const std::string& xml, const std::string& cancelamento = "") {
    db_.Execute("INSERT INTO korva_fis.cte (id_cte, tipo_cte, arquivo_cte, xml_cancelamento, situacao) VALUES (" +
                std::to_string(id) + ", " + std::to_string(tipo) + ", '" + xml + "', '" + cancelamento + "', 'A')");
  }
  void Seguro(int cte, int seguradora, int responsavel, const std::string& situacao) {
    db_.Execute("INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, "
                "situacao_averbacao) VALUES (" + std::to_string(cte) + ", " + std::to_string(cte) + ", " +
                std::to_string(seguradora) + ", " + std::to_string(responsavel) + ", '" + situacao + "')");
  }

  AverbacaoFake seguradora_;
  FixtureDatabase db_;
};

TEST_F(AverbacaoTest, EndorsementSendsTheCteXmlWithTheInsurersAccount) {
  seguradora_.SetResposta(AverbacaoFake::Averbado("123", "0001234567"));
  const TXMLAverbacao retorno = AverbarCTe(10, false);
  EXPECT_EQ(retorno.tipoRetorno, trAverbado);
  EXPECT_EQ(retorno.NumDoc, "123");
  EXPECT_EQ(retorno.SerieDoc, "1");
  EXPECT_EQ(retorno.CNPJEmissor, "11222333000181");
  EXPECT_EQ(retorno.DataAverbacao, "18/03/2026");
  EXPECT_EQ(retorno.HoraAverbacao, "10:15:30");
  EXPECT_EQ(retorno.ProtocoloAverbacao, "0001234567");
  EXPECT_NE(retorno.XML.find("<AVERBADO>"), std::string::npos);

  const RecordedRequest pedido = seguradora_.Server().LastRequest();
  EXPECT_EQ(pedido.path, "/index.soap");
  EXPECT_EQ(SoapFake::SoapAction(pedido), "urn:ATMWebSvr#averbaCTe20");
  EXPECT_NE(pedido.Header("Content-Type").find("ISO-8859-1"), std::string::npos) << pedido.Header("Content-Type");
  EXPECT_EQ(seguradora_.Parametro("usuario"), "korva");
  EXPECT_EQ(seguradora_.Parametro("senha"), "s3gredo");
  EXPECT_EQ(seguradora_.Parametro("codatm"), "ATM77");
  EXPECT_EQ(seguradora_.Parametro("xmlCTe"), "<cteProc>autorizado</cteProc>");

  // A cancellation sends the cancellation XML through the same operation.
  AverbarCTe(10, true);
  EXPECT_EQ(seguradora_.Parametro("xmlCTe"), "<procEventoCTe>cancelado</procEventoCTe>");
  EXPECT_EQ(seguradora_.Chamadas(), 2u);
}

TEST_F(AverbacaoTest, WithoutAnInsuranceEntryToEndorseNothingIsSent) {
  struct Caso {
    const char* oque;
    int tipoCte;
    int seguradora;
    int responsavel;
    const char* situacao;
    TTipoRetorno esperado;
  };
  const Caso casos[] = {
      {"endorsement cancelled", 0, 1, 4, "C", trNaoPossuiSeguradora},
      {"insured by the shipper", 0, 1, 1, "", trNaoPossuiSeguradora},
      {"complementary CT-e", 1, 1, 4, "", trNaoPossuiSeguradora},
      {"insurer without web service", 0, 2, 4, "", trNaoUtilizaWebService},
  };
  int id = 20;
  for (const Caso& caso : casos) {
    Cte(id, caso.tipoCte, "<cteProc/>");
    Seguro(id, caso.seguradora, caso.responsavel, caso.situacao);
    const TXMLAverbacao retorno = AverbarCTe(id, false);
    EXPECT_EQ(retorno.tipoRetorno, caso.esperado) << caso.oque;
    EXPECT_EQ(retorno.XML, "") << caso.oque;
    ++id;
  }
  Cte(id, 0, "<cteProc/>");  // no insurance row at all
  EXPECT_EQ(AverbarCTe(id, false).tipoRetorno, trNaoPossuiSeguradora);
  EXPECT_EQ(seguradora_.Chamadas(), 0u);

  // A pending endorsement (P) is endorsable, as one never tried.
  Cte(40, 0, "<cteProc/>");
  Seguro(40, 1, 4, "P");
  EXPECT_EQ(AverbarCTe(40, false).tipoRetorno, trAverbado);
  EXPECT_EQ(seguradora_.Chamadas(), 1u);
}

TEST_F(AverbacaoTest, AnswersOfTheInsurerAreRead) {
  const TXMLAverbacao teste = LeRetornoAverbacao(AverbacaoFake::Teste("55", "T-1"));
  EXPECT_EQ(teste.tipoRetorno, trTeste);
  EXPECT_EQ(teste.ProtocoloAverbacao, "T-1");
  EXPECT_EQ(teste.NumDoc, "55");

  const TXMLAverbacao erro = LeRetornoAverbacao(AverbacaoFake::Erro("55", "302", "Valor acima do limite"));
  EXPECT_EQ(erro.tipoRetorno, trErroAverbacao);
  EXPECT_EQ(erro.CodigoErro, "302");
  EXPECT_EQ(erro.DescCompletaErro, "Valor acima do limite");
  EXPECT_EQ(erro.ValorEnviado, "100");
  EXPECT_EQ(erro.ValorEsperado, "50");
  EXPECT_EQ(erro.Limite, "50");
  EXPECT_EQ(erro.NumDoc, "55");
  EXPECT_EQ(erro.ProtocoloAverbacao, "");

  // "001": the document was endorsed before; the earlier protocol comes in the error detail.
  const TXMLAverbacao repetido = LeRetornoAverbacao(AverbacaoFake::Erro("55", "001", "Já averbado", "P-9"));
  EXPECT_EQ(repetido.tipoRetorno, trAverbado);
  EXPECT_EQ(repetido.CodigoErro, "001");
  EXPECT_EQ(repetido.ProtocoloAverbacao, "P-9");
  EXPECT_EQ(repetido.DataAverbacao, "18/03/2026");

  // Missing children read as empty texts.
  const TXMLAverbacao curto = LeRetornoAverbacao("<Response><AVERBADO><NUMDOC>7</NUMDOC></AVERBADO></Response>");
  EXPECT_EQ(curto.tipoRetorno, trAverbado);
  EXPECT_EQ(curto.ProtocoloAverbacao, "");
}

TEST_F(AverbacaoTest, AnAnswerThatCannotBeTrustedIsNeverAnEndorsement) {
  // The kind is found in any letter case, but its element must be a child of the document element.
  for (const char* resposta : {"<Response><Averbado><NUMDOC>1</NUMDOC></Averbado></Response>",
                               "<Response><X><AVERBADO><NUMDOC>1</NUMDOC></AVERBADO></X></Response>"}) {
    const TXMLAverbacao retorno = LeRetornoAverbacao(resposta);
    EXPECT_EQ(retorno.tipoRetorno, trErroAverbacao) << resposta;
    EXPECT_EQ(retorno.DescCompletaErro, "Retorno da averbação do seguro sem o elemento AVERBADO.") << resposta;
    EXPECT_EQ(retorno.XML, resposta);
  }
  EXPECT_THROW(LeRetornoAverbacao("serviço fora do ar"), Exception);
}

TEST_F(AverbacaoTest, FaultsAndAMissingSettingRaise) {
  unsetenv("KORVA_AVERBACAO_HOST");
  try {
    AverbarCTe(10, false);
    FAIL() << "no exception";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(),
                 "O endereço do serviço de averbação do seguro não está configurado (KORVA_AVERBACAO_HOST).");
  }
  // Without a web-service insurer no setting is needed.
  Cte(50, 0, "<cteProc/>");
  Seguro(50, 2, 4, "");
  EXPECT_EQ(AverbarCTe(50, false).tipoRetorno, trNaoUtilizaWebService);

  HttpFake servidor;
  SoapFake falha(servidor, "/index.soap");
  setenv("KORVA_AVERBACAO_HOST", servidor.BaseUrl().c_str(), 1);
  falha.OnOperation("averbaCTe20", SoapFake::Fault("soap:Server", "Usuário inválido"));
  EXPECT_THROW(AverbarCTe(10, false), net::ESoapFault);
}

TEST_F(AverbacaoTest, TheWsdlGivesTheEndpointAndTheContractIsRegistered) {
  RegistraATMWebSvr();
  const net::SoapInterfaceInfo* contrato = net::InvRegistry().FindInterface("ATMWebSvrPortType");
  ASSERT_NE(contrato, nullptr);
  EXPECT_EQ(contrato->Encoding, "ISO-8859-1");
  EXPECT_EQ(contrato->SoapAction("listaErros"), "urn:ATMWebSvr#listaErros");
  EXPECT_EQ(contrato->Operations.size(), 7u);

  seguradora_.SetResposta(AverbacaoFake::Averbado("9", "W-1"));
  EXPECT_EQ(GetATMWebSvrPortType(true)->averbaCTe20("u", "s", "c", "<x/>"), AverbacaoFake::Averbado("9", "W-1"));
  EXPECT_EQ(seguradora_.Server().Requests().front().query, "wsdl/averbaCTeRequest");

  // A client the caller passes is used and stays the caller's.
  net::SoapClient proprio("");
  EXPECT_EQ(LeRetornoAverbacao(GetATMWebSvrPortType(false, "", &proprio)->averbaCTe20("u", "s", "c", "<x/>"))
                .ProtocoloAverbacao,
            "W-1");
  EXPECT_EQ(proprio.Endpoint(), seguradora_.BaseUrl() + "/index.soap");
}

// An authorised CT-e of the demo's issuer, of that key, as the document service keeps it.
std::string CteAutorizado(const std::string& chave) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" "
         "versao=\"3.00\"><CTe><infCte Id=\"CTe" + chave + "\" versao=\"3.00\"><ide><serie>1</serie><nCT>" +
         std::to_string(std::stoll(chave.substr(25, 9))) + "</nCT><tpAmb>2</tpAmb></ide><emit><CNPJ>11222333000181"
         "</CNPJ><xNome>Korva Demonstração Ltda</xNome></emit></infCte></CTe><protCTe versao=\"3.00\"><infProt>"
         "<chCTe>" + chave + "</chCTe><nProt>135000000000101</nProt><cStat>100</cStat></infProt></protCTe></cteProc>";
}

TEST(AverbacaoServiceTest, TheInsurersStandInAnswersAsItsContractSaysAndKeepsItsEndorsementsAcrossARestart) {
  using services::AverbacaoService;
  TempDir pasta;
  std::optional<AverbacaoService> servico(std::in_place, 0, pasta.Path().string());
  const std::string chave = "35261211222333000181570010000000011000000010";
  const std::string outra = "35261211222333000181570010000000021000000027";
  const auto envia = [&servico](const std::string& xml, const std::string& senha = AverbacaoService::kSenhaDemonstracao,
                                const std::string& codatm = AverbacaoService::kCodigoAtmDemonstracao) {
    return LeRetornoAverbacao(GetATMWebSvrPortType(false, servico->BaseUrl() + AverbacaoService::kCaminho)
                                  ->averbaCTe20(AverbacaoService::kUsuarioDemonstracao, senha, codatm, xml));
  };

  // Refusals: the account, its ATM code, a text that is no XML, a document that is no authorised
  // CT-e, the cancellation of a CT-e never endorsed (each description, or its beginning).
  struct Recusa {
    const char* oque;
    std::string xml, senha, codatm, codigo, descricao;
  };
  const std::string cancelamento =
      services::CancelamentoRegistrado(services::DocumentoCancelado::CTe,
                                       {chave, chave.substr(6, 14), "2", "2026-12-29T10:00:00-03:00", "135000000000101",
                                        "Frete cancelado pelo cliente", "135000000000102"},
                                       *services::CertificadoServico::Da(""))
          .xml;
  const Recusa recusas[] = {
      {"password", CteAutorizado(chave), "errada", AverbacaoService::kCodigoAtmDemonstracao, "101",
       "Usuário ou senha inválidos."},
      {"ATM code", CteAutorizado(chave), AverbacaoService::kSenhaDemonstracao, "OUTRO", "102",
       "Código ATM não pertence ao usuário."},
      {"no XML", "<cteProc>", AverbacaoService::kSenhaDemonstracao, AverbacaoService::kCodigoAtmDemonstracao, "201",
       "XML inválido: "},
      {"not authorised", "<cteProc><CTe/></cteProc>", AverbacaoService::kSenhaDemonstracao,
       AverbacaoService::kCodigoAtmDemonstracao, "202",
       "O XML não é de um CT-e autorizado nem do registro do cancelamento de um CT-e."},
      {"never endorsed", cancelamento, AverbacaoService::kSenhaDemonstracao, AverbacaoService::kCodigoAtmDemonstracao,
       "203", "Não há averbação deste CT-e a cancelar."},
  };
  for (const Recusa& recusa : recusas) {
    const TXMLAverbacao retorno = envia(recusa.xml, recusa.senha, recusa.codatm);
    EXPECT_EQ(retorno.tipoRetorno, trErroAverbacao) << recusa.oque;
    EXPECT_EQ(retorno.CodigoErro, recusa.codigo) << recusa.oque;
    EXPECT_EQ(retorno.DescCompletaErro.rfind(recusa.descricao, 0), 0u)
        << recusa.oque << ": " << retorno.DescCompletaErro;
  }
  EXPECT_EQ(envia(CteAutorizado(chave), AverbacaoService::kSenhaDemonstracao, "OUTRO").ValorEsperado,
            AverbacaoService::kCodigoAtmDemonstracao);

  // The endorsement, with the document's number, series, branch and issuer, and a new protocol;
  // sent again, "already endorsed" with that protocol, which the client reads as endorsed.
  const TXMLAverbacao averbado = envia(CteAutorizado(chave));
  ASSERT_EQ(averbado.tipoRetorno, trAverbado) << averbado.XML;
  EXPECT_EQ(averbado.NumDoc + "|" + averbado.SerieDoc + "|" + averbado.FilialDoc + "|" + averbado.CNPJEmissor,
            "1|1|0001|11222333000181");
  EXPECT_EQ(averbado.ProtocoloAverbacao.size(), 20u);
  EXPECT_EQ(averbado.DataAverbacao.size(), 10u);
  const TXMLAverbacao repetido = envia(CteAutorizado(chave));
  EXPECT_EQ(repetido.CodigoErro, "001");
  EXPECT_EQ(repetido.ProtocoloAverbacao, averbado.ProtocoloAverbacao);

  // Started again on its folder it knows the endorsement, numbers the next one after it, cancels
  // it answering its protocol, and then refuses to endorse it again.
  servico->Stop();
  servico.reset();
  servico.emplace(0, pasta.Path().string());
  EXPECT_EQ(envia(CteAutorizado(chave)).ProtocoloAverbacao, averbado.ProtocoloAverbacao);
  EXPECT_EQ(std::stoll(envia(CteAutorizado(outra)).ProtocoloAverbacao.substr(6)),
            std::stoll(averbado.ProtocoloAverbacao.substr(6)) + 1);
  const TXMLAverbacao cancelado = envia(cancelamento);
  EXPECT_EQ(cancelado.tipoRetorno, trAverbado) << cancelado.XML;
  EXPECT_EQ(cancelado.NumDoc, "1");
  EXPECT_EQ(cancelado.ProtocoloAverbacao, averbado.ProtocoloAverbacao);
  EXPECT_EQ(servico->Averbacao(chave)->situacao, "Cancelado");
  EXPECT_EQ(envia(CteAutorizado(chave)).CodigoErro, "204");

  // It speaks ISO-8859-1 and keeps every call it got, without the password.
  EXPECT_NE(servico->Server().LastRequest().Header("Content-Type").find("ISO-8859-1"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(pasta.Path() / "averbacoes" / (chave + ".json")));
  size_t recebidos = 0;
  for (const auto& arquivo : std::filesystem::directory_iterator(pasta.Path() / "recebidos")) {
    const std::string recebido = services::LeArquivo(arquivo.path());
    EXPECT_NE(recebido.find(AverbacaoService::kCodigoAtmDemonstracao), std::string::npos) << recebido;
    EXPECT_EQ(recebido.find(AverbacaoService::kSenhaDemonstracao), std::string::npos) << recebido;
    ++recebidos;
  }
  EXPECT_EQ(recebidos, 12u);

  // Another operation of the interface is a SOAP fault.
  RegistraATMWebSvr();
  net::SoapClient cliente(servico->BaseUrl() + AverbacaoService::kCaminho);
  cliente.SetEncoding(net::TextEncoding::Latin1);
  net::SoapEnvelope envelope(net::SoapStyle::RpcEncoded);
  envelope.AddOperation("listaErros", kNamespaceATMWebSvr);
  EXPECT_THROW(cliente.Call("urn:ATMWebSvr#listaErros", envelope), net::ESoapFault);
}

}  // namespace
}  // namespace korva::test
