// The table of a pupil report, with the columns that the user has added and in the chosen order.
#pragma once

#include "base/cell_table.h"
#include "reports/pupil/pupil_report.h"

namespace keron {

// What stands before the marks, in the order of the columns.
enum class PupilColumn { kNumber, kSubject, kTeacher, kGrade, kAverage, kRank, kParticipation };

class PupilTable {
 public:
  static constexpr int kHeaderRow = 0;
  static constexpr int kTotalsRow = 1;
  static constexpr int kFirstSubjectRow = 2;

  explicit PupilTable(PupilReport report);

  // Its subjects are in the order of the rows.
  const PupilReport& report() const { return report_; }

  // The grade brings the teacher and the rank with it. A column is never added twice.
  void AddColumn(PupilColumn column);
  std::optional<int> IndexOf(PupilColumn column) const;
  bool Has(PupilColumn column) const { return IndexOf(column).has_value(); }
  int first_figure_column() const { return Has(PupilColumn::kTeacher) ? 3 : 2; }
  int first_mark_column() const { return static_cast<int>(columns_.size()); }

  // By one of the four figures, best first. Among equals, the outcome depends on the order before.
  void SortBy(PupilColumn column);
  std::optional<PupilColumn> sorted_by() const { return sorted_by_; }

  // Of the totals row or of a subject's.
  const PupilFigures& FiguresAt(int row) const;
  // Null for a cell that holds neither a mark nor an absence.
  const PupilWork* WorkAt(int column, int row) const;

  CellTable ToTable() const;

 private:
  QString Text(PupilColumn column, int row) const;
  QString GradeText(int row) const;

  PupilReport report_;
  std::vector<PupilColumn> columns_ = {PupilColumn::kNumber, PupilColumn::kSubject,
                                       PupilColumn::kAverage, PupilColumn::kParticipation};
  std::optional<PupilColumn> sorted_by_;
};

}  // namespace keron
