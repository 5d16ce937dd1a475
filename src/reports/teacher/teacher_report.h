// The figures of "Табель педагогічної діяльності": every teacher who appears in the journal.
#pragma once

#include <optional>
#include <vector>

#include "base/cell_table.h"
#include "journal/data/journal.h"
#include "journal/data/lists_table.h"
#include "reports/teacher/teacher_columns.h"

namespace keron {

// A teacher's figures as they are shown, each scaled by DecimalsOf its column: СБ 7,33 is 733.
// The category is its CategoryNumber. A figure that cannot be worked out is missing.
class TeacherFigures {
 public:
  using Figure = std::optional<int64_t>;

  Figure& operator[](TeacherColumn column) { return figures_[IndexOf(column)]; }
  const Figure& operator[](TeacherColumn column) const { return figures_[IndexOf(column)]; }

 private:
  std::array<Figure, kTeacherColumnCount> figures_;
};

struct TeacherRow {
  QString name;
  QString school;
  QString category;  // The word, or a letter that is none of the five.
  QString subjects;  // Joined by commas.
  TeacherFigures figures;
  bool is_quality_whole = false;  // See Quality.
};

struct TeacherReport {
  QString title;
  FormulaKind formula = FormulaKind::kWeighted;
  bool several_schools = false;

  std::vector<TeacherRow> teachers;  // In alphabetical order.
  TeacherRow averages;

  // Each has a header, a row for each teacher, and an empty last row.
  CellTable monitorings_by_class;
  CellTable averages_by_class;
  CellTable averages_by_kind;
};

TeacherReport BuildTeacherReport(const Journal& journal, const ListsTable& lists);

}  // namespace keron
