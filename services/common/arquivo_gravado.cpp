#include "services/common/arquivo_gravado.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/base/file_writes.h"

namespace korva::services {

void GravaInteiro(const std::filesystem::path& arquivo, const std::string& texto) {
  std::filesystem::path temporario = arquivo;
  temporario += ".gravando";
  // A write that finds no room (a full disk, the file-size limit) leaves nothing and is told as such.
  WriteWholeFile(temporario.string(), texto, "não foi possível gravar " + temporario.string());
  std::error_code erro;
  std::filesystem::rename(temporario, arquivo, erro);
  if (erro) throw std::runtime_error("não foi possível gravar " + arquivo.string() + ": " + erro.message());
}

bool NomeSimples(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." && nome.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

void GravaNaPasta(const std::filesystem::path& pasta, const std::string& nome, const std::string& texto) {
  if (!NomeSimples(nome)) throw std::invalid_argument("nome de arquivo recusado: \"" + nome + "\"");
  GravaInteiro(pasta / nome, texto);
}

std::string LeArquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

}  // namespace korva::services
