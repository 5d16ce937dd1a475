/*
 * Shows a table made by the builder it was given. Fill runs the builder and keeps the result, and
 * the grid then reads texts and tints from that copy through callbacks. A moved column is
 * rewritten in the copy, so the screen and the exported sheet keep the same order.
 */
#include "reports/school/subject_grid.h"

#include "export/excel/report_frame.h"
#include "journal/data/names.h"
#include "ui/fonts.h"

namespace keron {

SubjectGrid::SubjectGrid(const QString& name, const SchoolReport& report, Builder build,
                         SchoolLayout layout, QWidget* parent)
    : SchoolGrid(name, parent), report_(report), build_(build), layout_(layout) {
  SetColors(color::kWhite, layout == SchoolLayout::kWorks ? color::kFace : kLilac);
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  SetColumnsMovable(layout == SchoolLayout::kAverages);
  connect(this, &Grid::ColumnMoved, this, &SubjectGrid::MoveColumn);
}

void SubjectGrid::AbbreviateSubjectHeaders() {
  abbreviated_ = true;
  // Before the first Fill the flag is enough, since Fill fits the columns itself.
  if (IsFilled()) FitColumns();
}

Sheet SubjectGrid::ToSheet(const QString& school_name) const {
  // The cells go out as stored: in the moved order, but with full subject names, as only TextOf
  // abbreviates.
  return SchoolReportSheet(table_.cells, {layout_, school_name});
}

void SubjectGrid::Fill() {
  table_ = build_(report_);
  SetSource(table_.cells.shape(), [this](Cell cell) { return TextOf(cell); });
  FitColumns();
}

QString SubjectGrid::TextOf(Cell cell) const {
  const QString& text = table_.cells.At(cell.column, cell.row);
  const bool is_subject = cell.row == 0 && cell.column >= shape().fixed_columns;
  return abbreviated_ && is_subject ? AbbreviateSubjectName(text) : text;
}

void SubjectGrid::Style(Cell cell, CellLook& look) const {
  if (layout_ == SchoolLayout::kWorks && cell == Cell{kFirstDetailColumn - 1, 0}) {
    ShowSign(look, kSumSign, Font(10));
    look.background = color::kSilver;
  }
  if (cell.column < shape().fixed_columns || cell.row < shape().fixed_rows) return;

  const bool is_one_list =
      layout_ == SchoolLayout::kOneList || layout_ == SchoolLayout::kOneListOfSchools;
  // In one list, a row with nothing in the second column keeps its plain background.
  if (is_one_list && table_.cells.At(1, cell.row).isEmpty()) return;
  look.background = color::LevelTint(table_.levels[cell.row]);
}

void SubjectGrid::MoveColumn(int from, int to) {
  for (int row = 0; row < table_.cells.rows(); ++row) {
    QStringList texts = table_.cells.Row(row);
    // Moving 1 to 3 turns A, B, C, D into A, C, D, B. The levels belong to rows and need no
    // change.
    texts.move(from, to);
    for (int column = 0; column < texts.size(); ++column) {
      table_.cells.Set(column, row, texts[column]);
    }
  }
  FitColumns();
}

}  // namespace keron
