#include "platform/ui/qt/grid_bindings.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/ui/db_grid.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_view.h"
#include "platform/ui/qt/grid_models.h"
#include "platform/ui/string_grid.h"

namespace korva::qt {

namespace {

// A strip of texts lined up with the table's columns: the bands over the titles, the footer
// summaries under the rows.
class ColumnStrip : public QWidget {
 public:
  // Each cell: the first and last shown column it spans and its text.
  struct Cell {
    int first = 0, last = 0;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
  };
  ColumnStrip(QWidget* parent, QTableView& table) : QWidget(parent), table_(table) {}
  void SetCells(std::vector<Cell> cells) {
    cells_ = std::move(cells);
    update();
  }
  const std::vector<Cell>& Cells() const { return cells_; }
  // The texts the last paint drew, cut short ("…") where even the widened cell had no room.
  const std::vector<QString>& Drawn() const { return drawn_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    QHeaderView* header = table_.horizontalHeader();
    const int offset = table_.verticalHeader()->isVisible() ? table_.verticalHeader()->width() : 0;
    const QFontMetrics metrics(font());
    drawn_.clear();
    for (const Cell& cell : cells_) {
      const int left = header->sectionViewportPosition(cell.first) + offset + table_.frameWidth();
      const int right = header->sectionViewportPosition(cell.last) + header->sectionSize(cell.last) + offset +
                        table_.frameWidth();
      const QRect area(left, 0, right - left, height());
      painter.setPen(palette().color(QPalette::Mid));
      painter.drawRect(area.adjusted(0, 0, -1, -1));
      painter.setPen(palette().color(QPalette::ButtonText));
      const QString text = metrics.elidedText(cell.text, Qt::ElideRight, std::max(0, area.width() - 8));
      painter.drawText(area.adjusted(4, 0, -4, 0), static_cast<int>(cell.alignment | Qt::AlignVCenter), text);
      drawn_.push_back(text);
    }
  }

 private:
  QTableView& table_;
  std::vector<Cell> cells_;
  std::vector<QString> drawn_;
};

class GridBinding : public Binding, public RowKeys {
  static constexpr int kLeastRows = 5;

