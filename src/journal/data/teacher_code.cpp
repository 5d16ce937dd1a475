/*
 * Reads and rebuilds a code by fixed places: character 0 tells whether the PIN is private, 1 to 4
 * hold the PIN, 5 the years as a letter and 6 the category's letter. Each With method copies the
 * code and overwrites characters in place, so the length stays seven and the original does not
 * change.
 */
#include "journal/data/teacher_code.h"

#include <algorithm>

namespace keron {
namespace {

constexpr const char* kNoPin = "0000";

}  // namespace

QStringList CategoryNames() { return {"нема", "спец", "друга", "перша", "вища"}; }

std::optional<int> CategoryNumber(const QString& name) {
  const int number = static_cast<int>(CategoryNames().indexOf(name));
  return number < 0 ? std::nullopt : std::optional(number);
}

TeacherCode TeacherCode::FromText(const QString& text) {
  TeacherCode code;
  if (text.size() >= kLength) code.text_ = text.left(kLength);
  return code;
}

QString TeacherCode::Pin() const {
  const QString pin = PinDigits();
  return pin == kNoPin ? QString() : pin;
}

QString TeacherCode::CategoryName() const {
  // The first letters of the five words differ, so one letter is enough to find the word.
  for (const QString& name : CategoryNames()) {
    if (name.front() == CategoryLetter()) return name;
  }
  return CategoryLetter();
}

TeacherCode TeacherCode::WithPin(const QString& pin, bool is_private) const {
  Q_ASSERT(pin.isEmpty() || pin.size() == 4);
  return With(0, (is_private ? "1" : "0") + (pin.isEmpty() ? kNoPin : pin));
}

// Counts on from 'A': 0 years give 'A', 12 give 'M', and 60 are first cut to 50, which gives 's'.
TeacherCode TeacherCode::WithYears(int years) const {
  return With(5, QChar(u'A' + std::clamp(years, 0, kMostYears)));
}

TeacherCode TeacherCode::WithCategory(QChar letter) const { return With(6, letter); }

TeacherCode TeacherCode::With(int position, const QString& characters) const {
  TeacherCode code = *this;
  code.text_.replace(position, characters.size(), characters);
  return code;
}

}  // namespace keron
