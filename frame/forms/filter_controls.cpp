/*
 * Creates the controls through form.Add, sets their list binding or caption, and returns the
 * pointer so that the screen can finish the setup.
 */
#include "frame/forms/filter_controls.h"

namespace korva {

TDBLookupComboBox* AddCompanyCombo(TForm& form, const std::string& name, TWinControl* parent,
                                   data::DataSource* companies) {
  TDBLookupComboBox* combo = form.Add<TDBLookupComboBox>(name, parent);
  combo->ListSource = companies;
  combo->KeyField = "CODIGO_EMPRESA";
  combo->ListField = "RAZAO_SOCIAL";
  return combo;
}

TCheckBox* AddFilterCheckBox(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption,
                             bool checked) {
  TCheckBox* box = form.Add<TCheckBox>(name, parent);
  box->Caption = caption;
  // The initial state is set before the caller receives the box and can attach a handler to it.
  box->SetChecked(checked);
  return box;
}

}  // namespace korva
