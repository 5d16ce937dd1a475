/*
 * Checks the methodical tables as data, with no window. The tests build a small journal, turn it
 * into forms, and then read cells through a table laid over those forms, sort the forms in place,
 * or collect pupils' names from them. RowText and Numbers reduce a row, or an order of rows, to
 * one text for comparison.
 */
#include "methodical/name_lists.h"
#include "methodical/summary_form.h"
#include "support/samples.h"

namespace keron {
namespace {

using enum ScoreUnit;

template <typename Table>
QString RowText(const Table& table, int row, int first_column, int last_column) {
  QStringList texts;
  for (int column = first_column; column <= last_column; ++column) {
    texts.append(table.Text(column, row));
  }
  return texts.join('|');
}

QString Numbers(const MethodicalForms& forms, int MethodicalRow::*number) {
  QStringList texts;
  for (const MethodicalRow& row : forms.rows) texts.append(QString::number(row.*number));
  return texts.join(' ');
}

int ColumnOfMark(int mark) { return ScoreTable::ColumnOf(Score::OfMark(mark)); }

TEST(MethodicalForms, ShowsFullAndEmptyRows) {
  const MethodicalForms forms =
      BuildMethodicalForms({RecordWithMarks({12, kNoMark, 12}), RecordWithMarks({kNoMark})}, {});
  const ScoreTable counts(forms, kPupils);
  const ScoreTable percent(forms, kPercent);
  // The totals row lists 3 + 1 pupils, 2 of them marked, and prints its zeros; the record row
  // below leaves a mark that nobody got blank and prints a zero only for a whole level.
  EXPECT_EQ(RowText(counts, 2, 5, 23), "4|2|12,00|0|0|0|0|0|0|0|0|0|0|0|0|0|0|2|2");
  EXPECT_EQ(RowText(counts, 3, 5, 23), "3|2|12,00||||0||||0||||0|||2|2");
  EXPECT_EQ(RowText(percent, 3, 5, 23), "0,67|100|12,00||||0,0||||0,0||||0,0|||100,0|100,0");
  // With no marks there is nothing to divide by, yet the figures come out as zeros; the first
  // record's 0,67 is 2 of 3.
  EXPECT_EQ(RowText(percent, 4, 5, 23), "0,00|0,0|0,00||||0,0||||0,0||||0,0||||0,0");

  const SummaryForm summary(forms, {.participation = true, .upper_levels = true, .details = true});
  EXPECT_EQ(RowText(summary, 0, 6, 8), "КоУ|СБ|ЯП");
  EXPECT_EQ(RowText(summary, 2, 6, 8), "0,67|12,00|100");
  EXPECT_EQ(RowText(summary, 3, 6, 8), "0,00|0,00|0,0");
  EXPECT_EQ(RowText(summary, 1, 40, 42), "100,0||");
  EXPECT_EQ(RowText(summary, 2, 40, 42), "100,0|Тематичний|");
}

TEST(MethodicalForms, SortsByTheFiguresAsShown) {
  // Sevens: 2 of 4, 1 of 1, none, 2 of 2 and 3 of 6.
  const Journal journal = {RecordWithMarks({7, 7, 1, 1}), RecordWithMarks({7, kNoMark, kNoMark}),
                           RecordWithMarks({12}), RecordWithMarks({7, 7}),
                           RecordWithMarks({7, 7, 7, 4, 4, 4})};
  const struct {
    ScoreUnit unit;
    int column;
    const char* order;
  } cases[] = {
      {kPupils, ColumnOfMark(7), "5 4 1 2 3"},  // An exchange carries 1 past its equal.
      {kPercent, ColumnOfMark(7), "2 4 1 5 3"},
      {kPupils, ScoreTable::kListed, "5 1 2 4 3"},
      {kPercent, ScoreTable::kParticipation, "1 3 4 5 2"},
      {kPercent, ScoreTable::kQuality, "3 2 4 5 1"},  // "100" is more than "64,0".
      {kPupils, ScoreTable::kAverage, "3 2 4 5 1"},
  };
  for (const auto& [unit, column, order] : cases) {
    // Built anew for each case, because rows with equal figures end up where the exchanges leave
    // them, which depends on the order before the sort.
    MethodicalForms forms = BuildMethodicalForms(journal, {});
    SortMethodicalForms(forms, unit, column);
    EXPECT_EQ(Numbers(forms, &MethodicalRow::journal_number), order) << column;
    // Sorting by numbers of pupils numbers the rows afresh, while sorting by percent lets each row
    // carry its number along.
    EXPECT_EQ(Numbers(forms, &MethodicalRow::shown_number), unit == kPupils ? "1 2 3 4 5" : order);
  }
}

TEST(MethodicalForms, SortsByClassSubjectAndTeacher) {
  Journal journal(10, RecordWithMarks({5}));
  journal[0].class_key = {10};
  journal[1].subject = "Хімія";            // The fifteenth of the list; algebra is the eighth.
  journal[2].subject = "Шахи";             // Not listed: after the first ten.
  journal[3].subject = "Українська мова";  // The first.
  // Ґ belongs between А and Д; by code point it would follow both.
  journal[4].teacher = "Ґонта В.К.";
  journal[5].teacher = "Дяк О.О.";
  MethodicalForms forms = BuildMethodicalForms(journal, {});

  // Among equals the running numbers decide, as texts, whatever sorts came before.
  for (const auto& [column, order] : {std::pair{ScoreTable::kClass, "10 7 8 9 5 6 4 2 3 1"},
                                      {ScoreTable::kSubject, "4 10 7 8 9 5 6 1 3 2"},
                                      {ScoreTable::kTeacher, "10 2 3 4 7 8 9 1 5 6"}}) {
    // Within class 5-А the subject decides next, then the teacher, then the number, where "10"
    // comes before "7"; the lone class 10 goes last.
    SortMethodicalForms(forms, kPupils, column);
    EXPECT_EQ(Numbers(forms, &MethodicalRow::journal_number), order);
  }
}

TEST(NameLists, ARecordWithoutMarksKeepsItsRow) {
  const auto [table, numbers] = BuildNamesByRecord(BuildMethodicalForms(
      {RecordWithMarks({4, 4}), RecordWithMarks({kNoMark, kNoMark}), RecordWithMarks({4})}, {}));
  // One entry per table row, giving the record behind it, with 0 for the two header rows; row 4
  // belongs to the second record, which has no names to show.
  EXPECT_THAT(numbers, testing::ElementsAre(0, 0, 1, 1, 2, 3, 3));
  EXPECT_EQ(table.At(ScoreTable::kNumber, 4), "2");
  EXPECT_EQ(table.At(ColumnOfMark(4), 4), "");
  EXPECT_EQ(table.At(ColumnOfMark(4), 5), "Учень 1");
}

TEST(NameLists, EachRecordKeepsTheClassListThatItWasMadeWith) {
  Journal journal(3, RecordWithMarks({4, 4}));
  journal[1].marks[1].pupil = PupilName("Новенька");
  const MethodicalForms forms = BuildMethodicalForms(journal, {});
  QStringList names;
  for (const MethodicalRow& row : forms.rows) names += row.ListPupilsWithScore(Score::OfMark(4));
  EXPECT_EQ(names.join('|'), "Учень 1|Учень 2|Учень 1|Новенька|Учень 1|Учень 2");
}

TEST(NameLists, EachMarkHasItsOwnListWithOrWithoutRepetitions) {
  const MethodicalForms forms = BuildMethodicalForms(
      {RecordWithMarks({2, 1}), RecordWithMarks({1, 1}), RecordWithMarks({kNoMark, 1})}, {});
  // Mark 1 was given four times and mark 2 once. Without repetitions the ones shrink to two
  // pupils, but Учень 1 still stands under both marks, and comes first under mark 1 although Учень
  // 2 is met first in the journal.
  const CellTable all = BuildNamesByMark(forms, Repetitions::kKept);
  EXPECT_EQ(all.rows(), 9);
  EXPECT_EQ(all.Row(1).mid(2, 3).join('|'), "4|1|0");

  const CellTable distinct = BuildNamesByMark(forms, Repetitions::kDropped);
  ASSERT_EQ(distinct.rows(), 4);
  EXPECT_EQ(distinct.Row(1).mid(2, 3).join('|'), "2|1|0");
  EXPECT_EQ(distinct.Row(2).first(5).join('|'), "1|Предмет: Алгебра|Учень 1|Учень 1|");
  EXPECT_EQ(distinct.Row(3).mid(2, 3).join('|'), "Учень 2||");
}

}  // namespace
}  // namespace keron
