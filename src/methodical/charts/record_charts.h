// The main window's two small charts of the selected record. They are made for 117 x 80 pixels.
#pragma once

#include <array>

#include "base/levels.h"
#include "ui/chart/chart.h"

namespace keron {

// The shares of levels I to IV, as whole percentages.
Chart LevelBarsChart(const std::array<Fixed<1>, kLevelCount>& shares);

// The pupils listed against those who took part, coloured by how many did. No bar stands for 0.
std::vector<ChartPoint> ParticipationBars(int listed, int participants);
Chart ParticipationChart(int listed, int participants);

// What stands in their place while no record is selected: a few lines and no bars.
Chart CaptionChart(const QStringList& lines);

}  // namespace keron
