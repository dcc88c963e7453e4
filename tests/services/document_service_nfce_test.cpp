// The document service's stand-in as a point of sale's NFC-e service: the NFC-e of a TX2 batch
// authorised by its key (model 65, no recipient needed), registered only in offline contingency
// and authorised by its resolve once the service is back, consulted while in a situation, its
// DANFE NFC-e, cancellation and the print manager.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

#include "server/fiscal/chave_acesso.h"
#include "services/edoc/document_service.h"
#include "support/documentos_tx2.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

const char* const kCookie = "ManagerAPIWeb=cnpj=11222333000181&grupo=KorvaDemo&usuario=caixa&senha=segredo;";

std::string Encode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", c);
    out += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : std::string(hex);
  }
  return out;
}

// An NFC-e of number `numero` issued with emission form `forma`, whole as the manager writes it,
// paid in cash unless `pagamento` is false.
std::string Nfce(long long numero, int forma, std::string* chave, bool pagamento = true) {
  const test::PartesTx2 partes{.cnpj = "11222333000181", .modelo = "65", .numero = numero, .codigo = 10010001,
                               .tpEmis = forma};
  *chave = partes.Chave();
  const std::string nfce = test::NFeTx2(partes);
  return pagamento ? nfce : test::SemCampo(test::SemCampo(nfce, "TPAG_YA02"), "VPAG_YA03");
}

class DocumentServiceNFCeTest : public testing::Test {
 protected:
  DocumentServiceNFCeTest() : service_("|", 0, pasta_.Path().string()), client_("127.0.0.1", service_.Port()) {}

  std::string Get(const std::string& caminho) {
    auto resposta = client_.Get("/ManagerAPIWeb/nfce/" + caminho, {{"Cookie", kCookie}});
    return resposta ? resposta->body : "(sem resposta)";
  }
  std::string Post(const std::string& caminho, const std::string& corpo) {
    auto resposta = client_.Post("/ManagerAPIWeb/" + caminho, {{"Cookie", kCookie}}, corpo,
                                 "application/x-www-form-urlencoded");
    return resposta ? resposta->body : "(sem resposta)";
  }
  std::string Envia(const std::string& nfce, bool ignorarModo = false) {
    return Post("nfce/envia", "arquivo=" + Encode("Formato=tx2\r\nNumLote=1\r\n" + nfce +
                                                  (ignorarModo ? "ignorarmodo=true\r\n" : "")));
  }
  std::string Situacao(const std::string& chave) {
    return Get("consulta?limite=1&Campos=situacao&Visao=TspdNFCe&Filtro=chave=" + chave);
  }

  test::TempDir pasta_;
  DocumentService service_;
  httplib::Client client_;
};

TEST_F(DocumentServiceNFCeTest, AnNFCeIsAuthorisedByItsKeyAndPrintedAsAReceipt) {
  std::string chave;
  EXPECT_EQ(Envia(Nfce(101, 1, &chave)), "OK");
  EXPECT_EQ(Situacao(chave), "AUTORIZADA|\r\n");
  ASSERT_EQ(service_.Lotes().size(), 1u);
  EXPECT_EQ(service_.Lotes()[0].kind, "nfce");
  EXPECT_EQ(service_.Lotes()[0].chaves, std::vector<std::string>{chave});
  EXPECT_TRUE(std::filesystem::exists(pasta_.Path() / (chave + "-procNFe.xml")));
  const std::string endereco = Get("imprime?chavenota=" + chave + "&url=1");
  EXPECT_NE(endereco.find("/ManagerAPIWeb/nfce/pdf/" + chave + ".pdf"), std::string::npos);
  auto pdf = client_.Get("/ManagerAPIWeb/nfce/pdf/" + chave + ".pdf");
  ASSERT_TRUE(pdf);
  EXPECT_EQ(pdf->body.substr(0, 4), "%PDF");
  // Only while authorised: the key and situation filter of the XML recovery.
  EXPECT_NE(Get("consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=" + chave + "%20and%20situacao=AUTORIZADA")
                .find("<![CDATA[<nfeProc"),
            std::string::npos);
  const std::string cancelamento = Post("nfce/cancela", "ChaveNota=" + chave + "&Justificativa=" +
                                                          Encode("Cliente desistiu da compra") +
                                                          "&CNPJ=11222333000181&Grupo=KorvaDemo");
  EXPECT_EQ(cancelamento, service_.Resposta(chave).nprotcanc + "|135|Evento registrado e vinculado a NF-e");
  EXPECT_EQ(Get("consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=" + chave + "%20and%20situacao=AUTORIZADA"),
            "");
}

