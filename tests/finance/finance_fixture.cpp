#include "tests/finance/finance_fixture.h"

#include "platform/data/database.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {

namespace {

const TDateTime kHoje = EncodeDate(2024, 3, 15);

}  // namespace

std::vector<std::string> FinanceBaseRows() {
  return {
      "INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional) VALUES (1, 1)",
      "INSERT INTO korva.empresas_permitidas VALUES (1)",
      "INSERT INTO korva.empresas_permitidas VALUES (2)",
      "INSERT INTO korva.korva_session (name, n_value) VALUES ('PKG_KORVA.EMPRESA', 1)",
      "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'MATRIZ', 1)",
      "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (2, 'FILIAL', 1)",
  };
}

FinanceTest::FinanceTest(const std::vector<std::string>& rows, const std::string& usuario) : db_(rows) {
  SetClock(kHoje + 10.0 / 24);
  sql::SetServerClock(kHoje + 10.0 / 24);
  db_.Database().Connection().SetSessionUser(usuario);
}

FinanceTest::~FinanceTest() {
  SetClock(std::nullopt);
  sql::SetServerClock(std::nullopt);
}

TDateTime FinanceTest::DataHoje() { return kHoje; }

std::string FinanceTest::Hoje(int dias) {
  return "TO_DATE('15/03/2024', 'DD/MM/YYYY') + (" + std::to_string(dias) + ")";
}

std::string FinanceTest::ChavesDe(data::Query& query, const std::string& campo) {
  std::string chaves;
  for (query.First(); !query.Eof(); query.Next())
    chaves += (chaves.empty() ? "" : ",") + std::to_string(query.FieldByName(campo).AsInteger());
  return chaves;
}

}  // namespace korva::test
