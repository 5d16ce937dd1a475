/*
 * Turns the tables of the teacher report into styled sheets. The public functions all go through
 * TeacherSheet, which makes the titled frame with headings in row 5 and figures from row 6, and
 * then lay their own styles over it. Later calls refine or replace earlier ones, so their order
 * matters. The indicators sheet relies on fixed columns, while the cross sheets take their width
 * from the table.
 */
#include "export/excel/teacher_sheets.h"

#include "export/excel/report_frame.h"

namespace keron {
namespace {

constexpr int kSchoolColumn = kC;
constexpr int kFirstIndicatorColumn = kD;
constexpr int kMiddleShareColumn = kM;
constexpr int kSpreadColumn = kO;
constexpr int kRatingColumn = kP;
constexpr int kSubjectsColumn = kQ;

// What all four layouts begin with: the title, and the table ruled down to `last_row`.
Sheet TeacherSheet(const CellTable& table, const QString& title, int last_row) {
  const int last_column = TableRange(table).right;
  Sheet sheet = ReportSheet(table, {title});
  sheet.Area("A1:A3").Size(14).Bold().Italic().Color(ink::kMaroon);

  sheet.Area(kA, 5, last_column, last_row).Font(Typeface::kArial).Lines().Fill(fill::kCream);
  sheet.Area(kA, 5, kB, last_row).Fill(fill::kPaleGreen);
  sheet.Area(kA, 5, last_column, 5).Fill(fill::kPaleGreen).Bold().AsText();
  sheet.Area(kA, 5, kA, last_row).Align(HAlign::kCenter);
  sheet.Area(kA, 6, kA, last_row).Bold().Italic();
  sheet.Area(kB, 6, kB, last_row).AsText();
  return sheet;
}

// Needs the styles of TeacherSheet in place: the sign goes into column A, which is italic there,
// and Italic(false) sets it upright.
void MarkAveragesRow(Sheet& sheet, const TeacherSheetOptions& options) {
  const int row = SheetRow(options.averages_row);
  const char* sign = options.sorts_averages ? kTickSign : kRightTriangleSign;
  sheet.Area(kA, row, kRatingColumn, row).Bold();
  sheet.Cell(kA, row).Text(sign).Italic(false).Size(12);
}

// Runs after TeacherSheet, whose fill it covers with tan. The heading in row 5 keeps its green.
void MarkSortedColumn(Sheet& sheet, int column, int last_row) {
  const SheetArea figures = sheet.Area(column, 6, column, last_row);
  figures.Fill(fill::kTan);
  if (column == kMiddleShareColumn) figures.Bold();
}

Sheet CrossSheet(const CellTable& table, const QString& title, int last_right_aligned_column) {
  const CellRange range = TableRange(table);
  const int last_row = range.bottom - 1;
  Sheet sheet = TeacherSheet(table, title, last_row);
  sheet.Area(kA, 5, range.right, last_row).Size(12);
  sheet.Area(kC, 5, last_right_aligned_column, last_row).Align(HAlign::kRight);
  sheet.Area("A5").Width(3);
  sheet.Area(kB, 5, range.right, 5).AutoFit();
  return sheet;
}

}  // namespace

Sheet TeacherIndicatorsSheet(const CellTable& table, const TeacherSheetOptions& options) {
  const int last_row = TableRange(table).bottom;
  Sheet sheet = TeacherSheet(table, options.title, last_row);
  MarkAveragesRow(sheet, options);
  if (options.sorted_column) MarkSortedColumn(sheet, SheetColumn(*options.sorted_column), last_row);
  sheet.Cell(kSpreadColumn, 5).Text(kDeltaSign).Size(14);
  sheet.Area(kSubjectsColumn, 6, kSubjectsColumn, last_row).Size(8).AsText();
  sheet.Area(kSchoolColumn, 5, kRatingColumn, last_row).Align(HAlign::kRight);

  const int last_hinted = options.is_rated ? kRatingColumn : kSpreadColumn;
  for (int column = kFirstIndicatorColumn; column <= last_hinted; ++column) {
    // Hints count from the table's first column, so column D takes hint 3. A list that is too
    // short gives an empty text, for which the workbook writer makes no comment.
    sheet.Cell(column, 5).Comment(options.hints.value(column - kA));
  }

  sheet.Area("A5").Width(4);
  sheet.Area(kB, 5, kSubjectsColumn, 5).AutoFit();
  // An unused column shrinks to one unit instead of going away, so the fixed columns after it keep
  // their letters. Both widths come after AutoFit, whose range takes in these columns.
  if (!options.several_schools) sheet.Cell(kSchoolColumn, 5).Width(1);
  if (!options.is_rated) sheet.Cell(kRatingColumn, 5).Width(1);
  return sheet;
}

Sheet TeacherMonitoringsSheet(const CellTable& table) {
  // The last column is left out of the right alignment here; the two averages sheets include it.
  return CrossSheet(table, "Кількість моніторингових робіт", TableRange(table).right - 1);
}

Sheet TeacherClassAveragesSheet(const CellTable& table) {
  return CrossSheet(table, "Середній бал по класах", TableRange(table).right);
}

Sheet TeacherKindAveragesSheet(const CellTable& table) {
  return CrossSheet(table, "Середній бал за видом контролю", TableRange(table).right);
}

}  // namespace keron
