#pragma once
// The records a stand-in keeps in its folder, so that, started again on that folder, it answers as
// it did before it stopped: one JSON document per record, in a subfolder per kind
// ("PASTA/links/<id>.json"), each written whole. An empty folder keeps nothing on disk.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace korva::services {

class RegistrosGravados {
 public:
  explicit RegistrosGravados(std::string pasta = "");

  bool Gravando() const { return !pasta_.empty(); }
  const std::string& Pasta() const { return pasta_; }

  // Writes (or rewrites) the record; raises std::runtime_error when it cannot be written.
  void Grava(const std::string& tipo, const std::string& id, const nlohmann::ordered_json& documento) const;
  void Apaga(const std::string& tipo, const std::string& id) const;
  // Every record of a kind, by id; a file that is not a JSON document is skipped.
  std::map<std::string, nlohmann::ordered_json> Le(const std::string& tipo) const;
  // Keeps a text as it came ("PASTA/<tipo>/<nome>"), such as a received request's body.
  void GravaTexto(const std::string& tipo, const std::string& nome, const std::string& texto) const;

 private:
  std::filesystem::path Arquivo(const std::string& tipo, const std::string& nome) const;

  std::string pasta_;
};

}  // namespace korva::services
