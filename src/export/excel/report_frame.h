// What the layouts of all exports share: the table from A5 under the title lines, the signs, and
// the colours of the levels.
#pragma once

#include <functional>

#include "base/levels.h"
#include "export/excel/sheet.h"

namespace keron {

inline constexpr int kFirstTableRow = 5;

inline constexpr char kSumSign[] = "Σ";
inline constexpr char kDeltaSign[] = "Δ";
inline constexpr char kTickSign[] = "✓";
inline constexpr char kRightTriangleSign[] = "►";
inline constexpr char kDownTriangleSign[] = "▼";

// Where a column and a row of the table land.
constexpr int SheetColumn(int table_column) { return kA + table_column; }
constexpr int SheetRow(int table_row) { return kFirstTableRow + table_row; }
CellRange TableRange(const CellTable& table);

// A sheet with the titles in A1, A2, ... and the table from A5. The template shows through where a
// title is empty.
Sheet ReportSheet(const CellTable& table, const QStringList& titles = {});

fill::Color LevelFill(Level level);

// The band of the average or mark in a cell; none if it holds anything else.
std::optional<Level> LevelOfText(const QString& text);

struct LevelRuns {
  int first_row = 0;  // Rows and columns of the sheet.
  int last_row = 0;
  int merged_column = 0;
  int last_tinted_column = 0;  // The tint begins at the merged column.
  bool gap_ends_run = false;   // Whether a row without a level parts two rows of one level.
  bool centered = true;        // Vertically, in the merged cell.
};

// Tints each row that has a level, and gives consecutive rows of one level one merged cell, which
// keeps the first text among them. `level_of` is asked about rows of the sheet.
void MergeLevelRuns(Sheet& sheet, const LevelRuns& runs,
                    const std::function<std::optional<Level>(int row)>& level_of);

}  // namespace keron
