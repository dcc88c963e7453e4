// The document service's stand-in with service notes (RPS), as the manager's NFS-e page speaks to
// it: a batch received under handles, an RPS it already holds, the consults by handle,
// integration code and number and series, the city hall's authorisation on resolve, the
// discard, the e-mail and the printout by RPS number and series.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>
#include <stdexcept>

#include "services/edoc/document_service.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

const std::string kCookie = "ManagerAPIWeb=cnpj=11222333000181&grupo=Grupo1&usuario=operador&senha=segredo;";
const std::string kCampos =
    "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

std::string Encode(const std::string& text) {
  std::ostringstream out;
  for (unsigned char c : text) {
    if (std::isalnum(c)) out << c;
    else out << '%' << std::uppercase << std::hex << (c < 16 ? "0" : "") << static_cast<int>(c) << std::dec;
  }
  return out.str();
}

// The generic RPS of integration code `id`, without the field `semCampo`.
std::string Rps(int id, int numero, const std::string& semCampo = "") {
  const std::vector<std::pair<std::string, std::string>> campos = {
      {"NUMERORPS", std::to_string(numero)}, {"SERIERPS", "5"}, {"DATAEMISSAO", "2026-03-15T10:30:00"},
      {"RAZAOSOCIALTOMADOR", "Frigo Sul"}, {"CPFCNPJTOMADOR", "98765432000110"},
      {"RAZAOSOCIALPRESTADOR", "Korva Alimentos"}, {"DISCRIMINACAOSERVICO", "Manutencao"},
      {"IDINTEGRACAO", std::to_string(id)}};
  std::string texto = "INCLUIRRPS\r\n";
  for (const auto& [campo, valor] : campos)
    if (campo != semCampo) texto += campo + "=" + valor + "\r\n";
  return texto + "SALVARRPS\r\n";
}

class DocumentServiceNFSeTest : public testing::Test {
 protected:
  DocumentServiceNFSeTest() : service_("|", 0, pasta_.Path().string()), client_("127.0.0.1", service_.Port()) {}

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
  std::string Envia(const std::string& rps) {
    return Post("/ManagerAPIWeb/nfse/envia",
                "arquivo=" + Encode("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=Campinas\r\n" + rps));
  }
  std::string Consulta(const std::string& filtro, const std::string& campos = kCampos) {
    return Get("/ManagerAPIWeb/nfse/consulta?Campos=" + campos + "&Visao=TspdNFSe&Filtro=" + filtro);
  }

  test::TempDir pasta_;
  DocumentService service_;
  httplib::Client client_;
};

TEST_F(DocumentServiceNFSeTest, EachRpsIsReceivedUnderAHandleAndAuthorisedOnResolve) {
  EXPECT_EQ(Envia(Rps(41, 7) + Rps(42, 8)), "1|41|RECEBIDA|RPS recebido\r\n2|42|RECEBIDA|RPS recebido\r\n");
  EXPECT_EQ(Consulta("handle=2"), "|42|RPS recebido|RECEBIDA|||||8|5||\r\n");
  EXPECT_EQ(Post("/ManagerAPIWeb/nfse/resolve", "NomeCidade=BiriguiSP&Handle=2"), "OK");
  const std::string linha = Consulta("idintegracao=42");
  EXPECT_EQ(linha.rfind("NFSE100002|42|Autorizada pela prefeitura|AUTORIZADA|", 0), 0u) << linha;
  EXPECT_EQ(Consulta("cnpj=11222333000181+and+nrps=8+and+serie=5"), linha);
  EXPECT_EQ(Consulta("cnpj=11222333000181+and+idintegracao=42", "handle"), "2|\r\n");
  EXPECT_EQ(Consulta("idintegracao=99"), "Nenhum registro encontrado");
  EXPECT_EQ(Consulta("cnpj=99999999000199+and+idintegracao=42", "handle"), "Nenhum registro encontrado");
  EXPECT_EQ(Post("/ManagerAPIWeb/nfse/resolve", "NomeCidade=BiriguiSP&Handle=9"),
            "EXCEPTION|EspdManNFSeHandleNotFoundException|NFS-e não encontrada");
}

TEST_F(DocumentServiceNFSeTest, AnRpsTheServiceHoldsIsNamedByNumberAndSeries) {
  Envia(Rps(41, 7));
  EXPECT_EQ(Envia(Rps(41, 7)), "EXCEPTION|EspdManNFSeJaExiste|O RPS rps(7) série(5) já existe\r\n");
  // Another integration code with the same number and series is the same RPS.
  EXPECT_EQ(Envia(Rps(43, 7)), "EXCEPTION|EspdManNFSeJaExiste|O RPS rps(7) série(5) já existe\r\n");
}

TEST_F(DocumentServiceNFSeTest, ABatchWithAnRpsLackingARequiredFieldIsRefusedWhole) {
  EXPECT_EQ(Envia(Rps(41, 7) + Rps(42, 8, "CPFCNPJTOMADOR")),
            "EXCEPTION|EspdManTx2Exception|Campo obrigatório não informado: CpfCnpjTomador (NFS-e 42)");
  EXPECT_EQ(Consulta("idintegracao=41"), "Nenhum registro encontrado");
}

TEST_F(DocumentServiceNFSeTest, ADiscardedRpsLeavesTheService) {
  Envia(Rps(41, 7));
  EXPECT_EQ(Post("/ManagerAPIWeb/nfse/descarta", "NomeCidade=Birigui&handle=1"), "OK");
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{"1"});
  EXPECT_EQ(Consulta("handle=1"), "Nenhum registro encontrado");
  // Sent again, it is received anew.
  EXPECT_EQ(Envia(Rps(41, 7)), "2|41|RECEBIDA|RPS recebido\r\n");
}

TEST_F(DocumentServiceNFSeTest, TheEmailGoesToTheRecipientAndTheAuthorisedNotePrintsByItsRps) {
  Envia(Rps(41, 7));
  Post("/ManagerAPIWeb/nfse/resolve", "Handle=1");
  EXPECT_EQ(Post("/ManagerAPIWeb/nfse/email",
                 Encode("EmailTomador=fiscal@frigosul.com.br\r\nHandle=1\r\nCNPJ=11222333000181\r\nNomeCidade=Campinas")),
            "OK");
  EXPECT_EQ(service_.EmailsEnviados(), std::vector<std::string>{"fiscal@frigosul.com.br"});
  const std::string endereco = Get("/ManagerAPIWeb/nfse/imprime?NomeCidade=Campinas&NumRPS=7&SerieRPS=5&url=1");
  const size_t caminho = endereco.find("/ManagerAPIWeb/");
  ASSERT_NE(caminho, std::string::npos) << endereco;
  const std::string pdf = Get(endereco.substr(caminho));
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u) << pdf.substr(0, 80);
  EXPECT_EQ(Get("/ManagerAPIWeb/nfse/imprime?NumRPS=8&SerieRPS=5&url=1"),
            "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada");
}

}  // namespace
}  // namespace korva::services
