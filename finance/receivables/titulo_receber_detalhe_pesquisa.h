#pragma once
// What the receivable detail's code fields share: whether the list's row takes values, F3 on a
// code edit clicking its search button, the global search dialog filled and opened, and a
// search's answer written into the edit's column followed by the edit's exit.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/dataset.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

// The row is being inserted or edited.
bool EmEdicao(const data::DataSet& dataSet);
// 0 for Null or empty.
double NumeroOuZero(const Variant& valor);
// F3 in the edit clicks the button while the button is enabled.
void LigaF3(TWinControl* edit, TSpeedButton* botao);
// Fills F_PesquisaGlobal with the statement (parameters by name), its result column and word
// search, and opens it; the chosen value, Null when cancelled.
Variant PesquisaGlobal(const std::string& sql, int resultado, bool palavra,
                       const std::vector<std::pair<std::string, Variant>>& valores = {});
// Writes a search's answer (nothing for Null) into the edit's column and runs the edit's exit.
void RecebePesquisa(TDBEdit* edit, const Variant& escolha);

}  // namespace korva::finance
