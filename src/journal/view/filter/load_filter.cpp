#include "journal/view/filter/load_filter.h"

namespace keron {

bool LoadFilter::operator()(const Record& header) {
  if (!criteria_ || PassesAllTests(header)) return true;
  is_complete_ = false;
  return false;
}

bool LoadFilter::PassesAllTests(const Record& header) {
  return FilterClassRange(header.class_key.number) && FilterClassLetter(header.class_key.letter) &&
         FilterSubject(header.subject) && FilterControlType(header.kind) &&
         FilterTeacher(header.teacher) && FilterDateRange(header.date) &&
         FilterExperience(header.teacher_code) && FilterCategory(header.teacher_code) &&
         FilterTeacherCode(header.teacher_code);
}

bool LoadFilter::FilterClassRange(int number) const { return criteria_->classes.Holds(number); }

bool LoadFilter::FilterClassLetter(const QString& letter) const {
  return criteria_->letters.isEmpty() || criteria_->letters.contains(letter);
}

bool LoadFilter::FilterSubject(const QString& subject) {
  return IsChosen(criteria_->subjects, subject);
}

// The legacy kind cannot be chosen, so it is never held against a record.
bool LoadFilter::FilterControlType(const QString& kind) {
  return criteria_->kinds.isEmpty() || kind == kLegacySemesterKind ||
         IsChosen(criteria_->kinds, kind);
}

bool LoadFilter::FilterTeacher(const QString& teacher) {
  return IsChosen(criteria_->teachers, teacher);
}

bool LoadFilter::FilterDateRange(QDate date) const { return criteria_->dates.Holds(date); }

bool LoadFilter::FilterExperience(const TeacherCode& code) const {
  return criteria_->years == Range<int>{0, TeacherCode::kMostYears} ||
         criteria_->years.Holds(code.Years());
}

bool LoadFilter::FilterCategory(const TeacherCode& code) {
  return criteria_->categories.isEmpty() || IsChosen(criteria_->categories, code.CategoryName());
}

bool LoadFilter::FilterTeacherCode(const TeacherCode& code) const {
  return criteria_->pin.isEmpty() || criteria_->pin == code.PinDigits();
}

bool LoadFilter::IsChosen(const QStringList& chosen, const QString& value) {
  const qsizetype matches = chosen.count(value);
  if (matches < chosen.size()) is_complete_ = false;
  return chosen.isEmpty() || matches > 0;
}

}  // namespace keron
