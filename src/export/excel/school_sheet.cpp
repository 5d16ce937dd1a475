/*
 * Builds the school's report in one of several layouts over the same frame of titles and table.
 * SchoolReportSheet writes the text through ReportSheet, styles the titles and then hands the
 * sheet to one LayOut function. Those functions paint from the general to the particular: a ground
 * over the whole table first, then columns, groups and single rows on top. Moving a fill therefore
 * changes what shows. The columns are fitted last, once texts and fonts are settled.
 */
#include "export/excel/school_sheet.h"

#include <algorithm>

#include "export/excel/report_frame.h"

namespace keron {
namespace {

constexpr int kHeadingRow = SheetRow(0);
constexpr int kTotalsRow = SheetRow(1);
constexpr int kNumberWidth = 3;

// In the order of SchoolLayout.
constexpr std::array kTitles = {"Табель успішності навчального закладу:",
                                "Кількість моніторингових робіт:",
                                "Навчальні досягнення учнів:",
                                "Рейтинг учнів по класах:",
                                "Рейтинг учнів навчального закладу:",
                                "Рейтинг учнів навчальних закладів:",
                                "Узагальнені показники навчальної діяльності:",
                                "Табель успішності за видами моніторингів:"};

// Where a table ends on the sheet.
struct Extent {
  explicit Extent(const CellTable& table)
      : right(TableRange(table).right), bottom(TableRange(table).bottom), last_pupil(bottom - 3) {}

