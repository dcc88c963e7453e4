#pragma once
// Files a stand-in keeps in its folder: each written whole, so that a stand-in stopped at any
// moment and started again on its folder reads either the file before or the new one.
#include <filesystem>
#include <string>

namespace korva::services {

// Writes the file whole or leaves the one before: the text goes to a temporary file that is then
// renamed over it. Raises std::runtime_error naming the file when it cannot be written.
void GravaInteiro(const std::filesystem::path& arquivo, const std::string& texto);
std::string LeArquivo(const std::filesystem::path& arquivo);

// Whether `nome` names a file right inside a folder: not empty, neither "." nor "..", and without
// a path separator or a NUL, so that the folder joined with it stays that folder's.
bool NomeSimples(const std::string& nome);

// Writes `texto` whole (GravaInteiro) as the file `nome` right inside `pasta`. A name that is not
// a plain file name (NomeSimples) is refused with std::invalid_argument and nothing is written.
void GravaNaPasta(const std::filesystem::path& pasta, const std::string& nome, const std::string& texto);

}  // namespace korva::services
