// The pupils' names under the marks that they got: record by record, and over all records.
#pragma once

#include "base/cell_table.h"
#include "methodical/methodical_forms.h"

namespace keron {

// Both tables have a row of headers and a row of totals.
inline constexpr int kFirstNameRow = 2;

struct NamesByRecord {
  CellTable table;           // With the columns of the main table.
  std::vector<int> numbers;  // For each row, the running number of its record; 0 for the headers.
};

// A block of rows for each record, as high as its longest list, and an empty row at the end.
NamesByRecord BuildNamesByRecord(const MethodicalForms& forms);

// One line of what the lists over all records were drawn from.
struct ListsSource {
  QString name;
  QString label;
  QStringList values;

  QString Text() const { return label + values.join(", "); }
};

// The subjects, kinds of control, classes and teachers.
std::array<ListsSource, 4> ListsSources(const MethodicalForms& forms);

enum class Repetitions { kKept, kDropped };

inline constexpr int kSourcesColumn = 1;  // Mark m follows m columns after it.

// An alphabetical list for each mark. A repetition is a further record with that mark.
CellTable BuildNamesByMark(const MethodicalForms& forms, Repetitions repetitions);

}  // namespace keron
