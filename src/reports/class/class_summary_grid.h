// The class report's third view: every monitoring with its typeset topic and all three figures.
#pragma once

#include <QHash>
#include <QImage>

#include "reports/class/class_grid.h"

namespace keron {

class ClassSummaryGrid : public ClassGrid {
  Q_OBJECT

 public:
  ClassSummaryGrid(ClassTables& tables, QWidget* parent);

  void Reload();

 signals:
  void BackRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int TopicRowHeight() const;
  void Style(Cell cell, CellLook& look) const;

  QHash<int, QImage> topic_pictures_;  // By column, of those that have come into view.
};

}  // namespace keron
