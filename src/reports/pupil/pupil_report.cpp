/*
 * Works out one pupil's marks and standing from the journal. BuildPupilReport groups the class's
 * records by subject, then for each subject tallies all pupils, collects this pupil's works and
 * compares the pupil with the class list. The subjects' tallies are also added together, and the
 * same CalcFigures draws the totals from the sum. The groups hold pointers and the hashes hold
 * string views, so the journal must stay unchanged until the call returns.
 */
#include "reports/pupil/pupil_report.h"

#include <QHash>

#include "journal/data/indicators.h"
#include "reports/recommended_grade.h"

namespace keron {
namespace {

using Records = std::vector<const Record*>;
// What has been counted for each pupil, by name.
using Tallies = QHash<QStringView, Indicators>;

QHash<QStringView, Records> RecordsBySubject(const Journal& journal,
                                             const PupilReportQuery& query) {
  QHash<QStringView, Records> records;
  for (const Record& record : journal) {
    if (record.class_key.number == query.class_key.number &&
        record.class_key.letter == query.class_key.letter && record.school == query.school) {
      records[record.subject].push_back(&record);
    }
  }
  return records;
}

Tallies TallyPupils(const Records& records) {
  Tallies tallies;
  for (const Record* record : records) {
    for (const PupilMark& entry : record->marks) tallies[entry.pupil.text()].Add(entry.mark);
  }
  return tallies;
}

PupilFigures CalcFigures(const Tallies& tallies, const QString& pupil,
                         const QStringList& class_list) {
  // A pupil without marks is not in the hash, and value() then gives empty Indicators.
  const Indicators own = tallies.value(pupil);
  PupilFigures figures{.average = own.Average(), .participation = own.RoundedParticipation()};
  Indicators whole_class;
  int ahead = 0;
  for (const QString& name : class_list) {
    const Indicators classmate = tallies.value(name);
    whole_class += classmate;
    // An empty optional is less than any value, so classmates without an average are not ahead.
    // Averages of 10, 9, 9 and 8 give ranks 1, 2, 2 and 4.
    if (classmate.Average() > figures.average) ++ahead;
  }
  figures.class_average = whole_class.Average();
  if (figures.average) figures.rank = ahead + 1;
  return figures;
}

PupilSubject CollectWorks(const QString& name, const Records& records, const QString& pupil) {
  PupilSubject subject{name};
  for (const Record* record : records) {
    // The teacher of another subgroup is not this pupil's.
    if (record->class_key.subgroup.isEmpty()) subject.teacher = record->teacher;
    for (const PupilMark& entry : record->marks) {
      if (entry.pupil != pupil) continue;
      // A record that lists the pupil counts even if it is a subgroup's. When several records
      // qualify, the last one names the teacher.
      subject.teacher = record->teacher;
      subject.works.push_back({entry.mark, record->date, record->kind, record->topic});
    }
  }
  return subject;
}

}  // namespace

int PupilFigures::RecommendedGrade() const { return CalcRecommendedGrade(average, participation); }

PupilReport BuildPupilReport(const Journal& journal, const ListsTable& lists,
                             const PupilReportQuery& query) {
  const PupilList* list = lists.FindClass(query.school, query.class_key);
  // For a class that is not in the lists, the pupil's own average and participation are still
  // worked out.
  const QStringList class_list = list ? list->pupils : QStringList();
  const QHash<QStringView, Records> records_of = RecordsBySubject(journal, query);

  PupilReport report{query, lists.GetSchoolNameSlashed(query.school)};
  Tallies overall;
  for (const QString& name : lists.SubjectOrder()) {
    const Records records = records_of.value(name);
    // The lists decide which subjects appear and in what order; one without records for this class
    // is passed over.
    if (records.empty()) continue;

    const Tallies tallies = TallyPupils(records);
    // Tallies are added, not the subjects' averages, so the totals are drawn from the marks of all
    // subjects together.
    for (const auto& [pupil, tally] : tallies.asKeyValueRange()) overall[pupil] += tally;
    report.subjects.push_back(CollectWorks(name, records, query.pupil));
    report.subjects.back().figures = CalcFigures(tallies, query.pupil, class_list);
  }

  report.totals = CalcFigures(overall, query.pupil, class_list);
  if (!report.totals.average) report.totals.participation.reset();
  return report;
}

}  // namespace keron
