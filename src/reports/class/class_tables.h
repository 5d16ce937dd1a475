// The three tables of a class report, as the user has ordered and headed them.
#pragma once

#include "base/cell_table.h"
#include "reports/class/class_report.h"

namespace keron {

// " 5-А(1) клас".
QString ClassTitle(const ClassKey& class_key);

// "Т", "Ч" or "1 с.": what a narrow column has room for.
QString KindCode(const QString& kind);
// The kind in full, with the letter of its code set off where that is not the first one.
QString SpelledKind(const QString& kind);

// Every table ends in a spare, empty column.
class ClassTables {
 public:
  // The columns and rows of the marks table.
  static constexpr int kNameColumn = 1, kAverageColumn = 2, kParticipationColumn = 3;
  static constexpr int kFirstMarkColumn = 4;
  static constexpr int kDateRow = 0, kKindRow = 1, kFigureRow = 2, kFirstPupilRow = 3;
  // The list has one column more before its marks, and the summary one row more above its figures.
  static constexpr int kShareColumn = 4, kFirstListMarkColumn = 5;
  static constexpr int kTopicRow = 2, kSummaryFigureRow = 3;

  enum class ListOrder { kByAverage, kByParticipation };

  explicit ClassTables(ClassReport report = {});

  const ClassReport& report() const { return report_; }
  int monitoring_count() const { return static_cast<int>(report_.monitorings.size()); }

  // The row of the monitorings' figures goes from СБ to КоУ to the quality, and round again.
  void CycleFigure();
  QString FigureCaption() const;
  void ShowFullDates() { full_dates_ = true; }

  // Highest mark first. Among equals, the outcome depends on the order before.
  void SortByMonitoring(int monitoring);
  void RestoreOrder();
  std::optional<int> sorted_monitoring() const { return sorted_monitoring_; }
  // While sorted: for each pupil of the marks table, the share of the level that begins there.
  const QStringList& level_shares() const { return level_shares_; }
  const ClassPupil& MarksPupil(int place) const { return report_.pupils[marks_order_[place]]; }
  CellTable MarksTable() const;
  // With the dates and kinds in full.
  CellTable MarksTableForExport() const;

  void OrderList(ListOrder order);
  ListOrder list_order() const { return list_order_; }
  // "[3]  " before the kind of a monitoring, once full dates have made a long list wide.
  QString ListNumberPrefix(int monitoring) const;
  const ClassPupil& ListPupil(int place) const { return report_.pupils[list_places_[place]]; }
  CellTable ListTable() const;

  // "СБ/КоУ/ПЯН".
  QString SummaryCaption() const;
  CellTable SummaryTable() const;

 private:
  enum class Figure { kAverage, kParticipation, kQuality };

  QString FigureText(const ClassMonitoring& monitoring, Figure figure) const;
  std::vector<int> BuildOrder() const;
  CellTable PupilTable(const std::vector<int>& order, int fixed_columns, int fixed_rows) const;
  CellTable NarrowTable(const std::vector<int>& order, int fixed_columns) const;

  ClassReport report_;
  Figure figure_ = Figure::kAverage;
  bool full_dates_ = false;

  std::vector<int> marks_order_;  // Indexes of pupils, as are the places below.
  std::optional<int> sorted_monitoring_;
  QStringList level_shares_;

  ListOrder list_order_ = ListOrder::kByAverage;
  std::vector<int> list_places_;
};

}  // namespace keron