TEST_F(DocumentServiceNFCeTest, InOfflineContingencyTheNFCeIsRegisteredUntilItsResolve) {
  EXPECT_EQ(Get("modo?modo=10"), "OK|Modo alterado para 10");
  EXPECT_EQ(service_.Modo("nfce"), "OFFLINE");
  EXPECT_NE(Get("status").find("MODOATUAL=OFFLINE"), std::string::npos);
  std::string chave;
  Envia(Nfce(102, 9, &chave));
  EXPECT_EQ(Situacao(chave), "REGISTRADA|\r\n");
  // Printed in contingency; resolved while still offline it stays registered.
  EXPECT_NE(Get("imprime?chavenota=" + chave + "&url=1").find(".pdf"), std::string::npos);
  Post("nfce/resolve", "chaveNota=" + chave);
  EXPECT_EQ(Situacao(chave), "REGISTRADA|\r\n");
  Get("modo?modo=1");
  EXPECT_EQ(service_.Modo("nfce"), "Normal");
  EXPECT_EQ(Post("nfce/resolve", "chaveNota=" + chave), "OK");
  EXPECT_EQ(Situacao(chave), "AUTORIZADA|\r\n");
  // A batch that ignores the mode is transmitted at once.
  Get("modo?modo=10");
  std::string outra;
  Envia(Nfce(103, 9, &outra), true);
  EXPECT_EQ(Situacao(outra), "AUTORIZADA|\r\n");
}

TEST_F(DocumentServiceNFCeTest, AKeyItNeverReceivedAndThePrintManager) {
  const std::string desconhecida(44, '9');
  EXPECT_EQ(Situacao(desconhecida), "EXCEPTION|EspdManNFCeHandleNotFoundException|Documento não encontrado");
  EXPECT_EQ(Post("printmanager", "chave=" + desconhecida + "&Visao=TspdNFCe&sincronizadopm=0&cnpj=1&grupo=G"),
            "EXCEPTION|EspdManNFCeHandleNotFoundException|Documento não encontrado");
  std::string chave;
  Envia(Nfce(104, 1, &chave));
  EXPECT_EQ(Post("printmanager", "chave=" + chave + "&Visao=TspdNFCe&sincronizadopm=0&cnpj=1&grupo=G"),
            "OK|Documento " + chave + " enviado ao gerenciador de impressão");
}

// The consumer's payment is part of an NFC-e: one without its payment group is refused whole.
TEST_F(DocumentServiceNFCeTest, AnNFCeWithoutItsPaymentGroupIsRefused) {
  std::string chave;
  const std::string semPagamento = Nfce(7, 1, &chave, false);
  EXPECT_EQ(Envia(semPagamento),
            "EXCEPTION|EspdManTx2Exception|Campo obrigatório não informado: TPAG_YA02 (NFC-e " + chave + ")");
  EXPECT_EQ(Situacao(chave).find("AUTORIZADA"), std::string::npos);
}

// The cancellation event names the note it cancels by the note's authorisation protocol; the
// event's registration has a protocol of its own.
TEST_F(DocumentServiceNFCeTest, TheCancellationEventCarriesTheAuthorisationProtocolOfTheNote) {
  std::string chave;
  ASSERT_EQ(Envia(Nfce(8, 1, &chave)), "OK");
  const DocumentAnswer autorizada = service_.Resposta(chave);
  ASSERT_EQ(autorizada.situacao, "AUTORIZADA");
  const std::string resposta = Post("nfce/cancela", "ChaveNota=" + chave + "&Justificativa=" +
                                                        Encode("Cliente desistiu da compra") + "&CNPJ=1&Grupo=G");
  const DocumentAnswer cancelada = service_.Resposta(chave);
  ASSERT_EQ(resposta, cancelada.nprotcanc + "|135|Evento registrado e vinculado a NF-e");
  ASSERT_NE(cancelada.nprotcanc, autorizada.protocolo);
  const std::string& xml = cancelada.xmlCancelamento;
  EXPECT_NE(xml.find("<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>" + autorizada.protocolo +
                     "</nProt>"),
            std::string::npos)
      << xml;
  // Registered in the layout's date and time, in the authority's zone.
  EXPECT_NE(xml.find("-03:00</dhRegEvento><nProt>" + cancelada.nprotcanc + "</nProt>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace korva::services
