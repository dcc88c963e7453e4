#pragma once
// How the filter builders read a value typed for a field: texts, dates in the module's short date
// format, numbers, and the text of a like pattern.
#include <optional>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"
#include "platform/data/field.h"

namespace korva {

enum class ClasseCampoFiltro { Texto, Data, Outro };

// Text fields, date and time fields, and everything else (numbers).
ClasseCampoFiltro ClasseDoCampo(data::FieldType tipo);

// The date typed as dd/mm/yyyy; on failure shows "Data Inválida!" + line break + `estilo` (error)
// and abandons silently (EAbort).
TDateTime DataDoFiltro(const std::string& valor, const std::string& estilo);

// A number as the clerk types it (blanks around it ignored): a sign, digits with one decimal
// separator (a comma, as the module writes numbers, or a point) and an exponent. The number as SQL
// writes it (the separator a point), or nothing when the text is not a number.
std::optional<std::string> NumeroEscrito(const std::string& texto);
// The value of a number NumeroEscrito wrote: a whole number within 64 bits as such, any other as a
// real; nothing when it is beyond what a real holds.
std::optional<Variant> ValorDoNumero(const std::string& numero);
// The value of a number typed for `campo`; a text that is no number, or one too large, raises
// EConvertError telling the clerk, in Portuguese, that the field takes numbers only.
Variant NumeroDoFiltro(const std::string& texto, const std::string& campo);

// The escape character of the like patterns the filters and searches build ("LIKE :P ESCAPE '\'"),
// as written after ESCAPE.
inline constexpr const char* kEscapeLike = "'\\'";
// `texto` with the like wildcards % and _ (and the escape character itself) escaped, so that a
// pattern built around it matches the text as typed.
std::string TextoLiteralLike(const std::string& texto);

}  // namespace korva
