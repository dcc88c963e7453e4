#include "platform/ui/qt/screen_record.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QPixmap>
#include <QTabBar>
#include <QTableView>
#include <QTextStream>
#include <map>

#include "platform/ui/qt/binding.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_view.h"

namespace korva::qt {

namespace {

QString Escaped(const std::string& text) {
  QString escaped = ToQ(text);
  escaped.replace("\\", "\\\\").replace("\t", "\\t").replace("\r\n", "\\n").replace("\n", "\\n").replace("\r", "\\n");
  return escaped;
}

// Writes `text` to FOLDER/NAME through a temporary file.
void WriteWhole(const QString& folder, const QString& name, const QString& text) {
  QDir().mkpath(folder);
  const QString temporary = folder + "/." + name + ".tmp";
  QFile file(temporary);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(text.toUtf8());
  file.close();
  QFile::remove(folder + "/" + name);
  QFile::rename(temporary, folder + "/" + name);
}

void SaveShot(QWidget& window, const QString& folder, const QString& name) {
  QDir().mkpath(folder);
  const QString temporary = folder + "/." + name + ".tmp.png";
  window.grab().save(temporary, "PNG");
  QFile::remove(folder + "/" + name);
  QFile::rename(temporary, folder + "/" + name);
}

// What a clerk reads the control as: a box that takes input only while the clerk can use it.
const char* ReadingOf(const Binding& binding) {
  switch (binding.ReadAs()) {
    case Binding::Reading::Input: return binding.Widget()->isEnabled() ? "input" : "";
    case Binding::Reading::Label: return "label";
    case Binding::Reading::Caption: return "caption";
    case Binding::Reading::Other: return "";
  }
  return "";
}

}  // namespace

void WriteScreenRecord(FormView& view, const std::string& folderName, const std::string& recordName) {
  QWidget* window = view.Window();
  if (window == nullptr || !window->isVisible()) return;
  const QString folder = ToQ(folderName);
  const QString name = ToQ(recordName.empty() ? view.Form().ClassName() : recordName);
  // The shot first: its paint is what the controls drawn by their own class report as shown. The
  // form's whole content is painted too, so that what lies below the window's fold (it scrolls)
  // reports what it shows as well.
  view.Root().Widget()->grab();
  SaveShot(*window, folder, name + ".png");
  QString text;
  QTextStream out(&text);
  // Where Tab stops, in the order it goes.
  std::map<const TControl*, int> tabStops;
  for (TWinControl* control : view.Form().TabOrderList())
    if (control->TakesTab()) tabStops.emplace(control, static_cast<int>(tabStops.size()) + 1);
  out << "window\t" << ToQ(view.Form().ClassName()) << '\t' << window->width() << '\t' << window->height() << '\t'
      << Escaped(FromQ(window->windowTitle())) << '\t' << Escaped(view.Form().Caption) << '\t' << view.ClientSize().width()
      << '\t' << view.ClientSize().height() << '\t'
      << ToQ(view.Form().ActiveControl() != nullptr ? view.Form().ActiveControl()->Name() : std::string()) << '\n';
  for (Binding* binding : view.InTreeOrder()) {
    if (binding == &view.Root()) continue;
    QWidget* widget = binding->Widget();
    if (widget == nullptr || !widget->isVisibleTo(window)) continue;
    const TControl& control = binding->Control();
    const QPoint inWindow = view.ClientPosition(widget);
    const QPoint onScreen = widget->mapToGlobal(QPoint(0, 0));
    const std::string parent = control.Parent() == &view.Form() || control.Parent() == nullptr ? "" : control.Parent()->Name();
    out << "control\t" << ToQ(control.Name()) << '\t' << ToQ(control.ClassName()) << '\t' << ToQ(parent) << '\t'
        << inWindow.x() << '\t' << inWindow.y() << '\t' << widget->width() << '\t' << widget->height() << '\t'
        << onScreen.x() << '\t' << onScreen.y() << '\t' << Escaped(binding->ShownText()) << '\t'
        << Escaped(binding->ModelText()) << '\t' << ReadingOf(*binding) << '\t';
    if (auto stop = tabStops.find(&control); stop != tabStops.end()) out << stop->second;
    out << '\n';
    if (auto* tabs = widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly); tabs != nullptr && tabs->isVisible()) {
      for (int index = 0; index < tabs->count(); ++index) {
        const QRect tab = tabs->tabRect(index);
        const QPoint corner = tabs->mapToGlobal(tab.topLeft());
        out << "tab\t" << ToQ(control.Name()) << '\t' << index + 1 << '\t' << corner.x() << '\t' << corner.y() << '\t'
            << tab.width() << '\t' << tab.height() << '\t' << Escaped(FromQ(tabs->tabText(index))) << '\n';
      }
    }
    if (auto* table = widget->findChild<QTableView*>(QString(), Qt::FindDirectChildrenOnly);
        table != nullptr && table->model() != nullptr) {
      for (int section = 0; section < table->model()->columnCount(); ++section) {
        const QVariant title = table->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole);
        if (!title.isValid() || table->isColumnHidden(section)) continue;
        out << "column\t" << ToQ(control.Name()) << '\t' << section + 1 << '\t' << Escaped(FromQ(title.toString()))
            << '\n';
      }
      const int rows = std::min(table->model()->rowCount(), 20);
      for (int row = 0; row < rows; ++row) {
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        if (!cell.isValid() || cell.bottom() > table->viewport()->height()) break;
        const QPoint corner = table->viewport()->mapToGlobal(cell.topLeft());
        const int width = table->viewport()->width();
        out << "row\t" << ToQ(control.Name()) << '\t' << row + 1 << '\t' << corner.x() << '\t' << corner.y() << '\t'
            << std::min(width, table->horizontalHeader()->length()) << '\t' << cell.height() << '\n';
      }
    }
  }
  out.flush();
  WriteWhole(folder, name + ".txt", text);
}

void WriteMessageRecord(const QMessageBox& box, const std::string& folderName) {
  const QString folder = ToQ(folderName);
  QString text;
  QTextStream out(&text);
  out << "message\t" << Escaped(FromQ(box.text())) << '\n';
  for (QAbstractButton* button : box.buttons()) {
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    out << "button\t" << button->text() << '\t' << corner.x() << '\t' << corner.y() << '\t' << button->width() << '\t'
        << button->height() << '\t' << button->property("korvaAnswer").toString() << '\n';
  }
  out.flush();
  SaveShot(const_cast<QMessageBox&>(box), folder, "message.png");
  WriteWhole(folder, "message.txt", text);
}

}  // namespace korva::qt
