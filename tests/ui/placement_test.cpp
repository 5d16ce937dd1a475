#include "ui/placement.h"

#include <QScreen>
#include <QWidget>

#include "support/testing.h"

namespace keron {
namespace {

TEST(PlaceOverParent, KeepsTheWindowOnTheScreen) {
  QWidget parent;
  parent.move(300, 100);
  const QSize screen = parent.screen()->availableSize();
  const struct {
    QSize size;
    QPoint offset;
    QRect expected;
  } kCases[] = {
      {{200, 100}, {20, 30}, {320, 130, 200, 100}},
      {{200, 100}, {-400, -200}, {0, 0, 200, 100}},
      {{screen.width() - 50, 100}, {}, {50, 100, screen.width() - 50, 100}},
      {screen * 2, {}, {{}, screen}},
  };
  for (const auto& [size, offset, expected] : kCases) {
    QWidget window(&parent, Qt::Dialog);
    PlaceOverParent(&window, size, offset);
    EXPECT_EQ(window.geometry(), expected);
  }
}

}  // namespace
}  // namespace keron
