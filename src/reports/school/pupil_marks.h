// One pupil's marks in one subject, as their chart shows them.
#pragma once

#include "reports/school/school_report.h"

namespace keron {

struct PupilMarks {
  QString pupil;
  QString class_name;
  QStringList title;  // The subject, КоУ, the average and the rank in the class.
  std::vector<Work> works;
};

// `pupil` is one of `group`, and `subject` an index into the report's subjects.
PupilMarks BuildPupilMarks(const SchoolReport& report, const ClassProgress& group,
                           const PupilProgress& pupil, int subject);

}  // namespace keron
