#include "support/document_service_na_pasta.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/documentos_tx2.h"

namespace korva::test {

namespace fs = std::filesystem;

void DocumentServiceNaPasta::Inicia() {
  service_.reset();
  service_ = std::make_unique<services::DocumentService>("|", 0, pasta_.Path().string());
  client_ = std::make_unique<httplib::Client>("127.0.0.1", service_->Port());
}

std::string DocumentServiceNaPasta::Post(const std::string& path,
                                         const std::vector<std::pair<std::string, std::string>>& campos) {
  std::string body;
  for (const auto& [nome, valor] : campos) body += (body.empty() ? "" : "&") + nome + "=" + CodificaFormulario(valor);
  auto result = client_->Post(path, httplib::Headers{{"Cookie", kCookieDoOperador}}, body, "application/x-www-form-urlencoded");
  if (!result) throw std::runtime_error("no answer for " + path);
  EXPECT_EQ(result->status, 200) << result->body;
  return result->body;
}

std::vector<std::string> DocumentServiceNaPasta::Arquivos(const std::string& fim) const {
  std::vector<std::string> nomes;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta_.Path())) {
    const std::string nome = entrada.path().filename().string();
    if (nome.size() > fim.size() && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0)
      nomes.push_back(nome);
  }
  return nomes;
}

std::string DocumentServiceNaPasta::Arquivo(const std::string& nome) const {
  std::ifstream entrada(pasta_.Path() / nome, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), {});
}

}  // namespace korva::test
