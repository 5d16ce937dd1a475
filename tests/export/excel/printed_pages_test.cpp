#include "export/excel/report_frame.h"
#include "support/workbooks.h"

namespace keron {
namespace {

using testing::ElementsAre;

// A table of that many columns of that width, of which the first two head the rows, and of that
// many rows under two rows of headings. Each cell is ruled, as in the reports.
Sheet SheetOfSize(int columns, double width, int rows) {
  CellTable table({.columns = columns, .rows = 2 + rows, .fixed_columns = 2, .fixed_rows = 2});
  Sheet sheet = ReportSheet(table, {"Назва"});
  sheet.Area(TableRange(table)).Lines().Width(width);
  return sheet;
}

PrintedPages Printed(const Sheet& sheet) {
  const RecordingExporter exporter;
  exporter.Export(nullptr, [&] { return sheet; });
  return ReadPrintedPages(exporter.opened().last());
}

TEST(PrintedPages, AreOnePageWideWhileThatStaysLegibleAndRepeatTheirTitlesOnEach) {
  const struct {
    const char* what;
    Sheet sheet;
    bool landscape;
    int pages_across;
    int pages_down;
  } cases[] = {
      {"narrow", SheetOfSize(6, 10, 20), false, 1, 1},
      {"wider than upright", SheetOfSize(14, 12, 20), true, 1, 1},
      // Upright it is smaller, but across it would take seven pages instead of three.
      {"long and wider than upright", SheetOfSize(10, 12, 200), false, 1, 3},
      // Across, one page wide would shrink these to 73 % and 68 %. The second takes two pages
      // across either way, and across they are the larger.
      {"just legible one page wide", SheetOfSize(15, 12, 20), true, 1, 1},
      {"too wide to fit legibly", SheetOfSize(16, 12, 20), true, 2, 1},
  };
  for (const auto& [what, sheet, landscape, pages_across, pages_down] : cases) {
    const PrintedPages pages = Printed(sheet);
    EXPECT_EQ(pages.landscape, landscape) << what;
    EXPECT_EQ(pages.column_breaks.size() + 1, pages_across) << what;
    EXPECT_EQ(pages.row_breaks.size() + 1, pages_down) << what;
    // A page that the spreadsheet program fitted itself would ignore the breaks, and with wider
    // fonts than planned would shrink below the legible scale.
    EXPECT_FALSE(pages.fits_width) << what;
    EXPECT_GE(pages.scale, 70) << what;
    // Also one page wide, for a spreadsheet program that draws it wider and breaks it across.
    EXPECT_EQ(pages.titles, "$A:$B,$5:$6") << what;
  }
}

TEST(PrintedPages, TakeTheFewestPagesThenTheLargestScaleAtWhichTheTextStaysLegible) {
  Sheet small_type = SheetOfSize(15, 12, 20);
  small_type.Area("C7").Text("7,50").Size(8);
  const struct {
    const char* what;
    Sheet sheet;
    int pages_across;
    int pages_down;
    int scale;
  } cases[] = {
      // 61 rows of 15,01 points on 784,3: two pages at 100 %.
      {"one page at the largest scale that holds its rows", SheetOfSize(6, 10, 55), 1, 1, 85},
      // One page wide at 73 % would print it at 5,8 points.
      {"8-point text, at no less than 75 %", small_type, 2, 1, 100},
  };
  for (const auto& [what, sheet, pages_across, pages_down, scale] : cases) {
    const PrintedPages pages = Printed(sheet);
    EXPECT_EQ(pages.column_breaks.size() + 1, pages_across) << what;
    EXPECT_EQ(pages.row_breaks.size() + 1, pages_down) << what;
    EXPECT_EQ(pages.scale, scale) << what;
  }
}

TEST(PrintedPages, BreakBeforeAMergedCellAndCutOnlyWhatNoPageCanHold) {
  // Upright at 100 %, a page holds 52 rows of 15 points, and those after the first 50 under the
  // two repeated rows of headings. No smaller scale takes fewer than three pages.
  Sheet sheet = SheetOfSize(4, 10, 143);
  sheet.Area("C50:C53").Merge().Text("57,1");
  sheet.Area("D40:D126").Merge().Text("12,5");
  const RecordingExporter exporter;
  exporter.Export(nullptr, [&] { return sheet; });
  const PrintedPages pages = ReadPrintedPages(exporter.opened().last());
  EXPECT_THAT(pages.row_breaks, ElementsAre("50", "100")) << "Not 53, in the middle of C50:C53";
  EXPECT_EQ(pages.scale, 100);
  EXPECT_FALSE(pages.fits_width);

  const QString xml = WorkbookMember(exporter.opened().last(), "xl/worksheets/sheet1.xml");
  EXPECT_EQ(xml.count("<row "), xml.count(R"(customHeight="1")")) << "Every row has its height";
  for (const char* piece : {"C50:C53", "D40:D49", "D50:D99", "D100:D126"}) {
    EXPECT_TRUE(xml.contains(QString(R"(<mergeCell ref="%1"/>)").arg(piece))) << piece;
  }
  EXPECT_EQ(exporter.LastText("D50"), "12,5");
  EXPECT_EQ(exporter.LastText("D100"), "12,5");
}

TEST(PrintedPages, SpreadTheColumnsOverThePagesAcross) {
  // Across at 100 %, the first page could hold 15 of the 24 columns, and leave 9 to the second.
  const PrintedPages pages = Printed(SheetOfSize(24, 8, 20));
  EXPECT_TRUE(pages.landscape);
  EXPECT_EQ(pages.scale, 100);
  EXPECT_THAT(pages.column_breaks, ElementsAre("N")) << "Eleven columns of their own on each";
}

TEST(PrintedPages, RepeatATitleWholeWithTheColumnsThatItStandsOver) {
  Sheet sheet = SheetOfSize(30, 10, 20);
  sheet.Area("A5").Width(3);
  sheet.Area("B5").Width(12);
  sheet.Area("A1").Text("Зведена таблиця моніторингів   Ліцей № 3");
  const RecordingExporter exporter;
  exporter.Export(nullptr, [&] { return sheet; });
  EXPECT_EQ(ReadPrintedPages(exporter.opened().last()).titles, "$A:$B,$5:$6");
  const QString xml = WorkbookMember(exporter.opened().last(), "xl/worksheets/sheet1.xml");
  EXPECT_TRUE(xml.contains(R"(<mergeCell ref="A1:B1"/>)"));
  EXPECT_EQ(exporter.LastText("A1"), "Зведена таблиця моніторингів   Ліцей № 3");
}

}  // namespace
}  // namespace keron
