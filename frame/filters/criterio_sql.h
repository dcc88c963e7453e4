#pragma once
// The condition lines of the criteria-grid filter: one line per criteria row, the value bound as
// a parameter of the filtered query instead of written into the text.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/variant.h"
#include "platform/data/field.h"

namespace korva {

struct CriterioFiltro {
  std::string Conector;  // "E", "OU" (ignored on the first row)
  std::string Campo;
  std::string Operador;  // "IGUAL", "DIFERENTE", … "NULO"
  std::string Valor1;
  std::string Valor2;
};

struct ClausulaFiltro {
  // "/* Clausula WHERE */", "WHERE ", then one line per row; empty without rows.
  std::vector<std::string> Linhas;
  // Parameter name and value, in order of appearance.
  std::vector<std::pair<std::string, Variant>> Parametros;
};

// The SQL operator of an OPERADOR ("IGUAL" → "="); raises EConvertError for an unknown one.
std::string OperadorSQL(const std::string& operador);

// Builds the lines for `criterios`; `tipoDoCampo` gives the data type of a field of the filtered
// query (ftUnknown when it has none). The like operators match the text typed as it is (its
// wildcards escaped, "LIKE :FILTRO_n_1 ESCAPE '\'"). An invalid date shows "Data Inválida!" + line
// break + "Formato válido : DD/MM/AAAA" and abandons (EAbort); a value that is not a number for a
// numeric field, a like operator on one, or a "DENTRO" list that is not a list of quoted texts and
// numbers, raises EConvertError whose message tells the clerk why, in Portuguese, naming the field.
ClausulaFiltro MontaClausulaFiltro(const std::vector<CriterioFiltro>& criterios,
                                   const std::function<data::FieldType(const std::string& campo)>& tipoDoCampo);

}  // namespace korva
