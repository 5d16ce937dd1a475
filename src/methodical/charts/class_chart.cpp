/*
 * Turns a table of class results into charts: one indicator as a bar per class, or the four levels
 * as stacked bars. The requested row picks an entry of kLooks, which sets title, scale, shape and
 * colours, and then the bars are added from the table's columns. Cells without a number give no
 * bar in the indicator charts but count as zero in the stacks. Both builders start from the same
 * bare chart and only read the table.
 */
#include "methodical/charts/class_chart.h"

#include <algorithm>
#include <cmath>

#include "methodical/charts/indicator_bars.h"

namespace keron {
namespace {

// Column 0 holds the totals and column 2 the whole school; from column 3 on there is one column
// for each class.
constexpr int kTotalColumn = 0;
constexpr int kSchoolColumn = 2;
constexpr int kFirstClassColumn = 3;

// The values are row indexes of the table. The order also ties kLooks to the rows and the levels
// to their shares, so a row put in between shifts both.
enum Row {
  kCodeRow,
  kNamesRow,
  kPupilsRow,
  kSubjectsRow,
  kMonitoringsRow,
  kParticipationRow,
  kAverageRow,
  kQualityRow,
  kHighRow,
  kSufficientRow,
  kMiddleRow,
  kInitialRow,
  kRatingRow,
};

constexpr QColor kLemon(255, 255, 128);
constexpr QColor kWine(128, 0, 64);
constexpr ChartBackground kGreenGround{kLemon, QColor(100, 200, 100)};
constexpr ChartBackground kPinkGround{kLemon, QColor(255, 128, 192)};
constexpr ChartBackground kGreyGround{QColor(220, 220, 200), QColor(192, 192, 255)};

// How the chart of one row looks. The colour is left out for the average, where each bar gets its
// own from its value.
struct RowLook {
  const char* title;
  double maximum;  // 0 when it follows the values.
  BarShape shape;  // Plain rectangles are flat, the others are in 3D.
  ChartBackground background;
  QColor color;
};

// From kPupilsRow to kRatingRow.
constexpr RowLook kLooks[] = {
    {"Кількість учнів по класах", 40, BarShape::kRectangle, {kLemon, QColor(128, 128, 255)}, kWine},
    {"Кількість навчальних предметів по класах", 25, BarShape::kRectangle, kGreenGround,
     QColor(160, 160, 255)},
    {"Кількість проведених моніторингів по класах",
     0,
     BarShape::kPyramid,
     {kLemon, color::kFuchsia},
     color::kTeal},
    {"Коєфіцієнт участі учнів в моніторингах по класах", 1, BarShape::kRectangle, kGreenGround,
     QColor(140, 160, 255)},
    {"Середній бал по класах", 12, BarShape::kCylinder, kGreyGround, {}},
    {"Показник якості навчання по класах %", 100, BarShape::kGradient, kPinkGround, color::kPurple},
    {"Показник високого рівня навчання по класах %", 100, BarShape::kGradient, kPinkGround,
     color::kLime},
    {"Показник достатнього рівня навчання по класах %", 100, BarShape::kGradient, kPinkGround,
     color::kYellow},
    {"Показник cереднього рівня навчання по класах %", 100, BarShape::kGradient, kPinkGround,
     color::kAqua},
    {"Показник початкового рівня навчання по класах %", 100, BarShape::kGradient, kPinkGround,
     color::kRed},
    {"Рейтинг по класах",
     0,
     BarShape::kCylinder,
     {QColor(255, 160, 255), QColor(255, 128, 0)},
     QColor(128, 192, 255)},
};

int ClassCount(const CellTable& table) { return table.columns() - kFirstClassColumn; }

Chart EmptyClassChart(const CellTable& table, const QString& title) {
  Chart chart;
  // Eight classes still give 6 points to a page; nine give 10.
  chart.points_per_page = ClassCount(table) > 8 ? 10 : 6;
  chart.title = {.lines = {title}, .font = Font(18)};
  chart.value_axis.visible = false;
  chart.label_axis = {.font = Font(16), .color = color::kMaroon};
  chart.label_band = QColor(255, 255, 255, 170);
  chart.marks = {.font = Font(11), .background = kLemon, .arrow_length = 10};
  return chart;
}

// Expects chart.maximum to be set already, and replaces it only for the number of monitorings.
// There the scale follows the largest class.
void AddIndicatorBars(Chart& chart, const CellTable& table, int row, QColor row_color) {
  double largest = 0;
  for (int column = kSchoolColumn; column < table.columns(); ++column) {
    const std::optional<double> value = ChartValueOf(table.At(column, row));
    if (!value) continue;
    ChartPoint bar{table.At(column, kNamesRow), *value, row_color};
    // The school's bar comes first, with a fixed label in place of the name in the table.
    if (column == kSchoolColumn) bar.label = "ЗНЗ";
    // Sets the school apart from the classes, which keep the colour of the row.
    if (column == kSchoolColumn && row == kQualityRow) bar.color = kWine;
    if (row == kAverageRow) bar.color = AverageBarColor(*value);
    // The school's own value does not stretch the scale.
    if (column != kSchoolColumn) largest = std::max(largest, *value);
    chart.points.push_back(bar);
  }
  if (row == kMonitoringsRow) chart.maximum = CountPlusTenth(largest);
}

// The best class gets the tallest bar.
void AddRatingBars(Chart& chart, const CellTable& table, QColor color) {
  chart.maximum = ClassCount(table) + 1;
  // The marks carry both the rating and the class name, so labels on the axis would repeat them.
  chart.label_axis.visible = false;
  chart.marks = {.content = MarkContent::kLabel,
                 .font = Font(12, kRegular, Face::kMono),
                 .background = color::kYellow,
                 .arrow_length = 16};
  for (int column = kFirstClassColumn; column < table.columns(); ++column) {
    const QString& cell = table.At(column, kRatingRow);
    const std::optional<double> rating = ChartValueOf(cell);
    if (!rating) continue;
    const QString label = cell.trimmed() + "\n" + table.At(column, kNamesRow).trimmed();
    // Turns places into heights: among 10 classes the first place gets 9 and the tenth gets 0, on
    // a scale up to 11.
    chart.points.push_back({label, std::abs(*rating - ClassCount(table)), color});
  }
}

// Builds one stacked bar whose label lists the shares line by line. Only the school's label names
// the levels; the lines of the others follow the same order.
ChartPoint LevelsBar(const CellTable& table, int column) {
  constexpr std::array kNames = {"I    - ", "II  - ", "III - ", "IV  - "};
  const bool is_school = column == kSchoolColumn;
  QStringList lines = {table.At(column, is_school ? kCodeRow : kNamesRow).trimmed()};
  for (const Level level : kLevels) {
    // Counts upwards from the lowest level's row: a level of value 0 reads kInitialRow, and 3
    // reads kHighRow.
    const QString share = table.At(column, kInitialRow - static_cast<int>(level)).trimmed();
    lines << (is_school ? kNames[level] + share : share);
  }
  // A cell without a number becomes 0, so the other parts of the bar are still shown.
  const auto share = [&](Row row) { return ChartValueOf(table.At(column, row)).value_or(0); };
  // The highest level is the bar's own value, and the lower ones are stacked in falling order.
  return {.label = lines.join('\n'),
          .value = share(kHighRow),
          .color = color::kLime,
          .stacked = {{share(kSufficientRow), color::kYellow},
                      {share(kMiddleRow), QColor(0, 160, 255)},
                      {share(kInitialRow), color::kRed}}};
}

}  // namespace

std::optional<Chart> BuildClassIndicatorChart(const CellTable& table, ClassChartOptions options) {
  const int row = options.row;
  // The code and the names are no indicators and have no look, and a short table may lack the row.
  // The caller then gets no chart.
  if (row < kPupilsRow || row > kRatingRow || row >= table.rows()) return std::nullopt;

  // The looks start at kPupilsRow, so kQualityRow, 7, takes the entry with index 5.
  const RowLook& look = kLooks[row - kPupilsRow];
  const bool upper_levels = row == kQualityRow && options.formula == FormulaKind::kUpperLevels;
  Chart chart =
      EmptyClassChart(table, upper_levels ? "Якісний показник навчання по класах %" : look.title);
  // Only pupils, subjects and monitorings are counts with a total; the rows after them are
  // coefficients, averages, shares and places.
  if (row <= kMonitoringsRow) chart.title.lines << "Всього: " + table.At(kTotalColumn, row);
  // Set before the bars are added, as the rating and the number of monitorings put their own
  // maximum in its place.
  chart.maximum = look.maximum;
  chart.shape = look.shape;
  chart.three_d = look.shape != BarShape::kRectangle;
  chart.background = look.background;
  if (row == kRatingRow) {
    AddRatingBars(chart, table, look.color);
  } else {
    AddIndicatorBars(chart, table, row, look.color);
  }
  return chart;
}

Chart BuildClassLevelsChart(const CellTable& table) {
  Chart chart = EmptyClassChart(table, "Рівні навчальних досягнень учнів (%)");
  // Leaves a tenth of the full 100 % free above the bars.
  chart.maximum = 110;
  chart.label_axis.visible = false;
  chart.background = kGreyGround;
  // Up to 20 columns, which is 17 classes, the marks have 12 points; wider tables get 9.
  chart.marks = {.content = MarkContent::kLabel,
                 .font = Font(table.columns() < 21 ? 12 : 9, kRegular, Face::kNarrow)};
  chart.legend = {.entries = {{"- початковий рівень (І)", color::kRed, 20},
                              {"- середній рівень (ІІ)", QColor(0, 136, 255), 250},
                              {"- достатній рівень (ІІІ)", color::kYellow, 465},
                              {"- високий рівень (IV)", QColor(0, 200, 0), 680}},
                  .place = Legend::kBelow,
                  .font = Font(12)};
  // Without the row of the lowest level the shares cannot all be read, so the chart keeps its
  // title and legend but has no bars.
  if (table.rows() <= kInitialRow) return chart;
  for (int column = kSchoolColumn; column < table.columns(); ++column) {
    chart.points.push_back(LevelsBar(table, column));
  }
  return chart;
}

}  // namespace keron
