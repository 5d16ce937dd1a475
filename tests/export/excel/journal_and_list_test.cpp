/*
 * Builds journal and list sheets from cell tables and checks their texts, number cells, comments,
 * merges and widths. The journal samples also go through a recording exporter and are compared
 * with the tables they came from; the other tests look at the sheet directly. In both layouts the
 * first table row is sheet row 5.
 */
#include "export/excel/journal_sheet.h"
#include "export/excel/list_sheet.h"
#include "support/workbooks.h"

namespace keron {
namespace {

using testing::UnorderedElementsAre;

// The first row sets the number of columns, so there must be one; later rows may be shorter or
// empty.
CellTable TableOf(const QList<QStringList>& rows) {
  CellTable table({.columns = static_cast<int>(rows.first().size())});
  for (const QStringList& row : rows) table.AppendRow(row);
  return table;
}

TEST(JournalSheet, TheWorkbookHoldsTheCellsOfTheSamples) {
  const RecordingExporter exporter;
  for (const char* sample : {"one-school", "two-schools"}) {
    for (const char* name : {"journal", "journal-averages"}) {
      const CellTable table = ExpectedTable(sample, name);
      // Two rows of headings and the entry row at the end have no attendance. The table of five
      // rows in the next test likewise has two records.
      const std::vector<Attendance> attendance(table.rows() - 3);
      exporter.Export(nullptr, [&] { return JournalSheet(table, {.attendance = attendance}); });
      EXPECT_TRUE(SameCells(exporter.LastTable(table), table)) << sample << " " << name;
    }
  }
  EXPECT_EQ(exporter.LastText("A1"), "Таблиця моніторингів");
}

TEST(JournalSheet, RecordsGetTheirCommentsAndTheEntryRowNothing) {
  const QStringList headers = ExpectedTable("one-school", "journal").Row(0);
  // Table row 2 is sheet row 7, so the records stand in rows 7 and 8 and the empty entry row in
  // row 9.
  const CellTable table = TableOf({headers, {}, {"1", "KX-3", "10", "", "0,89"}, {"2"}, {}});
  const Sheet sheet = JournalSheet(table, {FormulaKind::kUpperLevels, {{9, 8}, {30, 27}}});

  EXPECT_EQ(sheet.At("E7").comment->text, "всього учнів:9        учасників:8");
  EXPECT_EQ(sheet.At("E8").comment->text, "всього учнів:30        учасників:27");
  EXPECT_EQ(sheet.At("N5").comment->text, "Якісний показник (%) III+IV");
  // C7 holds "10", which would pass for a number, but this column stays text.
  EXPECT_FALSE(sheet.At("C7").Number());
  EXPECT_TRUE(sheet.At("E7").Number());
  EXPECT_EQ(sheet.At("O8").format.fill, fill::kCream);
  EXPECT_EQ(sheet.At("E9").format, CellFormat());
  EXPECT_LT(sheet.ColumnWidth(kA), 5);

  // With no records, only the entry row follows the headings, and the merges left are those of
  // headings two rows high.
  const Sheet empty = JournalSheet(TableOf({headers, {}, {}}), {});
  EXPECT_THAT(empty.MergeAddresses(), UnorderedElementsAre("A5:A6", "B5:B6", "C5:C6", "D5:D6",
                                                           "F5:F6", "G5:G6", "H5:H6", "O5:O6"));
  EXPECT_EQ(empty.At("N5").comment->text, "Показник якості навчання (%) I+II+III+IV");
  EXPECT_FALSE(empty.At("E7").comment);
}

TEST(ListSheet, HasThreeTitlesAndKeepsPinsAsText) {
  const CellTable table =
      TableOf({{"№", "Учитель", "PIN"}, {"1", "Гайдай Анна Андріївна", "4821"}});
  const Sheet sheet = ListSheet(table, {"В/О  Озерної РДА", "Ліцей", "3", "Список учителів"});

  EXPECT_EQ(sheet.At("A1").text, "В/О  Озерної РДА");
  // The second title joins the kind of school and its number, with two blanks before the sign.
  EXPECT_EQ(sheet.At("A2").text, "Ліцей  № 3");
  EXPECT_EQ(sheet.At("A3").text, "Список учителів");
  EXPECT_TRUE(sheet.At("A6").Number());
  // The PIN has only digits, like the number in A6, yet must stay text.
  EXPECT_FALSE(sheet.At("C6").Number());
  EXPECT_EQ(sheet.ColumnWidth(kA), 4);
  EXPECT_GT(sheet.ColumnWidth(kB), 20);
}

}  // namespace
}  // namespace keron
