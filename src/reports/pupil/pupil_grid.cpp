/*
 * Shows one pupil's report in a grid that can gain columns, dates and order buttons one by one. A
 * change alters table_ or sets a flag and then goes through Reload, which writes the cells anew,
 * spans the headers and sets the sizes; Style and Footnote read the same state to decide how a
 * cell looks. Reset returns everything to the start for another report. Cursor moves and clicks
 * meet in Select, which remembers the cell and tells the listener which work it holds.
 */
#include "reports/pupil/pupil_grid.h"

#include <QPainter>
#include <QRadioButton>

#include "ui/fonts.h"

namespace keron {
namespace {

constexpr int kHeaderRow = PupilTable::kHeaderRow;
constexpr int kTotalsRow = PupilTable::kTotalsRow;

constexpr int kRowHeight = 24;
constexpr int kTwoLineHeight = 36;
constexpr int kSecondLineTop = 20;
constexpr int kDateWidth = 48;

constexpr QColor kEmptyMark(224, 224, 224);
constexpr QColor kSelectedMark(240, 240, 128);

constexpr std::pair<PupilColumn, const char*> kOrderHints[] = {
    {PupilColumn::kGrade, "Рекомендована оцінка"},
    {PupilColumn::kAverage, "Середній бал"},
    {PupilColumn::kRank, "Рейтинг в класі"},
    {PupilColumn::kParticipation, "Коефіцієнт участі"}};

}  // namespace

PupilGrid::PupilGrid(QWidget* parent) : Grid("Оцінки учня", parent) {
  setFont(Font(10));
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  // The small line begins 20 pixels below the top of the cell, which is why SizeCells makes rows
  // that carry one 36 pixels high instead of 24.
  SetDecorator([this](QPainter& painter, Cell cell, const QRect& rect) {
    painter.setFont(Font(8));
    painter.setPen(color::kGray);
    painter.drawText(rect.adjusted(2, kSecondLineTop, 0, 0), Qt::AlignTop, Footnote(cell));
  });
  connect(this, &Grid::CurrentChanged, this, &PupilGrid::Select);
  // A click may land on the cell that is already current, where there is no change to report, so
  // clicks are listened to as well.
  connect(this, &Grid::CellClicked, this, &PupilGrid::Select);
  ShowBlank();
}

void PupilGrid::ShowBlank() { Reset({}, true); }

void PupilGrid::ShowReport(PupilReport report) { Reset(std::move(report), false); }

void PupilGrid::Reset(PupilReport report, bool is_blank) {
  table_ = PupilTable(std::move(report));
  is_blank_ = is_blank;
  dates_shown_ = false;
  order_buttons_shown_ = false;
  selected_.reset();
  // The map is emptied before the buttons are deleted, so no dangling pointer stays in it and
  // PlaceOrderButtons will make new, unchecked ones.
  for (const auto& [column, button] : std::exchange(order_buttons_, {})) delete button;
  Reload();
  SetCurrent({});
  ScrollToStart();
}

void PupilGrid::AddColumn(PupilColumn column) {
  table_.AddColumn(column);
  Reload();
  // The new column pushes the marks to the right. Index 2 was column 6 while the marks began at 4,
  // and is column 7 once they begin at 5.
  if (selected_) SetCurrent({table_.first_mark_column() + selected_->index, selected_->row});
}

void PupilGrid::ShowDates() {
  dates_shown_ = true;
  Reload();
}

void PupilGrid::ShowOrderButtons() {
  order_buttons_shown_ = true;
  Reload();
}

void PupilGrid::Reload() {
  CellTable cells = table_.ToTable();
  if (is_blank_) cells.AppendRow();
  SetTable(std::move(cells));
  SpanHeaders();
  SizeCells();
  // Added columns may have shifted the headers, so existing buttons are placed again on each
  // reload.
  if (order_buttons_shown_) PlaceOrderButtons();
}

void PupilGrid::SpanHeaders() {
  const int first_mark = table_.first_mark_column();
  std::vector<CellBlock> spans = {{first_mark, kHeaderRow, shape().columns - first_mark, 1}};
  // The columns of texts have no totals.
  for (const auto column : {PupilColumn::kNumber, PupilColumn::kSubject, PupilColumn::kTeacher}) {
    if (const auto index = table_.IndexOf(column)) spans.push_back({*index, kHeaderRow, 1, 2});
  }
  SetSpans(std::move(spans));
}

void PupilGrid::SizeCells() {
  // Fitting comes first, as the fixed widths below are meant to replace what it gives these
  // columns.
  FitColumns();
  for (const auto column : {PupilColumn::kGrade, PupilColumn::kRank}) {
    if (const auto index = table_.IndexOf(column)) SetColumnWidth(*index, 32);
  }
  for (int column = table_.first_mark_column(); dates_shown_ && column < shape().columns;
       ++column) {
    SetColumnWidth(column, kDateWidth);
  }

  // The rank column brings the class averages, written under the pupil's own, and dates go under
  // the marks; either needs a second line. The totals row has no dates, so only the averages make
  // it taller.
  const bool has_class_averages = table_.Has(PupilColumn::kRank);
  SetDefaultRowHeight(has_class_averages || dates_shown_ ? kTwoLineHeight : kRowHeight);
  SetRowHeight(kHeaderRow, order_buttons_shown_ ? kTwoLineHeight : kRowHeight);
  SetRowHeight(kTotalsRow, has_class_averages ? kTwoLineHeight : kRowHeight);
}

void PupilGrid::PlaceOrderButtons() {
  for (const auto& [column, hint] : kOrderHints) {
    const std::optional<int> index = table_.IndexOf(column);
    if (!index) continue;

    // A reference into the map, so a new button is stored by the assignment below and found again
    // next time. A column added later gets its button on its own reload.
    QRadioButton*& button = order_buttons_[column];
    if (!button) {
      button = new QRadioButton(viewport());
      button->setToolTip(hint);
      button->setAccessibleName(QString("Упорядкувати: ") + hint);
      // The signal also comes from the button that is being switched off, hence the test of
      // checked.
      connect(button, &QRadioButton::toggled, this, [this, by = column](bool checked) {
        if (checked) SortBy(by);
      });
      button->show();
    }
    PlaceControl(button, {*index, kHeaderRow}, {8, kSecondLineTop, 0, 0});
  }
}

void PupilGrid::SortBy(PupilColumn column) {
  table_.SortBy(column);
  // Sorting moves the subjects to other rows, so the remembered row would point at another
  // subject's mark.
  selected_.reset();
  Reload();
  emit Sorted();
}

void PupilGrid::Select(Cell cell) {
  if (is_blank_) return;
  selected_ = PlaceOf(cell);
  Refresh();
  const PupilWork* work = table_.WorkAt(cell.column, cell.row);
  emit WorkSelected(work ? work->kind : QString(), work ? work->topic : QString());
}

PupilGrid::MarkPlace PupilGrid::PlaceOf(Cell cell) const {
  // Columns to the left of the marks give negative indexes: with the marks from column 4, column 6
  // is 2 and column 3 is -1.
  return {cell.column - table_.first_mark_column(), cell.row};
}

bool PupilGrid::IsIn(Cell cell, PupilColumn column) const {
  // A column that is not in the table has no index, and an empty optional equals no number, so the
  // answer is then false.
  return cell.row != kHeaderRow && table_.IndexOf(column) == cell.column;
}

void PupilGrid::Style(Cell cell, CellLook& look) const {
  if (cell.row == kHeaderRow) {
    const bool has_button = order_buttons_shown_ && cell.column >= table_.first_figure_column() &&
                            cell.column < table_.first_mark_column();
    look.alignment = has_button ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter;
  } else if (RowHeight(cell.row) == kTwoLineHeight) {
    // The text moves to the top to leave the second line to the footnote.
    look.alignment = Qt::AlignLeft | Qt::AlignTop;
  }

  if (cell.column >= table_.first_mark_column()) return StyleMarkColumn(cell, look);
  if (IsIn(cell, PupilColumn::kRank) || IsIn(cell, PupilColumn::kGrade)) {
    look.font = Font(11, kBold);
    look.color = IsIn(cell, PupilColumn::kRank) ? color::kMaroon : color::kBlue;
    look.indent = 6;
  }
}

void PupilGrid::StyleMarkColumn(Cell cell, CellLook& look) const {
  if (cell.row == kHeaderRow) {
    const bool has_room = shape().columns - table_.first_mark_column() > 2;
    if (!is_blank_) look.text = has_room ? "Моніторинг" : "...";
  } else if (cell.row == kTotalsRow) {
    // Numbers the columns of marks from 1. BuildPupilReport leaves the total participation unset
    // for a pupil without an average, and then no numbers appear.
    if (table_.report().totals.participation) look.text = QString::number(PlaceOf(cell).index + 1);
    look.font = Font(13, kBoldItalic, Face::kSerif);
    // Only the horizontal part is replaced; the top alignment that Style gives a two-line row has
    // to stay.
    look.alignment = (look.alignment & Qt::AlignVertical_Mask) | Qt::AlignHCenter;
  } else {
    // Emptiness is tested first, so an empty cell stays grey even when selected.
    look.background = look.text.isEmpty()          ? kEmptyMark
                      : selected_ == PlaceOf(cell) ? kSelectedMark
                                                   : color::kPlainCell;
    look.font.setBold(true);
    look.color = color::kNavy;
    look.indent = 5;
  }
}

QString PupilGrid::Footnote(Cell cell) const {
  if (table_.Has(PupilColumn::kRank) && IsIn(cell, PupilColumn::kAverage)) {
    const PupilFigures& figures = table_.FiguresAt(cell.row);
    return figures.average ? ToText(figures.class_average) : QString();
  }
  const PupilWork* work = dates_shown_ ? table_.WorkAt(cell.column, cell.row) : nullptr;
  return work ? JournalDateText(work->date) : QString();
}

}  // namespace keron