 public:
  GridBinding(FormView& view, TControl& control, QWidget* parent) : Binding(view, control) {
    auto* frame = new QWidget(parent);
    table_ = new QTableView(frame);
    table_->setObjectName(ToQ(control.Name() + ".table"));
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(LineHeight() - 4);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setWordWrap(false);
    table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::SelectedClicked);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bands_ = new ColumnStrip(frame, *table_);
    footer_ = new ColumnStrip(frame, *table_);
    bands_->hide();
    footer_->hide();
    const auto repaintStrips = [this] {
      bands_->update();
      footer_->update();
    };
    QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, Context(), repaintStrips);
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized, Context(), repaintStrips);
    SetWidget(frame);
  }
  ~GridBinding() override {
    if (model_ != nullptr) model_->Detach();
  }
  Role LayoutRole() const override { return Role::Fill; }
  QSize Preferred() const override {
    const int height = Control().Height > 0 ? std::clamp(Control().Height, 90, 220) : 170;
    return QSize(400, height);
  }
  // Squeezed: the titles and a few rows, and never fewer than the rows it holds, up to five (a
  // window short of room takes its height from the grids with room to spare, and scrolls).
  int Least() const override {
    const int row = table_->verticalHeader()->defaultSectionSize();
    const int strips = (bands_->isVisibleTo(Widget()) ? row : 0) + (footer_->isVisibleTo(Widget()) ? row : 0);
    const int rows = model_ != nullptr ? std::min(model_->GridRows(), kLeastRows) : 0;
    // The titles, the strips, a horizontal scroll bar and the frame around the rows.
    const int held = strips + table_->horizontalHeader()->sizeHint().height() + 18 + 4 + rows * row;
    return std::min(Preferred().height(), std::max(100, held));
  }
  QWidget* FocusWidget() const override { return table_; }
  std::string ShownText() const override {
    std::string text = std::to_string(model_ != nullptr ? model_->GridRows() : 0) + " row(s):";
    for (int c = model_ != nullptr ? model_->FirstColumnSection() : 0; model_ != nullptr && c < model_->columnCount(); ++c)
      text += " " + FromQ(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + ";";
    return text;
  }
  // Placed, the grid knows its width: the columns take what it has room for.
  void Placed() override {
    Layout();
    if (model_ != nullptr && !requested_.empty()) SizeColumns(requested_, requestedStretch_);
  }
  // Places the band strip, the table and the footer strip in the grid's area.
  void Layout() {
    const QSize size = Widget()->size();
    const int strip = LineHeight() - 4;
    int top = 0, bottom = size.height();
    if (bands_->isVisibleTo(Widget())) {
      bands_->setGeometry(0, 0, size.width(), strip);
      top = strip;
    }
    if (footer_->isVisibleTo(Widget())) {
      bottom -= strip;
      footer_->setGeometry(0, bottom, size.width(), strip);
    }
    table_->setGeometry(0, top, size.width(), std::max(0, bottom - top));
  }
  bool MoveByKey(int qtKey) override {
    if (model_ == nullptr || model_->GridRows() == 0) return false;
    const int rows = model_->GridRows();
    const int page = std::max(1, table_->viewport()->height() / std::max(1, table_->verticalHeader()->defaultSectionSize()) - 1);
    const int current = std::max(0, model_->FocusedRow());
    int target = current;
    switch (qtKey) {
      case Qt::Key_Up: target = current - 1; break;
      case Qt::Key_Down: target = current + 1; break;
      case Qt::Key_PageUp: target = current - page; break;
      case Qt::Key_PageDown: target = current + page; break;
      case Qt::Key_Home: target = 0; break;
      case Qt::Key_End: target = rows - 1; break;
      default: return false;
    }
    target = std::clamp(target, 0, rows - 1);
    if (target != current || model_->FocusedRow() < 0) FocusRow(target);
    return true;
  }

 protected:
  QTableView* table_;
  ColumnStrip* bands_;
  ColumnStrip* footer_;
  GridModelBase* model_ = nullptr;

  void Install(GridModelBase* model) {
    model_ = model;
    model->setParent(table_);
    table_->setModel(model);
    QObject::connect(table_, &QTableView::pressed, Context(), [this](const QModelIndex& index) {
      Pressed(index, ShiftOf(QApplication::keyboardModifiers()));
    });
    QObject::connect(table_, &QTableView::doubleClicked, Context(), [this](const QModelIndex& index) {
      DoubleClicked(index, ShiftOf(QApplication::keyboardModifiers()));
    });
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, Context(), [this](int section) {
      TitleClicked(section, ShiftOf(QApplication::keyboardModifiers()));
    });
  }
  virtual void Pressed(const QModelIndex& index, TShiftState shift) = 0;
  // A double click is the grid's (its second press reaches no Pressed).
  virtual void DoubleClicked(const QModelIndex&, TShiftState) {
    Act([this] { Control().DblClick(); });
  }
  virtual void TitleClicked(int section, TShiftState shift) = 0;
  virtual void FocusRow(int row) = 0;
  // Widths of the shown columns as the model gives them, never narrower than their titles nor
  // than the texts of the first rows: whole where the grid has room for every column so, else
  // each up to a limit (the grid scrolls sideways).
  void SizeColumns(const std::vector<int>& widths, bool stretch) {
    requested_ = widths;
    requestedStretch_ = stretch;
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const QFontMetrics cells(table_->font());
    const int sample = std::min(model_->rowCount(), 60);
    std::vector<int> whole, limited;
    for (int c = 0; c < model_->columnCount() && c < static_cast<int>(widths.size()); ++c) {
      const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      int least = std::max(widths[static_cast<size_t>(c)], metrics.horizontalAdvance(title) + 24);
      int text = 0;
      for (int row = 0; row < sample; ++row)
        text = std::max(text, cells.horizontalAdvance(model_->data(model_->index(row, c), Qt::DisplayRole).toString()) + 14);
      whole.push_back(std::max(least, text));
      limited.push_back(std::max(least, std::min(360, text)));
    }
    int total = 0;
    for (int width : whole) total += width;
    const int room = table_->viewport()->width();
    std::vector<int> sized = total <= room ? whole : limited;
    // Cut texts take what room the grid has left, shared out evenly, up to their whole width.
    if (total > room) {
      int left = room;
      for (int width : sized) left -= width;
      for (bool grew = true; left > 0 && grew;) {
        grew = false;
        std::vector<size_t> cut;
        for (size_t c = 0; c < sized.size(); ++c)
          if (sized[c] < whole[c]) cut.push_back(c);
        if (cut.empty()) break;
        const int share = std::max(1, left / static_cast<int>(cut.size()));
        for (size_t c : cut) {
          const int more = std::min({share, whole[c] - sized[c], left});
          if (more <= 0) continue;
          sized[c] += more;
          left -= more;
          grew = true;
        }
      }
    }
    if (sized == shownWidths_ && stretch == shownStretch_) return;
    for (size_t c = 0; c < sized.size(); ++c) header->resizeSection(static_cast<int>(c), sized[c]);
    header->setSectionResizeMode(stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
    shownWidths_ = sized;
    shownStretch_ = stretch;
  }
  // While the clerk types in a cell's editor the grid is left as it is: drawing it again would
  // give the editor the cell's stored text back under the clerk's typing.
  bool EditingCell() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && focused != table_ && table_->isAncestorOf(focused);
  }
  void ShowFocused() {
    const int focused = model_->FocusedRow();
    const int line = focused >= 0 && focused < model_->GridRows() ? model_->LineOf(focused) : -1;
    if (focused != shownFocus_ && line >= 0) {
      table_->scrollTo(model_->index(line, 0));
      table_->selectionModel()->setCurrentIndex(model_->index(line, std::max(0, table_->currentIndex().column())),
                                                QItemSelectionModel::NoUpdate);
    }
    shownFocus_ = focused;
  }

 private:
  std::vector<int> requested_, shownWidths_;
  bool requestedStretch_ = false, shownStretch_ = false;
  int shownFocus_ = -2;
};

