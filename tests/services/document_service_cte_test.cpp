// The document service's stand-in with CT-e, as the manager speaks to it: the batch envelope,
// the CT-e's required fields and key, the authorised cteProc, the consults by batch and key, the
// DACTE, the cancellation answer with its event XML, and the CT-e mode requests.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "server/fiscal/chave_acesso.h"
#include "services/edoc/document_service.h"
#include "support/documentos_tx2.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

const std::string kCookie = "ManagerAPIWeb=cnpj=11222333000181&grupo=Grupo1&usuario=operador&senha=segredo;";

struct CTeTx2 {
  long long numero = 1;
  long long codigo = 9;
  int tpEmis = 1;
  std::string chave{};
  std::string semCampo{};
  std::string tipo = "0";      // tpCTe: 0 normal, 1 complement
  bool documentos = true;      // declares the NF-e it carries

  test::PartesTx2 Partes() const {
    return {.cnpj = "11222333000181", .modelo = "57", .numero = numero, .codigo = codigo, .tpEmis = tpEmis, .chave = chave};
  }
  std::string Chave() const { return Partes().Chave(); }
  // A whole CT-e as the manager writes it (a complement of another CT-e for tpCTe 1).
  std::string Texto() const {
    const std::string complementado = server::MontaChaveAcesso({35, 2026, 3, "11222333000181", "57", 1, 999, 1, 999});
    std::string texto = test::ComCampo(test::CTeTx2(Partes(), tipo == "1" ? complementado : ""), "emaildestinatario", "a@b.com");
    if (!documentos) texto = test::SemCampo(texto, "CHAVE_156");
    return semCampo.empty() ? texto : test::SemCampo(texto, semCampo);
  }
};

class DocumentServiceCTeTest : public testing::Test {
 protected:
  DocumentServiceCTeTest() : service_("|", 0, pasta_.Path().string()), client_("127.0.0.1", service_.Port()) {}

  std::string Get(const std::string& path) {
    auto result = client_.Get(path, httplib::Headers{{"Cookie", kCookie}});
    if (!result) throw std::runtime_error("no answer for " + path);
    return result->body;
  }
  std::string Post(const std::string& path, const std::string& body) {
    auto result = client_.Post(path, httplib::Headers{{"Cookie", kCookie}}, body, "application/x-www-form-urlencoded");
    if (!result) throw std::runtime_error("no answer for " + path);
    return result->body;
  }
  std::string Envia(const std::string& envelope, const std::vector<CTeTx2>& ctes) {
    std::string lote = envelope + "Formato=tx2\r\n";
    for (const CTeTx2& cte : ctes) lote += cte.Texto();
    return Post("/ManagerAPIWeb/cte/envia", "arquivo=" + test::CodificaFormulario(lote));
  }
  bool Existe(const std::string& nome) const { return std::filesystem::exists(pasta_.Path() / nome); }

  test::TempDir pasta_;
  DocumentService service_;
  httplib::Client client_;
};

TEST_F(DocumentServiceCTeTest, ABatchOfTwoCTeIsAuthorisedAndConsultedByItsNumber) {
  const CTeTx2 primeiro{.numero = 10, .codigo = 101};
  const CTeTx2 segundo{.numero = 11, .codigo = 102};
  ASSERT_EQ(Envia("incluirenviCTe\r\nidLote=7\r\nversao=3.00\r\nsalvarenviCTe\r\n", {primeiro, segundo}), "OK");

  const std::vector<Lote> lotes = service_.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(lotes[0].numero, "7");
  EXPECT_EQ(lotes[0].chaves, (std::vector<std::string>{primeiro.Chave(), segundo.Chave()}));
  // A CT-e holds its groups and the recipients line.
  EXPECT_EQ(lotes[0].documentos[0].linhas.back(), "emaildestinatario=a@b.com");

  const DocumentAnswer resposta = service_.Resposta(segundo.Chave());
  EXPECT_EQ(resposta.situacao, "AUTORIZADA");
  EXPECT_EQ(resposta.xmotivo, "Autorizado o uso do CT-e");
  EXPECT_NE(resposta.xml.find("<cteProc"), std::string::npos);
  EXPECT_NE(resposta.xml.find("<chCTe>" + segundo.Chave() + "</chCTe>"), std::string::npos) << resposta.xml;
  const std::string consulta = Get(
      "/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,"
      "dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=7");
  EXPECT_NE(consulta.find(resposta.protocolo + "|" + segundo.Chave() + "|100|Autorizado o uso do CT-e|AUTORIZADA||||" +
                          resposta.dtAutorizacao + "|11|1||<![CDATA[" + resposta.xml + "]]>|\r\n"),
            std::string::npos)
      << consulta;
  for (const std::string& arquivo : {std::string("lote-cte-7.tx2"), segundo.Chave() + "-procCTe.xml"})
    EXPECT_TRUE(Existe(arquivo)) << arquivo;

  // The DACTE's address comes for url=1 without a print mode; the printer request answers OK.
  const std::string endereco = Get("/ManagerAPIWeb/cte/imprime?ChaveNota=" + segundo.Chave() + "&url=1");
  EXPECT_EQ(endereco, "http://127.0.0.1:" + std::to_string(service_.Port()) + "/ManagerAPIWeb/cte/pdf/" +
                          segundo.Chave() + ".pdf");
  EXPECT_EQ(Get(endereco.substr(endereco.find("/ManagerAPIWeb"))).substr(0, 5), "%PDF-");
  EXPECT_EQ(Get("/ManagerAPIWeb/cte/imprime?ChaveNota=" + segundo.Chave() +
                "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"),
            "OK");
  EXPECT_EQ(Get("/ManagerAPIWeb/cte/xml?Grupo=Grupo1&CNPJ=11222333000181&chavenota=" + segundo.Chave()), resposta.xml);
}

