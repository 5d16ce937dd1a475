/*
 * Checks the report on one pupil without opening a window. Hand-made records go through
 * BuildPupilReport into a PupilTable, whose rows the tests compare as text joined by bars. Row 0
 * is the heading, row 1 holds the totals and the subjects start at row 2. A mark of 0 is an
 * absence and is shown as н.
 */
#include "reports/pupil/pupil_table.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::ElementsAre;

Record In(const QString& subject, const std::vector<int>& marks) {
  Record record = RecordWithMarks(marks);
  record.subject = subject;
  return record;
}

// Of one of the four pupils of class 5-А, with every column.
PupilTable FullTable(const Journal& journal, int pupil) {
  ListsTable lists;
  lists.Put("KX-3", PupilList{{5, "А"}, {"Учень 1", "Учень 2", "Учень 3", "Учень 4"}});
  lists.Put("KX-3", SubjectList{.subjects = {"А", "Б", "В", "Г", "Д"}});
  PupilTable table(
      BuildPupilReport(journal, lists, {"KX-3", {5, "А"}, QString("Учень %1").arg(pupil)}));
  table.AddColumn(PupilColumn::kGrade);
  return table;
}

QStringList Lines(const PupilTable& table) {
  const CellTable cells = table.ToTable();
  QStringList lines;
  for (int row = 1; row < cells.rows(); ++row) lines.append(cells.Row(row).join('|').remove(' '));
  return lines;
}

TEST(PupilReport, TellsAnAbsenceFromAnotherSubgroupsWork) {
  Journal journal = {In("Г", {0, 9}), In("А", {7, 9}),        In("А", {0, 9}), In("А", {8, 9}),
                     In("Б", {5}),    In("В", {5}),           In("В", {5}),    In("Д", {1}),
                     In("Д", {1}),    In("Поза списком", {1})};
  // Records 4 and 6 now name only pupil 2, so pupil 1 was never listed in them. For pupil 1 that
  // must not count as an absence.
  for (const int other_subgroup : {4, 6}) {
    journal[other_subgroup].class_key.subgroup = "2";
    journal[other_subgroup].marks[0].pupil = PupilName("Учень 2");
    journal[other_subgroup].teacher = "Чужий";
  }
  journal[5].class_key.subgroup = "1";
  journal[5].teacher = "Свій";
  journal[7].school = "KX-7";
  journal[8].class_key.letter = "Б";

  // Pupil 1 has the marks 7, 8 and 5 and two absences, so the totals give 20 / 3 = 6,67 and 3 / 5
  // = 0,60. Б keeps a blank row because the class has a work in it. Д has no row, as its records
  // belong to another school and another class.
  EXPECT_THAT(
      Lines(FullTable(journal, 1)),
      ElementsAre("|||?|6,67|2|0,60|||", "1|А|АндрієнкоН.Є.|7|7,50|2|0,67|7|н|8", "2|Б||||||||",
                  "3|В|Свій|5|5,00|1|1,00|5||", "4|Г|АндрієнкоН.Є.||||0,00|н||"));
}

TEST(PupilReport, EqualsShareARankAndPupilsWithoutMarksHaveNone) {
  // The fifth pupil has left the class list, and counts neither in ranks nor in its average.
  const Journal journal = {In("А", {2, 2, 1, 0, 12})};
  for (const auto& [pupil, totals] : {std::pair{1, "|||2|2,00|1|1,00|"},
                                      {2, "|||2|2,00|1|1,00|"},
                                      {3, "|||1|1,00|3|1,00|"},
                                      {4, "|||?||||"}}) {
    const PupilTable table = FullTable(journal, pupil);
    EXPECT_EQ(Lines(table).front(), totals);
    EXPECT_EQ(table.FiguresAt(2).rank, table.FiguresAt(1).rank);
    EXPECT_EQ(ToText(table.FiguresAt(2).class_average), "1,67");
  }
  EXPECT_THAT(Lines(FullTable({}, 1)), ElementsAre("|||||||"));
}

TEST(PupilTable, OrdersTheSubjectsWithThoseWithoutMarksLast) {
  const Journal journal = {In("А", {0, 5}), In("Б", {7, 12}), In("Б", {8, 12}),  In("В", {8, 1}),
                           In("В", {8, 1}), In("В", {0, 1}),  In("Г", {3, 4, 5})};
  // Б averages 7,50 with full participation and В 8,00 with 2 / 3, so their order depends on the
  // column. Б and Г tie on participation and stay in the order of the subject list.
  for (const auto& [column, order] : {std::pair{PupilColumn::kGrade, "БВГА"},
                                      {PupilColumn::kAverage, "ВБГА"},
                                      {PupilColumn::kRank, "ВБГА"},
                                      {PupilColumn::kParticipation, "БГВА"}}) {
    PupilTable table = FullTable(journal, 1);
    table.SortBy(column);
    QString names;
    for (const PupilSubject& subject : table.report().subjects) names += subject.name;
    EXPECT_EQ(names, order);
    // Rows are numbered after sorting: А is first in the subject list but gets 4 here.
    EXPECT_EQ(Lines(table).back(), "4|А|АндрієнкоН.Є.||||0,00|н||");
  }
}

}  // namespace
}  // namespace keron
