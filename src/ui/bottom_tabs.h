// The row of tabs that hangs under a report's tables.
#pragma once

#include <QTabBar>

namespace keron {

class BottomTabs : public QTabBar {
  Q_OBJECT

 public:
  BottomTabs(const QStringList& titles, QWidget* parent);
};

}  // namespace keron
