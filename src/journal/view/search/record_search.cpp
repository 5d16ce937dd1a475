/*
 * Turns fields of a record into text, and uses that same text both to offer choices and to compare
 * records. A choice taken from the journal therefore matches at least the record it came from. The
 * search is a plain walk down the journal that keeps no state, so the caller passes the index to
 * go on from.
 */
#include "journal/view/search/record_search.h"

#include <algorithm>

#include "base/ukrainian_order.h"

namespace keron {
namespace {

using enum SearchField;

// Day 7 gives "07" and year 2025 gives "25", so years a century apart count as equal.
QString TwoDigits(int number) { return QString::number(number % 100).rightJustified(2, '0'); }

QString FieldText(const Record& record, SearchField field) {
  switch (field) {
    case kSchool:
      return record.school;
    case kClassNumber:
      return record.class_key.NumberText();
    case kLetter:
      return record.class_key.letter;
    case kSubgroup:
      return record.class_key.subgroup;
    case kSubject:
      return record.subject;
    case kTeacher:
      return record.teacher;
    case kDay:
      return TwoDigits(record.date.day());
    case kMonth:
      return TwoDigits(record.date.month());
    case kYear:
      return TwoDigits(record.date.year());
    case kKind:
      return record.kind;
  }
  Q_UNREACHABLE();
}

bool Matches(const Record& record, const SearchCriteria& criteria) {
  const auto has_value = [&](const auto& wanted) {
    return FieldText(record, wanted.first) == wanted.second;
  };
  // With no values the first part holds for any record, so empty criteria match every record.
  return std::ranges::all_of(criteria.values, has_value) &&
         (criteria.fragment.isEmpty() || record.topic.contains(criteria.fragment));
}

}  // namespace

QStringList SearchChoices(const Journal& journal, SearchField field) {
  QStringList values;
  if (field == kDay) {
    // All the days are offered, whether or not the journal has them.
    for (int day = 1; day <= 31; ++day) values.append(TwoDigits(day));
    return values;
  }
  for (const Record& record : journal) values.append(FieldText(record, field));
  values.removeDuplicates();
  values.removeIf([](const QString& value) { return value.trimmed().isEmpty(); });

  // The other fields keep the order in which their values first occur in the journal.
  const bool is_sorted =
      field == kSchool || field == kClassNumber || field == kSubgroup || field == kTeacher;
  return is_sorted ? SortedAlphabetically(values) : values;
}

std::optional<int> FindRecord(const Journal& journal, const SearchCriteria& criteria, int start) {
  // A start at or past the end finds nothing. It must not be negative, as it is used as an index
  // unchecked.
  for (int index = start; index < std::ssize(journal); ++index) {
    if (Matches(journal[index], criteria)) return index;
  }
  return std::nullopt;
}

}  // namespace keron
