#pragma once
// Checks of the names that the shared routines splice into SQL text (tables, columns,
// sequences). The program passes constants; a name that is not a plain identifier, optionally
// qualified by its schema, is refused before any statement is built, so that nothing but a
// name can ever reach the statement through them. Values are always bound, never spliced.
#include <string_view>

namespace korva {

// A letter, then letters, digits, '_', '$' or '#'; or such a name between double quotes.
bool IsPlainIdentifier(std::string_view name);
// `name` or `qualifier.name`, each a plain identifier.
bool IsQualifiedName(std::string_view name);

// Raise EDatabaseError "Nome inválido para <what>: <name>" for anything else.
// A table list: table names separated by commas, each optionally followed by an alias.
void CheckTableList(std::string_view tables);
// A column name, optionally qualified by a table or alias.
void CheckColumnName(std::string_view column);

}  // namespace korva
