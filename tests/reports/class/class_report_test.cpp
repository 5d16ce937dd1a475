/*
 * Checks the class report without a window: the rule for a recommended grade, the gathering of a
 * course's records, the figures of the tables and the choices offered from the journal. The table
 * tests put a journal together, build a report from it with a query, and hand the report to
 * ClassTables, which keeps an order of pupils that the sort calls change.
 */
#include "reports/class/class_choices.h"
#include "reports/class/class_tables.h"
#include "reports/recommended_grade.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::ElementsAre;

ClassReportQuery QueryOf(int pupils) {
  const Record record = RecordWithMarks(std::vector<int>(pupils));
  ClassReportQuery query{{record.school, record.class_key, record.subject, record.teacher}};
  for (const PupilMark& entry : record.marks) query.pupils.append(entry.pupil);
  return query;
}

QStringList Lines(const CellTable& table, int first_row) {
  QStringList lines;
  for (int row = first_row; row < table.rows(); ++row) lines.append(table.Row(row).join('|'));
  return lines;
}

// Both figures are in hundredths. Strictly between 6 and 10 a participation of 0,75 or more rounds
// up and less rounds down: 7,50 gives 8 at 0,80 but 7 at 0,70. Elsewhere participation does not
// count and a half goes to the even grade, as 5,50 to 6 but 4,50 to 4.
TEST(RecommendedGrade, ParticipationDecidesBetweenSixAndTen) {
  const struct {
    int average;
    int participation;
    int grade;
  } cases[] = {{750, 80, 8},  {750, 70, 7},    {601, 75, 7},    {999, 74, 9},   {901, 100, 10},
               {800, 100, 8}, {600, 100, 6},   {1000, 100, 10}, {550, 10, 6},   {450, 100, 4},
               {599, 10, 6},  {1050, 100, 10}, {1150, 10, 12},  {1001, 100, 10}};
  for (const auto& [average, participation, grade] : cases) {
    EXPECT_EQ(
        CalcRecommendedGrade(Fixed<2>::FromScaled(average), Fixed<2>::FromScaled(participation)),
        grade)
        << average << " " << participation;
  }
  EXPECT_EQ(CalcRecommendedGrade(std::nullopt, Fixed<2>()), kNoMark);
}

TEST(ClassReport, TakesTheCoursesRecordsUpToTheSelectedOne) {
  Journal journal(8, RecordWithMarks({5}));
  journal[1].teacher = "Інший І.І.";
  journal[2].subject = "Фізика";
  journal[3].school = "KX-7";
  journal[4].class_key.subgroup = "1";
  journal[5].class_key.letter = "Б";

  ClassReportQuery query = QueryOf(1);
  // Records 0, 6 and 7 belong to the course. Selecting 5 leaves just record 0, as 5 is not the
  // course's own, and an index past the end takes all three.
  for (const auto& [selected, count] :
       {std::pair<std::optional<int>, size_t>{std::nullopt, 3}, {0, 1}, {5, 1}, {6, 2}, {99, 3}}) {
    query.selected_record = selected;
    EXPECT_EQ(BuildClassReport(journal, {}, query).monitorings.size(), count);
  }
  journal[0].school = query.course.school = "";
  EXPECT_TRUE(BuildClassReport(journal, {}, query).monitorings.empty());
}

TEST(ClassReport, AnAbsenceLowersParticipationAndNotBeingListedDoesNot) {
  Journal journal = {RecordWithMarks({7, 0}), RecordWithMarks({0, 0, 0}),
                     RecordWithMarks({8, 0, 12})};
  journal[2].marks.push_back({PupilName("Вибув"), 1});
  journal[2].kind = "2-й семестр";
  ClassTables tables(BuildClassReport(journal, {}, QueryOf(4)));

  // Five absences among 3 monitorings of 4 pupils give 7 / 12 = 0,58. Pupil 3 is missing from the
  // first list and absent once, which makes 2 of 3 and not 1 of 2; pupil 4, on no list, has no
  // figure.
  EXPECT_THAT(Lines(tables.MarksTable(), 1),
              ElementsAre("|Андрієнко Н.Є.|9,00|0,58|Т|Т|2 с.|", "№ | 5-А клас||СБ ->|7,00||10,00|",
                          "1|Учень 1|7,50|0,67|7||8|", "2|Учень 2||0,00||||",
                          "3|Учень 3|12,00|0,67|||12|", "4|Учень 4||||||"));
  EXPECT_EQ(Lines(tables.SummaryTable(), 3).front(),
            "№ | 5-А клас|| /  / |7,00 / 0,25 / 64,0| / 0,00 / 0,0|10,00 / 0,50 / 82,0|");

  // The list by participation starts from the one by average, which puts pupil 3 first.
  tables.OrderList(ClassTables::ListOrder::kByParticipation);
  EXPECT_THAT(Lines(tables.ListTable(), 3),
              ElementsAre("1|Учень 3|12,00|0,67||||12|", "2|Учень 1|7,50|0,67||7||8|",
                          "3|Учень 2||0,00|||||", "4|Учень 4||0|||||"));
}

