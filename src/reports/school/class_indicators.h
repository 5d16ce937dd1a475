// The table "Показники" of one school: a column for each class, to be ordered and rated.
#pragma once

#include <array>

#include "base/cell_table.h"
#include "reports/school/school_report.h"

namespace keron {

class ClassIndicators {
 public:
  enum Row {
    kOrdinals,
    kNames,
    kPupils,
    kSubjects,
    kMonitorings,
    kParticipation,
    kAverage,
    kQuality,
    kHighShare,
    kSufficientShare,
    kMiddleShare,
    kInitialShare,
    kRating,  // There only once the classes are rated.
    kRowCount,
  };
  static constexpr int kSchoolColumn = 2;
  static constexpr int kFirstClassColumn = 3;

  // The report must be of one school.
  explicit ClassIndicators(const SchoolReport& report);

  CellTable ToTable() const;
  bool IsRated() const { return rated_; }

  // The best class first, starting from the present order; kNames brings back the report's order.
  void SortClassColumns(Row row);

  // Rates the classes by the sums of their ranks in all rows, and brings back the report's order.
  void RateClasses();

 private:
  struct Figure {
    QString text;
    int64_t value = 0;  // Comparable within a row; 0 for an empty cell.
  };
  using Column = std::array<Figure, kRowCount>;

  static Column FiguresOf(const Progress& progress, FormulaKind formula);
  void CountSchool(const SchoolProgress& school, int subjects);
  // Signed so that the better class has the smaller key.
  static int64_t KeyOf(const Column& column, int row);

  QString school_code_;
  FormulaKind formula_;
  std::array<QString, kRowCount> totals_;
  Column school_;
  std::vector<Column> classes_;
  bool rated_ = false;
};

}  // namespace keron
