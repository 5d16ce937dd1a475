#include "export/excel/report_frame.h"
#include "support/workbooks.h"

namespace keron {
namespace {

// A table of that many columns of that width, of which the first two head the rows, and of that
// many rows under two rows of headings. Each cell is ruled, as in the reports.
Sheet SheetOfSize(int columns, double width, int rows) {
  CellTable table({.columns = columns, .rows = 2 + rows, .fixed_columns = 2, .fixed_rows = 2});
  Sheet sheet = ReportSheet(table, {"Назва"});
  sheet.Area(TableRange(table)).Lines().Width(width);
  return sheet;
}

TEST(PrintedPages, AreOnePageWideWhileThatStaysLegibleAndRepeatTheirTitlesOnEach) {
  const struct {
    const char* what;
    Sheet sheet;
    bool landscape;
    bool over_several_pages_across;
  } cases[] = {
      {"narrow", SheetOfSize(6, 10, 20), false, false},
      {"wider than upright", SheetOfSize(14, 12, 20), true, false},
      // Upright it is smaller, but across it would take six pages instead of three.
      {"long and wider than upright", SheetOfSize(10, 12, 200), false, false},
      // Across, one page wide would shrink these to 73 % and 68 %. The second takes two pages
      // across either way, and stays upright.
      {"just legible one page wide", SheetOfSize(15, 12, 20), true, false},
      {"too wide to fit legibly", SheetOfSize(16, 12, 20), false, true},
  };
  const RecordingExporter exporter;
  for (const auto& [what, sheet, landscape, over_several_pages_across] : cases) {
    exporter.Export(nullptr, [&] { return sheet; });
    const PrintedPages pages = ReadPrintedPages(exporter.opened().last());
    EXPECT_EQ(pages.landscape, landscape) << what;
    if (over_several_pages_across) {
      EXPECT_EQ(pages.scale, 70) << what;
      EXPECT_FALSE(pages.fits_width) << what;
      EXPECT_EQ(pages.titles, "$A:$B,$5:$6") << what;
    } else {
      EXPECT_TRUE(pages.fits_width) << what;
      EXPECT_EQ(pages.titles, "$5:$6") << what;
    }
  }
}

}  // namespace
}  // namespace keron
