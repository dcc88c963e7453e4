#pragma once
// A data-aware combo box: its text is a field of the current record of a data source. Choosing
// an item (or typing, in a drop-down) puts the data set in edit and writes the field at once;
// OnChange runs after the field was written.
#include <string>

#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"

namespace korva {

class TDBComboBox : public TComboBox {
  KORVA_COMPONENT(TDBComboBox, TComboBox)

 public:
  explicit TDBComboBox(TComponent* owner);
  data::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(data::DataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  data::Field* Field() const { return link_.Field(); }

  void UserSetText(const std::string& text) override;
  // The user picks an item: the field takes its text, then OnChange and OnClick run.
  void Choose(const std::string& text);

 private:
  void LoadFromField();
  TFieldDataLink link_;
};

}  // namespace korva
