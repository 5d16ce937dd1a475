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

bool IsPossibleLetter(QStringView letter) { return IsNoneOrOneOf(letter, ClassLetters()); }

bool IsPossibleSubgroup(QStringView subgroup) { return IsNoneOrOneOf(subgroup, ClassSubgroups()); }

bool IsPossibleClass(const ClassKey& class_key) {
  return IsPossibleClassNumber(class_key.number) && IsPossibleLetter(class_key.letter) &&
         IsPossibleSubgroup(class_key.subgroup);
}

bool IsPossibleMark(int mark) { return mark == kNoMark || (mark >= 1 && mark <= kHighestMark); }

bool IsPossibleText(QStringView text) {
  return std::ranges::none_of(text, [](QChar character) {
    return character.category() == QChar::Other_Control && character != u'\t' &&
           character != u'\r' && character != u'\n';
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
  const auto is_given = [](const PupilMark& entry) { return entry.mark != kNoMark; };
  return std::ranges::all_of(marks,
                             [](const PupilMark& entry) { return IsPossibleMark(entry.mark); }) &&
         std::ranges::any_of(marks, is_given);
}

bool IsPossibleRecord(const Record& record) {
  return IsPossibleHeader(record) && ArePossibleMarks(record.marks) &&
         std::ranges::all_of(record.marks,
                             [](const PupilMark& entry) { return IsPossibleText(entry.pupil); });
}

}  // namespace keron
