// The loopback document service as the NF-e flows use it: a TX2 batch sent, consulted by batch
// and by key, resolved, discarded and its XML fetched, all through the manager's client.
#include "support/fakes/document_service_fake.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "edoc/answers/retorno_manager.h"
#include "edoc/service/edoc_client.h"
#include "edoc/service/edoc_test_database.h"

namespace korva::edoc {
namespace {

// Each key has 44 digits, and digits 26 to 34 hold the note number: 000000123 here and 000000124
// in the next one, matching the numbers given to Nota below.
const std::string kChave1 = "35240112345678000195550010000001231123456789";
const std::string kChave2 = "35240112345678000195550010000001241123456780";

// A note of a batch with the fields the service requires.
std::string Nota(const std::string& chave, const std::string& numero) {
  // INCLUIR and SALVAR enclose one note, so two results can be joined into a batch and still be
  // told apart. The key is written with its NFe prefix, while the service is later asked for it
  // without.
  return "INCLUIR\r\nId_A03=NFe" + chave + "\r\nnNF_B08=" + numero +
         "\r\ncUF_B02=35\r\ncNF_B03=23456789\r\nnatOp_B04=VENDA\r\nmod_B06=55\r\nserie_B07=1\r\n"
         "dhEmi_B09=2024-01-10T10:00:00-03:00\r\ntpNF_B11=1\r\ntpEmis_B22=1\r\ntpAmb_B24=2\r\n"
         "CNPJ_C02=12345678000195\r\nxNome_C03=KORVA\r\nCNPJ_E02=98765432000110\r\nxNome_E04=CLIENTE\r\n"
         "vNF_W16=10.00\r\nSALVAR\r\n";
}

class DocumentServiceFakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The company's row needs the fake's port, and the client reads that row in the next call, so
    // the order of these two cannot be swapped.
    db.InserirEmpresa(service.Port());
    client.ConfigurarParametrosEDoc(1);
  }
  std::string Url(const std::string& caminho) { return client.ServerURL() + caminho; }

  // Declared first, the service is destroyed last and outlives the client that talks to it.
  test::DocumentServiceFake service;
  test::EDocTestDatabase db;
  TEDocClient client;
};

TEST_F(DocumentServiceFakeTest, BatchSendAndConsultAnswerOneLinePerNoteInTheAskedFields) {
  // The batch header comes before the notes; its number 15 is what the query by lote=15 looks for
  // later.
  const std::string lote = "NumLote=15\r\nFormato=tx2\r\n" + Nota(kChave1, "123") + Nota(kChave2, "124");
  service.Responder(kChave1, {.protocolo = "135240000000001", .cstat = "100", .xmotivo = "Autorizado o uso da NF-e",
                              .situacao = "AUTORIZADA", .dtAutorizacao = "01/02/2024 10:11:12", .nnf = "123",
                              .serie = "1", .xml = "<nfeProc><NFe/></nfeProc>"});
  // Fields left out of the scripted answer come back as empty columns, such as the protocol and
  // the authorization date.
  service.Responder(kChave2, {.cstat = "539", .xmotivo = "Rejeição: Duplicidade de NF-e", .situacao = "REJEITADA"});
  // validaException throws on an answer that carries a service exception, so a refused batch ends
  // the test here.
  client.validaException(client.Post(Url("/ManagerAPIWeb/nfe/envia"), {{"arquivo", lote, true}}));

  const std::vector<test::Lote> lotes = service.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(lotes[0].numero, "15");
  EXPECT_EQ(lotes[0].formato, "tx2");
  EXPECT_FALSE(lotes[0].ignorarModo);
  EXPECT_EQ(lotes[0].chaves, (std::vector<std::string>{kChave1, kChave2}));
  EXPECT_EQ(lotes[0].documentos.at(0).linhas.front(), "INCLUIR");
  EXPECT_EQ(lotes[0].documentos.at(0).linhas.at(1), "Id_A03=NFe" + kChave1);
  // The field was sent as nNF_B08 and is found as NNF_B08, so the lookup ignores case.
  EXPECT_EQ(lotes[0].documentos.at(0).Campo("NNF_B08"), "123");
  EXPECT_EQ(lotes[0].documentos.at(0).linhas.back(), "SALVAR");

  const std::string resposta = client.Get(
      Url("/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
          "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=15"));
  // Columns follow the order of Campos, and each one is closed by a delimiter, the last included.
  // The rejected note starts with "|" because it has no protocol, and its nine closing bars are
  // the end of situacao plus eight empty columns.
  EXPECT_EQ(resposta, "135240000000001|" + kChave1 +
                          "|100|Autorizado o uso da NF-e|AUTORIZADA||||01/02/2024 10:11:12|123|1||"
                          "<![CDATA[<nfeProc><NFe/></nfeProc>]]>|\r\n|" +
                          kChave2 + "|539|Rejeição: Duplicidade de NF-e|REJEITADA|||||||||\r\n");

  TContextoRetorno contexto;
  // The reader splits on the delimiter it is given, so it has to be the client's own.
  contexto.delimitador = client.delimitador();
  TRetornoManager retorno;
  // Just the first note's line is passed, cut before the line end. The reader shortens AUTORIZADA
  // to "A" and takes the CDATA wrapper off the XML.
  LerRetornoManager(resposta.substr(0, resposta.find("\r\n")), 1, retorno, contexto);
  EXPECT_EQ(retorno.situacao, "A");
  EXPECT_EQ(retorno.xmlDestinatario, "<nfeProc><NFe/></nfeProc>");

  // Asks for motivo where the batch query used xmotivo, and gets the same text. With twelve fields
  // instead of thirteen, the line ends in one bar fewer.
  const std::string porChave = client.Get(
      Url("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
          "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=" + kChave2));
  EXPECT_EQ(porChave, "|" + kChave2 + "|539|Rejeição: Duplicidade de NF-e|REJEITADA||||||||\r\n");
  EXPECT_EQ(service.Server().LastRequest().QueryParam("Filtro"), "chave=" + kChave2);
}

