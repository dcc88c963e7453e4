#pragma once
// One-off statements of the load-list forms (open a query with named parameters, read one value,
// run a command) and the small checks they share.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

using Parametros = std::vector<std::pair<std::string, Variant>>;

// Sets the statement, binds the parameters by name and opens the query.
void AbreConsulta(data::Query& query, const std::string& sql, const Parametros& parametros = {});
// Closes the query, binds the parameters again and opens it (its statement stays).
void ReabreConsulta(data::Query& query, const Parametros& parametros);
// The first column of the first row; Null when there is no row.
Variant ValorConsulta(const std::string& sql, const Parametros& parametros = {});
// Runs a command or block on the session.
void ExecutaComando(const std::string& sql, const Parametros& parametros = {});

// The data set is being edited or inserted.
bool EmEdicao(const data::DataSet& dataSet);
// A field as a number, 0 for Null.
double Valor(const data::DataSet& dataSet, const std::string& campo);
// Shows the message and abandons the operation silently.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo);

}  // namespace korva::invoicing
