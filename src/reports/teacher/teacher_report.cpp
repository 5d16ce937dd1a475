/*
 * Makes the teachers' report in one pass over the journal and several over the tallies. The pass
 * counts each teacher's records in total, by class and by kind of control, with classes and kinds
 * numbered as they turn up. From the tallies come the rows of indicators, which the lists complete
 * with category and experience, then the row of averages, and last the tables of teachers against
 * classes or kinds. Figures are kept as whole numbers, scaled by the decimals of their column.
 */
#include "reports/teacher/teacher_report.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "base/ukrainian_order.h"
#include "journal/data/indicators.h"
#include "journal/data/journal_view.h"

namespace keron {
namespace {

using enum TeacherColumn;

// What is counted over some records.
struct Tally {
  int monitorings = 0;
  Indicators marks;

  void Add(const Indicators& record) {
    // A record counts as a monitoring even when nobody took part in it.
    ++monitorings;
    marks += record;
  }
};

// Numbers each text in the order in which it first comes, so that a tally needs no text as its key.
class TextNumbers {
 public:
  int NumberOf(const QString& text) {
    auto found = numbers_.find(text);
    // The size is read before the insertion, so the numbers run 0, 1, 2 without gaps and can index
    // Tallies.
    if (found == numbers_.end()) found = numbers_.insert(text, static_cast<int>(numbers_.size()));
    return *found;
  }
  std::optional<int> Find(const QString& text) const {
    const auto found = numbers_.constFind(text);
    return found == numbers_.cend() ? std::nullopt : std::optional(*found);
  }
  // A hash has no order of its own, so the caller has to sort these.
  QStringList Texts() const { return numbers_.keys(); }

 private:
  QHash<QString, int> numbers_;
};

// By the number of a class or a kind of control.
class Tallies {
 public:
  Tally& operator[](int number) {
    // Growing may move the tallies, so a reference from an earlier call must not be kept.
    if (number >= std::ssize(tallies_)) tallies_.resize(number + 1);
    return tallies_[number];
  }
  // Nothing counted where the teacher has no record.
  Tally Of(std::optional<int> number) const {
    // The vector reaches only to the teacher's highest number. A teacher with records in class 1
    // alone holds two tallies, and asking for class 3 gives an empty one.
    return number && *number < std::ssize(tallies_) ? tallies_[*number] : Tally();
  }

 private:
  std::vector<Tally> tallies_;
};

struct TeacherTally {
  QString name;
  QString school;  // Of the teacher's first record.
  QString subjects;
  QSet<QString> subjects_seen;  // As the records have them.
  Tally total;
  Tallies by_class;
  Tallies by_kind;
};

struct JournalTally {
  std::vector<TeacherTally> teachers;  // In alphabetical order, as are the classes.
  QStringList classes;
  QStringList kinds;  // Those of ControlTypes that occur.
  TextNumbers class_numbers;
  TextNumbers kind_numbers;
};

// A name that is part of one already listed is not listed again.
void ListSubject(QString& subjects, const QString& subject) {
  // The order matters: after "Історія України" the name "Історія" is left out, but the other way
  // round both are listed.
  if (subjects.contains(subject)) return;
  if (!subjects.isEmpty()) subjects += ',';
  subjects += subject;
}

// The classes as the report writes them; a text is made once for each class.
class ClassNumbers {
 public:
  explicit ClassNumbers(TextNumbers& numbers) : numbers_(numbers) {}

  int NumberOf(const ClassKey& key) {
    auto found = by_key_.find(key);
    // Joined is called only for a new key. Keys that give the same text share one number, and so
    // one column.
    if (found == by_key_.end()) found = by_key_.insert(key, numbers_.NumberOf(key.Joined()));
    return *found;
  }

