/*
 * Sends mouse, wheel and key events to a view of thirty points and checks which range of points it
 * shows. A range is the first point and the number of points, and it must stay within the chart.
 * The steps of a test build on each other, since each drag starts from the range the previous one
 * left.
 */
#include "ui/chart/chart_view.h"

#include <QScrollBar>
#include <QTest>

#include "support/widgets.h"

namespace keron {
namespace {

// Ten of thirty points, about 100 pixels each.
class ChartViewTest : public testing::Test {
 protected:
  ChartViewTest() {
    Chart chart{.points_per_page = 10, .value_axis = {.visible = false}};
    chart.points.assign(30, {"x", 1, color::kRed});
    view_.SetChart(chart);
    view_.resize(1020, 200);
    view_.show();
  }

  PointRange Drag(Qt::MouseButton button, int from, int to) {
    view_.grab();
    QTest::mousePress(&view_, button, {}, {from, 100});
    QTest::mouseMove(&view_, {to, 100});
    QTest::mouseRelease(&view_, button, {}, {to, 100});
    return view_.range();
  }

  ChartView view_{"Діаграма", nullptr};
};

TEST_F(ChartViewTest, PansByDraggingWheelAndKeysButNeverPastTheEnds) {
  // 300 pixels to the left are three points of about 100, so the range starts at 3. The next drag
  // would lead to -5 and stops at 0.
  EXPECT_EQ(Drag(Qt::LeftButton, 500, 200), PointRange(3, 10));
  EXPECT_EQ(Drag(Qt::LeftButton, 100, 900), PointRange(0, 10));
  QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&view_, &wheel);
  EXPECT_GT(view_.range().first, 0);
  QTest::keyClick(&view_, Qt::Key_End);
  EXPECT_EQ(view_.Picture().range, PointRange(20, 10));

  view_.Change([](Chart& chart) { chart.points_per_page = 25; });
  // With 25 to a page the last possible start is 30 - 25 = 5, so the former start of 20 is pulled
  // back.
  EXPECT_EQ(view_.range(), PointRange(5, 25));
  EXPECT_TRUE(Find<QScrollBar>(view_)->isVisible());
  view_.Change([](Chart& chart) { chart.points_per_page = 40; });
  EXPECT_EQ(view_.range(), PointRange(0, 30));
  EXPECT_FALSE(Find<QScrollBar>(view_)->isVisible());
}

TEST_F(ChartViewTest, ZoomsInOnTheDraggedPointsAndBackOut) {
  view_.EnableMouseZoom();
  EXPECT_EQ(Drag(Qt::RightButton, 700, 200), PointRange(5, 10));
  // Three pixels are too short a drag to count as a zoom.
  EXPECT_EQ(Drag(Qt::LeftButton, 260, 263), PointRange(5, 10));
  // The range starts at 5, so x = 260 falls on point 7 and x = 460 on point 9: three points, both
  // ends included.
  EXPECT_EQ(Drag(Qt::LeftButton, 260, 460), PointRange(7, 3));
  EXPECT_EQ(Drag(Qt::LeftButton, 460, 260), PointRange(0, 10));
}

}  // namespace
}  // namespace keron
