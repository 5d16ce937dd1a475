/*
 * Places a table under its title lines on a new sheet, and turns averages into levels that tint
 * and merge its rows.
 */
#include "export/excel/report_frame.h"

namespace keron {

CellRange TableRange(const CellTable& table) {
  // The last index is one less than the count: 4 columns and 10 rows give A5:D14.
  return {kA, kFirstTableRow, SheetColumn(table.columns() - 1), SheetRow(table.rows() - 1)};
}

Sheet ReportSheet(const CellTable& table, const QStringList& titles) {
  Sheet sheet;
  sheet.WriteGridBlock(table, kFirstTableRow);
  for (int line = 0; line < titles.size(); ++line) {
    // An empty title still uses up its row. Four titles fit above the table; a fifth would
    // overwrite A5.
    if (!titles[line].isEmpty()) sheet.Cell(kA, 1 + line).Text(titles[line]).AsText();
  }
  return sheet;
}

fill::Color LevelFill(Level level) {
  constexpr std::array<fill::Color, kLevelCount> kFills = {fill::kOrange, fill::kTurquoise,
                                                           fill::kPaleYellow, fill::kBrightGreen};
  return kFills[level];
}

std::optional<Level> LevelOfText(const QString& text) {
  const std::optional<DecimalNumber> number = ParseDecimal(QStringView(text).trimmed());
  if (!number) return std::nullopt;
  int64_t scale = 1;
  for (int i = 0; i < number->decimals; ++i) scale *= 10;
  // With 75 and one decimal, scale is 10 and the quotient 7.50 picks the band.
  return LevelOfAverage(Fixed<2>::Quotient(number->scaled, scale));
}

void MergeLevelRuns(Sheet& sheet, const LevelRuns& runs,
                    const std::function<std::optional<Level>(int row)>& level_of) {
  constexpr int kNoRun = -1;

  std::vector<CellRange> merges;
  int running_level = kNoRun;
  // For levels 2, 2, none, 2 in rows 7 to 10, the merges are 7-8 and 10 if a gap ends the run,
  // otherwise 7-10.
  for (int row = runs.first_row; row <= runs.last_row; ++row) {
    const std::optional<Level> level = level_of(row);
    if (!level) {
      if (runs.gap_ends_run) running_level = kNoRun;
      continue;
    }
    sheet.Area(runs.merged_column, row, runs.last_tinted_column, row).Fill(LevelFill(*level));
    // The first row with a level always opens a run, so back() below exists.
    if (*level != running_level) merges.push_back({runs.merged_column, row, runs.merged_column});
    merges.back().bottom = row;
    running_level = *level;
  }
  // Merging waits until each row has been asked, as level_of may read this sheet.
  for (const CellRange& merge : merges) {
    sheet.Area(merge).Merge();
    if (runs.centered) sheet.Area(merge).Align(VAlign::kCenter);
  }
}

}  // namespace keron