TEST_F(DocumentServiceFakeTest, ResolveDiscardXmlAndScriptedErrors) {
  client.Post(Url("/ManagerAPIWeb/nfe/resolve"), {{"chaveNota", kChave1, true}});
  client.Post(Url("/ManagerAPIWeb/nfe/descarta"), {{"chaveNota", kChave2, true}});
  EXPECT_EQ(service.Resolvidas(), std::vector<std::string>{kChave1});
  EXPECT_EQ(service.Descartadas(), std::vector<std::string>{kChave2});
  // The discard was the last request; its body is a plain form field with the bare key.
  EXPECT_EQ(service.Server().LastRequest().body, "chaveNota=" + kChave2);

  service.SetXml(kChave1, "<nfeProc/>");
  EXPECT_EQ(client.Get(Url("/ManagerAPIWeb/nfe/xml?ChaveNota=" + kChave1)), "<nfeProc/>");
  // A key without XML answers with an exception text and not an empty one. This check returns true
  // for it instead of throwing, so it suits callers that want to go on.
  const std::string semXml = client.Get(Url("/ManagerAPIWeb/nfe/xml?ChaveNota=" + kChave2));
  EXPECT_TRUE(TEDocClient::validaExceptionSemRetornarExcecao(semXml));

  // From here on resolve answers with this error, though the same key was accepted above. The
  // client has to turn the text into an EManagerEDoc.
  service.SetResposta("resolve", "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada");
  EXPECT_THROW(client.validaException(client.Post(Url("/ManagerAPIWeb/nfe/resolve"), {{"chaveNota", kChave1, true}})),
               EManagerEDoc);
  EXPECT_EQ(client.Get(Url("/ManagerAPIWeb/nfe/modo?GetConfig=1")), "NumeroAutomatico=0\r\n");
  // The same request answers 0 before this switch and 1 after it, so the configuration is made
  // anew for each request.
  service.SetNumeracaoAutomatica(true);
  EXPECT_EQ(client.Get(Url("/ManagerAPIWeb/nfe/modo?GetConfig=1")), "NumeroAutomatico=1\r\n");
}

TEST_F(DocumentServiceFakeTest, CookiesTheServiceSetsTravelBackBesideTheLoginLine) {
  // The first request receives the cookie and the second brings it back, so two identical calls
  // are needed and the last one is examined.
  service.Server().On("GET", "/ManagerAPIWeb/nfe/status", test::FakeReply::Text("ok").WithHeader("Set-Cookie", "sessao=42"));
  client.Get(Url("/ManagerAPIWeb/nfe/status"));
  client.Get(Url("/ManagerAPIWeb/nfe/status"));
  const test::RecordedRequest request = service.Server().LastRequest();
  std::vector<std::string> cookies;
  // The same header name occurs twice, so all headers are gone through; a lookup by name would
  // give one value.
  for (const auto& [nome, valor] : request.headers)
    if (nome == "Cookie") cookies.push_back(valor);
  std::sort(cookies.begin(), cookies.end());  // two header lines; their order is the HTTP layer's
  EXPECT_EQ(cookies, (std::vector<std::string>{
                         "ManagerAPIWeb=cnpj=12345678000195&grupo=Grupo1&usuario=operador&senha=S3nh@Secreta;",
                         "sessao=42"}));
}

}  // namespace
}  // namespace korva::edoc
