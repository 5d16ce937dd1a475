/*
 * Works ChartWindow through its arrows and menu and reads the result from the ChartView inside it.
 * Pressing the arrow for more bars starts a growth that goes on by itself, and an interval of 0 ms
 * lets it advance with mere turns of the event loop. The functions that show a chart modally
 * block, so those tests queue their answers first.
 */
#include "methodical/charts/chart_window.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "support/pdf_printer.h"
#include "support/widgets.h"
#include "ui/chart/chart_view.h"

namespace keron {
namespace {

using namespace std::chrono_literals;

Chart Bars(int count, int per_page) {
  Chart chart{.kind = ChartKind::kHorizontalBars, .points_per_page = per_page};
  chart.points.assign(count, {"x", 1, color::kRed});
  return chart;
}

TEST(ChartWindow, GrowsUntilAllPointsShowThenShrinksDownToTwo) {
  // With 42 points the page grows from 10 to 42. With 4 it already has room for all and stays at
  // 10.
  for (const int count : {42, 4}) {
    ChartWindow window(nullptr, {}, Bars(count, 10), std::nullopt, 0ms);
    window.show();
    const ChartView* view = Find<ChartView>(window);
    Click(window, "Більше стовпців");
    for (int tick = 0; tick < 100; ++tick) QCoreApplication::processEvents();
    const int grown = std::max(count, 10);
    EXPECT_EQ(view->chart().points_per_page, grown);

    // Growth has ended, so the very first press takes a point away.
    Click(window, "Менше стовпців");
    EXPECT_EQ(view->chart().points_per_page, grown - 1);
    // One press after full growth leaves 41 or 9 points to a page, and above 40 the labels take
    // the small font.
    EXPECT_EQ(view->chart().label_axis.font, Font(count > 40 ? 8 : 16));
    // More presses than there are points to remove show that the page stops at two.
    for (int press = 0; press < count + 10; ++press) Click(window, "Менше стовпців");
    EXPECT_EQ(view->range(), PointRange(0, 2));
  }
}

TEST(ChartWindow, TheOtherArrowHaltsGrowthWithoutTakingAPoint) {
  ChartWindow window(nullptr, {}, Bars(30, 10), std::nullopt, 0ms);
  window.show();
  const ChartView* view = Find<ChartView>(window);
  Click(window, "Більше стовпців");
  // Waits until growth is under way but, with 30 points to reach, most likely not yet done.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->range().count > 10; }));
  const int reached = view->range().count;
  Click(window, "Менше стовпців");
  // These turns would let growth that had not been halted go on.
  for (int tick = 0; tick < 10; ++tick) QCoreApplication::processEvents();
  EXPECT_EQ(view->range().count, reached);
}

// The chart of the ratings has no bar for the school, so the levels have one bar more.
TEST(ChartWindow, AFullyGrownChartTurnsIntoTheLevelsOfEveryClass) {
  // A chart that shows all its 12 points must show all 13 after the change, so the count is not
  // simply carried over.
  ChartWindow window(nullptr, {}, Bars(12, 10), Bars(13, 10), 0ms);
  window.show();
  Click(window, "Більше стовпців");
  for (int tick = 0; tick < 100; ++tick) QCoreApplication::processEvents();
  ChooseMenuItem(window, "Команди", "Діаграма по рівнях");
  EXPECT_EQ(Find<ChartView>(window)->range(), PointRange(0, 13));
}

TEST(ChartWindow, TheClassChartTurnsIntoLevelsAndPrintsAndSaves) {
  const QTemporaryDir folder;
  ModalAnswers answers;
  answers.Expect([](QWidget& window) {
    const ChartView* view = Find<ChartView>(window);
    // The page holds six bars at first. The levels must keep the five left after this press.
    Click(window, "Менше стовпців");
    ChooseMenuItem(window, "Команди", "Діаграма по рівнях");
    EXPECT_EQ(view->chart().title.lines, QStringList("Рівні навчальних досягнень учнів (%)"));
    EXPECT_EQ(view->chart().points_per_page, 5);
    ChooseMenuItem(window, "Команди", "Друк діаграми");
    ChooseMenuItem(window, "Команди", "Зберегти, як");
    window.close();
  });
  // Queued after the window's answer, since the file dialog opens while that one is running.
  answers.ExpectFileDialog({"levels"});
  ShowClassIndicatorChart(nullptr, {PdfPrinter(folder.filePath("levels.pdf")), folder.path()},
                          ExpectedTable("one-school", "school-indicators"), {6});
  // The name was given without an ending, and saving added .bmp.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"levels.bmp", "levels.pdf"}));
}

TEST(ChartWindow, TheTeacherChartHasNoLevelsAndShowsItsMenuNearTheTop) {
  ModalAnswers answers;
  answers.Expect([](QWidget& window) {
    EXPECT_FALSE(MenuItem(window, "Команди", "Діаграма по рівнях")->isEnabled());
    const QAction* menu = Find<QMenuBar>(window)->actions().front();
    // The menu shows while the pointer is in the top 50 rows of the chart, 0 to 49, so row 50
    // hides it.
    for (const int y : {50, 49}) {
      QTest::mouseMove(window.windowHandle(), Find<ChartView>(window)->mapToParent(QPoint(200, y)));
      EXPECT_EQ(menu->isVisible(), y < 50);
    }
    window.close();
  });
  ShowTeacherIndicatorChart(nullptr, {}, ExpectedTable("one-school", "teacher-rated"), {8});
}

}  // namespace
}  // namespace keron
