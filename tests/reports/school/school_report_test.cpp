// What the sample schools do not show. Their own tables are checked on the screen.
#include "reports/school/class_indicators.h"
#include "reports/school/pupil_marks.h"
#include "reports/school/school_tables.h"
#include "support/samples.h"

namespace keron {
namespace {

constexpr int kAbsent = kNoMark;

// A journal of KX-3 to which a test adds classes and records.
struct School : Sample {
  // Names the pupils "Учень 1", "Учень 2" and so on. Records find pupils by name, so these have to
  // match the names that RecordWithMarks gives.
  void AddClass(const ClassKey& key, int size, const QString& school = "KX-3") {
    PupilList list{key};
    for (int pupil = 1; pupil <= size; ++pupil) list.pupils << "Учень " + QString::number(pupil);
    lists.Put(school, list);
  }

  // Returns the new record so that a test can change its subject, school or kind in the same
  // statement. Finish with it before the next Add, since a growing journal may move its records.
  Record& Add(const std::vector<int>& marks, const ClassKey& key = {5, "А"}) {
    Record& record = journal.emplace_back(RecordWithMarks(marks));
    record.class_key = key;
    return record;
  }

  // Works only where a report can be built, because the result is dereferenced unchecked. A test
  // that expects a refusal calls BuildSchoolReport itself.
  SchoolReport Report() const { return *BuildSchoolReport(journal, lists); }
};

QString RowText(const CellTable& table, int row) { return table.Row(row).join('|'); }

// Both first_row and last_row are included.
QString ColumnText(const CellTable& table, int column, int first_row, int last_row) {
  QStringList texts;
  for (int row = first_row; row <= last_row; ++row) texts << table.At(column, row);
  return texts.join('|');
}

TEST(SchoolReport, NeedsListsOfTheSchoolAndOfAWholeClass) {
  School school;
  // Builds the report anew at each call, so it sees what the test has added since. An empty text
  // means success.
  const auto message = [&] {
    const Result<SchoolReport> report = BuildSchoolReport(school.journal, school.lists);
    return report.ok() ? QString() : report.error().message;
  };
  EXPECT_EQ(message(), "Нема списків школи");
  school.Add({7}, {5, "А", "1"});
  // Lists of another school do not help KX-3, so the message stays the same.
  school.AddClass({5, "А"}, 1, "KX-9");
  EXPECT_EQ(message(), "Нема списків школи");
  // Now the school has a list, but only of a subgroup, which does not make a whole class.
  school.AddClass({5, "А", "1"}, 1);
  EXPECT_EQ(message(), "Нема списків учнів");

  // The classes are added out of order to show that the columns are sorted by number and then by
  // letter, with the class without a letter first. The subgroup of 5-А is not among the 4 classes.
  for (const ClassKey& key : {ClassKey{10}, ClassKey{9, "Б"}, ClassKey{9, "А"}, ClassKey{9}}) {
    school.AddClass(key, 1);
    school.Add({7}, key);
  }
  EXPECT_EQ(RowText(ClassIndicators(school.Report()).ToTable(), 1),
            "|Класи  -->|4 | 9 | 9А | 9Б |10 ");
}

TEST(SchoolReport, CountsAbsencesAndPupilsWhoWereNeverListed) {
  School school;
  school.AddClass({5, "А"}, 3);
  school.Add({9, kAbsent});
  school.Add({10, kAbsent});
  school.Add({kAbsent}, {5, "А", "2"});
  // Nobody has a mark in it, so it costs the pupil participation but not the class.
  school.Add({kAbsent}).subject = "Хімія";
  const SchoolReport report = school.Report();

  // Pupil 1 has 2 marks in 4 works, hence 0,50. The class counts 2 marks among 5 entries, three of
  // pupil 1 and two of pupil 2, hence 0,40; the work in Хімія would have made it 2 / 6. Pupil 3 is
  // in no record and gets blanks instead of absences.
  const struct {
    CellTable table;
    QStringList rows;
  } cases[] = {
      {BuildAveragesTable(report).cells,
       {"| 5А|9,50|9,50|", "1|Учень 1|9,50|9,50|", "2|Учень 2|||", "3|Учень 3|||"}},
      {BuildWorksTable(report).cells,
       {"| 5А|2|2|", "1|Учень 1|2|2|0", "2|Учень 2|0|0|", "3|Учень 3|0||"}},
      {BuildMarksTable(report),
       {"| 5А|0,40|0,40|", "1|Учень 1|0,50|9 ;10;н ;|н ;", "2|Учень 2|0,00|н ;н ;|",
        "3|Учень 3|||"}},
      {BuildClassRanking(report).cells,
       {"| 5А|9,50|64,0|9,50|", "1|Учень 1|9,50|100,0|9,50|", "2|Учень 2||||", "3|Учень 3||||"}},
  };
  for (const auto& [table, rows] : cases) {
    // Rows 0 and 1 are the heading and the totals, so row 2 is the class and its pupils follow.
    for (int row = 0; row < rows.size(); ++row) EXPECT_EQ(RowText(table, 2 + row), rows[row]);
  }
}

// A record finds its pupils by name, and a name that the class list repeats in its last entry.
TEST(SchoolReport, FindsEachPupilOfTheClassListInTheRecord) {
  const struct {
    QStringList class_list;
    QStringList record_list;
    QString marks;  // Of the pupils of the class list, in its order.
  } cases[] = {
      {{"Учень 1", "Учень 2", "Учень 3"}, {"Учень 1", "Учень 2", "Учень 3"}, "7 ;|8 ;|9 ;"},
      {{"Учень 1", "Учень 2", "Учень 3"}, {"Учень 3", "Учень 1", "Учень 2"}, "8 ;|9 ;|7 ;"},
      {{"Учень 1", "Учень 2", "Учень 3"}, {"Учень 1", "Учень 2"}, "7 ;|8 ;|"},
      {{"Учень 1", "Учень 2", "Учень 1"}, {"Учень 1", "Учень 2", "Учень 1"}, "9 ;|8 ;|9 ;"},
      {{"Учень 1", "Учень 2"}, {"Учень 1", "Учень 2", "Учень 1"}, "9 ;|8 ;"},
  };
  for (const auto& [class_list, record_list, marks] : cases) {
    School school;
    school.lists.Put("KX-3", PupilList{{5, "А"}, class_list});
    Record& record = school.Add({});
    for (int place = 0; place < record_list.size(); ++place) {
      // The mark tells the place in the record: 7 for the first entry, 8 for the second, 9 for the
      // third. For a repeated name 9 is expected, the mark of its last entry.
      record.marks.push_back({PupilName(record_list[place]), 7 + place});
    }
    const int last_row = 2 + static_cast<int>(class_list.size());
    EXPECT_EQ(ColumnText(BuildMarksTable(school.Report()), 3, 3, last_row), marks) << marks;
  }
}

TEST(SchoolReport, AWorkKeepsItsDayAndItsMark) {
  // Each day is tried with each mark, from no mark to the highest, so that neither value can
  // disturb the other. The null date has to come back as null.
  for (const QDate date : {QDate(2000, 1, 1), QDate(2026, 5, 29), QDate(2099, 12, 31), QDate()}) {
    for (int mark = kNoMark; mark <= kHighestMark; ++mark) {
      const Work work(date, mark);
      EXPECT_EQ(work.date(), date);
      EXPECT_EQ(work.mark(), mark);
    }
  }
}

TEST(SchoolReport, CutsTheOverallParticipationOnlyAfterRoundingToThreeDecimals) {
  const auto counted = [](int written, int listed) {
    Indicators indicators;
    for (int work = 0; work < listed; ++work) indicators.Add(work < written ? 7 : kAbsent);
    return indicators;
  };
  EXPECT_EQ(ToText(counted(2, 3).RoundedParticipation()), "0,67");
  // 2 / 3 becomes 0,667 and is then cut to 0,66, whereas 2999 / 3000 becomes 1,000 first and so is
  // not cut to 0,99.
  EXPECT_EQ(ToText(CutParticipation(counted(2, 3))), "0,66");
  EXPECT_EQ(ToText(CutParticipation(counted(2999, 3000))), "1,00");
}

TEST(SchoolReport, RanksEqualAveragesAsTheExchangeSortLeavesThem) {
  School school;
  school.AddClass({5, "А"}, 4);
  school.Add({7, 7, 9, 3});
  for (const auto build : {BuildClassRanking, BuildOneListRanking}) {
    const CellTable table = build(school.Report()).cells;
    const int last = table.rows() - 4;
    // The order of equals is part of the expectation. The 9 of pupil 3 changes places with the 7
    // of pupil 1, which leaves pupil 2 ahead of pupil 1 although both have 7.
    EXPECT_EQ(ColumnText(table, 1, last - 3, last), "Учень 3|Учень 2|Учень 1|Учень 4");
    // The marks 9, 7 and 7 fall into one group with 3 of the 4 pupils, or 75,0, and the 3 into
    // another with 25,0. Only the first row of a group shows its share.
    EXPECT_EQ(ColumnText(table, table.shape().fixed_columns - 1, last - 3, last), "75,0|||25,0");
  }
}

TEST(SchoolReport, CountsARecordOnlyForItsOwnSchoolAndForListedSubjects) {
  School school;
  school.AddClass({5, "А"}, 1);
  school.Add({8});
  school.Add({2}).school = "KX-9";
  school.Add({11}).subject = "Латина";
  const SchoolReport report = school.Report();

  EXPECT_EQ(RowText(BuildAveragesTable(report).cells, 3), "1|Учень 1|8,00|8,00");
  // A kind of control takes the marks of every subject.
  EXPECT_EQ(RowText(BuildControlTypeTable(report), 3), "1|Учень 1|0,00|9,50|2");
  // Here too the work in Латина is left out: the indicators count 1 work, while the table above
  // counts 2.
  EXPECT_EQ(RowText(ClassIndicators(report).ToTable(), 4), "2|КМ 2|1 |1");
}

TEST(SchoolReport, ShowsTheLeadOfAKindOfControlOverTheMeanOfTheOthers) {
  School school;
  school.AddClass({5, "А"}, 3);
  school.Add({8, 5});
  school.Add({10});
  school.Add({6}).kind = "Річний";
  for (const int mark : {7, 7, 8}) school.Add({mark}).kind = "Директорський";
  const SchoolReport report = school.Report();
  ASSERT_EQ(report.kinds, QStringList({"Тематичний", "Директорський", "Річний"}));

  // The totals, the class (7,67, 7,33, 6,00), and pupils with three kinds, one and none.
  EXPECT_EQ(ColumnText(BuildControlTypeTable(report), 2, 1, 6), "1,67|1,67|3,00|0,00||");
  // The averages are rounded before they are subtracted. For the class 7,67 - (7,33 + 6,00) / 2 =
  // 1,005 gives 1,01, where unrounded averages would give 1,00. A pupil without other kinds is
  // compared with zero, hence 5,00.
  EXPECT_EQ(ColumnText(BuildControlTypeTable(report, 0), 2, 1, 6), "1,67|1,01|2,34|5,00|0,00|");
  // A kind in which the pupil has no mark counts as zero, so the second pupil gets 0 - 5 = -5,00.
  // The totals row does not follow the chosen kind.
  EXPECT_EQ(ColumnText(BuildControlTypeTable(report, 2), 2, 1, 6), "1,67|-1,50|-2,17|-5,00|0,00|");
}

TEST(ClassIndicators, OrderAndRateAClassWithoutMarksAsZero) {
  School school;
  for (const auto& [number, mark] : {std::pair{5, kAbsent}, {6, 11}, {7, 2}, {8, 11}}) {
    school.AddClass({number}, 1);
    school.Add({mark}, {number});
  }
  ClassIndicators indicators(school.Report());
  // Skips the first three columns, which are not classes.
  const auto classes = [&](int row) { return indicators.ToTable().Row(row).mid(3).join('|'); };

  indicators.SortClassColumns(ClassIndicators::kAverage);
  EXPECT_EQ(classes(0), "1 |2 |3 |4 ");
  EXPECT_EQ(classes(1), " 6 | 8 | 7 | 5 ");
  EXPECT_EQ(classes(6), "11,00|11,00|2,00|");
  indicators.SortClassColumns(ClassIndicators::kInitialShare);
  // This share sorts upwards. Classes 6, 8 and 5 all have zero and stay in the order that the
  // previous sort left.
  EXPECT_EQ(classes(1), " 6 | 8 | 5 | 7 ");

  // The ranks add up to 17, 10, 14 and 10.
  indicators.RateClasses();
  // Rating puts the columns back into the order of the classes.
  EXPECT_EQ(classes(1), " 5 | 6 | 7 | 8 ");
  // Equal sums share a place and the next place follows without a gap: 10, 10, 14, 17 become 1, 1,
  // 2, 3.
  EXPECT_EQ(classes(12), "3|1|2|1");
  indicators.SortClassColumns(ClassIndicators::kRating);
  EXPECT_EQ(classes(12), "1|1|2|3");
}

TEST(PupilMarks, RankAPupilAfterThoseWithAHigherAverage) {
  School school;
  school.AddClass({5, "А"}, 5);
  school.Add({8, 10, 9, 7, kAbsent});
  school.Add({9, 10, 8, 7, kAbsent});
  school.Add({kAbsent});
  const SchoolReport report = school.Report();
  const ClassProgress& group = report.schools[0].classes[0];

  // The averages are 8,50, 10, 8,50 and 7, so pupils 1 and 3 share rank 2 and pupil 4 comes
  // fourth. The absence in the third work lowers the participation of pupil 1 but not the rank.
  // The pupil without marks gets 6 in this class of five, and a title without the subject.
  const std::pair<int, QString> cases[] = {
      {0, "Алгебра|коефіцієнт участі: 0,67|середній бал: 8,50|рейтинг: 2"},
      {2, "Алгебра|коефіцієнт участі: 1,00|середній бал: 8,50|рейтинг: 2"},
      {3, "Алгебра|коефіцієнт участі: 1,00|середній бал: 7,00|рейтинг: 4"},
      {4, "коефіцієнт участі: 0,00|середній бал: |рейтинг: 6"},
  };
  for (const auto& [pupil, title] : cases) {
    EXPECT_EQ(BuildPupilMarks(report, group, group.pupils[pupil], 0).title.join('|'), title);
  }
}

}  // namespace
}  // namespace keron
