#pragma once
// A database file built from the server's schema files with the session "Data_Base" open on it
// and a writer's fixture loaded: by default the NF-e writer's (fixture/nota_fixture.sql: company 1
// and note 1), or the CT-e writer's (fixture/cte_fixture.sql).
#include <memory>
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/database.h"
#include "support/temp_dir.h"

namespace korva::test {

class TX2Database {
 public:
  explicit TX2Database(const std::string& fixture = "nota_fixture.sql");
  ~TX2Database();

  int64_t Execute(const std::string& sql);
  Variant Scalar(const std::string& sql);
  // A bare note of company 1 with the given id, number and access key: no items, no payments.
  void InserirNotaSimples(int id, int numero, const std::string& chave);

 private:
  TempDir dir_;
  std::unique_ptr<data::Database> database_;
};

// The lines of a text file (CR LF or LF).
std::vector<std::string> LinhasArquivo(const std::string& path);

}  // namespace korva::test
