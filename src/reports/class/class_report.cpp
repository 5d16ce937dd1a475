/*
 * Computes the report's figures from the journal, with no part in how they are shown.
 * BuildClassReport copies the course and the pupils from the query, adds the matching records one
 * by one as monitorings, and only then works out the averages, since these need every monitoring's
 * marks. RecommendedGrades and AveragesOver turn a finished report into marks, in the order of its
 * pupils.
 */
#include "reports/class/class_report.h"

#include <QHash>

#include "journal/data/indicators.h"
#include "reports/recommended_grade.h"

namespace keron {
namespace {

bool IsOfCourse(const Record& record, const Course& course) {
  return record.class_key == course.class_key && record.subject == course.subject &&
         record.teacher == course.teacher && record.school == course.school;
}

void AddMonitoring(ClassReport& report, const Record& record) {
  QHash<QStringView, int> mark_of;
  mark_of.reserve(std::ssize(record.marks));
  // If a record lists a pupil twice, the later entry replaces the earlier one. The keys are views
  // that own no text, so the map serves only within this call.
  for (const PupilMark& entry : record.marks) mark_of.insert(entry.pupil.text(), entry.mark);

  Indicators tally;
  for (ClassPupil& pupil : report.pupils) {
    const auto found = mark_of.constFind(pupil.name);
    pupil.marks.push_back(found == mark_of.cend() ? std::nullopt : std::optional(*found));
    if (pupil.marks.back()) tally.Add(*found);
  }
  report.monitorings.push_back(
      {.date = record.date,
       .kind = record.kind,
       .topic = record.topic,
       .average = tally.Average(),
       .participation = Fixed<2>::Quotient(tally.Participants(), std::ssize(report.pupils)),
       .levels = tally.levels});
}

// Only absences lower it: a monitoring that does not list a pupil still counts among the chances.
std::optional<Fixed<2>> Participation(const Indicators& tally, int64_t chances) {
  if (tally.listed == 0) return std::nullopt;
  // With 10 monitorings, 8 of them listing the pupil and 6 giving a mark, there are 2 absences:
  // (10 - 2) / 10 = 0.80.
  return Fixed<2>::Quotient(chances - (tally.listed - tally.Participants()), chances);
}

void CalcPupilAverages(ClassReport& report) {
  const int64_t monitorings = std::ssize(report.monitorings);
  Indicators whole_class;
  for (ClassPupil& pupil : report.pupils) {
    Indicators tally;
    for (const std::optional<int> mark : pupil.marks) {
      if (mark) tally.Add(*mark);
    }
    pupil.average = tally.Average();
    pupil.participation = Participation(tally, monitorings);
    if (const auto level = LevelOfAverage(pupil.average)) report.pupil_levels.Add(*level);
    // The class figures come from the pupils' tallies added together, not from the mean of their
    // averages, so a pupil with more marks weighs more.
    whole_class += tally;
  }
  report.average = whole_class.Average();
  report.participation = Participation(whole_class, monitorings * std::ssize(report.pupils));
}

}  // namespace

ClassReport BuildClassReport(const Journal& journal, const ListsTable& lists,
                             const ClassReportQuery& query) {
  ClassReport report{.course = query.course,
                     .school_name = lists.GetSchoolName(query.course.school),
                     .formula = lists.Formula()};
  for (const QString& name : query.pupils) report.pupils.push_back({name});
  // Without a school the report keeps its pupils but has no monitorings or figures.
  if (query.course.school.isEmpty()) return report;

  const int count = static_cast<int>(journal.size());
  // The selected record itself is included: index 4 gives an end of 5. With none selected, count +
  // 1 is cut back to count.
  const int end = std::min(query.selected_record.value_or(count) + 1, count);
  for (int index = 0; index < end; ++index) {
    if (IsOfCourse(journal[index], query.course)) AddMonitoring(report, journal[index]);
  }
  CalcPupilAverages(report);
  return report;
}

std::vector<PupilMark> RecommendedGrades(const ClassReport& report) {
  std::vector<PupilMark> grades;
  for (const ClassPupil& pupil : report.pupils) {
    grades.push_back(
        {PupilName(pupil.name), CalcRecommendedGrade(pupil.average, pupil.participation)});
  }
  return grades;
}

std::vector<PupilMark> AveragesOver(const ClassReport& report,
                                    const std::vector<int>& monitorings) {
  std::vector<PupilMark> averages;
  for (const ClassPupil& pupil : report.pupils) {
    Indicators tally;
    for (const int monitoring : monitorings) tally.Add(pupil.MarkIn(monitoring));
    const int marks = tally.Participants();
    // The test also covers an empty choice of monitorings, which would divide by zero. Marks of 7,
    // 8 and 8 give 23 / 3 = 7.
    averages.push_back(
        {PupilName(pupil.name), marks == 0 ? kNoMark : static_cast<int>(tally.mark_sum / marks)});
  }
  return averages;
}

}  // namespace keron
