#include "frame/filters/db_combo_box.h"

#include "platform/data/field.h"
#include "platform/ui/dispatch.h"

namespace korva {

TDBComboBox::TDBComboBox(TComponent* owner) : TComboBox(owner), link_(*this) {
  link_.OnDataChange = [this] { LoadFromField(); };
}

void TDBComboBox::SetDataSource(data::DataSource* source) {
  link_.SetDataSource(source);
  LoadFromField();
}

void TDBComboBox::SetDataField(const std::string& name) {
  link_.SetFieldName(name);
  LoadFromField();
}

void TDBComboBox::LoadFromField() {
  data::Field* field = link_.Field();
  SetText(field == nullptr ? std::string() : field->AsString());
}

void TDBComboBox::UserSetText(const std::string& text) { Choose(text); }

void TDBComboBox::Choose(const std::string& text) {
  if (!CanInteract()) throw EScriptError("Cannot choose in " + Name() + ": it is disabled or hidden");
  if (ReadOnly) throw EScriptError("Cannot choose in " + Name() + ": it is read-only");
  if ((Style == csDropDownList) && Items.IndexOf(text) < 0)
    throw EScriptError("\"" + text + "\" is not an item of " + Name());
  DispatchUserAction([this, text] {
    if (link_.Field() != nullptr && link_.Edit()) link_.Field()->SetAsString(text);
    SetText(text);
    if (OnChange) OnChange(this);
    if (OnClick) OnClick(this);
  });
}

}  // namespace korva
