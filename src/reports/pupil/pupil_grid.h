// The grid of the pupil report, with the dates under the marks and the buttons that order it.
#pragma once

#include <map>

#include "reports/pupil/pupil_table.h"
#include "ui/grid.h"

class QRadioButton;

namespace keron {

class PupilGrid : public Grid {
  Q_OBJECT

 public:
  explicit PupilGrid(QWidget* parent);

  // Both start afresh: no added columns, no dates, no order buttons.
  void ShowBlank();
  void ShowReport(PupilReport report);

  void AddColumn(PupilColumn column);
  void ShowDates();
  void ShowOrderButtons();

  const PupilTable& table() const { return table_; }
  bool dates_shown() const { return dates_shown_; }
  bool order_buttons_shown() const { return order_buttons_shown_; }

 signals:
  // Both are empty for a cell without a mark.
  void WorkSelected(const QString& kind, const QString& topic);
  void Sorted();

 private:
  // A cell of the marks, counted from the first of them so that added columns do not move it.
  struct MarkPlace {
    int index;
    int row;

    bool operator==(const MarkPlace&) const = default;
  };

  void Reset(PupilReport report, bool is_blank);
  void Reload();
  void SizeCells();
  void SpanHeaders();
  void PlaceOrderButtons();
  void SortBy(PupilColumn column);
  void Select(Cell cell);

  MarkPlace PlaceOf(Cell cell) const;
  bool IsIn(Cell cell, PupilColumn column) const;
  void Style(Cell cell, CellLook& look) const;
  void StyleMarkColumn(Cell cell, CellLook& look) const;
  // The small grey line under a mark or an average.
  QString Footnote(Cell cell) const;

  PupilTable table_{PupilReport()};
  bool is_blank_ = true;
  bool dates_shown_ = false;
  bool order_buttons_shown_ = false;
  std::optional<MarkPlace> selected_;
  std::map<PupilColumn, QRadioButton*> order_buttons_;
};

}  // namespace keron
