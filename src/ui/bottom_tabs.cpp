/*
 * Builds a tab bar whose tabs hang downwards, rounded at their lower corners.
 */
#include "ui/bottom_tabs.h"

#include "ui/fonts.h"

namespace keron {

BottomTabs::BottomTabs(const QStringList& titles, QWidget* parent) : QTabBar(parent) {
  setShape(RoundedSouth);
  setExpanding(false);
  setFont(PixelFont(13));
  // The margin of -1 lets neighbouring borders share one pixel; the last tab has no neighbour to
  // overlap. The white upper border of the selected tab hides its edge there.
  setStyleSheet(
      "QTabBar::tab { background: silver; border: 1px solid gray; margin-right: -1px;"
      "  padding: 3px 10px; border-bottom-left-radius: 4px; border-bottom-right-radius: 4px; }"
      "QTabBar::tab:last, QTabBar::tab:only-one { margin-right: 0; }"
      "QTabBar::tab:selected { background: white; border-top-color: white; }");
  for (const QString& title : titles) addTab(title);
}

}  // namespace keron
