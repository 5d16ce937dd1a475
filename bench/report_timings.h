// Work in the reports' windows. Each function starts the program anew and returns milliseconds.
#pragma once

#include "school.h"

namespace keron {

double TimeSchoolReport(School& school);
double TimeSlowestSchoolTab(School& school);
double TimeSlowestSchoolSort(School& school);
double TimeSchoolRating(School& school);
double TimeSlowestSchoolExport(School& school);

double TimeTeacherReport(School& school);
double TimeTeacherSort(School& school);
double TimeTeacherRating(School& school);

double TimeClassReport(School& school);
// The command and the choice of a pupil together.
double TimePupilReport(School& school);

double TimeForms(School& school);
double TimeSlowestFormsSort(School& school);
double TimeSlowestFormsView(School& school);
double TimeNamesByRecord(School& school);
double TimeSlowestNamesByMark(School& school);
double TimeFormsScrolling(School& school);

}  // namespace keron