TEST_F(DocumentServiceCTeTest, ACTeWithoutATakerOrWithAnotherKeyIsNotAuthorised) {
  const CTeTx2 semTomador{.numero = 1, .semCampo = "TOMA_36"};
  EXPECT_EQ(Envia("", {semTomador}),
            "EXCEPTION|EspdManTx2Exception|Campo obrigatório não informado: TOMA_36 (CT-e " + semTomador.Chave() + ")");
  // The emission form is part of the key: a CT-e in FS-DA whose key still says normal is rejected.
  const CTeTx2 contingencia{.numero = 2, .tpEmis = 5, .chave = CTeTx2{.numero = 2}.Chave()};
  ASSERT_EQ(Envia("", {contingencia}), "OK");
  EXPECT_EQ(service_.Resposta(contingencia.Chave()).cstat, "502");
  EXPECT_EQ(service_.Resposta(contingencia.Chave()).situacao, "REJEITADA");
}

// A CT-e that transports goods names their documents; a complement of values carries none.
TEST_F(DocumentServiceCTeTest, ACTeThatDeclaresNoTransportedDocumentIsRefused) {
  const CTeTx2 semDocumentos{.numero = 5, .documentos = false};
  EXPECT_EQ(Envia("", {semDocumentos}), "EXCEPTION|EspdManTx2Exception|Campo obrigatório não informado: CHAVE_156 (CT-e " +
                                            semDocumentos.Chave() + ")");
  const CTeTx2 complemento{.numero = 6, .tipo = "1", .documentos = false};
  ASSERT_EQ(Envia("", {complemento}), "OK");
  EXPECT_EQ(service_.Resposta(complemento.Chave()).situacao, "AUTORIZADA");
}

TEST_F(DocumentServiceCTeTest, AnAuthorisedCTeIsCancelledWithProtocolStatusAndItsEventXml) {
  const CTeTx2 cte{.numero = 4};
  ASSERT_EQ(Envia("", {cte}), "OK");
  const std::string pedido = "ChaveNota=" + cte.Chave() + "&Justificativa=Erro na Digitação do frete&fuso=-03:00&CNPJ=1&Grupo=G";
  const std::string resposta = Post("/ManagerAPIWeb/cte/cancela", pedido);
  const DocumentAnswer cancelado = service_.Resposta(cte.Chave());
  EXPECT_EQ(resposta, cancelado.nprotcanc + "|135|Evento registrado e vinculado a CT-e");
  EXPECT_EQ(cancelado.situacao, "CANCELADA");
  const std::string xml =
      Get("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" + cte.Chave());
  EXPECT_EQ(xml.substr(0, 9), "<![CDATA[");
  EXPECT_NE(xml.find("</procEventoCTe>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<xJust>Erro na Digitação do frete</xJust>"), std::string::npos) << xml;
  // The event names the CT-e by its authorisation protocol.
  EXPECT_NE(xml.find("<nProt>" + cancelado.protocolo + "</nProt><xJust>"), std::string::npos) << xml;
  EXPECT_EQ(Post("/ManagerAPIWeb/cte/cancela", pedido), "|218|Rejeição: CT-e já cancelado ou não autorizado");
  // A cancelled CT-e is still printed by the service.
  EXPECT_EQ(Get("/ManagerAPIWeb/cte/imprime?ChaveNota=" + cte.Chave() + "&url=1").substr(0, 7), "http://");
}

TEST_F(DocumentServiceCTeTest, TheCTeModeIsItsOwnAndTheBareModeRequestOnlyAnswers) {
  EXPECT_EQ(Get("/ManagerAPIWeb/cte/modo"), "OK");
  EXPECT_EQ(service_.Modo("cte"), "Normal");
  EXPECT_EQ(Get("/ManagerAPIWeb/cte/modo?Modo=FSDA"), "OK|Modo alterado para FSDA");
  EXPECT_EQ(service_.Modo("cte"), "FSDA");
  EXPECT_EQ(service_.Modo("nfe"), "Normal");
  EXPECT_EQ(Get("/ManagerAPIWeb/cte/modo?getconfig"), "ModoOperacao=FSDA\r\nAmbiente=2\r\n");
  EXPECT_NE(Get("/ManagerAPIWeb/cte/status").find("MODOATUAL=FSDA|"), std::string::npos);
}

}  // namespace
}  // namespace korva::services
