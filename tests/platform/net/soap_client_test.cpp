#include "platform/net/soap_client.h"

#include <gtest/gtest.h>

#include "support/fakes/soap_fake.h"

namespace korva::net {
namespace {

using korva::test::FakeReply;
using korva::test::HttpFake;
using korva::test::SoapFake;

class SoapClientTest : public ::testing::Test {
 protected:
  HttpFake server;
  SoapFake service{server, "/ws/servico"};
};

TEST_F(SoapClientTest, TokenHeaderActionAndRewriteHookReachTheService) {
  service.OnAction("http://tempuri.org/ObterDadosNFe",
                   SoapFake::Answer("<ObterDadosNFeResponse xmlns=\"http://tempuri.org/\">"
                                    "<ObterDadosNFeResult><Situacao>Autorizada</Situacao></ObterDadosNFeResult>"
                                    "</ObterDadosNFeResponse>"));
  SoapEnvelope envelope;
  envelope.AddHeaderValue("TokenAcesso", "http://tempuri.org/", "tok-123");
  pugi::xml_node operation = envelope.AddOperation("ObterDadosNFe", "http://tempuri.org/");
  envelope.AddParameter(operation, "chave", "3519 & <ç>");

  SoapClient client(service.Url());
  std::string seenAction;
  client.SetRequestHook([&](const std::string& action, std::string& request) {
    seenAction = action;
    request.replace(request.find("<chave>"), 7, "<chaveAcesso>");
    request.replace(request.find("</chave>"), 8, "</chaveAcesso>");
  });
  const SoapResponse response = client.Call("http://tempuri.org/ObterDadosNFe", envelope);

  EXPECT_EQ(seenAction, "http://tempuri.org/ObterDadosNFe");
  const auto request = server.LastRequest();
  EXPECT_EQ(request.Header("SOAPAction"), "\"http://tempuri.org/ObterDadosNFe\"");
  EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(SoapFake::OperationName(request), "ObterDadosNFe");
  pugi::xml_document sent;
  ASSERT_TRUE(sent.load_string(request.body.c_str()));
  const pugi::xml_node header = ChildByLocalName(FirstElement(sent), "Header");
  EXPECT_STREQ(ChildByLocalName(header, "TokenAcesso").text().get(), "tok-123");
  EXPECT_STREQ(ChildByLocalName(header, "TokenAcesso").attribute("xmlns").value(), "http://tempuri.org/");
  const pugi::xml_node sentOperation = DescendantByLocalName(sent, "ObterDadosNFe");
  EXPECT_FALSE(ChildByLocalName(sentOperation, "chave"));
  EXPECT_STREQ(ChildByLocalName(sentOperation, "chaveAcesso").text().get(), "3519 & <ç>");

  EXPECT_EQ(LocalName(response.Result()), "ObterDadosNFeResponse");
  EXPECT_STREQ(DescendantByLocalName(response.Result(), "Situacao").text().get(), "Autorizada");
}

TEST_F(SoapClientTest, FaultComesBackAsAnException) {
  service.OnOperation("averbaCTe", SoapFake::Fault("SOAP-ENV:Server", "Usuário ou senha inválidos"));
  SoapEnvelope envelope(SoapStyle::RpcEncoded);
  pugi::xml_node operation = envelope.AddOperation("averbaCTe", "urn:ATMWebSvr");
  envelope.AddParameter(operation, "usuario", "u");
  SoapClient client(service.Url());
  try {
    client.Call("urn:ATMWebSvr#averbaCTe", envelope);
    FAIL() << "no fault raised";
  } catch (const ESoapFault& fault) {
    EXPECT_EQ(fault.Message(), "Usuário ou senha inválidos");
    EXPECT_EQ(fault.FaultCode(), "SOAP-ENV:Server");
  }
}

// A SOAP 1.2 service: its own envelope namespace, the action inside the content type and no
// SOAPAction header; its faults (Code/Value, Reason/Text, Detail) come back as ESoapFault too.
TEST_F(SoapClientTest, Soap12CarriesTheActionInTheContentTypeAndReadsItsFaults) {
  service.OnAction("http://tempuri.org/IMDFe/BuscarMDFes",
                   SoapFake::Answer("<BuscarMDFesResponse xmlns=\"http://tempuri.org/\"><BuscarMDFesResult>ok"
                                    "</BuscarMDFesResult></BuscarMDFesResponse>"));
  SoapEnvelope envelope(SoapStyle::DocumentLiteral, SoapVersion::Soap12);
  envelope.AddOperation("BuscarMDFes", "http://tempuri.org/");
  SoapClient client(service.Url());
  client.SetVersion(SoapVersion::Soap12);
  const SoapResponse response = client.Call("http://tempuri.org/IMDFe/BuscarMDFes", envelope);
  EXPECT_STREQ(DescendantByLocalName(response.Result(), "BuscarMDFesResult").text().get(), "ok");
  const auto request = server.LastRequest();
  EXPECT_FALSE(request.HasHeader("SOAPAction"));
  EXPECT_EQ(request.Header("Content-Type"),
            "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/IMDFe/BuscarMDFes\"");
  EXPECT_NE(request.body.find("xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\""), std::string::npos);

  server.On("POST", "/ws/falha", [](const korva::test::RecordedRequest&) {
    return FakeReply::Bytes(
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><s:Fault>"
        "<s:Code><s:Value>s:Receiver</s:Value></s:Code><s:Reason><s:Text xml:lang=\"pt\">Token inválido</s:Text>"
        "</s:Reason><s:Detail><Erro>42</Erro></s:Detail></s:Fault></s:Body></s:Envelope>",
        "application/soap+xml; charset=utf-8", 500);
  });
  client.SetEndpoint(server.Url("/ws/falha"));
  try {
    client.Call("http://tempuri.org/IMDFe/BuscarMDFes", envelope);
    FAIL() << "no fault raised";
  } catch (const ESoapFault& fault) {
    EXPECT_EQ(fault.Message(), "Token inválido");
    EXPECT_EQ(fault.FaultCode(), "s:Receiver");
    EXPECT_NE(fault.Detail().find("<Erro>42</Erro>"), std::string::npos);
  }
}

TEST_F(SoapClientTest, RpcEnvelopeCarriesEncodingStyleAndTypes) {
  service.OnOperation("averbaNFe", SoapFake::Answer("<ns1:averbaNFeResponse xmlns:ns1=\"urn:ATMWebSvr\">"
                                                    "<return xsi:type=\"xsd:string\" "
                                                    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                                    "OK</return></ns1:averbaNFeResponse>"));
  SoapEnvelope envelope(SoapStyle::RpcEncoded);
  pugi::xml_node operation = envelope.AddOperation("averbaNFe", "urn:ATMWebSvr");
  envelope.AddParameter(operation, "codatm", "123", "xsd:int");
  SoapClient client(service.Url());
  const SoapResponse response = client.Call("urn:ATMWebSvr#averbaNFe", envelope);
  EXPECT_STREQ(ChildByLocalName(response.Result(), "return").text().get(), "OK");

  pugi::xml_document sent;
  ASSERT_TRUE(sent.load_string(server.LastRequest().body.c_str()));
  const pugi::xml_node sentOperation = DescendantByLocalName(sent, "averbaNFe");
  EXPECT_STREQ(sentOperation.name(), "ns1:averbaNFe");
  EXPECT_STREQ(sentOperation.attribute("soap:encodingStyle").value(), SoapEnvelope::kEncodingNamespace);
  EXPECT_STREQ(sentOperation.child("codatm").attribute("xsi:type").value(), "xsd:int");
}

TEST_F(SoapClientTest, Latin1RequestsAndAnswersAreConverted) {
  service.OnOperation("listaErros",
                      FakeReply::Bytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                       "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                       "<soap:Body><r>Averba\xE7\xE3o</r></soap:Body></soap:Envelope>",
                                       "text/xml; charset=ISO-8859-1"));
  SoapEnvelope envelope(SoapStyle::RpcEncoded);
  envelope.AddParameter(envelope.AddOperation("listaErros", "urn:ATMWebSvr"), "texto", "ção");
  SoapClient client(service.Url());
  client.SetEncoding(TextEncoding::Latin1);
  const SoapResponse response = client.Call("urn:ATMWebSvr#listaErros", envelope);
  EXPECT_STREQ(response.Result().text().get(), "Averbação");
  const auto request = server.LastRequest();
  EXPECT_NE(request.body.find("encoding=\"ISO-8859-1\""), std::string::npos);
  EXPECT_NE(request.body.find("\xE7\xE3o"), std::string::npos);
  EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=ISO-8859-1");
}

TEST_F(SoapClientTest, NonSoapAnswersRaiseNetworkErrors) {
  server.On("POST", "/html", FakeReply::Text("<html>erro</html>", 503));
  server.On("POST", "/plain", FakeReply::Text("ok"));
  SoapEnvelope envelope;
  envelope.AddOperation("x", "urn:x");
  SoapClient client(server.Url("/html"));
  try {
    client.Call("", envelope);
    FAIL();
  } catch (const ENetError& error) {
    EXPECT_NE(error.Message().find("HTTP 503"), std::string::npos) << error.Message();
  }
  EXPECT_EQ(server.LastRequest().Header("SOAPAction"), "\"\"");
  client.SetEndpoint(server.Url("/plain"));
  EXPECT_THROW(client.Call("", envelope), ENetError);
}

}  // namespace
}  // namespace korva::net
