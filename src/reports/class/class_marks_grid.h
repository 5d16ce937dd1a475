// The class report's first view: the marks, which can be sorted by one monitoring.
#pragma once

#include "reports/class/class_grid.h"

namespace keron {

class ClassMarksGrid : public ClassGrid {
  Q_OBJECT

 public:
  // The button "Σ" stands for `grades_action`.
  ClassMarksGrid(ClassTables& tables, QAction* grades_action, QWidget* parent);

  // Shows the pupils in their first order, with no sort button checked and no check boxes.
  void Reset();
  void Reload();

  // Puts a checked box in the place of every sort button.
  void ShowCheckBoxes();

 signals:
  void ListRequested();
  void SummaryRequested();
  void Sorted();
  // The user has changed which monitorings are checked; these are their indexes.
  void MonitoringsChosen(const std::vector<int>& monitorings);

 private:
  template <typename Button>
  Button* AddMonitoringButton(int monitoring, const QString& name);
  void RemoveMonitoringButtons();
  void SortBy(int monitoring);
  std::vector<int> CheckedMonitorings() const;

  bool IsSorted(int column) const;
  void Style(Cell cell, CellLook& look) const;
  void DrawLevelShare(QPainter& painter, Cell cell, const QRect& rect) const;

  QToolButton* cycle_button_;
  std::vector<QAbstractButton*> monitoring_buttons_;  // All sort buttons, or all check boxes.
};

}  // namespace keron