// The lines a detail level adds under an expanded record: its own columns, at their own widths,
// the titles on the first line, the records on the next ones, from the first section of the
// master's columns on.
class DetailLevelDelegate : public QStyledItemDelegate {
 public:
  DetailLevelDelegate(QObject* parent, GridViewModel& model) : QStyledItemDelegate(parent), model_(model) {}
  void SetWidths(std::vector<int> widths) { widths_ = std::move(widths); }
  const std::vector<int>& Widths() const { return widths_; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const GridViewModel::Line line = model_.LineAt(index.row());
    if (line.kind == GridViewModel::LineKind::Row) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const bool title = line.kind == GridViewModel::LineKind::DetailTitle;
    const QPalette& palette = option.palette;
    // The expand buttons' section stays empty beside the detail.
    if (index.column() != model_.FirstColumnSection()) {
      painter->fillRect(option.rect, palette.color(QPalette::Base));
      return;
    }
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, palette.color(title ? QPalette::Button : QPalette::AlternateBase));
    QFont font = option.font;
    font.setBold(title);
    painter->setFont(font);
    const QStringList texts = model_.DetailTexts(index.row());
    const std::vector<Qt::Alignment>& alignments = model_.DetailAlignments();
    int x = option.rect.left() + kIndent;
    for (int i = 0; i < texts.size() && i < static_cast<int>(widths_.size()); ++i) {
      const QRect cell(x, option.rect.top(), widths_[static_cast<size_t>(i)], option.rect.height());
      painter->setPen(palette.color(QPalette::Mid));
      painter->drawRect(cell.adjusted(0, 0, -1, -1));
      painter->setPen(palette.color(title ? QPalette::ButtonText : QPalette::Text));
      const Qt::Alignment alignment = title ? Qt::AlignHCenter : alignments[static_cast<size_t>(i)] & Qt::AlignHorizontal_Mask;
      painter->drawText(cell.adjusted(4, 0, -4, 0), static_cast<int>(alignment | Qt::AlignVCenter), texts[i]);
      x += cell.width();
    }
    painter->restore();
  }
  // The detail's cells start a little in from the master's first column.
  static constexpr int kIndent = 12;

 private:
  GridViewModel& model_;
  std::vector<int> widths_;
};

