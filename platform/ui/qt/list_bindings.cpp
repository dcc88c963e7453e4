#include "platform/ui/qt/list_bindings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_view.h"
#include "platform/ui/qt/house_layout.h"
#include "platform/ui/qt/keyboard_search_combo.h"

namespace korva::qt {

namespace {

// Replaces the widget's items when they differ from `items`.
template <class Widget>
bool SameItems(const Widget& widget, const QStringList& items) {
  if (widget.count() != items.size()) return false;
  for (int i = 0; i < items.size(); ++i)
    if (widget.itemText(i) != items[i]) return false;
  return true;
}

int ItemsWidth(const QStringList& items, const QFont& font) {
  int width = 0;
  for (const QString& item : items) width = std::max(width, TextWidth(item, font));
  return width;
}

class ComboBinding : public Binding {
 public:
  ComboBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* combo = new KeyboardSearchCombo(parent);
    QObject::connect(combo, &QComboBox::activated, Context(), [this](int index) {
      Act([this, index] { Combo().SelectIndex(index); });
    });
    SetWidget(combo);
  }
  Role LayoutRole() const override { return Role::Field; }
  Reading ReadAs() const override { return Reading::Input; }
  QSize Preferred() const override {
    if (Control().Width > 0) return QSize(std::clamp(Control().Width, 60, 420), LineHeight());
    return QSize(std::clamp(ItemsWidth(Items(), ToQFont(Control().Font)) + 44, 110, 360), LineHeight());
  }
  std::string ShownText() const override { return FromQ(static_cast<QComboBox*>(Widget())->currentText()); }
  std::string ModelText() const override { return Combo().Text(); }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* combo = static_cast<QComboBox*>(Widget());
    const TComboBox& model = Combo();
    const bool editable = model.Style == csDropDown || model.Style == csSimple;
    if (combo->isEditable() != editable) {
      combo->setEditable(editable);
      if (editable) {
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, Context(), [this](const QString& text) {
          Act([this, text] { Combo().UserSetText(FromQ(text)); });
        });
      }
    }
    const QStringList items = Items();
    if (!SameItems(*combo, items)) {
      combo->clear();
      combo->addItems(items);
    }
    if (combo->currentIndex() != model.ItemIndex()) combo->setCurrentIndex(model.ItemIndex());
    if (editable && combo->currentText() != ToQ(model.Text())) combo->setEditText(ToQ(model.Text()));
  }

 private:
  TComboBox& Combo() const { return static_cast<TComboBox&>(Control()); }
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < Combo().Items.Count(); ++i) items << ToQ(Combo().ItemText(i));
    return items;
  }
};

// The lookup combo: the rows of its list source, shown by their list field; choosing one is the
// user's choice of its key.
class LookupBinding : public Binding {
 public:
  LookupBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* combo = new KeyboardSearchCombo(parent);
    QObject::connect(combo, &QComboBox::activated, Context(), [this](int index) {
      if (index < 0 || index >= static_cast<int>(keys_.size())) return;
      const Variant key = keys_[static_cast<size_t>(index)];
      Act([this, key] { Lookup().SelectKey(key); });
    });
    SetWidget(combo);
  }
  Role LayoutRole() const override { return Role::Field; }
  Reading ReadAs() const override { return Reading::Input; }
  QSize Preferred() const override {
    if (Control().Width > 0) return QSize(std::clamp(Control().Width, 80, 440), LineHeight());
    return QSize(std::clamp(ItemsWidth(texts_, ToQFont(Control().Font)) + 44, 180, 380), LineHeight());
  }
  std::string ShownText() const override { return FromQ(static_cast<QComboBox*>(Widget())->currentText()); }
  std::string ModelText() const override { return Lookup().Text(); }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* combo = static_cast<QComboBox*>(Widget());
    ReadList();
    if (!SameItems(*combo, texts_)) {
      combo->clear();
      combo->addItems(texts_);
    }
    const Variant key = Lookup().KeyValue();
    int index = -1;
    for (size_t i = 0; i < keys_.size() && !key.IsNullOrEmpty(); ++i)
      if (VarToStr(keys_[i]) == VarToStr(key)) index = static_cast<int>(i);
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
  }

 private:
  TDBLookupComboBox& Lookup() const { return static_cast<TDBLookupComboBox&>(Control()); }
  void ReadList() {
    texts_.clear();
    keys_.clear();
    const TDBLookupComboBox& lookup = Lookup();
    data::DataSet* list = lookup.ListSource != nullptr ? lookup.ListSource->GetDataSet() : nullptr;
    if (list == nullptr || !list->Active()) return;
    const std::string listName = lookup.ListField.substr(0, lookup.ListField.find(';'));
    data::Field* listField = list->FindField(listName);
    data::Field* keyField = list->FindField(lookup.KeyField);
    if (listField == nullptr || keyField == nullptr) return;
    const int rows = std::min(list->RecordCount(), 5000);
    for (int row = 1; row <= rows; ++row) {
      auto scope = list->ShowRecord(row);
      texts_ << ToQ(listField->DisplayText());
      keys_.push_back(keyField->Value());
    }
  }
  QStringList texts_;
  std::vector<Variant> keys_;
};

