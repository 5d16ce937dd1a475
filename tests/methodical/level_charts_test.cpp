/*
 * Checks the charts of mark levels twice over: as data built straight from records and indicators,
 * and through a live window. Marks turns a chart into one line of text, so all its points are
 * compared at once. The window tests share a fixture that opens the window over one sample school;
 * they pick menu items and read the chart back from the view.
 */
#include "methodical/level_charts.h"

#include <QTest>

#include "methodical/level_charts_window.h"
#include "support/pdf_printer.h"
#include "support/samples.h"
#include "support/widgets.h"
#include "ui/chart/chart_view.h"

namespace keron {
namespace {

using namespace std::chrono_literals;

QString Marks(const Chart& chart) {
  QStringList marks;
  for (const ChartPoint& point : chart.points) marks << chart.MarkOf(point);
  return marks.join('|');
}

TEST(LevelCharts, TitlesNameOnlyWhatAllRecordsShare) {
  ListsTable lists;
  lists.Put("KX-3", TeacherList{.institution = "Ліцей"});
  lists.Put("KX-7", TeacherList{.institution = "Гімназія"});
  const Record first{"KX-3", {5, "А", "1"}, "Алгебра", "Ткач І.Б."};

  const std::pair<Record, QString> cases[] = {
      {{"KX-3", {5, "А", "2"}, "Алгебра", ""}, "Ліцей| 5-А клас|Алгебра|Вчитель: Ткач І.Б."},
      {{"KX-7", {5, "А"}, "Алгебра", "Ткач І.Б."}, " 5-А клас|Алгебра|Вчитель: Ткач І.Б."},
      {{"KX-3", {5}, "Алгебра", "Мороз З.Г."}, "Ліцей|Алгебра"},
      {{"KX-3", {6, "А"}, "Хімія", "Ткач І.Б."}, "Ліцей|Вчитель: Ткач І.Б."},
  };
  for (const auto& [last, titles] : cases) {
    // The odd record comes last, after two equal ones, so comparing just the first pair would not
    // do. A blank teacher or another subgroup does not break what is shared, but a class without
    // its letter does: 5 against 5-А drops the class line.
    EXPECT_EQ(ChartTitlesForSelection({first, first, last}, lists).join('|'), titles);
  }
  EXPECT_EQ(ChartTitlesForSelection({}, lists), QStringList());
}

TEST(LevelCharts, ALevelWithoutMarksHasNoSlice) {
  // Three marks count: one low of three is 33,3 % and two high are 66,7 %, while the two levels
  // between get no point. The pupil chart gives the four listed, then the three with marks.
  const Indicators some = CalcRowIndicators(RecordWithMarks({2, 12, 11, kNoMark}));
  EXPECT_EQ(Marks(BuildLevelsPie(some, {})), "Початковий 33,3 %|Високий 66,7 %");
  EXPECT_EQ(Marks(BuildPupilCountChart(some, {})), "4|3");

  const Indicators none = CalcRowIndicators(RecordWithMarks({kNoMark}));
  EXPECT_EQ(Marks(BuildLevelsPie(none, {})), "");
  EXPECT_EQ(Marks(BuildPupilCountChart(none, {})), "1");
}

class LevelChartsWindowTest : public testing::Test {
 protected:
  LevelChartsWindowTest() { window_.show(); }

  const Chart& Shown() const { return Find<ChartView>(window_)->chart(); }

  const Sample sample_ = LoadSample(kOneSchool);
  const ScratchFolder folder_;
  // Declared last, since it is built from the sample and the folder and has to go before them.
  LevelChartsWindow window_{nullptr,
                            {PdfPrinter(folder_.filePath("chart.pdf")), folder_.path()},
                            sample_.journal,
                            sample_.lists,
                            1ms};
};

TEST_F(LevelChartsWindowTest, EachFigureJoinsThePiesTitleOnce) {
  EXPECT_EQ(Marks(Shown()), "Початковий 20,3 %|Середній 30 %|Достатній 25,8 %|Високий 24 %");
  // The second round asks for each figure again after the pie has been chosen anew; the title must
  // still end with one line per figure.
  for (int round = 0; round < 2; ++round) {
    for (const char* figure : {"Якість навчання", "Середній бал", "Коефіцієнт участі"}) {
      ChooseMenuItem(window_, "Команди", figure);
      EXPECT_FALSE(MenuItem(window_, "Команди", figure)->isEnabled());
    }
    ChooseMenuItem(window_, "Діаграми", "Якість навчання");
  }
  EXPECT_THAT(
      Shown().title.lines,
      testing::ElementsAre(sample_.lists.GetSchoolName("KX-3"), "Показник якості навчання % = 54,6",
                           "Середній бал = 6,64", "Коефіцієнт участі = 0,86"));
}

TEST_F(LevelChartsWindowTest, PrintsAndSavesTheChartThatIsShown) {
  ChooseMenuItem(window_, "Діаграми", "Кількість учнів");
  EXPECT_EQ(Shown().kind, ChartKind::kUprightBars);
  EXPECT_FALSE(MenuItem(window_, "Команди", "Середній бал")->isEnabled());

  ModalAnswers answers;
  answers.ExpectFileDialog({"bars"});
  ChooseMenuItem(window_, "Команди", "Зберегти, як");
  const QImage saved(folder_.filePath("bars.bmp"));
  EXPECT_EQ(saved.pixelColor(saved.width() / 4, saved.height() / 2), QColor(128, 192, 64));
  ChooseMenuItem(window_, "Команди", "Друк");
  EXPECT_TRUE(QFile::exists(folder_.filePath("chart.pdf")));
}

TEST_F(LevelChartsWindowTest, ThePieTurnsUntilTheWindowCloses) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown().rotation > 2; }));
  window_.close();
  // Read only after closing, since the pie may turn right up to then; the wait below has to run
  // out without a change.
  const int rotation = Shown().rotation;
  EXPECT_FALSE(QTest::qWaitFor([&] { return Shown().rotation != rotation; }, 30));
}

}  // namespace
}  // namespace keron
