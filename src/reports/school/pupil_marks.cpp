/*
 * Gathers what the chart of one pupil's marks in one subject shows: the works as they stand, and
 * title lines worked out from the pupil's indicators and the class.
 */
#include "reports/school/pupil_marks.h"

#include <algorithm>

namespace keron {
namespace {

// Equal averages share the best rank; a pupil without one comes after the whole class.
int64_t RankInClass(const ClassProgress& group, int subject, std::optional<Fixed<2>> average) {
  if (!average) return std::ssize(group.pupils) + 1;
  // An empty average compares as less than a present one, so classmates without one are not
  // counted. Averages of 9, 9 and 7 give the ranks 1, 1 and 3.
  return 1 + std::ranges::count_if(group.pupils, [&](const PupilProgress& classmate) {
           return classmate.progress.by_subject[subject].Average() > average;
         });
}

}  // namespace

PupilMarks BuildPupilMarks(const SchoolReport& report, const ClassProgress& group,
                           const PupilProgress& pupil, int subject) {
  const Indicators& counted = pupil.progress.by_subject[subject];
  const std::optional<Fixed<2>> average = counted.Average();

  QStringList title;
  if (average) title << report.subjects[subject];
  title << "коефіцієнт участі: " + ToText(counted.RoundedParticipation())
        << "середній бал: " + ToText(average)
        << "рейтинг: " + QString::number(RankInClass(group, subject, average));
  return {pupil.name, group.name, title, pupil.works[subject]};
}

}  // namespace keron
