#pragma once
// Small helpers of the order header rules: one-off queries on "Data_Base" with bound parameters,
// the refusal of a post (message, then the silent abort) and the focus a refusal gives.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva {
class TWinControl;
}

namespace korva::sales {

using ParametrosSql = std::vector<std::pair<std::string, Variant>>;

// A query on "Data_Base" with `sql`, each parameter bound by name with its value's type, open.
std::unique_ptr<data::Query> AbreConsulta(const std::string& sql, const ParametrosSql& parametros);
// True when the statement gives a row.
bool ExisteRegistro(const std::string& sql, const ParametrosSql& parametros);

// Shows the message dialog of that kind with one OK button, then aborts silently.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo);
// Shows a message box with that caption and the warning icon, then aborts silently.
[[noreturn]] void RecusaCaixa(const std::string& mensagem, const std::string& caption);

// Gives the control the focus when it can take it; false otherwise (also for no control).
bool TentaFocar(TWinControl* controle);

// A key as the messages and texts show it: whole numbers without decimals.
std::string TextoNumero(const Variant& valor);

}  // namespace korva::sales