class GridViewBinding : public GridBinding {
 public:
  GridViewBinding(FormView& view, TControl& control, QWidget* parent) : GridBinding(view, control, parent) {
    Install(model_ = new GridViewModel(Grid(), GridActions{[this](const std::function<void()>& action) { Act(action); }}));
    detail_ = new DetailLevelDelegate(table_, *Model());
    table_->setItemDelegate(detail_);
  }
  // The rows and titles, then what the expanded records show of their detail level.
  // ... and the footer's summaries as drawn.
  std::string ShownText() const override {
    std::string text = GridBinding::ShownText();
    const GridViewModel& model = *Model();
    if (model.DetailLines() > 0) {
      text += " detail " + std::to_string(model.DetailLines()) + " row(s):";
      for (const QString& title : model.DetailTitles()) text += " " + FromQ(title) + ";";
    }
    if (footer_->isVisibleTo(Widget()) && !footer_->Cells().empty()) {
      text += " footer:";
      for (const QString& summary : footer_->Drawn()) text += " " + FromQ(summary) + ";";
    }
    return text;
  }
  std::string ModelText() const override {
    const TGridView& grid = Grid();
    std::string text = std::to_string(grid.RowCount()) + " row(s):";
    for (int i = 0; i < grid.ColumnCount(); ++i)
      if (grid.Columns(i)->Visible) text += " " + FromQ(WithoutAccelerator(ToQ(grid.Columns(i)->Caption))) + ";";
    size_t details = 0;
    for (int row = 0; grid.HasExpandedRecords() && row < grid.RowCount(); ++row)
      if (grid.RowKind(row) == TGridRowKind::Data && grid.RecordExpanded(grid.RowRecordIndex(row)))
        details += grid.DetailRecords(grid.RowRecordIndex(row)).size();
    if (details > 0) {
      text += " detail " + std::to_string(details) + " row(s):";
      const TGridView& detail = *grid.DetailView();
      for (int i = 0; i < detail.ColumnCount(); ++i)
        if (detail.Columns(i)->Visible) text += " " + FromQ(WithoutAccelerator(ToQ(detail.Columns(i)->Caption))) + ";";
    }
    std::string summaries;
    for (int c = 0; grid.ShowFooter && c < Model()->columnCount(); ++c) {
      const TGridColumn* column = Model()->ColumnAt(c);
      if (column != nullptr && column->FooterKind != skNone) summaries += " " + grid.FooterSummaryText(column) + ";";
    }
    if (!summaries.empty()) text += " footer:" + summaries;
    return text;
  }
  // + and - (or the right and left arrows) show and hide the focused record's detail rows.
  bool MoveByKey(int qtKey) override {
    GridViewModel& model = *Model();
    if (model.HasExpander() && (qtKey == Qt::Key_Plus || qtKey == Qt::Key_Minus || qtKey == Qt::Key_Right ||
                                qtKey == Qt::Key_Left)) {
      TGridView* grid = &Grid();
      const bool expand = qtKey == Qt::Key_Plus || qtKey == Qt::Key_Right;
      Act([grid, expand] {
        const int record = grid->FocusedRecordIndex();
        if (record < 0) return;
        expand ? grid->ExpandRecord(record) : grid->CollapseRecord(record);
      });
      return true;
    }
    return GridBinding::MoveByKey(qtKey);
  }

