/*
 * Turns the journal's table into a sheet with headers in row 5, averages in row 6 and records from
 * row 7. The number of attendance entries, not the size of the table, decides how far the
 * formatting reaches. General styling comes first and the header and column styles over it, then
 * the cell comments, the fitting of columns and the title.
 */
#include "export/excel/journal_sheet.h"

#include "export/excel/report_frame.h"

namespace keron {
namespace {

constexpr int kFirstRecordRow = SheetRow(2);

void AddHeaderComments(Sheet& sheet, FormulaKind formula) {
  sheet.Area("E5").Comment(
      "Коєфіцієнт участі (відношення кількості учасників до кількості учнів по списку)");
  sheet.Area("I5").Comment("Середній бал");
  sheet.Area("J5").Comment("Початковий рівень (%)");
  sheet.Area("K5").Comment("Середній рівень (%)");
  sheet.Area("L5").Comment("Доступний рівень (%)");
  sheet.Area("M5").Comment("Високий рівень (%)");
  // Only this column's meaning depends on the formula; the other header comments are the same for
  // both.
  sheet.Area("N5").Comment(formula == FormulaKind::kWeighted
                               ? "Показник якості навчання (%) I+II+III+IV"
                               : "Якісний показник (%) III+IV");
}

void AddRecordComments(Sheet& sheet, const std::vector<Attendance>& attendance) {
  const QString pattern = "всього учнів:%1        учасників:%2";
  int row = kFirstRecordRow;
  for (const auto& [listed, participants] : attendance) {
    // The first `arg` fills %1 and the second %2: 28 listed and 25 participants in the second
    // entry give "всього учнів:28        учасників:25" on E8.
    sheet.Cell(kE, row++).Comment(pattern.arg(listed).arg(participants));
  }
}

}  // namespace

Sheet JournalSheet(const CellTable& table, const JournalSheetOptions& options) {
  // Three records end in row 9. With none this gives 6, so the ranges that start at the first
  // record are empty and the headers are still formatted.
  const int last_row = kFirstRecordRow + static_cast<int>(options.attendance.size()) - 1;
  Sheet sheet = ReportSheet(table);
  sheet.Area("A1:A2").Size(14).Bold().Color(ink::kNavy);

  sheet.Area(kA, 5, kO, last_row).Font(Typeface::kArial, 10).Lines().Fill(fill::kCream);
  sheet.Area("A6:O6").Size(11);
  sheet.Area(kA, 5, kA, last_row).Fill(fill::kPaleGreen).Bold();
  // The columns of texts have no average, so their headers span its row.
  sheet.Area("A5:A6").Merge();
  for (const int column : {kB, kC, kD, kF, kG, kH, kO}) {
    sheet.Area(column, 5, column, 6).Merge();
    sheet.Area(column, kFirstRecordRow, column, last_row).AsText();
  }
  sheet.Area("A5:O5").Align(HAlign::kCenter).Align(VAlign::kCenter);
  sheet.Area("A5:O6").Bold().Fill(fill::kPaleGreen);
  sheet.Area("B6:O6").Color(ink::kNavy);
  sheet.Area(kO, kFirstRecordRow, kO, last_row).Italic().Size(8);

  sheet.RepeatColumnsUpTo(kD);  // The number, the school, the class and the subject.
  AddHeaderComments(sheet, options.formula);
  AddRecordComments(sheet, options.attendance);

  // The title comes last, or column A would be fitted to it.
  sheet.Area("A5:O5").AutoFit();
  sheet.Area("A1").Text("Таблиця моніторингів");
  return sheet;
}

}  // namespace keron
