#include "services/common/registros_gravados.h"

#include "services/common/arquivo_gravado.h"

namespace korva::services {

namespace fs = std::filesystem;

namespace {

// An id as a file name: what a path cannot carry becomes "_".
std::string NomeDeArquivo(const std::string& id) {
  std::string nome;
  for (char c : id) nome += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
  if (nome.empty() || nome == "." || nome == "..") nome = "_" + nome;
  return nome;
}

}  // namespace

RegistrosGravados::RegistrosGravados(std::string pasta) : pasta_(std::move(pasta)) {}

fs::path RegistrosGravados::Arquivo(const std::string& tipo, const std::string& nome) const {
  return fs::path(pasta_) / tipo / nome;
}

void RegistrosGravados::Grava(const std::string& tipo, const std::string& id,
                              const nlohmann::ordered_json& documento) const {
  if (!Gravando()) return;
  fs::create_directories(fs::path(pasta_) / tipo);
  GravaInteiro(Arquivo(tipo, NomeDeArquivo(id) + ".json"), documento.dump(2));
}

void RegistrosGravados::Apaga(const std::string& tipo, const std::string& id) const {
  if (!Gravando()) return;
  std::error_code erro;
  fs::remove(Arquivo(tipo, NomeDeArquivo(id) + ".json"), erro);
}

std::map<std::string, nlohmann::ordered_json> RegistrosGravados::Le(const std::string& tipo) const {
  std::map<std::string, nlohmann::ordered_json> registros;
  if (!Gravando()) return registros;
  std::error_code erro;
  for (const fs::directory_entry& entrada : fs::directory_iterator(fs::path(pasta_) / tipo, erro)) {
    if (entrada.path().extension() != ".json") continue;
    nlohmann::ordered_json documento = nlohmann::ordered_json::parse(LeArquivo(entrada.path()), nullptr, false);
    if (!documento.is_discarded()) registros[entrada.path().stem().string()] = std::move(documento);
  }
  return registros;
}

void RegistrosGravados::GravaTexto(const std::string& tipo, const std::string& nome, const std::string& texto) const {
  if (!Gravando()) return;
  fs::create_directories(fs::path(pasta_) / tipo);
  GravaInteiro(Arquivo(tipo, NomeDeArquivo(nome)), texto);
}

}  // namespace korva::services
