// The sheets of the counts, the percentages and the full information.
#include <algorithm>

#include "export/excel/methodical_frame.h"
#include "export/excel/methodical_sheets.h"

namespace keron {
namespace {

constexpr int kTotalsRow = 7;
constexpr int kFirstRecordRow = 8;

// Levels lie four columns apart, three for marks and one for the level itself. Level 2 has its
// marks from column 17, Q, and its own column at T.
constexpr int FirstMarkColumn(Level level) { return kI + 4 * level; }
constexpr int LevelColumn(Level level) { return FirstMarkColumn(level) + 3; }

// The header of a level's column: a sign, and a text with %1 for the level's numeral.
struct LevelHeader {
  // Must be one character, because LayOutLevel enlarges just the first character of the header.
  QString sign;
  int sign_size;
  QString text;
  int text_size;
};

void LayOutLevel(Sheet& sheet, Level level, const LevelHeader& header, int last_row) {
  const int first = FirstMarkColumn(level);
  const int total = LevelColumn(level);
  // Read now, because the header text written below replaces it.
  const QString numeral = sheet.At(total, 5).text;

  // The mark headers move from row 5 to row 6, and the emptied cells become one header with the
  // level's name. For level 0, I5:K5 goes to I6:K6.
  sheet.Area(first, 5, total - 1, 5).CopyTo(first, 6).Clear().Merge().Text(LevelName(level));
  // `arg` works on the text alone, so a "%" used as the sign is not taken for a place marker. With
  // "\n(%1)" and the numeral "II" the header reads "%", then "(II)" on the next line.
  sheet.Area(total, 5, total, 6).Merge().Text(header.sign + header.text.arg(numeral));
  sheet.Area(first, 5, total, 5).Bold().Align(HAlign::kCenter);
  sheet.Cell(total, 5).Size(header.text_size).Characters(0, 1).Size(header.sign_size);

  sheet.Area(total, 5, total, last_row).Width(5).Edge(Side::kRight, Stroke::kMedium);
  sheet.Area(first, kFirstRecordRow, total, last_row).Fill(MethodicalFill(level));
  sheet.Cell(total, kTotalsRow).Bold();
}

void LayOutScores(Sheet& sheet, const CellTable& table, const LevelHeader& level_header) {
  const int last_row = TableRange(table).bottom;
  sheet.Area(kA, 5, kX, last_row).Font(Typeface::kArial, 11).Lines();
  sheet.Area(kB, kFirstRecordRow, kE, last_row).AsText();
  sheet.Area("H5:X5").Width(4).Align(VAlign::kCenter);
  sheet.Area("A5:E5").Align(VAlign::kCenter);
  // A and B have no totals, so their headers span row 7 as well, while C to H stop at row 6.
  sheet.Area("A5:A7").Merge().Width(4);
  sheet.Area("B5:B7").Merge();
  for (int column = kC; column <= kH; ++column) sheet.Area(column, 5, column, 6).Merge();
  // Comes after the common width of 4, because each level's own column is widened to 5.
  for (const Level level : kLevels) LayOutLevel(sheet, level, level_header, last_row);

  sheet.Area("A5:X7").Fill(fill::kGray);
  sheet.Area(kA, 5, kA, last_row).Fill(fill::kGray);
  sheet.Area(kC, kTotalsRow, kC, last_row).Align(HAlign::kRight);
  sheet.Area(kF, kTotalsRow, kX, last_row).Align(HAlign::kRight);
  sheet.Area(kH, 5, kH, last_row).Edge(Side::kRight, Stroke::kMedium);
  sheet.Area("F7:X7").Edge(Side::kTop, Stroke::kMedium);
  sheet.Area("C7:X7").Italic().Color(ink::kNavy);
  sheet.Area("C7:H7").Bold();
}

void LayOutCounts(Sheet& sheet, const CellTable& table, const LevelHeader& level_header) {
  // The base layout has to run first: it merges the header cells that get new texts here.
  LayOutScores(sheet, table, level_header);
  sheet.Area("F5").Text("Всього\nучнів");
  sheet.Area("G5").Text("Взяли\nучасть");
}

void MarkSortedColumn(Sheet& sheet, const CellTable& table, std::optional<int> table_column) {
  if (!table_column) return;
  const int column = SheetColumn(*table_column);
  const SheetArea marker = sheet.Cell(column, 4);
  if (column >= kI) marker.Width(5);
  marker.Text(kDownTriangleSign).Align(HAlign::kCenter).Size(18).Color(ink::kMaroon).Height(16);
  marker.Fill(fill::kGray).Edge(Side::kTop, Stroke::kThick);
  // The thick sides run from the marker down to the last record. They replace thinner lines, so
  // the marking comes after the table's layout.
  sheet.Area(column, 4, column, TableRange(table).bottom)
      .Edge(Side::kLeft, Stroke::kThick)
      .Edge(Side::kRight, Stroke::kThick);
}

void AddGrayLine(Sheet& sheet, int column, int row, const QString& line) {
  // The old length has to be taken before appending. If the cell holds "12", the gray part starts
  // at index 2 with the line break, and the first line keeps its look.
  const qsizetype start = sheet.At(column, row).text.size();
  sheet.Cell(column, row).Append("\n" + line).Characters(start).Size(9).Color(ink::kGray);
}

int NamesCommentHeight(qsizetype names) {
  constexpr std::array kHeights = {30, 50, 75, 100, 120, 150};  // A step for every two names.
  // One or two names give 30, three or four give 50, and from eleven on the height stays at 150.
  return kHeights[std::min<size_t>((names - 1) / 2, kHeights.size() - 1)];
}

void AddNameComments(Sheet& sheet, const CellTable& table, const ScoreSheetDetails& details) {
  // Sixteen comments a record make a long table too slow to open.
  constexpr int kMostRows = 54;
  // The count includes two header rows and the totals, so 51 records still get comments and 52 get
  // none.
  if (table.rows() > kMostRows) return;

  for (int row = kFirstRecordRow; row <= TableRange(table).bottom; ++row) {
    for (int column = kI; column <= kX; ++column) {
      // The callback takes table positions counted from 0: I8 is column 8, row 3.
      const QStringList names = details.pupils(column - kA, row - kFirstTableRow);
      if (names.isEmpty()) continue;
      sheet.Cell(column, row)
          .Comment(names.join('\n') + '\n',
                   {Typeface::kArial, 9, NamesCommentHeight(names.size())});
    }
  }
}

}  // namespace

Sheet ScoreCountsSheet(const CellTable& table, const ScoreSheetOptions& options) {
  Sheet sheet = MonitoringsSheet(table, options.institution, {kAverageLegend});
  LayOutCounts(sheet, table, {kSumSign, 18, " %1", 9});
  // Fitted after LayOutCounts has put its own texts into F5 and G5; it also replaces the width of
  // 4 that H got there.
  sheet.Area("B5:H5").AutoFit();
  MarkSortedColumn(sheet, table, options.marked_column);
  sheet.RepeatColumnsUpTo(kLastRecordColumn);
  return sheet;
}

Sheet ScorePercentSheet(const CellTable& table, const ScoreSheetOptions& options) {
  const QString quality_legend = options.formula == FormulaKind::kWeighted
                                     ? "ПЯН:показник якості навчання (%)"
                                     : "ЯП:якісний показник (%)";
  // Three legends fill rows 2 to 4, all the room between the title and the table.
  Sheet sheet = MonitoringsSheet(table, options.institution,
                                 {kParticipationLegend, quality_legend, kAverageLegend});
  LayOutScores(sheet, table, {"%", 15, "\n(%1)", 9});
  for (const Level level : kLevels) {
    sheet.Cell(LevelColumn(level), 5).Characters(0, 1).Color(ink::kNavy);
  }
  // Shows the same formula as the legend chosen above, so the two must change together.
  sheet.Area("G5").Text(FormulaName(options.formula));
  sheet.Area("F5:X7").Align(VAlign::kCenter);
  sheet.Area("A6:A7").Height(20);
  sheet.Area("B5:H5").AutoFit();
  MarkSortedColumn(sheet, table, options.marked_column);
  sheet.RepeatColumnsUpTo(kLastRecordColumn);
  return sheet;
}

Sheet FullInformationSheet(const CellTable& counts, const ScoreSheetOptions& options,
                           const ScoreSheetDetails& details) {
  const int last_row = TableRange(counts).bottom;
  Sheet sheet = MonitoringsSheet(counts, options.institution, {});
  LayOutCounts(sheet, counts, {kSumSign, 14, " %1\n%", 10});
  for (const Level level : kLevels) {
    const int column = LevelColumn(level);
    // The header ends in a "%" on its own line, and `size() - 1` picks out that last character.
    sheet.Cell(column, 5).Characters(sheet.At(column, 5).text.size() - 1).Color(ink::kGray);
  }
  AddGrayLine(sheet, kH, 5, FormulaName(options.formula) + "%");
  // After a header of two letters, such as "СБ", index 2 is where the added line begins, so the
  // letters keep their typeface.
  sheet.Area("H5").Characters(2).Font(Typeface::kArialNarrow);

  const auto add_second_line = [&](int column, int row) {
    AddGrayLine(sheet, column, row, details.second_line(column - kA, row - kFirstTableRow));
  };
  for (int row = kTotalsRow; row <= last_row; ++row) {
    for (int column = kG; column <= kX; ++column) add_second_line(column, row);
    // The totals belong to no single record: they get second lines from G onwards, but none in D
    // and E, and no topic.
    if (row == kTotalsRow) continue;
    add_second_line(kD, row);
    add_second_line(kE, row);
    sheet.Cell(kB, row).Comment("Тема: \n" + details.topic(row - kFirstTableRow));
  }
  AddNameComments(sheet, counts, details);

  sheet.Area("A1:A5").Height(18);
  // Record rows are made higher to hold the second line that was added to their cells.
  sheet.Area(kA, kFirstRecordRow, kA, last_row).Height(30);
  sheet.Area(kF, kTotalsRow, kF, last_row).Align(VAlign::kCenter);
  sheet.Area("B5:G5").AutoFit();
  // H is left out of the fitting and set by hand, as the formula's name in its header would widen
  // it.
  sheet.Area("H5").Width(5);
  // Follows the row heights, since a marker sets row 4 to 16 in place of the 18 given above.
  MarkSortedColumn(sheet, counts, options.marked_column);
  sheet.RepeatColumnsUpTo(kLastRecordColumn);
  return sheet;
}

}  // namespace keron