 protected:
  void SyncOwn() override {
    if (EditingCell()) return;
    model_->Refresh();
    TGridView& grid = Grid();
    GridViewModel& model = *Model();
    // A column is never narrower than its footer's summary ("Quantidade->", a total).
    std::vector<int> widths;
    const QFontMetrics metrics(footer_->font());
    for (int c = 0; c < model.columnCount(); ++c) {
      const TGridColumn* column = model.ColumnAt(c);
      int width = column != nullptr ? column->Width : 0;
      if (column != nullptr && grid.ShowFooter && column->FooterKind != skNone)
        width = std::max(width, metrics.horizontalAdvance(ToQ(grid.FooterSummaryText(column))) + 12);
      widths.push_back(width);
    }
    SizeColumns(widths, grid.ColumnAutoWidth);
    if (model.HasExpander()) table_->horizontalHeader()->resizeSection(0, LineHeight());
    // The sort indicator of the first sorted column.
    const std::vector<TGridColumn*> sorted = grid.SortedColumns();
    QHeaderView* header = table_->horizontalHeader();
    const int section = sorted.empty() ? -1 : model.SectionOf(sorted.front());
    header->setSortIndicatorShown(section >= 0);
    if (section >= 0)
      header->setSortIndicator(section, sorted.front()->SortOrder() == soDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Spans of the group rows, and of the detail lines over the master's columns.
    table_->clearSpans();
    const int columns = model.columnCount();
    for (int line = 0; line < model.rowCount() && line < 2000; ++line) {
      const GridViewModel::Line shown = model.LineAt(line);
      if (shown.kind != GridViewModel::LineKind::Row) {
        const int first = model.FirstColumnSection();
        if (columns - first > 1) table_->setSpan(line, first, 1, columns - first);
      } else if (grid.RowKind(shown.row) == TGridRowKind::Group && columns > 1) {
        table_->setSpan(line, 0, 1, columns);
      }
    }
    SizeDetail();
    SyncStrips();
    ShowFocused();
    Layout();
  }
  void Pressed(const QModelIndex& index, TShiftState shift) override {
    TGridView* grid = &Grid();
    const GridViewModel::Line line = Model()->LineAt(index.row());
    if (line.kind != GridViewModel::LineKind::Row) return;  // a detail line: nothing to choose there
    const int row = line.row;
    const bool expander = Model()->HasExpander() && index.column() == 0;
    TGridColumn* column = Model()->ColumnAt(index.column());
    Act([grid, row, column, shift, expander] {
      if (row < 0 || row >= grid->RowCount()) return;
      if (grid->RowKind(row) == TGridRowKind::Group) {
        grid->RowExpanded(row) ? grid->Collapse(row) : grid->Expand(row);
        return;
      }
      if (expander) {
        const int record = grid->RowRecordIndex(row);
        grid->RecordExpanded(record) ? grid->CollapseRecord(record) : grid->ExpandRecord(record);
        return;
      }
      grid->ClickRow(row, shift);
      if (column != nullptr && column->Properties.OnButtonClick &&
          (!column->Properties.ButtonShown || column->Properties.ButtonShown(grid->RowRecordIndex(row))))
        grid->SetFocusedColumn(column);
    });
  }
  // On an expand button the second click of a double click toggles the record again; a detail
  // line is no row of the grid's.
  void DoubleClicked(const QModelIndex& index, TShiftState shift) override {
    if (Model()->LineAt(index.row()).kind != GridViewModel::LineKind::Row) return;
    if (Model()->HasExpander() && index.column() == 0) {
      Pressed(index, shift);
      return;
    }
    GridBinding::DoubleClicked(index, shift);
  }
  void TitleClicked(int section, TShiftState shift) override {
    TGridView* grid = &Grid();
    TGridColumn* column = Model()->ColumnAt(section);
    if (column == nullptr) return;
    Act([grid, column, shift] { grid->ClickHeader(column, shift); });
  }
  void FocusRow(int row) override {
    TGridView* grid = &Grid();
    Act([grid, row] { grid->SetFocusedRowIndex(row); });
  }

 private:
  TGridView& Grid() const { return static_cast<TGridView&>(Control()); }
  GridViewModel* Model() const { return static_cast<GridViewModel*>(model_); }
  // The detail's columns as wide as their width, their titles and the texts of the first lines.
  void SizeDetail() {
    const GridViewModel& model = *Model();
    TGridView* detail = Grid().DetailView();
    if (detail == nullptr || model.DetailTitles().isEmpty()) return;
    const QFontMetrics titles(table_->horizontalHeader()->font());
    const QFontMetrics cells(table_->font());
    std::vector<int> widths;
    int index = 0;
    for (int c = 0; c < detail->ColumnCount(); ++c) {
      if (!detail->Columns(c)->Visible) continue;
      widths.push_back(std::max(detail->Columns(c)->Width, titles.horizontalAdvance(model.DetailTitles()[index++]) + 24));
    }
    for (int line = 0, sampled = 0; line < model.rowCount() && sampled < 60; ++line) {
      if (model.LineAt(line).kind != GridViewModel::LineKind::Detail) continue;
      ++sampled;
      const QStringList texts = model.DetailTexts(line);
      for (int i = 0; i < texts.size() && i < static_cast<int>(widths.size()); ++i)
        widths[static_cast<size_t>(i)] = std::max(widths[static_cast<size_t>(i)], std::min(360, cells.horizontalAdvance(texts[i]) + 14));
    }
    if (widths != detail_->Widths()) {
      detail_->SetWidths(std::move(widths));
      table_->viewport()->update();
    }
  }
  void SyncStrips() {
    TGridView& grid = Grid();
    GridViewModel& model = *Model();
    std::vector<ColumnStrip::Cell> bands;
    for (size_t b = 0; b < grid.Bands.size() && model.columnCount() > 0; ++b) {
      if (!grid.Bands[b].Visible) continue;
      int first = -1, last = -1;
      for (int c = 0; c < model.columnCount(); ++c) {
        if (model.ColumnAt(c) == nullptr || model.ColumnAt(c)->BandIndex != static_cast<int>(b)) continue;
        if (first < 0) first = c;
        last = c;
      }
      if (first >= 0) bands.push_back({first, last, ToQ(grid.Bands[b].Caption), Qt::AlignHCenter});
    }
    bands_->setVisible(!bands.empty());
    bands_->SetCells(std::move(bands));
    std::vector<ColumnStrip::Cell> footer;
    if (grid.ShowFooter) {
      for (int c = 0; c < model.columnCount(); ++c) {
        TGridColumn* column = model.ColumnAt(c);
        if (column == nullptr || column->FooterKind == skNone) continue;
        footer.push_back({c, c, ToQ(grid.FooterSummaryText(column)), Qt::AlignRight});
      }
    }
    footer_->setVisible(grid.ShowFooter);
    footer_->SetCells(std::move(footer));
  }
  DetailLevelDelegate* detail_;
};

class DBGridBinding : public GridBinding {
 public:
  DBGridBinding(FormView& view, TControl& control, QWidget* parent) : GridBinding(view, control, parent) {
    Install(model_ = new DBGridModel(Grid(), GridActions{[this](const std::function<void()>& action) { Act(action); }}));
  }
  std::string ModelText() const override {
    const TDBGrid& grid = Grid();
    std::string text = std::to_string(grid.RowCount()) + " row(s):";
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      const TColumn& column = grid.Columns(i);
      if (column.Visible)
        text += " " + FromQ(WithoutAccelerator(ToQ(column.Title.Caption.empty() ? column.FieldName : column.Title.Caption))) + ";";
    }
    return text;
  }

