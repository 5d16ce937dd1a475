/*
 * Tests a sheet that each test builds in memory through chained calls on areas. Order matters,
 * since a later call acts on what earlier ones left, and merges can swallow cells already filled.
 * The results are read back from cells, merge addresses and column widths, while RowHeights and
 * WidthForNumbers work sizes out from the finished sheet.
 */
#include "export/excel/report_frame.h"
#include "export/excel/sheet_metrics.h"
#include "support/testing.h"

namespace keron {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

TEST(Sheet, ColumnLettersRunOnWithoutAZero) {
  // Letters count from 1 with no zero digit, so Z (26) is followed by AA. Two letters reach 26 +
  // 26 * 26 = 702, and 703 needs a third.
  const std::pair<int, QString> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},  {52, "AZ"},
                                           {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
  for (const auto& [column, letters] : cases) {
    EXPECT_EQ(ExcelColumnLetters(column), letters);
    EXPECT_EQ(CellRange::Parse(letters + "12"), (CellRange{column, 12, column, 12}));
  }
}

TEST(Sheet, AMergeAbsorbsThoseItReachesAndKeepsTheFirstText) {
  Sheet sheet;
  sheet.Area("A3:B3").Text("later").Merge();
  sheet.Area("C1:C3").Merge();
  sheet.Area("E1:E2").Merge();
  sheet.Area("B2").Text("0537").AsText().Merge();
  // The last row lies before the first, so the area is empty: no merge, no text, and G does not
  // count in columns().
  sheet.Area(kG, 2, kG, 1).Merge().Text("nowhere");
  // B1:C1 meets C1:C3 and grows to B1:C3, which then reaches A3:B3, giving A1:C3. The text kept is
  // the first by position, not by call: B2 stands a row above A3.
  sheet.Area("B1:C1").Merge();
  EXPECT_THAT(sheet.MergeAddresses(), UnorderedElementsAre("A1:C3", "E1:E2"));
  EXPECT_EQ(sheet.At("A1").text, "0537");
  EXPECT_TRUE(sheet.At("A1").stays_text);
  EXPECT_EQ(sheet.columns(), kE);

  // A covered cell loses its text but passes its alignment to A1. A3:A4 extends beyond the merge,
  // and its bold leaves A1 alone.
  sheet.Area("B2").Text("hidden").Align(VAlign::kCenter);
  sheet.Area("A3:A4").Bold();
  EXPECT_EQ(sheet.At("B2").text + sheet.At("A3").text, "");
  EXPECT_EQ(sheet.At("A1").format.valign, VAlign::kCenter);
  EXPECT_FALSE(sheet.At("A1").format.font.bold);
}

TEST(Sheet, LaterCallsOverwriteCharacterFontsAndSharedEdges) {
  Sheet sheet;
  sheet.Area("A1").Text("Предмет: Хімія").Bold().Characters(0, 9).Bold(false).Color(ink::kGreen);
  // The text has 14 characters, so 50 from position 12 means just the last two. Size on the whole
  // cell also reaches the green run but keeps its colour and weight.
  sheet.Area("A1").Size(14).Characters(12, 50).Color(ink::kRed);
  EXPECT_THAT(sheet.At("A1").Runs(),
              ElementsAre(FieldsAre("Предмет: ", CellFont{.color = ink::kGreen, .size = 14}),
                          FieldsAre("Хім", CellFont{.size = 14, .bold = true}),
                          FieldsAre("ія", CellFont{.color = ink::kRed, .size = 14, .bold = true})));

  sheet.Area("A2:C2").Lines();
  sheet.Area("B2").Edge(Side::kLeft, Stroke::kDotted).Edge(Side::kRight, Stroke::kThick);
  EXPECT_EQ(sheet.At("A2").format.edges.right, Stroke::kDotted);
  EXPECT_EQ(sheet.At("C2").format.edges.left, Stroke::kThick);
  EXPECT_EQ(sheet.At("C2").format.edges.right, Stroke::kThin);
}

TEST(Sheet, InsertingAndCopyingCarryEverythingAlong) {
  Sheet sheet;
  sheet.Area("A1:B1").Merge();
  sheet.Area("B3:C3").Merge();
  sheet.Area("A2").Fill(fill::kTan).Width(3);
  sheet.Area("B2").Text("7").Bold().Width(20).Comment("note");
  sheet.InsertColumn(kB);
  EXPECT_THAT(sheet.MergeAddresses(), ElementsAre("A1:C1", "C3:D3"));
  EXPECT_EQ(sheet.MergeAt(kB, 1).Address(), "A1:C1");
  EXPECT_EQ(sheet.At("B2").text, "");
  EXPECT_EQ(sheet.At("B2").format, sheet.At("A2").format);
  EXPECT_EQ(sheet.At("C2").comment->text, "note");
  EXPECT_EQ(sheet.ColumnWidth(kB), 3);
  EXPECT_EQ(sheet.ColumnWidth(kC), 20);

  // Source and target overlap at D2. Copying in place from the left would carry the 7 on into E2
  // as well.
  sheet.Area("C2:D2").CopyTo(kD, 2);
  EXPECT_EQ(sheet.At("D2").text + sheet.At("E2").text, "7");
  EXPECT_TRUE(sheet.At("D2").format.font.bold);
}

TEST(Sheet, SizesFollowTheTexts) {
  const QString long_text = "Всесвітня історія та правознавство";
  Sheet sheet;
  sheet.Area("A1:E3").Size(11);
  sheet.Area("A1").Text(long_text);
  sheet.Area("B2").Text(long_text).Rotate();
  sheet.Area("C3").Text(long_text).Wrap();
  sheet.Area("D1:E1").Text(long_text).Merge().Width(1);
  // The area names row 1 only, yet B and C are fitted to their texts in rows 2 and 3. The merged
  // text leaves D at its set width.
  sheet.Area("A1:E1").AutoFit();
  EXPECT_NEAR(sheet.ColumnWidth(kA), 36, 4);
  EXPECT_LT(sheet.ColumnWidth(kB), 4);
  EXPECT_NEAR(sheet.ColumnWidth(kC), 16, 3);
  EXPECT_EQ(sheet.ColumnWidth(kD), 1);

  const std::map<int, double> heights = RowHeights(sheet);
  EXPECT_FALSE(heights.contains(1));
  EXPECT_NEAR(heights.at(2), 190, 20);
  EXPECT_NEAR(heights.at(3), 45, 5);
}

TEST(Sheet, ARowGrowsForLargeType) {
  Sheet sheet;
  sheet.Area("A1").Text("IV").Size(12);
  sheet.Area("A2:B2").Merge().Text("IV").Size(16);
  sheet.Area("A3").Text("IV").Characters(1).Size(16);
  EXPECT_EQ(RowHeights(sheet), (std::map<int, double>{{2, 24}, {3, 24}}));
}

TEST(Sheet, AColumnGrowsForANumberButNotForAText) {
  // Excel shows hash signs for a number that does not fit, but only cuts off a text, so the long
  // word leaves the width at 4.
  for (const auto& [text, width] : {std::pair{"66,7", 4}, {"100,0", 5}, {"Директорський", 4}}) {
    Sheet sheet;
    sheet.Area("A1").Text(text).Font(Typeface::kArial, 11).Width(4);
    EXPECT_EQ(WidthForNumbers(sheet, kA), width) << text;
  }
}

TEST(LevelRuns, RowsOfOneLevelShareACellAndATint) {
  const QStringList averages = {"10,00", "9,99", "7,00", "", "8", "6,99", "4,00", "3,99", "8,00"};
  for (const bool gap_ends_run : {false, true}) {
    Sheet sheet;
    for (int row = 1; row <= averages.size(); ++row) sheet.Cell(kB, row).Text(QString::number(row));
    MergeLevelRuns(sheet, {1, 9, kB, kC, gap_ends_run},
                   [&](int row) { return LevelOfText(averages[row - 1]); });

    // Rows 2, 3 and 5 share a level and row 4 has none. If the gap ends the run, row 5 stands
    // alone and stays unmerged.
    EXPECT_THAT(sheet.MergeAddresses(), ElementsAre(gap_ends_run ? "B2:B3" : "B2:B5", "B6:B7"));
    EXPECT_EQ(sheet.At("B6").text, "6");
    EXPECT_EQ(sheet.At("B6").format.valign, VAlign::kCenter);
    std::vector<int> fills;
    for (int row = 1; row <= averages.size(); ++row) fills.push_back(sheet.At(kC, row).format.fill);
    EXPECT_THAT(fills, ElementsAre(4, 36, 36, 0, 36, 34, 34, 46, 36));
  }
}

}  // namespace
}  // namespace keron
