// What the journal offers to the selectors of the class report.
#pragma once

#include "reports/class/class_report.h"

namespace keron {

// The class numbers, letters and subgroups that the school has records of.
ClassChoices ClassesInJournal(const Journal& journal, const QString& school);

struct SubjectChoices {
  QStringList subjects;  // In the order of their first records.
  int pupils = 0;        // How many the first record of the last of them lists.
};

SubjectChoices SubjectsInJournal(const Journal& journal, const QString& school,
                                 const ClassKey& class_key);

// With the teacher of the last such record, if there is any.
std::optional<Course> FindCourse(const Journal& journal, const QString& school,
                                 const ClassKey& class_key, const QString& subject);

}  // namespace keron
