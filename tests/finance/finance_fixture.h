#pragma once
// What the payables and receivables fixtures share: a finance database of the given rows, the
// rows every finance test starts from (the audit setting and national currency, companies 1 —
// the session's — and 2 that the user may use), `usuario` as the session user, and both clocks
// (workstation and server) at Friday 2024-03-15 10:00, restored when the test ends.
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/data/query.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

// The configuration and the companies 1 (MATRIZ) and 2 (FILIAL) every finance fixture starts from.
std::vector<std::string> FinanceBaseRows();

class FinanceTest : public testing::Test {
 protected:
  FinanceTest(const std::vector<std::string>& rows, const std::string& usuario);
  ~FinanceTest() override;

  // A date relative to today (2024-03-15), as SQL.
  static std::string Hoje(int dias = 0);
  static TDateTime DataHoje();
  // The values of `campo` in the rows of `query`, comma-separated, in the query's order.
  static std::string ChavesDe(data::Query& query, const std::string& campo);

  FixtureDatabase db_;
  TestDriver driver_;
};

}  // namespace korva::test
