#include "platform/ui/db_controls.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dispatch.h"

namespace korva {

namespace {

std::vector<std::string> SplitValues(const std::string& values) {
  std::vector<std::string> out;
  std::string current;
  for (char c : values) {
    if (c == ';') {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  out.push_back(current);
  return out;
}

bool ValueMatch(const std::string& values, const std::string& text) {
  for (const std::string& value : SplitValues(values)) {
    if (AnsiSameText(value, text)) return true;
  }
  return false;
}

[[noreturn]] void CannotEdit(const TComponent& control, const TFieldDataLink& link) {
  throw EScriptError("Cannot change " + control.Name() + ": its field " + link.FieldName() +
                     " cannot be edited now (data set closed, read-only or not in edit)");
}

}  // namespace

// --- TFieldDataLink ------------------------------------------------------------------------------

namespace {

// Made with the first link and freed with the last, never by a static destructor: forms owned by
// objects of static lifetime free their controls at exit, after the module's other statics may be
// gone, and a module unloaded with the list still allocated would leave it unreachable.
std::vector<TFieldDataLink*>* liveLinks = nullptr;

}  // namespace

const std::vector<TFieldDataLink*>& TFieldDataLink::Links() {
  static const std::vector<TFieldDataLink*> none;
  return liveLinks != nullptr ? *liveLinks : none;
}

TFieldDataLink::~TFieldDataLink() {
  liveLinks->erase(std::remove(liveLinks->begin(), liveLinks->end(), this), liveLinks->end());
  if (liveLinks->empty()) {
    delete liveLinks;
    liveLinks = nullptr;
  }
}

TFieldDataLink::TFieldDataLink(TComponent& control) : control_(control) {
  if (liveLinks == nullptr) liveLinks = new std::vector<TFieldDataLink*>;
  liveLinks->push_back(this);
  auto changed = [this] {
    if (OnDataChange) OnDataChange();
  };
  link_.ActiveChanged = changed;
  link_.DataSetChanged = changed;
  link_.RecordChanged = [this](data::Field* field) {
    if (field == nullptr || field == Field()) {
      if (OnDataChange) OnDataChange();
    }
  };
  link_.UpdateData = [this] {
    if (OnUpdateData) OnUpdateData();
  };
}

void TFieldDataLink::SetDataSource(data::DataSource* source) {
  link_.SetDataSource(source);
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::SetFieldName(const std::string& name) {
  fieldName_ = name;
  if (OnDataChange) OnDataChange();
}

data::Field* TFieldDataLink::Field() const {
  data::DataSet* dataSet = link_.GetDataSet();
  if (dataSet == nullptr || !dataSet->Active() || fieldName_.empty()) return nullptr;
  return dataSet->FindField(fieldName_);
}

bool TFieldDataLink::Editing() const {
  data::DataSet* dataSet = link_.GetDataSet();
  return dataSet != nullptr && (dataSet->State() == data::dsEdit || dataSet->State() == data::dsInsert);
}

bool TFieldDataLink::CanModify() const {
  data::Field* field = Field();
  return field != nullptr && !field->ReadOnly && field->GetDataSet().CanModify();
}

bool TFieldDataLink::Edit() {
  if (!CanModify()) return false;
  if (Editing()) return true;
  data::DataSet* dataSet = link_.GetDataSet();
  if (dataSet->State() == data::dsBrowse && link_.GetDataSource()->AutoEdit) {
    dataSet->Edit();
    return Editing();
  }
  return false;
}

// --- TDBEdit -------------------------------------------------------------------------------------

TDBEdit::TDBEdit(TComponent* owner) : TCustomEdit(owner), link_(*this) {
  link_.OnDataChange = [this] { LoadFromField(); };
  link_.OnUpdateData = [this] { UpdateRecord(); };
}

void TDBEdit::SetDataSource(data::DataSource* source) { link_.SetDataSource(source); }
void TDBEdit::SetDataField(const std::string& name) { link_.SetFieldName(name); }

void TDBEdit::LoadFromField() {
  pending_ = false;
  data::Field* field = link_.Field();
  // The box being typed in shows the field's edit text; any other (one the user is leaving too)
  // its display text.
  SetText(field == nullptr ? "" : Focused() && !leaving_ ? field->Text() : Shown(*field));
  Modified = false;
}

std::string TDBEdit::Shown(const data::Field& field) const {
  const data::FieldType type = field.DataType();
  const bool numeric = type == data::ftFloat || type == data::ftCurrency || type == data::ftInteger || type == data::ftLargeint;
  if (DisplayFormat.empty() || !numeric || field.IsNull()) return field.DisplayText();
  return FormatFloat(DisplayFormat, field.AsFloat());
}

std::string TDBEdit::Accept(const std::string& typed) const {
  std::string text = TCustomEdit::Accept(typed);
  data::Field* field = link_.Field();
  if (field != nullptr && !field->EditMask.empty()) text = EditMask(field->EditMask).Apply(text);
  if (field != nullptr && field->DataType() == data::ftString && field->Size() > 0 && Length(text) > field->Size()) {
    text = Copy(text, 1, field->Size());
  }
  return text;
}

void TDBEdit::UserSetText(const std::string& text) {
  if (ReadOnly) throw EScriptError("Cannot type into " + Name() + ": it is read-only");
  if (!link_.Edit()) CannotEdit(*this, link_);
  std::string accepted = Accept(text);
  pending_ = true;
  Modified = true;
  SetText(accepted);
}

void TDBEdit::KeyTyped(char key) {
  if (key == '\r') return UpdateRecord();
  if (ReadOnly) return;
  if (!link_.Edit()) CannotEdit(*this, link_);
  pending_ = true;
  TCustomEdit::KeyTyped(key);
}

void TDBEdit::UpdateRecord() {
  if (!pending_) return;
  data::Field* field = link_.Field();
  if (field == nullptr) return;
  std::string text = text_;
  pending_ = false;
  try {
    field->SetText(text);
  } catch (...) {
    pending_ = true;  // the typed text stays for the user to correct
    throw;
  }
}

void TDBEdit::DoExit() {
  UpdateRecord();
  // Left, the box shows its value as the field displays it ("600,00" for the "600" typed), also
  // when the exit handler writes the field again.
  leaving_ = true;
  try {
    LoadFromField();
    TCustomEdit::DoExit();
  } catch (...) {
    leaving_ = false;
    throw;
  }
  leaving_ = false;
}

std::string TDBEdit::DisplayText() const { return text_; }

// --- TDBMemo -------------------------------------------------------------------------------------

TDBMemo::TDBMemo(TComponent* owner) : TCustomMemo(owner), link_(*this) {
  link_.OnDataChange = [this] { LoadFromField(); };
  link_.OnUpdateData = [this] { UpdateRecord(); };
}

void TDBMemo::SetDataSource(data::DataSource* source) { link_.SetDataSource(source); }
void TDBMemo::SetDataField(const std::string& name) { link_.SetFieldName(name); }

void TDBMemo::LoadFromField() {
  if (loading_) return;
  loading_ = true;
  pending_ = false;
  data::Field* field = link_.Field();
  SetText(field == nullptr ? "" : field->AsString());
  Modified = false;
  loading_ = false;
}

void TDBMemo::UserSetText(const std::string& text) {
  if (ReadOnly) throw EScriptError("Cannot type into " + Name() + ": it is read-only");
  if (!link_.Edit()) CannotEdit(*this, link_);
  pending_ = true;
  Modified = true;
  SetText(text);
}

void TDBMemo::KeyTyped(char key) {
  if (ReadOnly) return;
  if (!link_.Edit()) CannotEdit(*this, link_);
  pending_ = true;
  TCustomMemo::KeyTyped(key);
}

void TDBMemo::UpdateRecord() {
  if (!pending_) return;
  data::Field* field = link_.Field();
  if (field == nullptr) return;
  pending_ = false;
  std::string text = Text();
  // The memo ends every line with CR LF; the field keeps the text without the last break.
  if (EndsStr("\r\n", text)) text.resize(text.size() - 2);
  loading_ = true;
  try {
    field->SetAsString(text);
  } catch (...) {
    loading_ = false;
    pending_ = true;
    throw;
  }
  loading_ = false;
}

void TDBMemo::DoExit() {
  UpdateRecord();
  TCustomMemo::DoExit();
}

// --- TDBText -------------------------------------------------------------------------------------

TDBText::TDBText(TComponent* owner) : TGraphicControl(owner), link_(*this) {}

std::string TDBText::DisplayText() const {
  data::Field* field = link_.Field();
  return field == nullptr ? "" : field->DisplayText();
}

// --- TDBCheckBox ---------------------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(TComponent* owner) : TCheckBox(owner), link_(*this) {
  link_.OnDataChange = [this] { LoadFromField(); };
}

void TDBCheckBox::SetDataSource(data::DataSource* source) { link_.SetDataSource(source); }
void TDBCheckBox::SetDataField(const std::string& name) { link_.SetFieldName(name); }

void TDBCheckBox::SetValueChecked(const std::string& values) {
  valueChecked_ = values;
  LoadFromField();
}

void TDBCheckBox::SetValueUnchecked(const std::string& values) {
  valueUnchecked_ = values;
  LoadFromField();
}

void TDBCheckBox::LoadFromField() {
  data::Field* field = link_.Field();
  if (field == nullptr) {
    ShowState(cbUnchecked);
  } else if (field->IsNull()) {
    ShowState(cbGrayed);
  } else if (field->DataType() == data::ftBoolean) {
    ShowState(field->AsBoolean() ? cbChecked : cbUnchecked);
  } else {
    std::string text = field->Text();
    ShowState(ValueMatch(valueChecked_, text) ? cbChecked : ValueMatch(valueUnchecked_, text) ? cbUnchecked : cbGrayed);
  }
}

void TDBCheckBox::DoClick() {
  if (ReadOnly || !link_.Edit()) return;
  bool check = State() != cbChecked;
  data::Field* field = link_.Field();
  if (field->DataType() == data::ftBoolean) {
    field->SetAsBoolean(check);
  } else {
    field->SetText(SplitValues(check ? valueChecked_ : valueUnchecked_).front());
  }
  LoadFromField();
  if (OnClick) OnClick(this);
}

// --- TDBRadioGroup -------------------------------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(TComponent* owner) : TRadioGroup(owner), link_(*this) {
  link_.OnDataChange = [this] { LoadFromField(); };
}

void TDBRadioGroup::SetDataSource(data::DataSource* source) { link_.SetDataSource(source); }
void TDBRadioGroup::SetDataField(const std::string& name) { link_.SetFieldName(name); }

std::string TDBRadioGroup::Value() const {
  int index = ItemIndex();
  if (index < 0) return "";
  if (index < Values.Count()) return Values[index];
  return index < Items.Count() ? Items[index] : "";
}

void TDBRadioGroup::LoadFromField() {
  if (loading_) return;
  loading_ = true;
  data::Field* field = link_.Field();
  int found = -1;
  if (field != nullptr && !field->IsNull()) {
    std::string text = field->Text();
    for (int i = 0; i < Items.Count() && found < 0; ++i) {
      std::string value = i < Values.Count() ? Values[i] : Items[i];
      if (value == text) found = i;
    }
  }
  try {
    // Showing the field is not a choice: OnClick runs only when the user picks an item.
    ShowItemIndex(found);
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
}

void TDBRadioGroup::ItemIndexChanged() {
  if (loading_ || ItemIndex() < 0) return;
  if (!link_.Edit()) CannotEdit(*this, link_);
  loading_ = true;
  try {
    link_.Field()->SetText(Value());
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
}

// --- TDBLookupComboBox ---------------------------------------------------------------------------

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner) : TWinControl(owner), link_(*this) {
  TabStop = true;
  Color = clWindow;
}

void TDBLookupComboBox::SetDataSource(data::DataSource* source) { link_.SetDataSource(source); }
void TDBLookupComboBox::SetDataField(const std::string& name) { link_.SetFieldName(name); }

std::string TDBLookupComboBox::FirstListField() const {
  auto semicolon = ListField.find(';');
  return semicolon == std::string::npos ? ListField : ListField.substr(0, semicolon);
}

Variant TDBLookupComboBox::KeyValue() const {
  if (link_.DataSource() != nullptr) {
    data::Field* field = link_.Field();
    return field == nullptr ? Variant::Null() : field->Value();
  }
  return keyValue_;
}

void TDBLookupComboBox::SetKeyValue(const Variant& key) {
  if (link_.DataSource() != nullptr) {
    if (!link_.Edit()) CannotEdit(*this, link_);
    link_.Field()->SetValue(key);
  } else {
    keyValue_ = key;
  }
}

std::string TDBLookupComboBox::Text() const {
  data::DataSet* list = ListSource != nullptr ? ListSource->GetDataSet() : nullptr;
  Variant key = KeyValue();
  if (list == nullptr || !list->Active() || key.IsNullOrEmpty()) return "";
  return VarToStr(list->Lookup(KeyField, key, FirstListField()));
}

void TDBLookupComboBox::SelectKey(const Variant& key) {
  if (!CanInteract()) throw EScriptError("Cannot choose in " + Name() + ": it is disabled or hidden");
  if (ReadOnly) throw EScriptError("Cannot choose in " + Name() + ": it is read-only");
  DispatchUserAction([this, key] {
    SetKeyValue(key);
    if (OnChange) OnChange(this);
    if (OnClick) OnClick(this);
  });
}

void TDBLookupComboBox::SelectText(const std::string& text) {
  data::DataSet* list = ListSource != nullptr ? ListSource->GetDataSet() : nullptr;
  if (list == nullptr || !list->Active()) throw EScriptError("The list of " + Name() + " is not open");
  data::Field& listField = list->FieldByName(FirstListField());
  data::Field& keyField = list->FieldByName(KeyField);
  std::string available;
  for (int row = 1; row <= list->RecordCount(); ++row) {
    Variant key;
    bool match = false;
    {
      auto scope = list->ShowRecord(row);
      std::string shown = listField.DisplayText();
      match = shown == text;
      if (match) key = keyField.Value();
      if (available.size() < 400) available += (row > 1 ? ", " : "") + shown;
    }
    if (match) {
      SelectKey(key);
      return;
    }
  }
  throw EScriptError("\"" + text + "\" is not in the list of " + Name() + " (" + available + ")");
}

}  // namespace korva
