#pragma once
// Reopening a writer's query with new parameter values, and closing it again after its group.
#include <initializer_list>
#include <utility>

#include "platform/base/variant.h"
#include "platform/data/query.h"

namespace korva::edoc {

// Closes the query, assigns the parameters by name and opens it again (the statement stays
// prepared between calls).
inline void abrirQuery(data::Query& query, std::initializer_list<std::pair<const char*, Variant>> parametros) {
  query.Close();
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.Open();
}

// Closes the query when the writing of its group ends, however it ends.
class Fechar {
 public:
  explicit Fechar(data::Query& query) : query_(query) {}
  ~Fechar() { query_.Close(); }
  Fechar(const Fechar&) = delete;
  Fechar& operator=(const Fechar&) = delete;

 private:
  data::Query& query_;
};

}  // namespace korva::edoc
