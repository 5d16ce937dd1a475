/*
 * Checks the figures, details, subjects, order and rating of the teacher report on small journals
 * made in memory. Records go through BuildTeacherReport into TeacherStandings, whose table is then
 * read back as text joined with bars. Sorting, rating and abbreviating change the standings in
 * place, so the order of the calls within a test matters.
 */
#include "reports/teacher/teacher_standings.h"
#include "support/samples.h"

namespace keron {
namespace {

using enum TeacherColumn;
using testing::ElementsAre;

constexpr const char* kAverages = "Середні дані";

Record Taught(const QString& teacher, const std::vector<int>& marks,
              const QString& kind = "Тематичний") {
  Record record = RecordWithMarks(marks);
  record.teacher = teacher;
  record.kind = kind;
  return record;
}

TeacherStandings StandingsOf(const Journal& journal, const ListsTable& lists = {}) {
  return TeacherStandings(BuildTeacherReport(journal, lists));
}

QString Column(const TeacherStandings& standings, TeacherColumn column) {
  const CellTable table = standings.Table();
  QStringList texts;
  // Row 0 is the heading and is passed over. The averages row is included, so a text that ends in
  // a bar shows that its cell there is blank.
  for (int row = 1; row < table.rows(); ++row) texts << table.At(IndexOf(column), row);
  return texts.join('|');
}

// From the experience to Δ.
QString Figures(const TeacherStandings& standings, int row) {
  return standings.Table().Row(row).mid(IndexOf(kExperience), kTeacherIndicators.size()).join('|');
}

TEST(TeacherReport, WorksOutTheFiguresAtTheirEdges) {
  // One absence in 300 gives a participation of 299/300 = 0,9967, which shows as 1,00 while the
  // count of works stays 299.
  std::vector<int> one_absent(300, 12);
  one_absent.back() = kNoMark;
  const TeacherStandings standings = StandingsOf({
      Taught("А", one_absent),
      Taught("Б", {kNoMark, kNoMark}),
      Taught("В", {3, 4}),
      Taught("В", {kNoMark}, "Річний"),
      Taught("Г", {7}, "Невідомий"),
      Taught("", {1}),
  });
  EXPECT_EQ(Figures(standings, 1), "0|нема|1|299|1,00|12,00|100|100,0|0,0|0,0|0,0|0,00");
  EXPECT_EQ(Figures(standings, 2), "0|нема|1|0|0,00|||||||");
  // В has two records and three entries, one of them absent: 2/3 gives 0,67 and (3 + 4)/2 gives
  // 3,50. The yearly record has no mark to average, so the spread stays 0,00.
  EXPECT_EQ(Figures(standings, 3), "0|нема|2|2|0,67|3,50|26,0|0,0|0,0|50,0|50,0|0,00");
  EXPECT_EQ(Figures(standings, 4), "0|нема|1|1|1,00|7,00|64,0|0,0|100,0|0,0|0,0|");
  // The nameless record gets no row, so row 5 holds the averages. Б counts towards participation,
  // (0,9967 + 0 + 0,6667 + 1)/4 = 0,67, but not towards the average, (12 + 3,5 + 7)/3 = 7,50. The
  // works, 302/4 = 75,5, show as 75.
  EXPECT_EQ(Figures(standings, 5), "0|нема|1|75|0,67|7,50|63,3|33,3|33,3|16,7|16,7|0,00");

  const TeacherReport& report = standings.report();
  EXPECT_THAT(report.averages_by_class.Row(2), ElementsAre("2", "Б", "0"));
  EXPECT_THAT(report.averages_by_kind.Row(3), ElementsAre("3", "В", "3,50", ""));
}

TEST(TeacherReport, AnEmptyJournalHasOnlyAnEmptyAveragesRow) {
  TeacherStandings standings = StandingsOf({});
  standings.SortBy(kAverage, true);
  standings.Rate();
  // The heading and the averages row remain, and sorting and rating must cope with having no
  // teacher.
  EXPECT_EQ(standings.Table().rows(), 2);
  EXPECT_EQ(standings.Table().Row(1).join(""), kAverages);
}

TEST(TeacherReport, TakesTheDetailsFromTheSchoolOfTheFirstRecord) {
  ListsTable lists;
  const TeacherCode senior = TeacherCode().WithYears(31).WithCategory(u'в');
  lists.Put("KX-3", TeacherList{.institution = "Ліцей",
                                .teachers = {{"А", senior}, {"Б", senior.WithCategory(u'ж')}}});
  lists.Put("KX-7", TeacherList{.institution = "Гімназія", .teachers = {{"В", senior}}});
  Journal journal = {Taught("А", {5}), Taught("Б", {5}), Taught("В", {5}), Taught("В", {5})};

  // The first record of В is still of KX-3, whose list lacks В, hence 0 years and no category. The
  // mean experience, 62/3, shows as 20.
  journal[3].school = "KX-7";
  const TeacherStandings one = StandingsOf(journal, lists);
  EXPECT_EQ(one.report().title, "Табель педагогічної діяльності: Ліцей");
  EXPECT_EQ(Column(one, kSchool), "|||");
  EXPECT_EQ(Column(one, kExperience), "31|31|0|20");
  EXPECT_EQ(Column(one, kCategory), "вища|ж|нема|спец");

  // Now the KX-7 record of В comes first, so the details are found there. The teachers belong to
  // two schools, which fills the school column and leaves the institution out of the title.
  std::swap(journal[2], journal[3]);
  const TeacherStandings two = StandingsOf(journal, lists);
  EXPECT_EQ(two.report().title, "Табель педагогічної діяльності: ");
  EXPECT_EQ(Column(two, kSchool), "KX-3|KX-3|KX-7|");
  EXPECT_EQ(Column(two, kExperience), "31|31|31|31");
}

TEST(TeacherReport, ListsEachSubjectOnceAndShortensThem) {
  Journal journal;
  for (const char* subject : {"Історія України", "Математика", "Історія", "Математика"}) {
    journal.push_back(Taught("А", {5}));
    journal.back().subject = subject;
  }
  TeacherStandings standings = StandingsOf(journal);
  // Four records give two names: the second "Математика" is dropped, and so is "Історія", which
  // the text already holds within "Історія України".
  EXPECT_EQ(Column(standings, kSubjects), "Історія України,Математика|");
  standings.AbbreviateSubjects();
  EXPECT_EQ(Column(standings, kSubjects), "Іст.Укр,Математ|");
}

TEST(TeacherStandings, EachSortGoesOnFromTheOrderBeforeIt) {
  TeacherStandings standings = StandingsOf(
      {Taught("А", {7}), Taught("Б", {5}), Taught("В", {7}), Taught("Г", {9}), Taught("Д", {0})});
  // The steps run on one object and cannot be reordered. В comes before А in the first although
  // both have 7, and the second leaves that order alone because everybody has one monitoring. The
  // averages row carries no number, so the count goes on past it.
  const struct {
    TeacherColumn column;
    bool with_averages;
    const char* names;
    const char* numbers;
  } steps[] = {
      {kAverage, false, "Г|В|А|Б|Д|Середні дані", "1|2|3|4|5|"},
      {kMonitorings, false, "Г|В|А|Б|Д|Середні дані", "1|2|3|4|5|"},
      {kName, true, "А|Б|В|Г|Д|Середні дані", "1|2|3|4|5|"},
      {kMiddleShare, true, "А|В|Г|Середні дані|Б|Д", "1|2|3||4|5"},
      {kInitialShare, true, "А|В|Г|Середні дані|Б|Д", "1|2|3||4|5"},
  };
  for (const auto& step : steps) {
    standings.SortBy(step.column, step.with_averages);
    EXPECT_EQ(Column(standings, kName), step.names) << IndexOf(step.column);
    EXPECT_EQ(Column(standings, kNumber), step.numbers) << IndexOf(step.column);
  }

  standings.Rate();
  // Rating puts the rows back in order of name. Equal averages share a place and the next place is
  // not skipped: 9 is 1, both 7s are 2, 5 is 3 and 0 is 4.
  EXPECT_EQ(Column(standings, kRating), "2|3|2|1|4|");
  standings.SortBy(kMiddleShare, true);
  standings.SortBy(kRating, true);
  EXPECT_EQ(Column(standings, kName), "Г|В|А|Б|Д|Середні дані");
}

}  // namespace
}  // namespace keron
