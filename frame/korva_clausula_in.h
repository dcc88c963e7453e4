#pragma once
// The IN-list scratch table korva.clausula_in: a set is one CHAVE value that its user clears
// and fills, and that a later statement reads with IN (SELECT ... WHERE CHAVE = k). The table
// is private to the session.
#include <vector>

#include "platform/base/variant.h"

namespace korva {

void LimpaClausulaIn(int chave);
// Adds one member: numbers (small integer, integer, double, currency, byte) go to NUMERO,
// dates to DATA, texts to CARACTER, always bound as text under the module's format settings.
// Any other type raises "Tipo de dado inválido!" and inserts nothing.
void InsereClausulaIn(int chave, const Variant& value);
// Adds numbers as members, many to a statement: a long list costs a few statements, not one each.
void InsereClausulaIn(int chave, const std::vector<double>& numeros);

}  // namespace korva