class ListBoxBinding : public Binding {
 public:
  ListBoxBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* list = new QListWidget(parent);
    QObject::connect(list, &QListWidget::itemClicked, Context(), [this, list](QListWidgetItem* item) {
      const int index = list->row(item);
      Act([this, index] { List().SelectIndex(index); });
    });
    SetWidget(list);
  }
  Role LayoutRole() const override { return Role::Fill; }
  QSize Preferred() const override { return QSize(260, 110); }
  int Least() const override { return 70; }
  std::string ShownText() const override { return std::to_string(static_cast<QListWidget*>(Widget())->count()) + " item(s)"; }
  std::string ModelText() const override { return std::to_string(List().Items.Count()) + " item(s)"; }

 protected:
  bool PaintsColor() const override { return true; }
  void SyncOwn() override {
    auto* list = static_cast<QListWidget*>(Widget());
    const TListBox& model = List();
    QStringList items;
    for (int i = 0; i < model.Items.Count(); ++i) items << ToQ(model.Items[i]);
    bool same = list->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = list->item(i)->text() == items[i];
    if (!same) {
      list->clear();
      list->addItems(items);
    }
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(model.Selected(i) || model.ItemIndex() == i);
  }

 private:
  TListBox& List() const { return static_cast<TListBox&>(Control()); }
};

// The radio group: a framed group of one radio button per item, in its columns.
class RadioGroupBinding : public Binding {
 public:
  RadioGroupBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* box = new QGroupBox(parent);
    group_ = new QButtonGroup(box);
    group_->setExclusive(false);  // the model decides which one is checked
    QObject::connect(group_, &QButtonGroup::idClicked, Context(), [this](int index) {
      Act([this, index] { Group().SelectIndex(index); });
    });
    SetWidget(box);
  }
  Role LayoutRole() const override { return Role::Section; }
  QSize Preferred() const override {
    const TRadioGroup& group = Group();
    const int columns = std::max(1, group.Columns);
    const int rows = (group.Items.Count() + columns - 1) / columns;
    int widest = TextWidth(ToQ(group.Caption), ToQFont(group.Font)) + 24;
    int item = 0;
    for (int i = 0; i < group.Items.Count(); ++i)
      item = std::max(item, TextWidth(ToQ(group.Items[i]), ToQFont(group.Font)) + 34);
    return QSize(std::max(widest, item * columns + 16), rows * (LineHeight() - 2) + LineHeight() + 6);
  }
  std::string ShownText() const override {
    std::string text = FromQ(static_cast<QGroupBox*>(Widget())->title());
    for (QAbstractButton* button : group_->buttons())
      if (button->isChecked()) text += " [" + FromQ(button->text()) + "]";
    return text;
  }
  std::string ModelText() const override {
    const TRadioGroup& group = Group();
    std::string text = FromQ(WithoutAccelerator(ToQ(group.Caption)));
    if (group.ItemIndex() >= 0 && group.ItemIndex() < group.Items.Count()) text += " [" + group.Items[group.ItemIndex()] + "]";
    return text;
  }

 protected:
  void SyncOwn() override {
    auto* box = static_cast<QGroupBox*>(Widget());
    const TRadioGroup& model = Group();
    const QString title = WithoutAccelerator(ToQ(model.Caption));
    if (box->title() != title) box->setTitle(title);
    QStringList items;
    for (int i = 0; i < model.Items.Count(); ++i) items << ToQ(model.Items[i]);
    if (items != shownItems_) {
      for (QAbstractButton* button : group_->buttons()) {
        group_->removeButton(button);
        delete button;
      }
      for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setShortcut(QKeySequence());
        group_->addButton(radio, i);
        radio->show();
      }
      shownItems_ = items;
    }
    for (int i = 0; i < items.size(); ++i) {
      QAbstractButton* radio = group_->button(i);
      radio->setChecked(model.ItemIndex() == i);
      radio->setEnabled(model.ItemEnabled(i));
    }
    Placed();
  }
  // The items in the group's columns, top to bottom then left to right.
  void Placed() override {
    auto* box = static_cast<QGroupBox*>(Widget());
    const int count = static_cast<int>(shownItems_.size());
    const int columns = std::max(1, Group().Columns);
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int columnWidth = std::max(40, (box->width() - 16) / columns);
    for (int i = 0; i < count; ++i) {
      group_->button(i)->setGeometry(8 + (i / rows) * columnWidth, LineHeight() - 4 + (i % rows) * (LineHeight() - 2),
                                     columnWidth - 4, LineHeight() - 2);
    }
  }

 private:
  TRadioGroup& Group() const { return static_cast<TRadioGroup&>(Control()); }
  QButtonGroup* group_;
  QStringList shownItems_;
};

