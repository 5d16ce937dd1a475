// The grade Р/О that the class report and the pupil report recommend.
#pragma once

#include "base/levels.h"

namespace keron {

// Between 6 and 10 it is participation, not the fraction, that decides which way the average goes.
// Works from both figures as they are shown; kNoMark when there is no average.
constexpr int CalcRecommendedGrade(std::optional<Fixed<2>> average,
                                   std::optional<Fixed<2>> participation) {
  constexpr auto kGoodParticipation = Fixed<2>::FromScaled(75);

  if (!average) return kNoMark;
  const int whole = average->Truncated();
  if (average->IsWhole() || whole < 6 || whole >= 10) return average->RoundedToEven();
  return participation >= kGoodParticipation ? whole + 1 : whole;
}

}  // namespace keron