 private:
  TextNumbers& numbers_;
  QHash<ClassKey, int> by_key_;
};

JournalTally TallyJournal(const Journal& journal) {
  JournalTally tally;
  ClassNumbers class_numbers(tally.class_numbers);
  QHash<QString, TeacherTally> teachers;
  for (const Record& record : journal) {
    const int class_number = class_numbers.NumberOf(record.class_key);
    const int kind_number = tally.kind_numbers.NumberOf(record.kind);
    // The class and the kind have been numbered by now, so those met only in records without a
    // teacher still get a column.
    if (record.teacher.isEmpty()) continue;

    TeacherTally& teacher = teachers[record.teacher];
    // No monitorings means that the entry was just created by the lookup, since every later step
    // ends with at least one counted. The school of the first record therefore stays.
    if (teacher.total.monitorings == 0) teacher = {.name = record.teacher, .school = record.school};
    const Indicators marks = CalcRowIndicators(record);
    teacher.total.Add(marks);
    teacher.by_class[class_number].Add(marks);
    teacher.by_kind[kind_number].Add(marks);
    // The raw name is checked first, so that the text of a subject is made once for each teacher
    // and not for each record.
    if (!teacher.subjects_seen.contains(record.subject)) {
      teacher.subjects_seen.insert(record.subject);
      ListSubject(teacher.subjects, JournalSubjectText(record.subject));
    }
  }

  QStringList classes = tally.class_numbers.Texts();
  // Records whose class text is empty stay in the totals but get no column.
  classes.removeAll(QString());
  tally.classes = SortedAlphabetically(classes);
  tally.kinds = ControlTypes();
  // The order is that of ControlTypes; a kind outside that list is counted in the totals only.
  tally.kinds.removeIf([&](const QString& kind) { return !tally.kind_numbers.Find(kind); });
  for (const QString& name : SortedAlphabetically(teachers.keys())) {
    // The loop runs over a sorted copy of the keys, so entries can be taken out of the hash
    // meanwhile.
    tally.teachers.push_back(teachers.take(name));
  }
  return tally;
}

TeacherFigures::Figure FigureOf(std::optional<Fixed<2>> value) {
  return value ? TeacherFigures::Figure(value->scaled()) : std::nullopt;
}

TeacherRow ComputeTeacherIndicators(const TeacherTally& teacher, const JournalTally& tally,
                                    FormulaKind formula) {
  const Indicators& marks = teacher.total.marks;
  TeacherRow row{.name = teacher.name, .school = teacher.school, .subjects = teacher.subjects};
  row.figures[kMonitorings] = teacher.total.monitorings;
  row.figures[kWorks] = marks.Participants();
  row.figures[kParticipation] = FigureOf(marks.RoundedParticipation());
  // With no participants there is nothing to average. The figures below are not set, while the
  // number of works is a real 0 and counts in the averages row.
  if (marks.Participants() == 0) return row;

  const Quality quality = marks.QualityIndicator(formula);
  row.figures[kAverage] = FigureOf(marks.Average());
  row.figures[kQuality] = quality.value.scaled();
  row.is_quality_whole = quality.is_whole;
  for (const Level level : kLevels) {
    row.figures[ShareColumn(level)] = marks.levels.Share(level).scaled();
  }
  std::vector<Indicators> by_kind;
  for (const QString& kind : tally.kinds) {
    // A kind without a record of this teacher goes in as empty Indicators.
    by_kind.push_back(teacher.by_kind.Of(tally.kind_numbers.Find(kind)).marks);
  }
  row.figures[kSpread] = FigureOf(SpreadOfAverages(by_kind));
  return row;
}

// Runs after ComputeTeacherIndicators, as it finds the teacher by the row's school and name. One
// who is not in the lists is treated as having a default TeacherCode.
void FillTeacherDetails(TeacherRow& row, const ListsTable& lists) {
  const Teacher* listed = lists.FindTeacher(row.school, row.name);
  const TeacherCode code = listed ? listed->code : TeacherCode();
  row.category = code.CategoryName();
  // A category without a number becomes 0 and so lowers the mean; it is not left out.
  row.figures[kCategory] = CategoryNumber(row.category).value_or(0);
  row.figures[kExperience] = code.Years();
}

// The mean of whole numbers is cut to a whole number; the others are rounded.
TeacherFigures::Figure MeanOf(const std::vector<TeacherRow>& teachers, TeacherColumn column) {
  int64_t sum = 0;
  int64_t count = 0;
  for (const TeacherRow& teacher : teachers) {
    if (!teacher.figures[column]) continue;
    sum += *teacher.figures[column];
    ++count;
  }
  if (count == 0) return std::nullopt;
  // For a column of whole numbers 7 and 8 give 15 / 2 = 7. With two decimals 7,25, 7,26 and 7,26
  // give 2177 / 3, rounded to 726. Teachers without the figure are not in the count.
  return DecimalsOf(column) == 0 ? sum / count : DivideRounding(sum, count);
}

TeacherRow TeacherAverages(const std::vector<TeacherRow>& teachers) {
  TeacherRow row{.name = "Середні дані"};
  for (const TeacherColumn column : kTeacherIndicators) {
    row.figures[column] = MeanOf(teachers, column);
  }
  // The mean was cut to a whole number, so it can serve as an index. This needs CategoryNumber and
  // CategoryNames to number the categories alike.
  if (row.figures[kCategory]) row.category = CategoryNames().at(*row.figures[kCategory]);
  return row;
}

// Teachers down, `headers` across; a cell stays empty where the teacher has no record.
CellTable CrossTable(const std::vector<TeacherTally>& teachers, Tallies TeacherTally::*across,
                     const QStringList& headers, const TextNumbers& numbers,
                     QString (*text_of)(const Tally&)) {
  CellTable table(
      {.columns = 2 + static_cast<int>(headers.size()), .fixed_columns = 2, .fixed_rows = 1});
  table.AppendRow(QStringList{"№", " Учитель  "} + headers);
  for (const TeacherTally& teacher : teachers) {
    // The heading is already in the table, so the row count before the append is 1 for the first
    // teacher.
    QStringList texts = {QString::number(table.rows()), teacher.name};
    for (const QString& header : headers) {
      const Tally tally = (teacher.*across).Of(numbers.Find(header));
      texts << (tally.monitorings > 0 ? text_of(tally) : QString());
    }
    table.AppendRow(texts);
  }
  table.AppendRow();
  return table;
}

QString MonitoringsText(const Tally& tally) { return QString::number(tally.monitorings); }

QString AverageText(const Tally& tally) { return ToText(tally.marks.Average()); }

QString AverageOrZeroText(const Tally& tally) {
  // Reached only for a teacher with records in the class: "0" says that nobody took part, an empty
  // cell that there was no record.
  return tally.marks.Participants() > 0 ? AverageText(tally) : "0";
}

bool AreOfSeveralSchools(const std::vector<TeacherRow>& teachers) {
  return std::ranges::any_of(teachers, [&](const TeacherRow& teacher) {
    // front() is read only while there is a teacher to compare, so an empty list gives false.
    return !teacher.school.isEmpty() && teacher.school != teachers.front().school;
  });
}

}  // namespace

TeacherReport BuildTeacherReport(const Journal& journal, const ListsTable& lists) {
  const JournalTally tally = TallyJournal(journal);
  const std::vector<TeacherTally>& teachers = tally.teachers;

  TeacherReport report{.title = "Табель педагогічної діяльності: ", .formula = lists.Formula()};
  for (const TeacherTally& teacher : teachers) {
    report.teachers.push_back(ComputeTeacherIndicators(teacher, tally, report.formula));
    FillTeacherDetails(report.teachers.back(), lists);
  }
  // Has to follow the loop, because the means include the category and the experience that
  // FillTeacherDetails adds.
  report.averages = TeacherAverages(report.teachers);
  report.several_schools = AreOfSeveralSchools(report.teachers);
  // The school's name completes the title only when there is one school; the check for teachers
  // guards front().
  if (!report.several_schools && !teachers.empty()) {
    report.title += lists.GetSchoolName(teachers.front().school);
  }

  const auto by_class = [&](QString (*text_of)(const Tally&)) {
    return CrossTable(teachers, &TeacherTally::by_class, tally.classes, tally.class_numbers,
                      text_of);
  };
  report.monitorings_by_class = by_class(MonitoringsText);
  report.averages_by_class = by_class(AverageOrZeroText);
  report.averages_by_kind =
      CrossTable(teachers, &TeacherTally::by_kind, tally.kinds, tally.kind_numbers, AverageText);
  return report;
}

}  // namespace keron
