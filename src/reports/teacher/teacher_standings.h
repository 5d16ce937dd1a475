// The teachers' table of indicators as the user orders, rates and shortens it.
#pragma once

#include "reports/teacher/teacher_report.h"

namespace keron {

class TeacherStandings {
 public:
  // Begins in alphabetical order.
  explicit TeacherStandings(TeacherReport report);

  const TeacherReport& report() const { return report_; }
  TeacherColumn sort_column() const { return sort_column_; }
  bool IsAlphabetical() const { return sort_column_ == TeacherColumn::kName; }
  bool is_rated() const { return is_rated_; }

  // Best first, and those without the figure last. Equals fall as the order so far makes them,
  // except by name and by the rating, which start from the alphabet and leave the averages last.
  void SortBy(TeacherColumn column, bool with_averages = false);

  // Ranks the teachers by the sum of their ranks in all the indicators, and goes back to the
  // alphabetical order.
  void Rate();

  void AbbreviateSubjects();

  // The header, then the teachers and the averages in their present order.
  CellTable Table() const;
  int AveragesTableRow() const;

 private:
  // In `order_`, the averages row; a teacher is an index into the report's.
  static constexpr int kAverages = -1;

  const TeacherRow& RowOf(int index) const;
  QString HeaderText(TeacherColumn column) const;
  QString CellText(const TeacherRow& row, TeacherColumn column) const;

  TeacherReport report_;
  std::vector<int> order_;
  TeacherColumn sort_column_ = TeacherColumn::kName;
  bool is_rated_ = false;
};

}  // namespace keron
