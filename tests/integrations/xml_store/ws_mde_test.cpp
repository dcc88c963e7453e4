#include <gtest/gtest.h>

#include <cstdlib>

#include "integrations/freight_payment/ws_pamcard.h"
#include "integrations/registros_integracoes.h"
#include "integrations/xml_store/ws_mde.h"
#include "platform/base/exceptions.h"
#include "platform/net/soap_registry.h"
#include "support/fakes/izor_fake.h"

namespace korva::test {
namespace {

using namespace integrations;

class IzorTest : public ::testing::Test {
 protected:
  IzorTest() {
    izor.SetGrupo("G1");
    setenv("KORVA_IZOR_HOST", (izor.BaseUrl() + "/").c_str(), 1);
  }
  ~IzorTest() override { unsetenv("KORVA_IZOR_HOST"); }
  IzorFake izor;
};

TEST_F(IzorTest, ConsultaNotasDestinadasSendsItsParametersAndReadsTheReferencedNotes) {
  izor.SetNotas({{"3526", "AUTORIZADA"}, {"3527", "CANCELADA"}});
  const NFeStructArray notas = GetIZOR()->ConsultaNotasDestinadas("G1", "12345678000195", "01/03/2026", "10/03/2026",
                                                                  50, " chave like '352%'");
  ASSERT_EQ(notas.size(), 2u);
  EXPECT_EQ(notas[0].chave, "3526");
  EXPECT_EQ(notas[0].situacao, "AUTORIZADA");
  EXPECT_EQ(notas[1].situacao, "CANCELADA");
  EXPECT_EQ(notas[1].nnf, 1);
  EXPECT_EQ(notas[1].codnf, 12);
  EXPECT_EQ(notas[1].nomedestinatario, "Korva Carnes");
  EXPECT_EQ(notas[1].email, "");
  const RecordedRequest pedido = izor.Server().LastRequest();
  EXPECT_EQ(pedido.path, "/XmlDbWS.dll/soap/IZOR");
  EXPECT_EQ(SoapFake::SoapAction(pedido), "urn:WS_MDE-IZOR#ConsultaNotasDestinadas");
  EXPECT_EQ(izor.Parametro("grupo"), "G1");
  EXPECT_EQ(izor.Parametro("cnpj"), "12345678000195");
  EXPECT_EQ(izor.Parametro("datainicial"), "01/03/2026");
  EXPECT_EQ(izor.Parametro("datafinal"), "10/03/2026");
  EXPECT_EQ(izor.Parametro("limit"), "50");
  EXPECT_EQ(izor.Parametro("customwhere"), " chave like '352%'");
  EXPECT_EQ(GetIZOR()->ConsultaNotasDestinadas("G1", "12345678000195", "", "", 50, "chave = '3527'").size(), 1u);

  izor.SetNotas({});
  EXPECT_TRUE(GetIZOR()->ConsultaNotasDestinadas("G1", "12345678000195", "", "", 50, "").empty());
  // What the store refuses: another group, a condition of another form.
  EXPECT_THROW(GetIZOR()->ConsultaNotasDestinadas("G2", "12345678000195", "", "", 50, ""), Exception);
  EXPECT_THROW(GetIZOR()->ConsultaNotasDestinadas("G1", "12345678000195", "", "", 50, "1=1"), Exception);
}

TEST_F(IzorTest, WsdlGivesTheEndpoint) {
  izor.SetNotas({{"3526", "AUTORIZADA"}});
  EXPECT_EQ(GetIZOR(true)->ConsultaNotasDestinadas("G1", "12345678000195", "", "", 1, "").size(), 1u);
  EXPECT_EQ(izor.Server().Requests().front().path, "/XmlDbWS.dll/wsdl/IZOR");
  EXPECT_THROW(GetIZOR(true, izor.BaseUrl() + "/outro?wsdl"), Exception);
}

TEST_F(IzorTest, NonNumericNoteNumberIsNamed) {
  izor.SetNotas({{"3526", "AUTORIZADA"}}, "12a");
  try {
    GetIZOR()->ConsultaNotasDestinadas("G1", "12345678000195", "", "", 1, "");
    FAIL() << "no exception";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "O repositório de XML respondeu um valor não numérico em nnf: 12a");
  }
}

// A note number beyond what the member holds is refused, not read as another number.
TEST_F(IzorTest, NoteNumberOutOfRangeIsNamed) {
  izor.SetNotas({{"3526", "AUTORIZADA"}}, "4294967297");
  try {
    GetIZOR()->ConsultaNotasDestinadas("G1", "12345678000195", "", "", 1, "");
    FAIL() << "no exception";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "O repositório de XML respondeu um valor fora dos limites em nnf: 4294967297");
  }
}

TEST(Izor, HostNotConfigured) {
  unsetenv("KORVA_IZOR_HOST");
  try {
    GetIZOR();
    FAIL() << "no exception";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "O endereço do repositório de XML (IZOR) não está configurado (KORVA_IZOR_HOST).");
  }
  // An explicit address needs no setting.
  EXPECT_NO_THROW(GetIZOR(false, "http://127.0.0.1:1/XmlDbWS.dll/soap/IZOR"));
}

TEST(ContratosSoap, RegisteredWithTheirTypes) {
  RegistraContratosSoap();
  const net::SoapInterfaceInfo* izor = net::InvRegistry().FindInterface("IZOR");
  ASSERT_NE(izor, nullptr);
  EXPECT_EQ(izor->Operations.size(), 9u);
  EXPECT_TRUE(izor->HasOperation("AS_Execute"));
  EXPECT_EQ(izor->SoapAction("XmlArmazenado"), "urn:WS_MDE-IZOR#XmlArmazenado");
  EXPECT_TRUE(net::InvRegistry().HasType("NFeStruct", kNamespaceTiposIZOR));
  const net::SoapInterfaceInfo* pamcard = net::InvRegistry().FindInterface("WSTransacional");
  ASSERT_NE(pamcard, nullptr);
  EXPECT_EQ(pamcard->SoapAction("execute"), "");
  for (const char* tipo : {"requestTO", "fieldTO", "responseTO"})
    EXPECT_TRUE(net::InvRegistry().HasType(tipo, kNamespaceWSTransacional)) << tipo;
}

TEST(WSTransacional, OnlyAssignedMembersAreWritten) {
  pugi::xml_document documento;
  pugi::xml_node execute = documento.append_child("execute");
  requestTO vazio;
  EscreveRequestTO(execute, vazio);
  EXPECT_EQ(net::OuterXml(execute), "<execute><arg0/></execute>");

  pugi::xml_document outro;
  execute = outro.append_child("execute");
  requestTO pedido;
  pedido.set_context("FindCard");
  responseTO campos;
  campos.push_back(std::make_unique<fieldTO>());
  campos.back()->set_key("viagem.cartao.numero");
  campos.push_back(std::make_unique<fieldTO>());
  campos.back()->set_value("");
  pedido.set_fields(std::move(campos));
  EscreveRequestTO(execute, pedido);
  EXPECT_EQ(net::OuterXml(execute),
            "<execute><arg0><context>FindCard</context><fields><key>viagem.cartao.numero</key></fields>"
            "<fields><value></value></fields></arg0></execute>");
  EXPECT_THROW(fieldTO().key(), Exception);
}

}  // namespace
}  // namespace korva::test
