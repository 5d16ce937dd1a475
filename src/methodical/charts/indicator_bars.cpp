/*
 * Picks the colour of an average mark's bar and the end of an axis of counts.
 */
#include "methodical/charts/indicator_bars.h"

#include <cmath>

#include "base/levels.h"

namespace keron {

QColor AverageBarColor(double average) {
  constexpr std::array kColors = {color::kRed, color::kAqua, color::kYellow, color::kLime};
  const auto shown = Fixed<2>::FromScaled(std::llround(average * Fixed<2>::kScale));
  return kColors[LevelOfAverage(shown).value_or(kInitial)];
}

// 57 gives 57 + 5 = 62.
double CountPlusTenth(double largest) { return largest + std::floor(largest / 10); }

}  // namespace keron
