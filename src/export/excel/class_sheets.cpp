/*
 * Builds the class sheets from a table of cells: the marks, the rating list and the summary. Each
 * layout begins with StartSheet, which places the table and titles and gives the body its font,
 * lines and cream fill, then adds its own merges, fills and sizes. Later styling covers earlier
 * styling, so the order of the calls decides how a cell ends up. Columns are fitted near the end,
 * once the texts and merges are in place.
 */
#include "export/excel/class_sheets.h"

#include "export/excel/report_frame.h"

namespace keron {
namespace {

// The table begins in row 5, so under three header rows the first pupil is in row 8.
constexpr int kFirstPupilRow = SheetRow(3);  // Except in the summary.

// The table without its spare column.
CellRange RuledRange(const CellTable& table) {
  CellRange range = TableRange(table);
  // A table of ten columns is ruled up to column 9.
  --range.right;
  return range;
}

void AddLabelledTitle(SheetArea cell, const QString& label, const QString& value) {
  // The whole cell takes the value's style, then the label alone is restyled. "Предмет:" covers
  // characters 0 to 7, and the space after it keeps the value's style.
  cell.Text(label + " " + value).Bold().Color(ink::kNavy);
  cell.Characters(0, label.size()).Bold(false).Color(ink::kGreen);
}

// What the three layouts begin with. The headers end in `last_header_row`.
Sheet StartSheet(const CellTable& table, const ClassSheetTitles& titles, const QString& opening,
                 int last_header_row) {
  // The added letter turns "клас" into "класу".
  const QString of_class = titles.class_text + "у";
  Sheet sheet = ReportSheet(table, {opening + of_class + " /" + titles.school_name + "/"});
  sheet.Area("A1:A3").Size(12);
  sheet.Area("A1").Color(ink::kGreen);
  // The class directly follows the opening, so its offset is the opening's length: after the 19
  // characters of "Рейтинг успішності ", the text "7 класу" takes indexes 19 to 25.
  sheet.Area("A1").Characters(opening.size(), of_class.size()).Bold().Color(ink::kNavy);
  AddLabelledTitle(sheet.Area("A2"), "Предмет:", titles.subject);
  AddLabelledTitle(sheet.Area("A3"), "Вчитель:", titles.teacher);

  sheet.Area(TableRange(table)).Font(Typeface::kArial, 11);
  sheet.Area(RuledRange(table)).Lines().Fill(fill::kCream);
  sheet.Area(kA, 5, kA, last_header_row).Merge().Align(VAlign::kCenter).Width(3);
  sheet.Area(kB, 5, kB, last_header_row).Merge().Text("Список класу").Align(VAlign::kCenter);
  return sheet;
}

// The green headers and names, and the tan figures, of the marks and the summary.
void FillHeaders(Sheet& sheet, CellRange ruled, int figures_row) {
  // These fills overlap on purpose. In row 5, columns C and D turn green and then tan, while E
  // onwards stays green. Moving one of the fills changes which colour wins.
  sheet.Area(kA, 5, kB, ruled.bottom).Fill(fill::kPaleGreen);
  sheet.Area(kA, 5, ruled.right, 7).Fill(fill::kPaleGreen);
  sheet.Area(kC, 5, kD, ruled.bottom).Fill(fill::kTan);
  sheet.Area(kC, figures_row, ruled.right, figures_row).Fill(fill::kTan).Italic();
  sheet.Area("C6:D6").Bold();
  // Undoes the italics of the line above for the first cell of the figures row alone.
  sheet.Cell(kC, figures_row).Font(Typeface::kSystem).Italic(false);
}

// Puts a column with the share of each level before the sorted marks, under the same headers.
void InsertLevelShares(Sheet& sheet, const CellTable& table, const SortedMarks& sorted) {
  const int shares = SheetColumn(sorted.column);
  const int marks = shares + 1;
  const int last_row = TableRange(table).bottom;

  // Set before the insertion, while the sorted marks still stand in this column. For table column
  // 5 they are in sheet column 6 now and in 7 afterwards.
  sheet.Area(shares, 5, shares, last_row).Bold();
  sheet.InsertColumn(shares);
  // The headers are copied to the left first, so each merged pair begins with a filled cell.
  sheet.Area(marks, 5, marks, 7).CopyTo(shares, 5);
  for (int row = 5; row <= 7; ++row) sheet.Area(shares, row, marks, row).Merge();

  for (int pupil = 0; pupil < sorted.level_shares.size(); ++pupil) {
    sheet.Cell(shares, kFirstPupilRow + pupil).Text(sorted.level_shares[pupil]).Fill(fill::kCream);
  }
  // Runs are found by the levels of the marks, not by the shares, because a share is filled in
  // just where its level begins.
  MergeLevelRuns(sheet,
                 {.first_row = kFirstPupilRow,
                  .last_row = last_row,
                  .merged_column = shares,
                  .last_tinted_column = marks,
                  .centered = false},
                 [&](int row) { return LevelOfText(sheet.At(marks, row).text); });
}

}  // namespace

Sheet ClassMarksSheet(const CellTable& table, const ClassSheetTitles& titles,
                      const std::optional<SortedMarks>& sorted) {
  const CellRange ruled = RuledRange(table);
  Sheet sheet = StartSheet(table, titles, "Табель успішності  ", 7);
  sheet.Area("C7:D7").Merge().Align(HAlign::kCenter);
  FillHeaders(sheet, ruled, 7);
  sheet.Area(kE, 6, ruled.right, 6).Align(VAlign::kCenter).Font(Typeface::kArialNarrow, 8);
  sheet.Area(kE, 7, ruled.right, 7).Align(HAlign::kRight);

  if (sorted) InsertLevelShares(sheet, table, *sorted);
  // `ruled` was measured before the insertion, which pushes the last column of marks one place on,
  // hence the `+ 1`. Without sorting, that place is the spare column.
  sheet.Area(kB, 5, ruled.right + 1, 5).AutoFit();
  // Fitting passes over merged headers, and the date needs the room.
  if (sorted) sheet.Cell(SheetColumn(sorted->column), 5).Width(7);
  return sheet;
}

Sheet ClassListSheet(const CellTable& table, const ClassSheetTitles& titles) {
  const CellRange ruled = RuledRange(table);
  Sheet sheet = StartSheet(table, titles, "Рейтинг успішності ", 7);
  sheet.Area(kA, 5, kD, ruled.bottom).Fill(fill::kGray);
  sheet.Area(kA, 5, ruled.right, 7).Fill(fill::kGray);
  sheet.Area(kC, 5, ruled.right, 6).Align(HAlign::kCenter);
  sheet.Area(kE, 6, ruled.right, 6).Align(VAlign::kCenter);
  sheet.Area("C6:E6").Bold();
  sheet.Area("C7:E7").Merge().Align(HAlign::kCenter).Font(Typeface::kSystem);
  sheet.Area(kF, 7, ruled.right, 7).Italic().Align(HAlign::kRight);

  for (int row = 6; row <= ruled.bottom; ++row) {
    // Rows inside a level have no share of their own and must not get a lone sign.
    if (!sheet.At(kE, row).text.isEmpty()) sheet.Cell(kE, row).Append("%");
  }
  // Levels come from the text in column C here, whereas the marks sheet reads them from the sorted
  // marks.
  MergeLevelRuns(sheet,
                 {.first_row = kFirstPupilRow,
                  .last_row = ruled.bottom,
                  .merged_column = kE,
                  .last_tinted_column = ruled.right},
                 [&](int row) { return LevelOfText(sheet.At(kC, row).text); });
  sheet.Area(kB, 5, ruled.right, 5).AutoFit();
  return sheet;
}

Sheet ClassSummarySheet(const CellTable& table, const ClassSheetTitles& titles,
                        const QString& figures_caption) {
  const CellRange ruled = RuledRange(table);
  Sheet sheet = StartSheet(table, titles, "Табель успішності  ", 8);
  // Emptied before D6:D7 is merged, so the merged header keeps just the text of D6.
  sheet.Area("D7").Clear();
  for (const char* total : {"C6:C7", "D6:D7"}) {
    sheet.Area(total).Merge().Align(VAlign::kCenter).Align(HAlign::kCenter);
  }
  // The caption goes into C8, the cell that FillHeaders then sets upright when given row 8.
  sheet.Area("C8:D8").Merge().Text(figures_caption + " ->").Size(8);
  FillHeaders(sheet, ruled, 8);

  sheet.Area(kE, 6, ruled.right, 7).Size(8);
  sheet.Area(kE, 6, ruled.right, 8).Font(Typeface::kArialNarrow);
  sheet.Area(kE, 7, ruled.right, 7).Align(VAlign::kTop).Wrap().AsText();
  sheet.Area(kB, 5, ruled.right, 5).AutoFit();
  return sheet;
}

}  // namespace keron
