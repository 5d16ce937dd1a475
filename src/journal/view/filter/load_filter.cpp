#include "journal/view/filter/load_filter.h"

namespace keron {
namespace {

// Where a short code lacks a character that a test reads, that of the default code stands in.
TeacherCode Completed(const QString& code) {
  return TeacherCode::FromText(code + TeacherCode().text().mid(code.size()));
}

}  // namespace

bool LoadFilter::operator()(const Record& header, const QString& stored_code) const {
  if (!criteria_ || PassesAllTests(header, stored_code)) return true;
  is_complete_ = false;
  return false;
}

bool LoadFilter::PassesAllTests(const Record& header, const QString& code) const {
  return FilterClassRange(header.class_key.number) && FilterClassLetter(header.class_key.letter) &&
         FilterSubject(header.subject) && FilterControlType(header.kind) &&
         FilterTeacher(header.teacher) && FilterDateRange(header.date) && FilterExperience(code) &&
         FilterCategory(code) && FilterTeacherCode(code);
}

bool LoadFilter::FilterClassRange(int number) const { return criteria_->classes.Holds(number); }

bool LoadFilter::FilterClassLetter(const QString& letter) const {
  return criteria_->letters.isEmpty() || criteria_->letters.contains(letter);
}

bool LoadFilter::FilterSubject(const QString& subject) const {
  return IsChosen(criteria_->subjects, subject);
}

// The legacy kind cannot be chosen, so it is never held against a record.
bool LoadFilter::FilterControlType(const QString& kind) const {
  return criteria_->kinds.isEmpty() || kind == kLegacySemesterKind ||
         IsChosen(criteria_->kinds, kind);
}

bool LoadFilter::FilterTeacher(const QString& teacher) const {
  return IsChosen(criteria_->teachers, teacher);
}

bool LoadFilter::FilterDateRange(QDate date) const { return criteria_->dates.Holds(date); }

bool LoadFilter::FilterExperience(const QString& code) const {
  return criteria_->years == Range<int>{0, TeacherCode::kMostYears} ||
         criteria_->years.Holds(Completed(code).Years());
}

// An empty code holds no category, so nothing is held against it.
bool LoadFilter::FilterCategory(const QString& code) const {
  return code.isEmpty() || criteria_->categories.isEmpty() ||
         IsChosen(criteria_->categories, Completed(code).CategoryName());
}

// A short code is compared by what it holds of the PIN, so an empty one passes no PIN.
bool LoadFilter::FilterTeacherCode(const QString& code) const {
  return criteria_->pin.isEmpty() || criteria_->pin == code.mid(1, 4);
}

bool LoadFilter::IsChosen(const QStringList& chosen, const QString& value) const {
  const qsizetype matches = chosen.count(value);
  if (matches < chosen.size()) is_complete_ = false;
  return chosen.isEmpty() || matches > 0;
}

}  // namespace keron
