// How a sheet is laid on A4 paper: as large as it stays legible, on as few pages as that allows,
// with its page breaks set so that no merged cell is cut.
#pragma once

#include <vector>

#include "export/excel/sheet.h"

namespace keron {

inline constexpr double kPageMargin = 0.4;  // In inches, on every side.
// Below this scale a deputy head can no longer read the figures.
inline constexpr int kLegibleScale = 70;
// In points: nothing prints smaller, so a sheet of small type shrinks less.
inline constexpr int kSmallestPrintedText = 6;
// Of either kind, that a workbook holds; a spreadsheet program breaks the pages beyond them itself.
inline constexpr int kMostPageBreaks = 1023;
// In points: what a row of one line of ordinary text is given. The library leaves out a height of
// 15, its default, and the spreadsheet program would then fit the row to its own fonts.
inline constexpr double kStandardRowHeight = 15.01;

struct PageSetup {
  bool landscape = false;
  // In per cent. It is fixed, also for a sheet of one page: a spreadsheet program that fitted it
  // with fonts wider than the planned ones would shrink it below what stays legible.
  int scale = 100;
  // The first row, and the first column, of each page after the first down and across. Each page
  // between them fits at the scale by the widths and heights that the sheet writes.
  std::vector<int> row_breaks;
  std::vector<int> column_breaks;
  // Those of the sheet that fit on a page with room to spare: the columns too when the sheet is one
  // page wide, for a spreadsheet program that draws it wider and breaks it across.
  PrintTitles repeated;

  int pages_across() const { return static_cast<int>(column_breaks.size()) + 1; }
  int pages_down() const { return static_cast<int>(row_breaks.size()) + 1; }
};

// The smallest scale at which the sheet stays legible: 70 %, or more where its smallest text would
// print under 6 points.
int LegibleScale(const Sheet& sheet);

// The orientation and scale that need the fewest pages across, then the fewest pages, then the
// least shrinking, never below the legible scale, and with no more breaks than a workbook holds
// where that can be. Where it can, it spreads the columns over the
// pages across so that none holds a single column of its own and the last is at least a quarter
// full. A break down falls between the blocks of rows that the sheet keeps together.
PageSetup FitToPaper(const Sheet& sheet);

// The sheet as it is printed: a title wider than the repeated columns is wrapped within them, and
// one wider than the first page within that; a merged cell too long for one page is cut at the
// page's edge, each piece showing its text, and a block of rows too long for one page shows its
// heading cells again where it goes on.
struct PrintedSheet {
  Sheet sheet;
  PageSetup page;
  std::vector<double> heights;  // Of each row, in points: those that the workbook gives.
};
PrintedSheet LayOnPaper(const Sheet& sheet);

// The heights that the sheet writes for each of its rows, in points.
std::vector<double> WrittenRowHeights(const Sheet& sheet);

}  // namespace keron
