#include "ui/placement.h"

#include <QScreen>
#include <QVBoxLayout>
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

// A window whose layout needs more than it was given grows when it is shown, past the screen's
// edge.
TEST(KeepOnScreen, PullsAShownWindowBackOntoTheScreen) {
  QWidget parent;
  const QRect room = parent.screen()->availableGeometry();
  QWidget window(&parent, Qt::Dialog);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QWidget);
  layout->itemAt(0)->widget()->setMinimumHeight(415);
  PlaceOverParent(&window, {300, 400}, {50, room.height() - 400});
  window.show();
  ASSERT_GT(window.frameGeometry().bottom(), room.bottom());

  KeepOnScreen(&window);
  EXPECT_TRUE(room.contains(window.frameGeometry())) << window.frameGeometry().bottom();
  EXPECT_EQ(window.frameGeometry().left(), 50);
  EXPECT_GE(window.height(), 415);

  // One already on the screen stays where it is.
  window.move(20, 30);
  KeepOnScreen(&window);
  EXPECT_EQ(window.pos(), QPoint(20, 30));
}

}  // namespace
}  // namespace keron
