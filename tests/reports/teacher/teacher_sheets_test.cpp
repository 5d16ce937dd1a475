/*
 * Checks how the options of the teacher sheets turn into widths, comments, marks, fills and bold
 * type. Table row r is written to sheet row r + 5, so the averages row 12 is looked for in row 17
 * and row 3 in row 8.
 */
#include "export/excel/teacher_sheets.h"

#include "support/testing.h"

namespace keron {
namespace {

TEST(TeacherSheets, TheIndicatorsShowTheStateOfTheTable) {
  const CellTable table = ExpectedTable("two-schools", "teacher-rated");
  // There is one hint for each column, A to Q, so D5 must get "d" and P5 must get "p".
  TeacherSheetOptions options{.hints = QString("a b c d e f g h i j k l m n o p q").split(' '),
                              .averages_row = 12};
  const Sheet plain = TeacherIndicatorsSheet(table, options);
  EXPECT_EQ(plain.ColumnWidth(kC), 1);
  EXPECT_EQ(plain.ColumnWidth(kP), 1);
  EXPECT_FALSE(plain.At("P5").comment);
  EXPECT_EQ(plain.At("A17").text, "►");
  EXPECT_EQ(plain.At("M6").format.fill, fill::kCream);

  // Column 12 is M. Its cell in row 17 turns bold for the sort, while I17 does not, as row 12 no
  // longer holds the averages.
  options.sorted_column = 12;
  options.averages_row = 3;
  options.sorts_averages = options.several_schools = options.is_rated = true;
  const Sheet full = TeacherIndicatorsSheet(table, options);
  EXPECT_GT(full.ColumnWidth(kC), 1);
  EXPECT_GT(full.ColumnWidth(kP), 1);
  for (const auto& [address, hint] : {std::pair("D5", "d"), {"P5", "p"}}) {
    ASSERT_TRUE(full.At(address).comment);
    EXPECT_EQ(full.At(address).comment->text, hint);
  }
  EXPECT_EQ(full.At("A8").text, "✓");
  EXPECT_TRUE(full.At("I8").format.font.bold);
  EXPECT_FALSE(full.At("I17").format.font.bold);
  EXPECT_EQ(full.At("M17").format.fill, fill::kTan);
  EXPECT_TRUE(full.At("M17").format.font.bold);
}

TEST(TeacherSheets, ACrossTableKeepsItsClassesAsTextAndItsLastRowPlain) {
  CellTable table = ExpectedTable("one-school", "teacher-works");
  // A class named "10" could pass for a number, so the heading must keep it as text.
  table.Set(7, 0, "10");
  const Sheet sheet = TeacherMonitoringsSheet(table);
  EXPECT_FALSE(sheet.At("H5").Number());
  EXPECT_TRUE(sheet.At("H11").Number());
  EXPECT_EQ(sheet.At("H11").format.fill, fill::kCream);
  EXPECT_EQ(sheet.At("H12").format.fill, fill::kNone);
}

}  // namespace
}  // namespace keron
