/*
 * Counts marks twice, in the indicators and mark by mark, and answers for either through a Score.
 */
#include "methodical/mark_tally.h"

namespace keron {

// Index 5 is the mark 5 + 1 - 1 = 5, index 7 the level II.
QString Score::Name() const {
  constexpr std::array kLevelNumerals = {"I", "II", "III", "IV"};
  return IsLevel() ? kLevelNumerals[level()] : MarkText(mark());
}

// The mark is an array index, so it must lie between kNoMark and kHighestMark.
void MarkTally::Add(int mark) {
  indicators.Add(mark);
  ++pupils_by_mark[mark];
}

MarkTally& MarkTally::operator+=(const MarkTally& other) {
  indicators += other.indicators;
  for (int mark = kNoMark; mark <= kHighestMark; ++mark) {
    pupils_by_mark[mark] += other.pupils_by_mark[mark];
  }
  return *this;
}

int MarkTally::Count(Score score) const {
  return score.IsLevel() ? indicators.levels[score.level()] : pupils_by_mark[score.mark()];
}

Fixed<1> MarkTally::Share(Score score) const {
  return Fixed<1>::QuotientOrZero(int64_t{100} * Count(score), indicators.Participants());
}

Quality MarkTally::QualityShareOfRecord() const {
  const LevelCounts& levels = indicators.levels;
  const int upper = levels[kSufficient] + levels[kHigh];
  // Without upper > 0, a tally with no marks would pass as whole, since 0 == 0.
  return {.value = levels.Quality(FormulaKind::kUpperLevels),
          .is_whole = upper > 0 && upper == levels.Total()};
}

}  // namespace keron