TEST(ClassReport, HasNoFiguresWhenNoMonitoringListsItsPupils) {
  ClassReportQuery query = QueryOf(0);
  for (const QStringList& pupils : {QStringList{"Новенький"}, QStringList()}) {
    query.pupils = pupils;
    const ClassTables tables(BuildClassReport({RecordWithMarks({7})}, {}, query));
    EXPECT_EQ(tables.ListTable().Row(1).join('|'), "|Андрієнко Н.Є.|||0,0|Т|");
  }
}

TEST(ClassTables, SortsFromThePreviousOrderAndMarksWhereLevelsBegin) {
  const Journal journal = {RecordWithMarks({7, 0, 7, 11}), RecordWithMarks({5, 5, 5, 5})};
  ClassTables tables(BuildClassReport(journal, {}, QueryOf(4)));
  const auto order = [&] {
    QString digits;
    for (int place = 0; place < 4; ++place) digits += tables.MarksPupil(place).name.back();
    return digits;
  };

  tables.SortByMonitoring(0);
  // From 7, 0, 7, 11 the equal sevens come out as 3 and 1. A level's share stands at its first
  // pupil: one of three marks is 33%, two are 66%, cut and not rounded.
  EXPECT_EQ(order(), "4312");
  EXPECT_THAT(tables.level_shares(), ElementsAre("33%", "66%", "", ""));
  tables.SortByMonitoring(1);
  EXPECT_EQ(order(), "4312");
  EXPECT_THAT(tables.level_shares(), ElementsAre("100%", "", "", ""));
  tables.RestoreOrder();
  EXPECT_EQ(order(), "1234");
}

TEST(ClassTables, FullDatesNumberAListOfFiveMonitoringsOnce) {
  for (const auto& [count, kind] : {std::pair{4, "Т"}, {5, "[4]  Т"}}) {
    ClassTables tables(BuildClassReport(Journal(count, RecordWithMarks({7})), {}, QueryOf(1)));
    EXPECT_EQ(tables.ListTable().At(8, 1), "Т");
    tables.ShowFullDates();
    tables.ShowFullDates();
    // Column 8 is the fourth monitoring, hence the 4 in brackets.
    EXPECT_EQ(tables.ListTable().At(8, 0), "01.10.25");
    EXPECT_EQ(tables.ListTable().At(8, 1), kind);
  }
}

TEST(ClassChoices, ComeFromTheSchoolsOwnRecords) {
  Journal journal(5, RecordWithMarks({7}));
  journal[0].class_key = {10, "", "2"};
  journal[1].school = "KX-7";
  journal[1].class_key.number = 3;
  journal[2].subject = "Фізика";
  journal[4].teacher = "Останній О.О.";

  const ClassChoices classes = ClassesInJournal(journal, "KX-3");
  // The numbers are padded to two places and sorted, while the subgroups keep the order in which
  // the school's records bring them.
  EXPECT_THAT(classes.numbers, ElementsAre(" 5", "10"));
  EXPECT_THAT(classes.letters, ElementsAre(" ", "А"));
  EXPECT_THAT(classes.subgroups, ElementsAre("2", " "));
  EXPECT_THAT(SubjectsInJournal(journal, "KX-3", {5, "А"}).subjects,
              ElementsAre("Фізика", "Алгебра"));
  // Records 3 and 4 both fit, and the later one gives the teacher.
  EXPECT_EQ(FindCourse(journal, "KX-3", {5, "А"}, "Алгебра")->teacher, "Останній О.О.");
  EXPECT_FALSE(FindCourse(journal, "KX-7", {5, "А"}, "Алгебра"));
}

}  // namespace
}  // namespace keron
