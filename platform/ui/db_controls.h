#pragma once
// Data-aware controls: each shows one field of the current record of a data source's data set.
// Typing puts the data set in edit (when the data source allows AutoEdit) and keeps the text in
// the control; leaving the control (any focus change, also setting the form's active control to
// none) writes the text into the field, before OnExit runs. A Post that starts while the text is
// pending writes it first. Check boxes, radio groups and lookup combos write the field as soon
// as the user chooses.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/string_list.h"
#include "platform/base/variant.h"
#include "platform/data/data_source.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva {

// The link of one control to one field.
class TFieldDataLink {
 public:
  explicit TFieldDataLink(TComponent& control);
  ~TFieldDataLink();
  TFieldDataLink(const TFieldDataLink&) = delete;
  TFieldDataLink& operator=(const TFieldDataLink&) = delete;
  // Every link alive, in the order they were made (the controls of the forms that exist).
  static const std::vector<TFieldDataLink*>& Links();
  TComponent& Control() const { return control_; }
  data::DataSource* DataSource() const { return link_.GetDataSource(); }
  void SetDataSource(data::DataSource* source);
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& name);
  // The field, nullptr when the data set is closed or has no such field.
  data::Field* Field() const;
  bool Active() const { return link_.Active(); }
  bool Editing() const;
  // Puts the data set in edit when it is browsing and the source allows it; true when the field
  // can take a value now.
  bool Edit();
  bool CanModify() const;

  // Called when the shown value must be read again (record moved or changed, data set opened).
  std::function<void()> OnDataChange;
  // Called when the control must write its pending text (a Post is starting).
  std::function<void()> OnUpdateData;

 private:
  TComponent& control_;
  data::DataLink link_;
  std::string fieldName_;
};

class TDBEdit : public TCustomEdit {
  KORVA_COMPONENT(TDBEdit, TCustomEdit)

 public:
  explicit TDBEdit(TComponent* owner);
  data::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(data::DataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  data::Field* Field() const { return link_.Field(); }

  // The format of the number the box shows while it is not being typed in, as a numeric box of
  // its own (",0.000" for a weight); empty: the field's DisplayText.
  std::string DisplayFormat;

  void UserSetText(const std::string& text) override;
  // Writes the pending text into the field (nothing when none is pending).
  void UpdateRecord();
  void WriteTypedText() override { UpdateRecord(); }
  void DoExit() override;
  std::string DisplayText() const override;

 protected:
  // Enter gives the typed text to the field as leaving the box does.
  void KeyTyped(char key) override;
  std::string Accept(const std::string& typed) const override;

 private:
  void LoadFromField();
  // The field's value as the box shows it while not being typed in.
  std::string Shown(const data::Field& field) const;
  TFieldDataLink link_;
  bool pending_ = false;
  bool leaving_ = false;  // DoExit is running: the focus is on its way out
};

class TDBMemo : public TCustomMemo {
  KORVA_COMPONENT(TDBMemo, TCustomMemo)

 public:
  explicit TDBMemo(TComponent* owner);
  data::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(data::DataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  void UserSetText(const std::string& text) override;
  void UpdateRecord();
  void WriteTypedText() override { UpdateRecord(); }
  void DoExit() override;

 protected:
  void KeyTyped(char key) override;

 private:
  void LoadFromField();
  TFieldDataLink link_;
  bool pending_ = false;
  bool loading_ = false;
};

// The field's display text, read-only.
class TDBText : public TGraphicControl {
  KORVA_COMPONENT(TDBText, TGraphicControl)

 public:
  explicit TDBText(TComponent* owner);
  data::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(data::DataSource* source) { link_.SetDataSource(source); }
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name) { link_.SetFieldName(name); }
  TAlignment Alignment = taLeftJustify;
  std::string DisplayText() const override;

 private:
  TFieldDataLink link_;
};

// Checked when the field's text is one of ValueChecked (values separated by ';', compared
// ignoring case), unchecked for ValueUnchecked, grayed otherwise; a boolean field uses its value.
// A click writes the first value of ValueChecked / ValueUnchecked.
class TDBCheckBox : public TCheckBox {
  KORVA_COMPONENT(TDBCheckBox, TCheckBox)

 public:
  explicit TDBCheckBox(TComponent* owner);
  data::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(data::DataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  // Values separated by ';' ("S;s"); changing them shows the field again.
  const std::string& ValueChecked() const { return valueChecked_; }
  void SetValueChecked(const std::string& values);
  const std::string& ValueUnchecked() const { return valueUnchecked_; }
  void SetValueUnchecked(const std::string& values);
  // Shows the field's value again.
  void DataChange() { LoadFromField(); }

 protected:
  void DoClick() override;

 private:
  void LoadFromField();
  TFieldDataLink link_;
  std::string valueChecked_ = "True";
  std::string valueUnchecked_ = "False";
};

// The item whose value (Values, or the item's caption when Values is empty) equals the field's
// text is selected (without OnClick, as the original's data-aware group); choosing an item writes
// its value and runs OnClick.
class TDBRadioGroup : public TRadioGroup {
  KORVA_COMPONENT(TDBRadioGroup, TRadioGroup)

 public:
  explicit TDBRadioGroup(TComponent* owner);
  data::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(data::DataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  // Item values; set Items and Values before binding, or call DataChange after changing them.
  StringList Values;
  // The value of the selected item ("" when none).
  std::string Value() const;
  // Shows the field's value again.
  void DataChange() { LoadFromField(); }

 protected:
  void ItemIndexChanged() override;

 private:
  void LoadFromField();
  TFieldDataLink link_;
  bool loading_ = false;
};

// A combo whose list comes from another data set (ListSource): the field holds the KeyField value
// of the chosen list row and the control shows its ListField ("NOME" or "NOME;CODIGO": the first
// is shown). Without DataSource the combo keeps KeyValue itself.
class TDBLookupComboBox : public TWinControl {
  KORVA_COMPONENT(TDBLookupComboBox, TWinControl)

 public:
  explicit TDBLookupComboBox(TComponent* owner);
  data::DataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(data::DataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  data::DataSource* ListSource = nullptr;
  std::string KeyField;
  std::string ListField;

  // The key of the shown row (the field's value when bound).
  Variant KeyValue() const;
  // A program write (bound: writes the field).
  void SetKeyValue(const Variant& key);
  // The list text of the shown key ("" when none).
  std::string Text() const;
  // The user picks the list row with this key / this list text (OnChange and OnClick run).
  void SelectKey(const Variant& key);
  void SelectText(const std::string& text);
  void UserSetText(const std::string& text) override { SelectText(text); }
  std::string DisplayText() const override { return Text(); }

 private:
  std::string FirstListField() const;
  TFieldDataLink link_;
  Variant keyValue_;
};

}  // namespace korva
