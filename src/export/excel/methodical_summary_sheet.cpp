// The sheet of the summary form.
#include "export/excel/methodical_frame.h"
#include "export/excel/methodical_sheets.h"

namespace keron {
namespace {

constexpr int kFirstRecordRow = 7;
constexpr int kColumnsOfLevel = 8;  // A count and a share for three marks and the level itself.
// With four levels of eight columns each, the pairs run from J to AO. The columns after it, up to
// the table's right edge, hold text.
constexpr int kLastPairColumn = kJ + kLevelCount * kColumnsOfLevel - 1;

// They explain whichever indicators the two switchable columns hold.
QStringList Legends(const CellTable& table) {
  // Takes a column of the sheet and reads the table's header row, so column A is the table's
  // column 0.
  const auto header = [&](int column) { return table.At(column - kA, 0).trimmed(); };
  QStringList legends = {kAverageLegend, header(kI) == FormulaName(FormulaKind::kWeighted)
                                             ? "ПЯН (%):показник якості навчання (I-IV)"
                                             : "ЯП (%):якісний показник (III-IV) "};
  if (header(kG) == u"КоУ") legends.append(kParticipationLegend);
  return legends;
}

void RulePairs(Sheet& sheet, const CellRange& all) {
  sheet.Area(kA, 5, all.right, 6).Lines();
  sheet.Area(kA, 5, kI, all.bottom).Lines();
  sheet.Area(all.right, 5, all.right, all.bottom).Lines().Edge(Side::kRight, Stroke::kMedium);
  // Comes before the loop, whose medium strokes write the left edge of J as well and have to win
  // there.
  sheet.Area(kJ, 5, kLastPairColumn, all.bottom).Edge(Side::kLeft, Stroke::kDotted);
  sheet.Area(kJ, 5, all.right, all.bottom).Edge(Side::kBottom);
  for (int column = kJ; column <= all.right; column += 2) {
    sheet.Area(column, 5, column, all.bottom).Edge(Side::kLeft, Stroke::kMedium);
  }
}

void LayOutLevel(Sheet& sheet, Level level, int last_row) {
  // The first level takes J to Q and the next begins at R. In J to Q the headings J5:K5, L5:M5 and
  // N5:O5 are merged for the marks, and P5:Q5 for the level itself.
  const int first = kJ + level * kColumnsOfLevel;
  const int last = first + kColumnsOfLevel - 1;
  for (int column = first; column < last; column += 2) sheet.Area(column, 5, column + 1, 5).Merge();
  sheet.Area(first, kFirstRecordRow, last, last_row).Fill(MethodicalFill(level));
  sheet.Area(last - 1, 5, last, 6).Fill(MethodicalFill(level)).Bold();
  sheet.Cell(last - 1, 5)
      .Font(Typeface::kCourierNew, 16)
      .Comment(LevelName(level) + " рівень:\nкількість | відсоток");
}

}  // namespace

Sheet SummaryFormSheet(const CellTable& table, const QString& institution) {
  const CellRange all = TableRange(table);
  Sheet sheet =
      MethodicalSheet(table, "Зведена таблиця моніторингів   " + institution, Legends(table));
  sheet.Area(kB, 5, all.right, all.bottom + 1).Font(Typeface::kArial, 11);
  sheet.Area(kB, kFirstRecordRow, kE, all.bottom).AsText();
  // Follows the Arial 11 set on the whole table, which would otherwise replace this narrower type.
  sheet.Area(kLastPairColumn + 1, kFirstRecordRow, all.right, all.bottom)
      .Font(Typeface::kArialNarrow, 9)
      .AsText();
  RulePairs(sheet, all);

  // The gray goes down before LayOutLevel, which tints two heading cells of each level over it.
  sheet.Area(kA, 5, all.right, 6).Fill(fill::kGray);
  sheet.Area(kA, 5, kA, all.bottom).Fill(fill::kGray).Width(3);
  sheet.Area(kJ, 5, all.right, 5).Align(HAlign::kCenter);
  for (const Level level : kLevels) LayOutLevel(sheet, level, all.bottom);
  sheet.Area("B6:I6").Bold();
  sheet.Area(kB, 6, all.right, 6).Italic().Color(ink::kNavy).AutoFit();
  sheet.RepeatColumnsUpTo(kI);  // The record's own.
  return sheet;
}

}  // namespace keron
