// The class report's second view: the pupils listed by their average or their participation.
#pragma once

#include "reports/class/class_grid.h"

class QRadioButton;

namespace keron {

class ClassListGrid : public ClassGrid {
  Q_OBJECT

 public:
  ClassListGrid(ClassTables& tables, QWidget* parent);

  // Shows the list by average.
  void Reset();
  void Reload();

 signals:
  void BackRequested();
  void Sorted();

 private:
  QRadioButton* AddSwitch(int column, ClassTables::ListOrder order, const QString& name);
  bool IsByAverage() const;
  void Style(Cell cell, CellLook& look) const;
  void DrawMonitoringNumber(QPainter& painter, Cell cell, const QRect& rect) const;
  // Empty unless the cell holds the kind of a numbered monitoring.
  QString NumberPrefixAt(Cell cell) const;

  QRadioButton* by_average_;
  QToolButton* cycle_button_;
};

}  // namespace keron
