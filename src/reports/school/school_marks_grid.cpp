/*
 * Shows the marks table and reports which pupil's marks the user picks. The table is built from
 * the report and options_, while rows_ tells what each of its rows stands for, so the two must
 * list the same rows in the same order. Moving the current cell and clicking both go through
 * Select, and a click on a pupil's marks also sends them out with MarksChosen. SwapClassRows
 * changes the options and fills the grid again.
 */
#include "reports/school/school_marks_grid.h"

#include <QMouseEvent>
#include <algorithm>

#include "ui/glyphs.h"

namespace keron {
namespace {

constexpr int kLeastNumberWidth = 18;  // Room for the button.

// Puts what follows the first "/" of a cell on a second line, and tells whether any cell has one.
bool BreakLines(CellTable& table, int row) {
  bool broken = false;
  for (int column = kFirstDetailColumn; column < table.columns(); ++column) {
    QString text = table.At(column, row);
    const qsizetype slash = text.indexOf('/');
    if (slash < 0) continue;
    table.Set(column, row, text.replace(slash, 1, '\n'));
    broken = true;
  }
  return broken;
}

}  // namespace

SchoolMarksGrid::SchoolMarksGrid(const SchoolReport& report, QWidget* parent)
    : SchoolGrid("Оцінки", parent), report_(report), rows_(ClassBlockRows(report)) {
  SetColors(color::kWhite, kLilac);
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  connect(this, &Grid::CurrentChanged, this, &SchoolMarksGrid::Select);
  connect(this, &Grid::CellClicked, this, &SchoolMarksGrid::ChooseMarks);
  connect(this, &Grid::KeyPressed, this, &SchoolMarksGrid::MarksLeft);

  auto* swap = new GlyphButton(Glyph::kSwap, "КоУ / вчителі", this, {.pixels = 10, .framed = true});
  connect(swap, &GlyphButton::clicked, this, &SchoolMarksGrid::SwapClassRows);
  PlaceControl(swap, {0, 1});
}

void SchoolMarksGrid::ClearSelection() {
  selected_.reset();
  Refresh();
}

Sheet SchoolMarksGrid::ToSheet(const QString& school_name) const {
  // Built afresh, the table follows the swap button but has none of the line breaks that Fill
  // makes.
  return SchoolReportSheet(BuildMarksTable(report_, options_), {SchoolLayout::kMarks, school_name});
}

void SchoolMarksGrid::mouseReleaseEvent(QMouseEvent* event) {
  // This goes out before the base class handles the release, so a MarksChosen that came of the
  // same release would follow it.
  if (event->button() == Qt::LeftButton) emit MarksLeft();
  SchoolGrid::mouseReleaseEvent(event);
}

void SchoolMarksGrid::Fill() {
  CellTable table = BuildMarksTable(report_, options_);
  std::vector<int> tall_rows;
  for (int row = 0; row < table.rows(); ++row) {
    if (!rows_[row].pupil && BreakLines(table, row)) tall_rows.push_back(row);
  }
  SetTable(std::move(table));
  SetDefaultRowHeight(kRowHeight);
  // A row with two lines gets 18 * 3 / 2 = 27 pixels.
  for (const int row : tall_rows) SetRowHeight(row, kRowHeight * 3 / 2);

  FitColumns();
  if (ColumnWidth(0) < kLeastNumberWidth) SetColumnWidth(0, ColumnWidth(0) + 5);
}

void SchoolMarksGrid::Style(Cell cell, CellLook& look) const {
  if (cell.column < kFirstDetailColumn || cell.row < kFirstSchoolReportRow) return;
  const ReportRow& row = rows_[cell.row];
  // Without a selection, selected_ is empty and equals no cell.
  if (cell == selected_) {
    look.background = color::kChosenCell;
  } else if (row.progress && !row.pupil && row.progress->total.listed > 0) {
    look.background = kLilac;
  } else {
    look.background = color::kPlainCell;
  }
}

void SchoolMarksGrid::Select(Cell cell) {
  selected_ = cell;
  Refresh();
}

void SchoolMarksGrid::ChooseMarks(Cell cell, QPoint point) {
  Select(cell);
  const ReportRow& row = rows_[cell.row];
  // Subjects start at column 3, so column 5 is subject 2.
  const int subject = cell.column - kFirstDetailColumn;
  if (!row.pupil || row.pupil->works[subject].empty()) return;
  emit MarksChosen(BuildPupilMarks(report_, *row.group, *row.pupil, subject), point);
}

// Once КоУ has come back to the class rows, the overall one stays rounded like theirs.
void SchoolMarksGrid::SwapClassRows() {
  // This is tested before the flip, while `teachers` still tells what the class rows have shown so
  // far.
  if (options_.teachers) options_.rounded_total = true;
  options_.teachers = !options_.teachers;
  Fill();
}

}  // namespace keron
