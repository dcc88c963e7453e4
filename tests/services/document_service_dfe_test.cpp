// The document service's synchronisation of the documents the tax authority addressed to the
// companies: handed to the XML store's folder for the company that asks, answered in the
// authority's codes (138 documents handed, 137 nothing new, 656 asked again too soon), the rest
// of a large distribution handed at the next request, and the waiting kept across a restart.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "services/edoc/document_service.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEmpresa = "11222333000181";
constexpr const char* kOutra = "98765432000110";

std::string Cookie(const std::string& cnpj) { return "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=G&usuario=U&senha=S;"; }

// An authorised NF-e of number `numero` addressed to `destinatario`.
std::string Nota(int numero, const std::string& destinatario) {
  const std::string chave = "5026126677788800018155001000" + std::to_string(100000 + numero) + "100000000" +
                            std::to_string(numero % 10);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe "
         "Id=\"NFe" + chave + "\"><ide><nNF>" + std::to_string(numero) + "</nNF></ide><dest><CNPJ>" + destinatario +
         "</CNPJ></dest></infNFe></NFe><protNFe><infProt><chNFe>" + chave +
         "</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>";
}

class DocumentServiceDFeTest : public testing::Test {
 protected:
  DocumentServiceDFeTest() {
    fs::create_directories(Destinadas());
    fs::create_directories(repositorio_.Path() / "notas");
  }

  fs::path Destinadas() const { return servico_.Path() / "destinadas"; }
  void Destina(const std::string& arquivo, const std::string& texto) const { std::ofstream(Destinadas() / arquivo) << texto; }
  std::vector<std::string> NoRepositorio() const {
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(repositorio_.Path() / "notas"))
      nomes.push_back(entrada.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }
  static std::string Sincroniza(const DocumentService& servico, const std::string& cnpj = kEmpresa) {
    httplib::Client cliente("127.0.0.1", servico.Port());
    auto resposta = cliente.Post("/ManagerAPIWeb/nfe/envia", httplib::Headers{{"Cookie", Cookie(cnpj)}},
                                 "arquivo=Documento%3Ddfe", "application/x-www-form-urlencoded");
    if (!resposta) throw std::runtime_error("sem resposta");
    return resposta->body;
  }

  test::TempDir servico_;
  test::TempDir repositorio_;
};

TEST_F(DocumentServiceDFeTest, TheCompanysDocumentsAreHandedToTheStoreAndThenNothingMoreAndThenTooSoon) {
  Destina("4523-nfe.xml", Nota(4523, kEmpresa));
  Destina("4524-nfe.xml", Nota(4524, kOutra));
  Destina("leiame.txt", "não é documento");
  DocumentService servico("|", 0, servico_.Path().string());
  servico.SetRepositorioXml(repositorio_.Path().string());

  EXPECT_EQ(Sincroniza(servico), "138|Documento localizado");
  EXPECT_EQ(NoRepositorio(), std::vector<std::string>{"4523-nfe.xml"});
  EXPECT_EQ(Sincroniza(servico), "137|Nenhum documento localizado");
  const std::string cedo = Sincroniza(servico);
  EXPECT_EQ(cedo.rfind("656|Rejeição: Consumo Indevido", 0), 0u) << cedo;
  // The other company has its own document and its own waiting.
  EXPECT_EQ(Sincroniza(servico, kOutra), "138|Documento localizado");
  EXPECT_EQ(NoRepositorio(), (std::vector<std::string>{"4523-nfe.xml", "4524-nfe.xml"}));

  // Started again on its folder, the service still makes the company wait.
  servico.Stop();
  DocumentService outro("|", 0, servico_.Path().string());
  outro.SetRepositorioXml(repositorio_.Path().string());
  EXPECT_EQ(Sincroniza(outro).rfind("656|", 0), 0u);
  EXPECT_EQ(Sincroniza(outro, kOutra), "137|Nenhum documento localizado");
}

TEST_F(DocumentServiceDFeTest, FiftyDocumentsARequestTheRestAtTheNext) {
  for (int numero = 1; numero <= 51; ++numero) Destina("nota-" + std::to_string(100 + numero) + ".xml", Nota(numero, kEmpresa));
  DocumentService servico(";", 0, servico_.Path().string());
  servico.SetRepositorioXml(repositorio_.Path().string());
  EXPECT_EQ(Sincroniza(servico), "138;Documento localizado");
  EXPECT_EQ(NoRepositorio().size(), 50u);
  EXPECT_EQ(Sincroniza(servico), "138;Documento localizado");
  EXPECT_EQ(NoRepositorio().size(), 51u);
  EXPECT_EQ(Sincroniza(servico), "137;Nenhum documento localizado");
}

TEST_F(DocumentServiceDFeTest, AServiceWithoutAStoreSaysSoAndALoginIsStillNeeded) {
  Destina("4523-nfe.xml", Nota(4523, kEmpresa));
  DocumentService servico("|", 0, servico_.Path().string());
  EXPECT_EQ(Sincroniza(servico),
            "EXCEPTION|EspdManDFeException|O serviço não tem repositório de XML configurado para guardar os documentos "
            "destinados.");
  servico.SetRepositorioXml(repositorio_.Path().string());
  servico.SetCredenciais("G", "U", "outra");
  EXPECT_EQ(Sincroniza(servico), "EXCEPTION|EspdManLoginException|Usuário, senha ou grupo inválidos.");
  EXPECT_TRUE(NoRepositorio().empty());
}

}  // namespace
}  // namespace korva::services
