#pragma once
// A fixture database for the e-document manager's tests: the server's stand-ins, the korva_nfe
// schema file, and the company tables the settings query joins when the fixture has none.
#include <string>

#include "support/fixture_database.h"

namespace korva::test {

class EDocTestDatabase {
 public:
  EDocTestDatabase();
  FixtureDatabase& Db() { return db_; }

  // Company 1 (state SP, CNPJ "12.345.678/0001-95") with every document-service setting filled,
  // host 127.0.0.1, the given port, delimiter `delimitador`.
  void InserirEmpresa(int porta, const std::string& delimitador = "|");
  bool TemTabela(const std::string& nome);

 private:
  FixtureDatabase db_;
};

}  // namespace korva::test