 protected:
  void SyncOwn() override {
    if (EditingCell()) return;
    model_->Refresh();
    std::vector<int> widths;
    auto* model = static_cast<DBGridModel*>(model_);
    for (int c = 0; c < model->columnCount(); ++c) widths.push_back(Grid().Columns(model->ColumnAt(c)).Width);
    SizeColumns(widths, false);
    table_->horizontalHeader()->setVisible(Grid().Options.Contains(dgTitles));
    ShowFocused();
    Layout();
  }
  void Pressed(const QModelIndex& index, TShiftState shift) override {
    TDBGrid* grid = &Grid();
    const int row = index.row();
    const int column = static_cast<DBGridModel*>(model_)->ColumnAt(index.column());
    Act([grid, row, column, shift] {
      if (row < grid->RowCount()) grid->ClickCell(row, std::max(0, column), shift);
    });
  }
  void TitleClicked(int section, TShiftState) override {
    TDBGrid* grid = &Grid();
    const int column = static_cast<DBGridModel*>(model_)->ColumnAt(section);
    if (column >= 0) Act([grid, column] { grid->ClickTitle(column); });
  }
  void FocusRow(int row) override {
    TDBGrid* grid = &Grid();
    Act([grid, row] {
      data::DataSet* data = grid->DataSet();
      if (data != nullptr && data->Active()) data->MoveBy(row - std::max(0, grid->CurrentRow()));
    });
  }

 private:
  TDBGrid& Grid() const { return static_cast<TDBGrid&>(Control()); }
};

class StringGridBinding : public GridBinding {
 public:
  StringGridBinding(FormView& view, TControl& control, QWidget* parent) : GridBinding(view, control, parent) {
    Install(model_ = new StringGridModel(Grid(), GridActions{[this](const std::function<void()>& action) { Act(action); }}));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  std::string ModelText() const override {
    const TStringGrid& grid = Grid();
    std::string text = std::to_string(std::max(0, grid.RowCount() - std::min(grid.FixedRows, grid.RowCount()))) + " row(s):";
    for (int c = 0; c < grid.ColCount(); ++c) text += " " + (grid.FixedRows >= 1 ? grid.Cell(c, 0) : std::string()) + ";";
    return text;
  }

 protected:
  void SyncOwn() override {
    if (EditingCell()) return;
    model_->Refresh();
    std::vector<int> widths;
    for (int c = 0; c < Grid().ColCount(); ++c) widths.push_back(Grid().ColWidth(c));
    SizeColumns(widths, false);
    table_->horizontalHeader()->setVisible(Grid().FixedRows >= 1);
    Layout();
  }
  void Pressed(const QModelIndex&, TShiftState) override {
    Act([this] { Control().Click(); });
  }
  void TitleClicked(int, TShiftState) override {}
  void FocusRow(int) override {}

 private:
  TStringGrid& Grid() const { return static_cast<TStringGrid&>(Control()); }
};

}  // namespace

std::unique_ptr<Binding> MakeGridBinding(FormView& view, TControl& control, QWidget* parent) {
  if (dynamic_cast<TGridView*>(&control) != nullptr) return std::make_unique<GridViewBinding>(view, control, parent);
  if (dynamic_cast<TDBGrid*>(&control) != nullptr) return std::make_unique<DBGridBinding>(view, control, parent);
  if (dynamic_cast<TStringGrid*>(&control) != nullptr) return std::make_unique<StringGridBinding>(view, control, parent);
  return nullptr;
}

}  // namespace korva::qt
