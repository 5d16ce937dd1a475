// How the marks of some records fall over the twelve marks and the four levels.
#pragma once

#include "journal/data/indicators.h"

namespace keron {

// What one of the forms' sixteen columns counts. Each level follows its own three marks.
struct Score {
  static constexpr int kPerLevel = 4;
  static constexpr int kCount = kPerLevel * kLevelCount;

  static constexpr Score OfMark(int mark) { return {mark - 1 + LevelOfMark(mark)}; }

  constexpr Level level() const { return static_cast<Level>(index / kPerLevel); }
  constexpr bool IsLevel() const { return index % kPerLevel == kPerLevel - 1; }
  // Only when it is not a level.
  constexpr int mark() const { return index + 1 - level(); }

  // "1" to "12", or "I" to "IV".
  QString Name() const;

  int index = 0;
};

struct MarkTally {
  void Add(int mark);
  MarkTally& operator+=(const MarkTally& other);

  int Count(Score score) const;
  // In percent of the participants; zero when there are none.
  Fixed<1> Share(Score score) const;

  // ЯП straight from the counts, whichever formula the school uses.
  Quality QualityShareOfRecord() const;

  Indicators indicators;
  std::array<int, kHighestMark + 1> pupils_by_mark{};
};

}  // namespace keron
