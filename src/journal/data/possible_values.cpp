#include "journal/data/possible_values.h"

#include <algorithm>

#include "journal/data/journal.h"

namespace keron {
namespace {

bool IsNoneOrOneOf(QStringView text, const QStringList& items) {
  return text.isEmpty() || items.contains(text);
}

}  // namespace

bool IsPossibleClassNumber(int number) { return number >= 1 && number <= kHighestClassNumber; }

// A journal asks for each of its records, so the lists are made once.
bool IsPossibleLetter(QStringView letter) {
  static const QStringList letters = ClassLetters();
  return IsNoneOrOneOf(letter, letters);
}

bool IsPossibleSubgroup(QStringView subgroup) {
  static const QStringList subgroups = ClassSubgroups();
  return IsNoneOrOneOf(subgroup, subgroups);
}

bool IsPossibleClass(const ClassKey& class_key) {
  return IsPossibleClassNumber(class_key.number) && IsPossibleLetter(class_key.letter) &&
         IsPossibleSubgroup(class_key.subgroup);
}

bool IsPossibleMark(int mark) { return mark == kNoMark || (mark >= 1 && mark <= kHighestMark); }

// The control characters are C0, DEL and C1, and Unicode will add no others. A journal asks for
// every text of every record, so they are told by their codes.
bool IsPossibleText(QStringView text) {
  return std::ranges::none_of(text, [](QChar character) {
    const char16_t code = character.unicode();
    if (code < 0x20) return code != u'\t' && code != u'\r' && code != u'\n';
    return code >= 0x7F && code <= 0x9F;
  });
}

bool IsPossibleName(QStringView name) { return !name.isEmpty() && IsPossibleText(name); }

bool IsPossibleHeader(const Record& record) {
  return IsPossibleName(record.school) && IsPossibleClass(record.class_key) &&
         IsPossibleName(record.subject) && IsPossibleName(record.teacher) &&
         IsPossibleName(record.kind) && record.date.isValid() && IsPossibleText(record.topic) &&
         IsPossibleText(record.teacher_code.text());
}

bool ArePossibleMarks(const std::vector<PupilMark>& marks) {
  return std::ranges::all_of(marks,
                             [](const PupilMark& entry) { return IsPossibleMark(entry.mark); });
}

}  // namespace keron
