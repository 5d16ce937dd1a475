// How a sheet is laid on A4 paper: as large as it stays legible, on as few pages as that allows.
#pragma once

#include "export/excel/sheet.h"

namespace keron {

inline constexpr double kPageMargin = 0.4;  // In inches, on every side.
// Below this scale a deputy head can no longer read the figures.
inline constexpr int kLegibleScale = 70;

struct PageSetup {
  bool landscape = false;
  // In per cent. One page wide, the spreadsheet program sets it; this is what it will come near.
  int scale = 100;
  // As the sheet's widths and the usual heights of rows let one estimate them.
  int pages_across = 1;
  int pages_down = 1;
  // Those of the sheet that fit on a page with room to spare.
  PrintTitles repeated;
};

// The orientation that needs the fewest pages across, then the fewest pages, then the least
// shrinking. A sheet is shrunk to one page wide for as long as it stays legible, and printed at
// the legible scale over several pages across after that.
PageSetup FitToPaper(const Sheet& sheet);

}  // namespace keron
