// Looking for records by the values of their fields and by a fragment of their topic.
#pragma once

#include <map>

#include "journal/data/journal.h"

namespace keron {

enum class SearchField {
  kSchool,
  kClassNumber,
  kLetter,
  kSubgroup,
  kSubject,
  kTeacher,
  kDay,
  kMonth,
  kYear,
  kKind,
};

struct SearchCriteria {
  std::map<SearchField, QString> values;  // A field that is not here may hold anything.
  QString fragment;                       // Capitals and small letters differ.

  bool IsEmpty() const { return values.empty() && fragment.isEmpty(); }
};

// The values that the field can be searched for, in the order in which they are offered.
QStringList SearchChoices(const Journal& journal, SearchField field);

// The first record from the index `start` on that meets all the criteria.
std::optional<int> FindRecord(const Journal& journal, const SearchCriteria& criteria, int start);

}  // namespace keron
