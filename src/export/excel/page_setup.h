// How a sheet is laid on A4 paper: as large as it stays legible, on as few pages as that allows,
// with its page breaks set so that no merged cell is cut.
#pragma once

#include <vector>

#include "export/excel/sheet.h"

namespace keron {

inline constexpr double kPageMargin = 0.4;  // In inches, on every side.
// Below this scale a deputy head can no longer read the figures.
inline constexpr int kLegibleScale = 70;
// In points: what a row of one line of ordinary text is given. The library leaves out a height of
// 15, its default, and the spreadsheet program would then fit the row to its own fonts.
inline constexpr double kStandardRowHeight = 15.01;

struct PageSetup {
  bool landscape = false;
  // In per cent.
  int scale = 100;
  // Only for a sheet that fits on one page: the spreadsheet program then finds the scale that fits
  // the width with its own fonts.
  bool fits_width = false;
  // The first row, and the first column, of each page after the first down and across. Each page
  // between them fits at the scale by the widths and heights that the sheet writes.
  std::vector<int> row_breaks;
  std::vector<int> column_breaks;
  // Those of the sheet that fit on a page with room to spare.
  PrintTitles repeated;

  int pages_across() const { return static_cast<int>(column_breaks.size()) + 1; }
  int pages_down() const { return static_cast<int>(row_breaks.size()) + 1; }
};

// The orientation and scale that need the fewest pages across, then the fewest pages, then the
// least shrinking, never below the legible scale. Where it can, it spreads the columns over the
// pages across so that none holds a single column of its own and the last is at least a quarter
// full.
PageSetup FitToPaper(const Sheet& sheet);

// The sheet as it is printed: a title wider than the repeated columns is wrapped within them, and
// a merged cell too long for one page is cut at the page's edge, each piece showing its text.
struct PrintedSheet {
  Sheet sheet;
  PageSetup page;
  std::vector<double> heights;  // Of each row, in points: those that the workbook gives.
};
PrintedSheet LayOnPaper(const Sheet& sheet);

// The heights that the sheet writes for each of its rows, in points.
std::vector<double> WrittenRowHeights(const Sheet& sheet);

}  // namespace keron
