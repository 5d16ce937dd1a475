/*
 * Turns one column of a table into a chart of horizontal bars. For each row below the header,
 * BarLength reads the cell, BarColor turns that length into a colour and BarLabel composes the
 * caption; rows without a length are left out. The column decides the title, colours and axis end,
 * mostly through kLooks, with exceptions coded in BarColor and AxisMaximum. The axis is set last,
 * since it can depend on the largest bar.
 */
#include "methodical/charts/teacher_chart.h"

#include "methodical/charts/indicator_bars.h"

namespace keron {
namespace {

enum Column {
  kNumber = 0,
  kName = 1,
  kExperience = 3,
  kCategory = 4,
  kAverage = 8,
  kQuality = 9,
  kSpread = 14,
  kRating = 15,
};

constexpr QColor kPink(255, 64, 255);
constexpr QColor kAzure(0, 128, 255);
constexpr QColor kMint(0, 255, 128);
constexpr QColor kStraw(255, 255, 96);

struct ColumnLook {
  const char* title;
  double maximum = 0;  // 0 when it follows the values.
  QColor color;        // None when it follows the value.
  QColor averages_color;
};

// From kExperience to kRating.
constexpr ColumnLook kLooks[] = {
    {"Педагогічний стаж"},
    {"Категорія", 5},
    {"Кількість моніторингів", 0, QColor(255, 128, 0), QColor(255, 32, 0)},
    {"Кількість робіт учнів", 0, kAzure, QColor(0, 32, 255)},
    {"Коефіцієнт участі", 1, QColor(192, 96, 32), QColor(128, 64, 0)},
    {"Середній бал", 12},
    {"показник якості навчання (I-IV)", 100, QColor(128, 128, 255), QColor(32, 128, 255)},
    {"Високий рівень(%)", 100, color::kLime, color::kGreen},
    {"Достатній рівень(%)", 100, color::kYellow, QColor(200, 200, 0)},
    {"Середній рівень(%)", 100, color::kAqua, QColor(0, 192, 192)},
    {"Низький рівень(%)", 100, color::kRed, QColor(192, 0, 0)},
    {"Різниця між СБ  за  видом  контролю"},
    {"Загальний рейтинг", 0, color::kFuchsia, color::kFuchsia},
};

// The array starts at kExperience, so column 8 reads entry 8 - 3 = 5, "Середній бал". A column
// outside 3 to 15 would read outside the array; BuildTeacherIndicatorChart turns those away first.
const ColumnLook& LookOf(int column) { return kLooks[column - kExperience]; }

// A category that is none of the five counts as "нема".
std::optional<double> BarLength(const QString& cell, int column) {
  if (column != kCategory) return ChartValueOf(cell);
  if (cell.trimmed().isEmpty()) return std::nullopt;
  // indexOf gives -1 for an unlisted text, so that one gets 1, "спец" 2 and "вища" 5.
  return QStringList{"спец", "друга", "перша", "вища"}.indexOf(cell.trimmed()) + 2;
}

QColor ExperienceColor(double years) {
  if (years <= 3) return kPink;
  if (years <= 10) return kAzure;
  if (years <= 20) return kMint;
  return years <= 35 ? kStraw : QColor(160, 144, 96);
}

QColor BarColor(int column, double value, bool is_averages_row) {
  constexpr std::array kCategoryColors = {QColor(128, 64, 64), kPink, kAzure, kMint, kStraw};
  switch (column) {
    case kExperience:
      return ExperienceColor(value);
    case kCategory:
      // BarLength gives a category 1 to 5, which fits the five colours as 0 to 4.
      return kCategoryColors[static_cast<int>(value) - 1];
    case kAverage:
      return AverageBarColor(value);
    case kSpread:
      if (value > 2) return color::kRed;
      return value > 1 ? color::kYellow : kAzure;
    default:
      // Reached by columns whose looks name both colours; those without them have a case above.
      return is_averages_row ? LookOf(column).averages_color : LookOf(column).color;
  }
}

QString BarLabel(const CellTable& table, int column, int row) {
  QString label = table.At(kName, row);
  if (column == kExperience) label += "(" + table.At(kCategory, row) + ")";
  if (column == kCategory) {
    label += "(" + table.At(kCategory, row) + ", " + table.At(kExperience, row) + ")";
  }
  return label + " - " + table.At(kNumber, row);
}

// The longest spread bar fills a quarter of its axis. The rating's axis ends at the number of rows
// without the header and the averages row: 12 rows give 10.
double AxisMaximum(const CellTable& table, int column, double largest) {
  if (column == kSpread) return 4 * largest;
  if (column == kRating) return table.rows() - 2;
  return LookOf(column).maximum > 0 ? LookOf(column).maximum : CountPlusTenth(largest);
}

}  // namespace

std::optional<Chart> BuildTeacherIndicatorChart(const CellTable& table,
                                                TeacherChartOptions options) {
  const int column = options.column;
  if (column < kExperience || column > kRating || column >= table.columns()) return std::nullopt;

  const bool upper_levels = column == kQuality && options.formula == FormulaKind::kUpperLevels;
  Chart chart;
  chart.kind = ChartKind::kHorizontalBars;
  chart.three_d = column == kRating;
  chart.points_per_page = 10;
  chart.background = {color::kWhite, QColor(214, 226, 246)};
  chart.side_title = {.lines = {upper_levels ? "якісний показник (IІІ-IV)" : LookOf(column).title},
                      .font = Font(16, kBold)};
  chart.label_axis.font = Font(16, kRegular, Face::kNarrow);
  // A category's length is just a rank, and its label already holds the category's text.
  chart.marks = {.content = column == kCategory ? MarkContent::kNone : MarkContent::kValue,
                 .font = Font(14)};

  for (int row = 1; row < table.rows(); ++row) {
    const std::optional<double> value = BarLength(table.At(column, row), column);
    if (!value) continue;
    // The averages row is known by its text in the name column, so this literal must match the one
    // in the table.
    const QColor color = BarColor(column, *value, table.At(kName, row) == "Середні дані");
    chart.points.push_back({BarLabel(table, column, row), *value, color});
  }
  chart.maximum = AxisMaximum(table, column, chart.LargestValue());
  return chart;
}

}  // namespace keron
