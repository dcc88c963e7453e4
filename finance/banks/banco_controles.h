#pragma once
// What the banks master's forms build alike: a captioned data edit on a column of a data source.
#include <string>

#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"

namespace korva::finance {

// The label `rotulo` ("Label" + name) and the edit `nome` on `coluna` of `fonte`, in `pai` (the
// form itself when null).
TDBEdit* CampoRotulado(TForm& form, TWinControl* pai, const std::string& nome, const char* rotulo,
                       data::DataSource* fonte, const char* coluna);

}  // namespace korva::finance
