#pragma once
// Controls the list screens' filter panels build the same way: the company combo every list
// opens with, and the check boxes that choose which states the list shows.
#include <string>

#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva {

// A lookup combo on `parent` listing the companies of `companies` (CODIGO_EMPRESA shown as
// RAZAO_SOCIAL). The screen sets its OnClick.
TDBLookupComboBox* AddCompanyCombo(TForm& form, const std::string& name, TWinControl* parent,
                                   data::DataSource* companies);

// A check box on `parent` with `caption`, checked or not.
TCheckBox* AddFilterCheckBox(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption,
                             bool checked);

}  // namespace korva