// Tab sheets: the page area of their page control; their children are laid out there.
class TabSheetBinding : public Binding {
 public:
  TabSheetBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    SetWidget(new QWidget(parent));
  }
  QWidget* Content() const override { return Widget(); }
  Role LayoutRole() const override { return Role::Section; }
  // Its tab's caption, over the page, names what the page holds.
  Reading ReadAs() const override { return Control().Caption.empty() ? Reading::Other : Reading::Caption; }
  std::string ShownText() const override { return ""; }
  std::string ModelText() const override { return ""; }

 protected:
  bool PaintsColor() const override { return true; }
};

// The page control: its tab bar over the active sheet. A tab shows each sheet whose TabVisible is
// on; clicking one is the user's choice of the page (OnChanging may refuse it).
class PageControlBinding : public Binding {
 public:
  PageControlBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* frame = new QWidget(parent);
    tabs_ = new QTabBar(frame);
    tabs_->setDrawBase(true);
    tabs_->setExpanding(false);
    QObject::connect(tabs_, &QTabBar::tabBarClicked, Context(), [this](int index) {
      if (index < 0 || index >= static_cast<int>(tabbed_.size())) return;
      TTabSheet* sheet = tabbed_[static_cast<size_t>(index)];
      Act([this, sheet] { Pages().SelectPage(sheet); });
    });
    page_ = new QFrame(frame);
    page_->setFrameShape(QFrame::StyledPanel);
    SetWidget(frame);
  }
  QWidget* Content() const override { return page_; }
  Role LayoutRole() const override { return Role::Fill; }
  QSize Preferred() const override { return QSize(400, 200); }
  bool ArrangesChildren() const override { return true; }
  // The page area is as tall as the tallest sheet a user may turn to, so that turning to one never
  // moves the rest of the window.
  int Arrange(const QSize& size, Pass pass) override {
    const int tabHeight = TabsShown() ? tabs_->sizeHint().height() : 0;
    const Pass measure = pass == Pass::Least ? Pass::Least : Pass::Natural;
    int natural = 0;
    for (Binding* sheet : Sheets())
      natural = std::max(natural, HeightFor(*sheet, std::max(0, size.width() - 4), measure));
    const int needed = tabHeight + natural + 4;
    if (pass == Pass::Least) return needed;
    if (pass == Pass::Natural) return std::max(needed, Preferred().height());
    tabs_->setGeometry(0, 0, size.width(), tabHeight);
    page_->setGeometry(0, tabHeight, size.width(), std::max(0, size.height() - tabHeight));
    const QSize inner(std::max(0, size.width() - 4), std::max(0, size.height() - tabHeight - 4));
    for (Binding* sheet : Sheets()) {
      sheet->Widget()->setGeometry(QRect(QPoint(2, 2), inner));
      ArrangeChildren(*sheet, inner, Pass::Place);
    }
    return needed;
  }
  std::string ShownText() const override {
    std::string text;
    for (int i = 0; i < tabs_->count(); ++i) text += (text.empty() ? "" : " | ") + FromQ(tabs_->tabText(i));
    return text + (tabs_->currentIndex() >= 0 ? " [" + FromQ(tabs_->tabText(tabs_->currentIndex())) + "]" : "");
  }
  std::string ModelText() const override {
    std::string text;
    const TPageControl& pages = Pages();
    for (int i = 0; i < pages.PageCount(); ++i)
      if (pages.Pages(i)->TabVisible) text += (text.empty() ? "" : " | ") + pages.Pages(i)->Caption;
    const TTabSheet* active = pages.ActivePage();
    return text + (active != nullptr && !tabbed_.empty() ? " [" + active->Caption + "]" : "");
  }

 protected:
  void SyncOwn() override {
    const TPageControl& pages = Pages();
    sheets_.clear();
    std::vector<TTabSheet*> tabbed;
    for (int i = 0; i < pages.PageCount(); ++i) {
      sheets_.push_back(pages.Pages(i));
      if (pages.Pages(i)->TabVisible) tabbed.push_back(pages.Pages(i));
    }
    // The bar holds a tab for each sheet with one only: a hidden tab of the bar's own would still
    // take its room between the others.
    const QSignalBlocker blocker(tabs_);
    if (tabbed != tabbed_) {
      while (tabs_->count() > 0) tabs_->removeTab(0);
      for (size_t i = 0; i < tabbed.size(); ++i) tabs_->addTab(QString());
      tabbed_ = tabbed;
    }
    for (size_t i = 0; i < tabbed_.size(); ++i) {
      const int index = static_cast<int>(i);
      const QString caption = ToQ(tabbed_[i]->Caption);
      if (tabs_->tabText(index) != caption) tabs_->setTabText(index, caption);
      tabs_->setTabEnabled(index, tabbed_[i]->Enabled);
    }
    // Accelerators are the form's: the tab bar must not take them as its own shortcuts.
    const auto active = std::find(tabbed_.begin(), tabbed_.end(), pages.ActivePage());
    if (active != tabbed_.end() && tabs_->currentIndex() != active - tabbed_.begin())
      tabs_->setCurrentIndex(static_cast<int>(active - tabbed_.begin()));
    tabs_->setVisible(TabsShown());
  }

 private:
  TPageControl& Pages() const { return static_cast<TPageControl&>(Control()); }
  // The sheets a user may see: those with a tab, and the active one.
  std::vector<Binding*> Sheets() const {
    std::vector<Binding*> sheets;
    for (TTabSheet* sheet : sheets_) {
      if (!sheet->TabVisible && sheet != Pages().ActivePage()) continue;
      if (Binding* binding = View().Find(sheet)) sheets.push_back(binding);
    }
    return sheets;
  }
  bool TabsShown() const { return !tabbed_.empty(); }
  QTabBar* tabs_;
  QFrame* page_;
  std::vector<TTabSheet*> sheets_;  // every sheet, in order
  std::vector<TTabSheet*> tabbed_;  // those with a tab, one a tab of the bar
};

}  // namespace

std::unique_ptr<Binding> MakeListBinding(FormView& view, TControl& control, QWidget* parent) {
  if (dynamic_cast<TComboBox*>(&control) != nullptr) return std::make_unique<ComboBinding>(view, control, parent);
  if (dynamic_cast<TDBLookupComboBox*>(&control) != nullptr) return std::make_unique<LookupBinding>(view, control, parent);
  if (dynamic_cast<TListBox*>(&control) != nullptr) return std::make_unique<ListBoxBinding>(view, control, parent);
  if (dynamic_cast<TRadioGroup*>(&control) != nullptr) return std::make_unique<RadioGroupBinding>(view, control, parent);
  if (dynamic_cast<TTabSheet*>(&control) != nullptr) return std::make_unique<TabSheetBinding>(view, control, parent);
  if (dynamic_cast<TPageControl*>(&control) != nullptr) return std::make_unique<PageControlBinding>(view, control, parent);
  return nullptr;
}

}  // namespace korva::qt
