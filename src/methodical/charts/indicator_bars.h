// What the class chart and the teacher chart have in common.
#pragma once

#include "ui/chart/chart.h"

namespace keron {

// Red, aqua, yellow or lime, by the level of an average mark.
QColor AverageBarColor(double average);

// An axis end that leaves some room beyond the largest of some counts.
double CountPlusTenth(double largest);

}  // namespace keron
