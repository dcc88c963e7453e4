#pragma once
// How the filter builders read a value typed for a field: texts, dates in the module's short date
// format, numbers.
#include <string>

#include "platform/base/datetime.h"
#include "platform/data/field.h"

namespace korva {

enum class ClasseCampoFiltro { Texto, Data, Outro };

// Text fields, date and time fields, and everything else (numbers).
ClasseCampoFiltro ClasseDoCampo(data::FieldType tipo);

// The date typed as dd/mm/yyyy; on failure shows "Data Inválida!" + line break + `estilo` (error)
// and abandons silently (EAbort).
TDateTime DataDoFiltro(const std::string& valor, const std::string& estilo);

}  // namespace korva
