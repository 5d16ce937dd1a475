/*
 * Checks the layout of the class and pupil sheets: merged cells, fills, fonts and comments. The
 * tables come from the samples or are built in place, are turned into a Sheet in memory, and are
 * looked up by cell address, so no workbook is written.
 */
#include "export/excel/class_sheets.h"
#include "export/excel/pupil_sheet.h"
#include "support/testing.h"

namespace keron {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

TEST(ClassSheets, PupilsOfOneLevelShareACell) {
  const ClassSheetTitles titles{" 9 клас"};
  // The marks 12, 11, 11, 2, 1 and two absences.
  CellTable marks = ExpectedTable("one-school", "class-marks");
  const QStringList sorted = {"12", "11", "11", "2", "1", "", ""};
  // The first pupil's table row 3 becomes sheet row 8. The marks 12, 11 and 11 thus share F8:F10,
  // and 2 and 1 share F11:F12, while the two absences in rows 13 and 14 are not merged.
  for (int pupil = 0; pupil < sorted.size(); ++pupil) marks.Set(5, 3 + pupil, sorted[pupil]);

  // The shares leave out the absences: three of five marks make 60%, two make 40%.
  const Sheet sheet = ClassMarksSheet(marks, titles, SortedMarks{5, {"60%", "", "", "40%"}});
  EXPECT_THAT(sheet.MergeAddresses(), UnorderedElementsAre("A5:A7", "B5:B7", "C7:D7", "F5:G5",
                                                           "F6:G6", "F7:G7", "F8:F10", "F11:F12"));
  EXPECT_EQ(sheet.At("F11").text, "40%");
  EXPECT_EQ(sheet.At("G10").format.fill, fill::kBrightGreen);
  EXPECT_EQ(sheet.At("G11").format.fill, fill::kOrange);
  EXPECT_EQ(sheet.At("G13").format.fill, fill::kCream);
  EXPECT_EQ(sheet.At("H8").format.fill, fill::kNone);
  // The class title is put into the genitive inside the heading.
  EXPECT_EQ(sheet.At("A1").Runs()[1].text, " 9 класу");

  const Sheet list = ClassListSheet(ExpectedTable("one-school", "class-list"), titles);
  EXPECT_THAT(list.MergeAddresses(), IsSupersetOf({"C7:E7", "E8:E10", "E11:E12"}));
  EXPECT_EQ(list.At("G12").format.fill, fill::kOrange);
  EXPECT_EQ(list.At("G13").format.fill, fill::kCream);
}

TEST(PupilSheet, MarksTheOrderedColumnAndTellsWhereEachMarkCameFrom) {
  // Five fixed columns out of seven leave F and G for marks. The two heading rows land in sheet
  // rows 5 and 6, the subject in row 7.
  CellTable table({.columns = 7, .fixed_columns = 5});
  table.AppendRow({"№", "Навчальний предмет", "Учитель", "СБ", "КоУ"});
  table.AppendRow({"", "", "", "9,00", "1,00"});
  table.AppendRow({"1", "Алгебра", "Мороз З.Г.", "9,00", "1,00", "9"});
  const std::vector<MarkSource> sources = {{"01.10.25", "Річний", "Дроби"}};
  const Sheet sheet =
      PupilSheet(table, {.has_teacher_column = true, .ordered_column = 4, .sources = {{sources}}});

  EXPECT_THAT(sheet.MergeAddresses(), UnorderedElementsAre("A5:A6", "B5:B6", "C5:C6", "F5:G5"));
  EXPECT_TRUE(sheet.At("E7").format.font.italic);
  EXPECT_FALSE(sheet.At("D7").format.font.italic);
  EXPECT_EQ(sheet.At("E5").comment->text, "Коефіцієнт участі");
  // The date of the source goes under the mark, and its kind and topic go into the comment. G7 has
  // no mark and is grey.
  EXPECT_EQ(sheet.At("F7").text, "9\n01.10.25");
  EXPECT_EQ(sheet.At("F7").comment->text, "ВК:Річний\nТема:Дроби");
  EXPECT_EQ(sheet.At("G7").format.fill, fill::kGray);
}

}  // namespace
}  // namespace keron
