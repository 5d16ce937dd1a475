/*
 * Checks the charts built from finished indicator tables: their titles, values, colours, labels
 * and scales. Each builder takes a CellTable and the number of a row or column, and yields nothing
 * usable when that one cannot be charted. Values and Colors flatten a chart's points into one
 * string, so a row of bars can be compared at a glance. The last test feeds the record charts
 * plain numbers.
 */
#include "methodical/charts/class_chart.h"
#include "methodical/charts/record_charts.h"
#include "methodical/charts/teacher_chart.h"
#include "support/testing.h"

namespace keron {
namespace {

// Keeps the order of the points, so the expected strings also fix the order of the bars.
template <typename Describe>
QString Each(const Chart& chart, Describe describe) {
  QStringList texts;
  for (const ChartPoint& point : chart.points) texts << describe(point);
  return texts.join(' ');
}

QString Values(const Chart& chart) {
  return Each(chart, [](const ChartPoint& point) { return ChartValueText(point.value); });
}

QString Colors(const Chart& chart) {
  return Each(chart, [](const ChartPoint& point) { return point.color.name().mid(1); });
}

CellTable Classes() { return ExpectedTable("one-school", "school-indicators-rated"); }
CellTable Teachers() { return ExpectedTable("one-school", "teacher-rated"); }

TEST(ClassChart, DrawsTheChosenRow) {
  // The first bar is the school's, followed by the classes; the total in the title counts the
  // classes alone, as in 9 + 7 + 8 + 7 = 31. Row 12, the rating, has no bar for the school, so its
  // first label is that of class 5А.
  const struct {
    ClassChartOptions options;
    QString title, values;
    double maximum;
  } cases[] = {
      {{2}, "Кількість учнів по класах|Всього: 31", "7 9 7 8 7", 40},
      {{4}, "Кількість проведених моніторингів по класах|Всього: 37", "9 12 10 9 6", 13},
      {{5}, "Коєфіцієнт участі учнів в моніторингах по класах", "0,86 0,9 0,9 0,77 0,84", 1},
      {{7}, "Показник якості навчання по класах %", "51,4 56,9 41,1 54 51,4", 100},
      {{7, FormulaKind::kUpperLevels},
       "Якісний показник навчання по класах %",
       "51,4 56,9 41,1 54 51,4",
       100},
      {{11}, "Показник початкового рівня навчання по класах %", "22,6 33,3 14,3 25 14,3", 100},
      {{12}, "Рейтинг по класах", "3 1 2 0", 5},
  };
  for (const auto& [options, title, values, maximum] : cases) {
    const Chart chart = BuildClassIndicatorChart(Classes(), options).value();
    EXPECT_EQ(chart.title.lines.join('|'), title);
    EXPECT_EQ(Values(chart), values) << title;
    EXPECT_EQ(chart.maximum, maximum) << title;
    EXPECT_EQ(chart.points[0].label, options.row == 12 ? "1\n5А" : "ЗНЗ");
  }
  EXPECT_FALSE(BuildClassIndicatorChart(Classes(), {1}));
  // The rating can be charted only from a table that has the ratings filled in.
  EXPECT_FALSE(BuildClassIndicatorChart(ExpectedTable("one-school", "school-indicators"), {12}));
}

// The averages change colour at 10, 7 and 4: 10,00 is green, 9,99 and 7,00 yellow, 6,99 and 4,00
// cyan, 3,50 red. The empty cell gives no point, so seven cells make six colours.
TEST(ClassChart, BandsAveragesAndSkipsEmptyCells) {
  CellTable table({12, 7});
  int column = 2;
  for (const char* average : {"10,00 ", "9,99", "", "7,00", "6,99", "4,00", "3,50"}) {
    table.Set(column++, 6, average);
  }
  const Chart chart = BuildClassIndicatorChart(table, {6}).value();
  EXPECT_EQ(Colors(chart), "00ff00 ffff00 ffff00 00ffff 00ffff ff0000");
  EXPECT_EQ(chart.points_per_page, 10);
  // One column fewer than above brings the page down from 10 points to 6.
  EXPECT_EQ(BuildClassIndicatorChart(CellTable({11, 7}), {6})->points_per_page, 6);
}

TEST(ClassChart, StacksTheLevelsFromTheHighestUp) {
  CellTable table = Classes();
  // Empties the four level cells of the last class, to show that here it keeps its place with a
  // total of 0.
  for (int row = 8; row <= 11; ++row) table.Set(6, row, "");
  const Chart chart = BuildClassLevelsChart(table);
  EXPECT_EQ(Values(chart), "22,6 33,3 0 25 0");
  EXPECT_EQ(chart.points[0].label, "KX-3\nI    - 22,6\nII  - 35,5\nIII - 19,4\nIV  - 22,6");
  EXPECT_EQ(chart.points[2].label, "5Б\n14,3\n57,1\n28,6\n0,0");
  // A point's own value is level IV, at the bottom, and the others are stacked on it from III up
  // to I. For class 5Б that is 0, then 28,6, 57,1 and 14,3.
  EXPECT_EQ(chart.points[2].stacked.front().value, 28.6);
  EXPECT_EQ(chart.points[2].stacked.back().value, 14.3);
  EXPECT_EQ(chart.points[4].Total(), 0);
}

TEST(TeacherChart, DrawsTheChosenColumn) {
  // Most columns end with the averages row, hence seven values for six teachers; the overall
  // rating has six. The label adds the category for the years of service, and the years too for
  // the category, which is drawn as a number up to 5.
  const struct {
    int column;
    QString title, values, first_label;
    double maximum;
  } cases[] = {
      {3, "Педагогічний стаж", "26 15 33 19 23 20 22", "Андрієнко Н.Є.(вища) - 1", 36},
      {4, "Категорія", "5 5 1 1 1 4 2", "Андрієнко Н.Є.(вища, 26) - 1", 5},
      {6, "Кількість робіт учнів", "42 42 24 62 6 41 36", "Андрієнко Н.Є. - 1", 68},
      {13, "Низький рівень(%)", "21,4 16,7 16,7 24,2 16,7 19,5 19,2", "Андрієнко Н.Є. - 1", 100},
      {14, "Різниця між СБ  за  видом  контролю", "1,5 1,59 2,12 2,25 0 1,23 1,45",
       "Андрієнко Н.Є. - 1", 9},
      {15, "Загальний рейтинг", "3 1 2 4 6 5", "Андрієнко Н.Є. - 1", 6},
  };
  for (const auto& [column, title, values, first_label, maximum] : cases) {
    const Chart chart = BuildTeacherIndicatorChart(Teachers(), {column}).value();
    EXPECT_EQ(chart.side_title.lines, QStringList(title));
    EXPECT_EQ(Values(chart), values) << title;
    EXPECT_EQ(chart.points[0].label, first_label);
    EXPECT_EQ(chart.maximum, maximum) << title;
  }
  // Column 1 cannot be drawn as a chart.
  EXPECT_FALSE(BuildTeacherIndicatorChart(Teachers(), {1}));
}

TEST(TeacherChart, ColoursChangeAtTheEdgesOfTheBands) {
  // Neighbouring values on both sides of an edge fix where a band ends: 3 and 4 years differ, as
  // do 10 and 11, and 1,00 and 1,01. An unknown category is coloured like нема. Column 5 has the
  // same number in both filled cells, so the second colour is there because the row is that of the
  // averages.
  const struct {
    int column;
    QStringList cells;  // The last is the averages row's.
    QString colors;
  } cases[] = {
      {3,
       {"3", "4", "10", "11", "21", "36", "51"},
       "ff40ff 0080ff 0080ff 00ff80 ffff60 a09060 a09060"},
      {4,
       {"нема", "ж", "спец", "друга", "перша", "", "вища"},
       "804040 804040 ff40ff 0080ff 00ff80 ffff60"},
      {5, {"1", "", "", "", "", "", "1"}, "ff8000 ff2000"},
      {14, {"1,00", "1,01", "2,00", "", "", "", "2,01"}, "0080ff ffff00 ffff00 ff0000"},
  };
  for (const auto& [column, cells, colors] : cases) {
    CellTable table = Teachers();
    // Row 0 holds the headings, so the cells start at row 1.
    for (int i = 0; i < cells.size(); ++i) table.Set(column, i + 1, cells[i]);
    EXPECT_EQ(Colors(BuildTeacherIndicatorChart(table, {column}).value()), colors);
  }
}

TEST(RecordCharts, RoundSharesToEvenAndColourParticipation) {
  // FromScaled takes tenths, so 125 is 12,5. Halves go to the even neighbour: 12,5 becomes 12 and
  // 37,5 becomes 38, while 49,6 simply rounds to 50.
  const auto share = Fixed<1>::FromScaled;
  EXPECT_EQ(Values(LevelBarsChart({share(125), share(375), share(0), share(496)})), "12 38 0 50");

  // The second colour depends on the share of the 40 pupils: 30 are 75 %, 29 and 21 lie between 50
  // % and 75 %, and 20 are exactly 50 %, which still falls in the lowest band. With no
  // participants the second point is left out.
  for (const auto& [participants, colors] : {std::pair(30, "80c040 f0e0a0"),
                                             {29, "80c040 00ffff"},
                                             {21, "80c040 00ffff"},
                                             {20, "80c040 f06040"},
                                             {0, "80c040"}}) {
    EXPECT_EQ(Colors(ParticipationChart(40, participants)), colors) << participants;
  }
}

}  // namespace
}  // namespace keron
