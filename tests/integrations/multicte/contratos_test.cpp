// The transport-management data contracts: only assigned properties written, in declaration
// order, plain classes written whole, answers read with their flags, StreamBody bytes.
#include <gtest/gtest.h>

#include "integrations/multicte/contracts/icargas.h"
#include "integrations/multicte/contracts/servicos_documentos.h"
#include "integrations/multicte/f_multicte.h"
#include "support/fakes/http_fake.h"

namespace korva::test {
namespace {

using integrations::contratos::Contratos;
using integrations::contratos::ObjetoContrato;

// Exercises the contract objects without a running service, then the factory that finds the
// endpoint, and last the letters given to document states. Escrito renders an object without
// indentation or line breaks, so the tests can search for exact fragments and compare offsets to
// prove the writing order. In the other direction, Le reads parsed XML against a class taken from
// the tables. The factory tests use an HTTP fake just for the service description; requests are
// built as text and not sent.
std::string Escrito(const ObjetoContrato& objeto) {
  pugi::xml_document documento;
  pugi::xml_node raiz = documento.append_child("p");
  objeto.Escreve(raiz, raiz);
  std::ostringstream out;
  documento.print(out, "", pugi::format_raw);
  return out.str();
}

TEST(ContratosTest, EveryReferenceOfTheTablesResolves) {
  const auto pendentes = Contratos().ReferenciasPendentes();
  // Classes named by the contract without their members are left opaque.
  for (const std::string& p : pendentes) EXPECT_NE(p.find("->"), std::string::npos);
  // These names carry no module prefix, unlike "CTe.CTe4" and the other document classes.
  EXPECT_EQ(Contratos().Classe("CargaIntegracao2").propriedades.size(), 269u);
  EXPECT_EQ(Contratos().Classe("Produto3").propriedades.size(), 63u);
  // Writing follows the order of the property table, so its last entry is pinned as well as the
  // sizes.
  EXPECT_EQ(Contratos().Classe("Motorista6").propriedades.back().nome, "tipoMotorista");
  EXPECT_EQ(integrations::contratos::InterfaceICargas().operacoes.size(), 101u);
}

TEST(ContratosTest, OnlyAssignedPropertiesInDeclarationOrder) {
  ObjetoContrato carga("CargaIntegracao2");
  EXPECT_EQ(Escrito(carga), "<p xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"/>");
  carga.Texto("NumeroCarga", "1");
  carga.NovoObjeto("Destinatario").Texto("CPFCNPJ", "9");
  // The second assignment replaces the first: "1" must be gone from the text and an empty
  // NumeroCarga element must remain. Emptying a member does not make it unassigned.
  carga.Texto("NumeroCarga", "");
  // false is written because it was assigned; a flag that nobody sets stays out of the request.
  carga.Logico("FecharCargaAutomaticamente", false);
  const std::string texto = Escrito(carga);
  EXPECT_LT(texto.find("Destinatario"), texto.find("FecharCargaAutomaticamente"));
  EXPECT_NE(texto.find("<c:FecharCargaAutomaticamente>false</c:FecharCargaAutomaticamente>"), std::string::npos);
  EXPECT_NE(texto.find("<c:NumeroCarga/>"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("NumeroCarga>1"), std::string::npos);
  EXPECT_NE(texto.find("<pe:CPFCNPJ>9</pe:CPFCNPJ>"), std::string::npos) << texto;
  EXPECT_THROW(carga.Enum("TipoTomador", "Ninguem"), Exception);
  // Decimal takes its value as text and refuses what it cannot write as a number: an empty string
  // throws, although Texto accepts one, and so does a run of 65 digits.
  EXPECT_THROW(carga.Decimal("Distancia", ""), Exception);
  EXPECT_THROW(carga.Decimal("Distancia", std::string(65, '1')), Exception);
}

// Nothing is assigned here and the elements must appear all the same, in contrast to
// CargaIntegracao2, which writes no member until one is set.
TEST(ContratosTest, PlainBookingWritesAllItsElementsInItsOwnOrder) {
  const std::string texto = Escrito(ObjetoContrato("Booking2"));
  const char* ordem[] = {"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport",
                         "TypeOfTransport", "Status", "Portage", "Container"};
  size_t anterior = 0;
  for (const char* nome : ordem) {
    // The colon ties the match to the start of a local name. A bare "Reference" would already be
    // found inside ProtocolReferenceIntegration, ahead of ClientReference, and the order check
    // would fail.
    const size_t pos = texto.find(std::string(":") + nome);
    ASSERT_NE(pos, std::string::npos) << nome << " " << texto;
    EXPECT_GT(pos, anterior);
    anterior = pos;
  }
}

TEST(ContratosTest, AnswerReadsFlagsEnumerationsAndAbsentObjeto) {
  pugi::xml_document documento;
  // The namespaces "x" and "y" are made up and Outro is no member the test asks for; neither may
  // stop the known members from being read by local name.
  documento.load_string(
      "<r xmlns:a=\"x\"><a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>ok</a:Mensagem>"
      "<a:Objeto><b:DataCancelamento xmlns:b=\"y\">01/02/2026 10:00</b:DataCancelamento>"
      "<b:SituacaoCancelamento xmlns:b=\"y\">CancelamentoRejeitado</b:SituacaoCancelamento><b:Outro>z</b:Outro>"
      "</a:Objeto></r>");
  auto retorno = ObjetoContrato::Le(documento.first_child(), Contratos().Classe("RetornoOfCargaCancelamentoVQbIXuKl2"));
  EXPECT_EQ(retorno->Inteiro("CodigoMensagem"), 200);
  EXPECT_FALSE(retorno->Especificado("Status"));
  ASSERT_NE(retorno->Objeto("Objeto"), nullptr);
  EXPECT_EQ(retorno->Objeto("Objeto")->Texto("DataCancelamento"), "01/02/2026 10:00");
  EXPECT_EQ(retorno->Objeto("Objeto")->Ordinal("SituacaoCancelamento"), 2);

  // Loading again discards the previous tree, so nodes taken from the first answer must not be
  // used after this. The new answer has neither prefixes nor an Objeto.
  documento.load_string("<r><Mensagem>x</Mensagem></r>");
  retorno = ObjetoContrato::Le(documento.first_child(), Contratos().Classe("RetornoOfCargaCancelamentoVQbIXuKl2"));
  // An absent object reads as null and an absent number as 0, so a caller has to test the pointer
  // before going deeper.
  EXPECT_EQ(retorno->Objeto("Objeto"), nullptr);
  EXPECT_EQ(retorno->Inteiro("CodigoMensagem"), 0);
}

TEST(ContratosTest, StreamBodyIsUtf16LittleEndianWithoutMark) {
  // The length 4 is passed because the expected bytes contain zeros; built from the literal alone,
  // the string would end after "a". Each character gives its low byte first, so é (U+00E9) becomes
  // E9 00.
  EXPECT_EQ(integrations::contratos::TextoParaStreamBody("aé"), std::string("a\0\xE9\0", 4));
  EXPECT_EQ(integrations::contratos::TextoParaStreamBody(std::string(50, 'x')).size(), 100u);
  // 60 bytes encode to 80 characters: 76 on the first line, then the break, then the other 4.
  EXPECT_EQ(integrations::contratos::Base64EmLinhas(std::string(60, 'x')).find("\r\n"), 76u);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

using integrations::contratos::GetICargas;

TEST(ContratosFabricaTest, AddressGivenOrReadFromTheServiceDescription) {
  // With no address and no description to read one from, the factory throws at once rather than at
  // the first call.
  EXPECT_THROW(GetICargas(false, "", nullptr), Exception);
  // A null channel is accepted: the service still has one, set to the given address.
  EXPECT_EQ(GetICargas(false, "http://h/Cargas.svc", nullptr)->Canal().cliente.Endpoint(), "http://h/Cargas.svc");

  HttpFake servidor;
  servidor.On("GET", "/Cargas.svc",
              FakeReply::Text("<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                              "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"Cargas\">"
                              "<wsdl:port name=\"BasicHttpBinding_ICargas\"><soap:address location=\"http://outro/"
                              "Cargas.svc\"/></wsdl:port></wsdl:service></wsdl:definitions>"));
  // The endpoint is the soap:address location inside the description, not the address the
  // description was fetched from.
  EXPECT_EQ(GetICargas(true, servidor.Url("/Cargas.svc"), nullptr)->Canal().cliente.Endpoint(),
            "http://outro/Cargas.svc");
  // The fake has no handler for this path, so reading the description fails and no service is
  // returned.
  EXPECT_THROW(GetICargas(true, servidor.Url("/nada"), nullptr), Exception);
}

TEST(ContratosFabricaTest, RequestOfAnOperationWithoutParametersAndSoapActions) {
  auto servico = GetICargas(false, "http://h/Cargas.svc", nullptr);
  const std::string texto = servico->Requisicao("BuscarCargasPorTransportador", {});
  // An operation without parameters is written as one empty element. An empty argument list is
  // valid for it, whereas AdicionarCarga below throws on the same list.
  EXPECT_NE(texto.find("<BuscarCargasPorTransportador xmlns=\"http://tempuri.org/\"/>"), std::string::npos) << texto;
  EXPECT_EQ(servico->Contrato().SoapAction("GerarEncaixeRetira"), "http://tempuri.org/ICargas/GerarEncaixeRetira");
  EXPECT_THROW(servico->Requisicao("AdicionarCarga", {}), Exception);
}

TEST(ContratosFabricaTest, SituationLettersOfTheDocuments) {
  using integrations::LetraSituacaoCTe;
  using integrations::LetraSituacaoMDFe;
  EXPECT_EQ(LetraSituacaoCTe(7, "x"), "I");   // EmDigitacao
  EXPECT_EQ(LetraSituacaoCTe(6, "x"), "C");   // Inutilizada
  EXPECT_EQ(LetraSituacaoCTe(17, "x"), "C");  // AnuladoGerencialmente
  // The second argument is the fallback, returned for a number without a letter, such as 18 here
  // or -1 below. The two functions number their states apart: 6 gives "C" for one and "A" for the
  // other.
  EXPECT_EQ(LetraSituacaoCTe(18, "x"), "x");
  EXPECT_EQ(LetraSituacaoMDFe(6, "x"), "A");  // Encerrado
  EXPECT_EQ(LetraSituacaoMDFe(9, "x"), "D");  // Rejeicao
  EXPECT_EQ(LetraSituacaoMDFe(-1, "x"), "x");
}

}  // namespace
}  // namespace korva::test