  // The members are initialised in this order, and last_pupil is computed from bottom, so bottom
  // has to stay before it.
  int right;
  int bottom;
  int last_pupil;  // The tables of pupils close with three blank rows.
};

QString Signed(const char* sign) { return QString(" ") + sign; }

// Wider only where it would hide a school's code or the thousandth pupil's number.
double NumberColumnWidth(const CellTable& table) {
  qsizetype longest = 0;
  // The header in row 0 counts too. Up to three characters keep the width of 3, while 1000 has
  // four and gets 5.
  for (int row = 0; row < table.rows(); ++row) longest = std::max(longest, table.At(0, row).size());
  return longest > kNumberWidth ? static_cast<double>(longest + 1) : kNumberWidth;
}

// The headings up to that column are large and upright, whatever the others are.
void FormatFixedHeadings(Sheet& sheet, int last_column) {
  // Undoes the rotation that a caller may have given to the whole row, so it has to run after
  // that.
  sheet.Area(kA, kHeadingRow, last_column, kHeadingRow)
      .Rotate(false)
      .Size(14)
      .Align(VAlign::kCenter);
}

// A school or a class begins after a row without a name.
void FormatGroupRows(Sheet& sheet, const CellTable& table, fill::Color group_fill) {
  const int right = Extent(table).right;
  // Starts at 2 so that the row before it can be the totals, whose empty name opens the first
  // group.
  for (int row = 2; row < table.rows(); ++row) {
    // Passes only a named row right below a nameless one. If table row 5 has no name and row 6 has
    // one, sheet row 10 becomes the cream divider and row 11 the group's heading.
    if (!table.At(1, row - 1).isEmpty() || table.At(1, row).isEmpty()) continue;
    sheet.Cell(kB, SheetRow(row)).Size(14);
    sheet.Area(kA, SheetRow(row - 1), right, SheetRow(row - 1)).Fill(fill::kCream);
    sheet.Area(kD, SheetRow(row), right, SheetRow(row)).Fill(group_fill);
  }
}

// The ground of the tables whose pupils stand in the order of the class lists.
void FormatClassLists(Sheet& sheet, const Extent& end, fill::Color heading_fill) {
  FormatFixedHeadings(sheet, kC);
  // The cream ground comes first. The fills below cover parts of it and stop at last_pupil, so the
  // closing rows stay cream.
  sheet.Area(kA, kHeadingRow, end.right, end.bottom + 1).Lines().Fill(fill::kCream);
  sheet.Area(kA, kHeadingRow, end.right, kHeadingRow).Fill(heading_fill);
  sheet.Area(kA, kTotalsRow, kB, end.last_pupil).Fill(heading_fill);
  sheet.Area(kA, kTotalsRow, kB, end.last_pupil + 1).Align(HAlign::kLeft);
  sheet.Area(kB, kTotalsRow, kB, end.bottom).AsText();  // Classes head their pupils.
  sheet.Area(kC, kTotalsRow, kC, end.last_pupil).Fill(fill::kTan);
  sheet.Area(kA, kTotalsRow, end.right, kTotalsRow).Bold();
}

void LayOutSubjects(Sheet& sheet, const CellTable& table, SchoolLayout layout) {
  const Extent end(table);
  if (layout == SchoolLayout::kWorks) sheet.Area("C5").Text(Signed(kSumSign));
  // Only the marks keep their headings upright. FormatClassLists then turns A to C upright again
  // in the other layouts.
  if (layout != SchoolLayout::kMarks) sheet.Area(kA, kHeadingRow, end.right, kHeadingRow).Rotate();
  FormatClassLists(sheet, end, fill::kPaleGreen);
  FormatGroupRows(sheet, table, fill::kTan);
  // Painted again, because FormatGroupRows turns this row cream when the first group starts right
  // below it.
  sheet.Area(kA, kTotalsRow, end.right, kTotalsRow).Fill(fill::kPaleGreen);
}

void LayOutRanking(Sheet& sheet, const CellTable& table, bool by_class) {
  const Extent end(table);
  // The last two fixed columns are the average and the quality. With five fixed columns, quality
  // is E and average is D.
  const int quality = SheetColumn(table.shape().fixed_columns - 1);
  const int average = quality - 1;

  sheet.Area(kA, kHeadingRow, end.right, kHeadingRow).Rotate().Fill(fill::kGray);
  FormatFixedHeadings(sheet, quality);
  sheet.Cell(quality, kHeadingRow).Append(" (%)").Wrap().Align(HAlign::kCenter);
  sheet.Area(kA, kHeadingRow, end.right, end.bottom + 1).Lines();
  // By class, the gray spans the full width; in a single list it ends at the quality column.
  // MergeLevelRuns then tints the rows with a level over it, from the quality column on.
  sheet.Area(kA, kTotalsRow, by_class ? end.right : quality, end.last_pupil).Fill(fill::kGray);
  sheet.Area(kA, kTotalsRow, average - 1, end.last_pupil + 1).Align(HAlign::kLeft);
  sheet.Area(kB, kTotalsRow, average - 1, end.bottom).AsText();  // Names, classes and schools.
  if (by_class) FormatGroupRows(sheet, table, fill::kGray);

  const LevelRuns runs{.first_row = kTotalsRow + 1,
                       .last_row = end.bottom,
                       .merged_column = quality,
                       .last_tinted_column = end.right,
                       .gap_ends_run = by_class};
  MergeLevelRuns(sheet, runs, [&](int row) -> std::optional<Level> {
    // Only a row with a number in A is ranked, so a row without one gets no tint, whatever its
    // average column holds.
    if (sheet.At(kA, row).text.isEmpty()) return std::nullopt;
    return LevelOfText(sheet.At(average, row).text);
  });
  // Comes last, since FormatGroupRows may have painted this row cream as the divider above the
  // first group.
  sheet.Area(kA, kTotalsRow, end.right, kTotalsRow).Fill(fill::kGray).Bold();
}

void LayOutIndicators(Sheet& sheet, const CellTable& table) {
  constexpr int kFirstIndicatorRow = SheetRow(2);
  constexpr int kRatingRow = SheetRow(12);
  const Extent end(table);

  sheet.Area(kA, kHeadingRow, kA, end.bottom + 1).Height(20);
  sheet.Area("A5:A6").Merge();
  sheet.Area("B5:B6").Merge().Font(Typeface::kSystem);
  sheet.Area("A5:B6").Align(HAlign::kCenter).Align(VAlign::kCenter);
  for (int row = kFirstIndicatorRow; row <= end.bottom; ++row) {
    // Row 7 gets number 1, and the numbers run on to the last row. This replaces any text the
    // table had there.
    sheet.Cell(kA, row).Text(QString::number(row - kFirstIndicatorRow + 1));
  }
  // Only a table of 13 rows ends at row 17 and has the rating as its last row. With another
  // length, the last row is formatted like the other indicators.
  if (end.bottom == kRatingRow) {
    sheet.Area(kB, kRatingRow, kC, kRatingRow).Merge().Text("Рейтинг");
    sheet.Cell(kB, kRatingRow).Align(HAlign::kCenter).Italic().Size(14);
    sheet.Area(kC, kRatingRow, end.right, kRatingRow).Font(Typeface::kCourierNew, 14);
    sheet.Area(kC, kRatingRow, end.right, kRatingRow).Bold().Color(ink::kMaroon);
  }

  sheet.Area(kD, kTotalsRow, end.right, kTotalsRow).AsText();  // The classes.
  sheet.Area(kA, kHeadingRow, end.right, end.bottom).Lines().Fill(fill::kPaleYellow);
  // Lies over the pale yellow ground, which stays visible in the headings and in columns A to C.
  sheet.Area(kD, kFirstIndicatorRow, end.right, end.bottom).Fill(fill::kTurquoise);
  sheet.Area(kA, kHeadingRow, end.right, kTotalsRow).Bold();
  sheet.Area(kD, kHeadingRow, end.right, kHeadingRow).Italic().Color(ink::kNavy);
  sheet.Area(kA, kFirstIndicatorRow, kC, end.bottom + 1).Bold();
  sheet.Area(kC, kTotalsRow, kC, end.bottom + 1).Color(ink::kRed).Align(HAlign::kCenter);
}

void LayOutControlTypes(Sheet& sheet, const CellTable& table, std::optional<int> chosen_kind) {
  const Extent end(table);
  FormatClassLists(sheet, end, fill::kCream);
  sheet.Area("C5")
      .Text(Signed(kDeltaSign))
      .Comment("Різниця максимального та мінімального середнього балу");
  // Each kind takes two columns, the average and the count: D and E for kind 0, F and G for kind
  // 1. The condition leaves out a last column that has no partner.
  for (int kind = 0, average = kD; average < end.right; ++kind, average += 2) {
    sheet.Cell(average, kHeadingRow).Comment("Середній бал");
    sheet.Cell(average + 1, kHeadingRow).Text(Signed(kSumSign)).Comment("Кількість моніторингів");
    // The chosen kind is tinted from its heading down, the others from the totals. Without a
    // choice the comparison is false for each kind, so no heading is tinted.
    const int top = kind == chosen_kind ? kHeadingRow : kTotalsRow;
    sheet.Area(average, top, average + 1, end.last_pupil + 1)
        .Fill(kind % 2 == 0 ? fill::kPaleCyan : fill::kLavender);
  }
}

}  // namespace

Sheet SchoolReportSheet(const CellTable& table, const SchoolSheetOptions& options) {
  Sheet sheet =
      ReportSheet(table, {kTitles[static_cast<int>(options.layout)], options.school_name});
  sheet.Area("A1").Font(Typeface::kCalibri, 18).Color(ink::kGreen).Bold();
  sheet.Area("A2").Size(14).Bold().Italic().Color(ink::kNavy);
  sheet.Area("A5").Width(options.layout == SchoolLayout::kIndicators ? kNumberWidth
                                                                     : NumberColumnWidth(table));

  switch (options.layout) {
    case SchoolLayout::kAverages:
    case SchoolLayout::kWorks:
    case SchoolLayout::kMarks:
      LayOutSubjects(sheet, table, options.layout);
      break;
    case SchoolLayout::kClassRanking:
    case SchoolLayout::kOneList:
    case SchoolLayout::kOneListOfSchools:
      // The three rankings share one layout; only the ranking by class has group rows and runs
      // that end at a gap.
      LayOutRanking(sheet, table, options.layout == SchoolLayout::kClassRanking);
      break;
    case SchoolLayout::kIndicators:
      LayOutIndicators(sheet, table);
      break;
    case SchoolLayout::kControlTypes:
      LayOutControlTypes(sheet, table, options.chosen_kind);
      break;
  }
  // Starts at B, so that column A keeps the width chosen above.
  sheet.Area(kB, kHeadingRow, Extent(table).right, kHeadingRow).AutoFit();
  return sheet;
}

}  // namespace keron
