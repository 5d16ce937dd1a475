/*
 * Gathers the choices for a class report by walking the whole journal for each question. Classes
 * are narrowed by school, subjects by school and class, and FindCourse adds the subject to find a
 * single course. Nothing is kept between calls, so the answers follow the journal as it stands.
 */
#include "reports/class/class_choices.h"

#include "base/ukrainian_order.h"

namespace keron {
namespace {

// Keeps the order of first appearance and tells whether the item was new.
bool AddOnce(QStringList& items, const QString& item) {
  if (items.contains(item)) return false;
  items.append(item);
  return true;
}

}  // namespace

ClassChoices ClassesInJournal(const Journal& journal, const QString& school) {
  ClassChoices choices;
  for (const Record& record : journal) {
    if (record.school != school) continue;
    AddOnce(choices.numbers, record.class_key.NumberText());
    AddOnce(choices.letters, ItemOrNone(record.class_key.letter));
    AddOnce(choices.subgroups, ItemOrNone(record.class_key.subgroup));
  }
  // Numbers and letters are sorted, while subgroups stay in the order in which the journal first
  // mentions them.
  return {SortedAlphabetically(choices.numbers), SortedAlphabetically(choices.letters),
          choices.subgroups};
}

SubjectChoices SubjectsInJournal(const Journal& journal, const QString& school,
                                 const ClassKey& class_key) {
  SubjectChoices choices;
  for (const Record& record : journal) {
    if (record.class_key != class_key || record.school != school) continue;
    if (AddOnce(choices.subjects, record.subject)) {
      // Runs only for a subject not met before, and each new one overwrites the number. Records of
      // A with 20 marks, B with 18 and A with 21 leave 18.
      choices.pupils = static_cast<int>(record.marks.size());
    }
  }
  return choices;
}

std::optional<Course> FindCourse(const Journal& journal, const QString& school,
                                 const ClassKey& class_key, const QString& subject) {
  // Searching from the end makes the latest entry win when a course has changed its teacher.
  const auto last = std::find_if(journal.rbegin(), journal.rend(), [&](const Record& record) {
    return record.class_key == class_key && record.subject == subject && record.school == school;
  });
  if (last == journal.rend()) return std::nullopt;
  return Course{school, class_key, subject, last->teacher};
}

}  // namespace keron
