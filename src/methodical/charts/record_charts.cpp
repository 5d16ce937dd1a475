/*
 * Builds small charts from one preset, SmallChart, which hides both axes and sets the background.
 * Each builder then adds bars or a title of its own. ParticipationBars stands apart so that its
 * points can also go into a chart of another look.
 */
#include "methodical/charts/record_charts.h"

namespace keron {
namespace {

constexpr QColor kPaleText(255, 255, 160);

Chart SmallChart() {
  Chart chart;
  chart.background = {QColor(0, 72, 112), QColor(56, 140, 168)};
  chart.value_axis.visible = false;
  chart.label_axis.visible = false;
  chart.marks.arrow_length = 2;
  return chart;
}

// Of 30 listed, 22 or more (90 / 4, rounded down) give the pale colour, 16 to 21 aqua, 15 or fewer
// red.
QColor ParticipantsColor(int listed, int participants) {
  if (participants >= listed * 3 / 4) return QColor(240, 224, 160);
  return participants > listed / 2 ? color::kAqua : QColor(240, 96, 64);
}

}  // namespace

Chart LevelBarsChart(const std::array<Fixed<1>, kLevelCount>& shares) {
  constexpr std::array kColors = {color::kRed, color::kBlue, color::kYellow, color::kLime};
  Chart chart = SmallChart();
  for (const Level level : kLevels) {
    // A share of 0 still gets its point, so a bar's place tells its level.
    chart.points.push_back(
        {{}, static_cast<double>(shares[level].RoundedToEven()), kColors[level]});
  }
  return chart;
}

std::vector<ChartPoint> ParticipationBars(int listed, int participants) {
  std::vector<ChartPoint> bars;
  const auto add = [&](const QString& label, int pupils, QColor color) {
    if (pupils > 0) bars.push_back({label, static_cast<double>(pupils), color});
  };
  add("всього учнів", listed, QColor(128, 192, 64));
  add("взяли участь", participants, ParticipantsColor(listed, participants));
  return bars;
}

Chart ParticipationChart(int listed, int participants) {
  Chart chart = SmallChart();
  chart.points = ParticipationBars(listed, participants);
  // Replaces the axis that SmallChart hid, visible flag included.
  chart.label_axis = {.font = Font(8, kRegular, Face::kNarrow), .color = color::kWhite};
  return chart;
}

Chart CaptionChart(const QStringList& lines) {
  Chart chart = SmallChart();
  chart.title = {.lines = lines, .font = Font(11, kItalic), .color = kPaleText};
  chart.padding.setTop(9);
  return chart;
}

}  // namespace keron
