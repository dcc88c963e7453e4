#include "host/hand_over.h"

#include <utility>
#include <vector>

#include "platform/os/station.h"

namespace korva::host {

void WriteHandOverRows(sql::Connection& connection, const std::string& databasePath, int company) {
  const std::vector<std::pair<std::pair<std::string, std::string>, int>> rows = {
      {{"*BDE*LANGUAGE", "1"}, 3},
      {{"*BDE*SERVER NAME", databasePath}, 1},
      {{"*BDE*USER NAME", os::UserName()}, 2},
      {{"*BDE*DEFAULT COMPANY", std::to_string(company)}, 4},
  };
  for (const auto& [row, order] : rows)
    connection.Execute("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES (:name, :value, :ordem)",
                       {{"NAME", Variant(row.first)}, {"VALUE", Variant(row.second)}, {"ORDEM", Variant(order)}});
}

void SetSessionCompany(sql::Connection& connection, int company) {
  connection.Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;",
                     {{"EMPRESA", Variant(static_cast<double>(company))}});
}

}  // namespace korva::host
