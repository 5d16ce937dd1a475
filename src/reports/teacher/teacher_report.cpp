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
    ++monitorings;
    marks += record;
  }
};

using Tallies = QHash<QString, Tally>;

struct TeacherTally {
  QString name;
  QString school;  // Of the teacher's first record.
  QString subjects;
  Tally total;
  Tallies by_class;
  Tallies by_kind;
};

struct JournalTally {
  std::vector<TeacherTally> teachers;  // In alphabetical order, as are the classes.
  QStringList classes;
  QStringList kinds;  // Those of ControlTypes that occur.
};

// A name that is part of one already listed is not listed again.
void ListSubject(QString& subjects, const QString& subject) {
  if (subjects.contains(subject)) return;
  if (!subjects.isEmpty()) subjects += ',';
  subjects += subject;
}

JournalTally TallyJournal(const Journal& journal) {
  QHash<QString, TeacherTally> teachers;
  QSet<QString> classes;
  QSet<QString> kinds;
  for (const Record& record : journal) {
    const QString class_text = record.class_key.Joined();
    if (!class_text.isEmpty()) classes.insert(class_text);
    kinds.insert(record.kind);
    if (record.teacher.isEmpty()) continue;

    TeacherTally& teacher = teachers[record.teacher];
    if (teacher.total.monitorings == 0) teacher = {.name = record.teacher, .school = record.school};
    const Indicators marks = CalcRowIndicators(record);
    teacher.total.Add(marks);
    teacher.by_class[class_text].Add(marks);
    teacher.by_kind[record.kind].Add(marks);
    ListSubject(teacher.subjects, JournalSubjectText(record.subject));
  }

  JournalTally tally{.classes = SortedAlphabetically(classes.values()), .kinds = ControlTypes()};
  tally.kinds.removeIf([&](const QString& kind) { return !kinds.contains(kind); });
  for (const QString& name : SortedAlphabetically(teachers.keys())) {
    tally.teachers.push_back(teachers.take(name));
  }
  return tally;
}

TeacherFigures::Figure FigureOf(std::optional<Fixed<2>> value) {
  return value ? TeacherFigures::Figure(value->scaled()) : std::nullopt;
}

TeacherRow ComputeTeacherIndicators(const TeacherTally& teacher, const QStringList& kinds,
                                    FormulaKind formula) {
  const Indicators& marks = teacher.total.marks;
  TeacherRow row{.name = teacher.name, .school = teacher.school, .subjects = teacher.subjects};
  row.figures[kMonitorings] = teacher.total.monitorings;
  row.figures[kWorks] = marks.Participants();
  row.figures[kParticipation] = FigureOf(marks.RoundedParticipation());
  if (marks.Participants() == 0) return row;

  const Quality quality = marks.QualityIndicator(formula);
  row.figures[kAverage] = FigureOf(marks.Average());
  row.figures[kQuality] = quality.value.scaled();
  row.is_quality_whole = quality.is_whole;
  for (const Level level : kLevels) {
    row.figures[ShareColumn(level)] = marks.levels.Share(level).scaled();
  }
  std::vector<Indicators> by_kind;
  for (const QString& kind : kinds) by_kind.push_back(teacher.by_kind.value(kind).marks);
  row.figures[kSpread] = FigureOf(SpreadOfAverages(by_kind));
  return row;
}

void FillTeacherDetails(TeacherRow& row, const ListsTable& lists) {
  const Teacher* listed = lists.FindTeacher(row.school, row.name);
  const TeacherCode code = listed ? listed->code : TeacherCode();
  row.category = code.CategoryName();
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
  return DecimalsOf(column) == 0 ? sum / count : DivideRounding(sum, count);
}

TeacherRow TeacherAverages(const std::vector<TeacherRow>& teachers) {
  TeacherRow row{.name = "Середні дані"};
  for (const TeacherColumn column : kTeacherIndicators) {
    row.figures[column] = MeanOf(teachers, column);
  }
  if (row.figures[kCategory]) row.category = CategoryNames().at(*row.figures[kCategory]);
  return row;
}

// Teachers down, `headers` across; a cell stays empty where the teacher has no record.
CellTable CrossTable(const std::vector<TeacherTally>& teachers, Tallies TeacherTally::*across,
                     const QStringList& headers, QString (*text_of)(const Tally&)) {
  CellTable table(
      {.columns = 2 + static_cast<int>(headers.size()), .fixed_columns = 2, .fixed_rows = 1});
  table.AppendRow(QStringList{"№", " Учитель  "} + headers);
  for (const TeacherTally& teacher : teachers) {
    QStringList texts = {QString::number(table.rows()), teacher.name};
    for (const QString& header : headers) {
      const Tally tally = (teacher.*across).value(header);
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
  return tally.marks.Participants() > 0 ? AverageText(tally) : "0";
}

bool AreOfSeveralSchools(const std::vector<TeacherRow>& teachers) {
  return std::ranges::any_of(teachers, [&](const TeacherRow& teacher) {
    return !teacher.school.isEmpty() && teacher.school != teachers.front().school;
  });
}

}  // namespace

TeacherReport BuildTeacherReport(const Journal& journal, const ListsTable& lists) {
  const auto [teachers, classes, kinds] = TallyJournal(journal);

  TeacherReport report{.title = "Табель педагогічної діяльності: ", .formula = lists.Formula()};
  for (const TeacherTally& teacher : teachers) {
    report.teachers.push_back(ComputeTeacherIndicators(teacher, kinds, report.formula));
    FillTeacherDetails(report.teachers.back(), lists);
  }
  report.averages = TeacherAverages(report.teachers);
  report.several_schools = AreOfSeveralSchools(report.teachers);
  if (!report.several_schools && !teachers.empty()) {
    report.title += lists.GetSchoolName(teachers.front().school);
  }

  const auto by_class = &TeacherTally::by_class;
  report.monitorings_by_class = CrossTable(teachers, by_class, classes, MonitoringsText);
  report.averages_by_class = CrossTable(teachers, by_class, classes, AverageOrZeroText);
  report.averages_by_kind = CrossTable(teachers, &TeacherTally::by_kind, kinds, AverageText);
  return report;
}

}  // namespace keron
