// The transport-management channel: endpoints, the request on the wire and the load-status query.
#include "integrations/multicte/multicte_canal.h"

#include "multicte_fixture.h"
#include "support/fakes/multicte_fake.h"

namespace korva::test {
namespace {

using integrations::EnderecoServico;
using integrations::NomeServico;
using integrations::ReescreveRequisicao;

TEST(MultiCTeCanalTest, EndpointIsTheStoredAddressSlashAndServiceFile) {
  struct Caso {
    std::string url;
    int tipo;
    std::string esperado;
  };
  for (const Caso& caso : std::vector<Caso>{{"https://h/ws", 0, "https://h/ws/Cargas.svc"},
                                            {"https://h/ws", 1, "https://h/ws/NFe.svc"},
                                            {"https://h/ws", 2, "https://h/ws/CTe.svc"},
                                            {"https://h/ws", 3, "https://h/ws/MDFe.svc"},
                                            {"https://h/ws/", 0, "https://h/ws//Cargas.svc"}})
    EXPECT_EQ(EnderecoServico(caso.url, caso.tipo), caso.esperado) << caso.url << " " << caso.tipo;
  EXPECT_EQ(NomeServico(4), "");
  EXPECT_EQ(NomeServico(-1), "");
}

TEST(MultiCTeCanalTest, RewriteGivesTokenAndItemNamespacesAndCrLfLines) {
  const std::string texto =
      "<a><SOAP-ENV:Token>x</SOAP-ENV:Token>\n<Produtos><Produto><C>1</C></Produto><Produto><C>2</C></Produto>"
      "</Produtos><Produto xsi:type=\"p\"/><b:Produto/><Motoristas><Motorista/><Motorista>m</Motorista></Motoristas>"
      "</a>";
  const std::string pedido = "<Produto xmlns=\"http://schemas.datacontract.org/2004/07/"
                             "Dominio.ObjetosDeValor.Embarcador.Pedido\">";
  EXPECT_EQ(ReescreveRequisicao(texto),
            "<a><Token xmlns=\"Token\">x</Token>\r\n<Produtos>" + pedido + "<C>1</C></Produto>" + pedido +
                "<C>2</C></Produto></Produtos><Produto xsi:type=\"p\"/><b:Produto/><Motoristas><Motorista/>"
                "<Motorista xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"
                "m</Motorista></Motoristas></a>\r\n");
  EXPECT_EQ(ReescreveRequisicao("a\r\nb\r\n"), "a\r\nb\r\n");
}

class MultiCTeSituacaoTest : public MultiCTeFixture {
 protected:
  MultiCTeSituacaoTest() {
    Execute("UPDATE korva_mat.integracao_api SET url = '" + fake_.BaseUrl() + "', token = 'tk&<1'");
    Nota(1, "A");
    Mostra();
  }
  Variant Situacao() {
    return Scalar("SELECT situacao_carga_multicte FROM korva_ven.romaneio_multicte WHERE sequencial_romaneio = 10");
  }

  MultiCTeFake fake_;
};

TEST_F(MultiCTeSituacaoTest, StoresTheSituationAndSendsTheWireForm) {
  fake_.SituacaoCarga(0, "Nova");
  form_->AtualizarSituacaoCarga(4000);
  EXPECT_EQ(Situacao().AsString(), "Nova");

  const std::vector<RecordedRequest> pedidos = fake_.Requests();
  ASSERT_EQ(pedidos.size(), 1u);
  const RecordedRequest& pedido = pedidos[0];
  EXPECT_EQ(pedido.path, "/api/Cargas.svc");
  EXPECT_EQ(pedido.Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(pedido.Header("SOAPAction"), "\"http://tempuri.org/ICargas/BuscarSituacaoCarga\"");
  EXPECT_NE(pedido.body.find("<SOAP-ENV:Header><Token xmlns=\"Token\">tk&amp;&lt;1</Token></SOAP-ENV:Header>"),
            std::string::npos)
      << pedido.body;
  EXPECT_NE(pedido.body.find("<BuscarSituacaoCarga xmlns=\"http://tempuri.org/\"><protocolo"), std::string::npos);
  EXPECT_NE(pedido.body.find(">4000</c:protocoloIntegracaoCarga>"), std::string::npos);
  EXPECT_EQ(pedido.body.substr(pedido.body.size() - 2), "\r\n");
  EXPECT_EQ(form_->FXMLRequest->str(), pedido.body);
  EXPECT_NE(form_->FXMLResponse->str().find("<b:SituacaoCarga>Nova</b:SituacaoCarga>"), std::string::npos);
}

TEST_F(MultiCTeSituacaoTest, UpdatesTheExistingRegistration) {
  Registro(1, 4000, "AgNFe", "");
  fake_.SituacaoCarga(200, "ProntoTransporte");
  form_->AtualizarSituacaoCarga(4000);
  EXPECT_EQ(Situacao().AsString(), "ProntoTransporte");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_ven.romaneio_multicte").AsInteger(), 1);
}

TEST_F(MultiCTeSituacaoTest, RefusedEmptyOrFailedQueryStoresNothingSilently) {
  Registro(1, 4000, "AgNFe", "");
  fake_.SituacaoCarga(300, "Nova");
  form_->AtualizarSituacaoCarga(4000);
  EXPECT_EQ(Situacao().AsString(), "AgNFe");

  fake_.SituacaoCarga(0, "");
  form_->AtualizarSituacaoCarga(4000);
  EXPECT_EQ(Situacao().AsString(), "AgNFe");

  fake_.SituacaoCargaFalha("falhou");
  form_->AtualizarSituacaoCarga(4000);
  EXPECT_EQ(Situacao().AsString(), "AgNFe");

  Execute("UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:1'");
  form_->B_LocalizaClick(nullptr);
  form_->AtualizarSituacaoCarga(4000);
  EXPECT_EQ(Situacao().AsString(), "AgNFe");
  EXPECT_TRUE(Progresso().empty());
}

}  // namespace
}  // namespace korva::test
