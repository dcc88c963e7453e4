// Controls the item editors' detail forms build on their data source: a data edit with its
// caption label, and a read-only data text.
#pragma once

#include <string>

#include "platform/data/data_source.h"
#include "platform/ui/component.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

// A typed field: its label (named "Label" + name, focusing the edit) and the edit bound to
// `field` of `fonte`, in the tab order and white.
TDBEdit* CampoRotulado(TComponent& form, data::DataSource& fonte, const std::string& name,
                           const std::string& field, const std::string& caption);

// A field shown, never typed: a data text bound to `field` of `fonte`.
TDBText* TextoDeDados(TComponent& form, data::DataSource& fonte, const std::string& name,
                          const std::string& field);

}  // namespace korva::notes
