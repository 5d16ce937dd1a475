// The 12-point scale, its four achievement levels and the two quality formulas.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "base/fixed.h"

namespace keron {

inline constexpr int kNoMark = 0;
inline constexpr int kHighestMark = 12;

// Levels I to IV; they index the arrays below.
enum Level { kInitial, kMiddle, kSufficient, kHigh };
inline constexpr int kLevelCount = 4;
inline constexpr std::array<Level, kLevelCount> kLevels = {kInitial, kMiddle, kSufficient, kHigh};

// "Початковий", "Середній", "Достатній" or "Високий".
QString LevelName(Level level);

// `mark` is 1 to 12.
constexpr Level LevelOfMark(int mark) { return static_cast<Level>((mark - 1) / 3); }

// The band of an average as it is shown: below 4, below 7, below 10, from 10. Zero has none.
std::optional<Level> LevelOfAverage(std::optional<Fixed<2>> average);

// "1" to "12", or empty for kNoMark.
QString MarkText(int mark);

// The mark that the text stands for; kNoMark for anything else, such as "13" or "07".
int ParseMark(QStringView text);

enum class FormulaKind {
  kWeighted,     // ПЯН = 0,16·I + 0,36·II + 0,64·III + IV
  kUpperLevels,  // ЯП = III + IV
};

// "ПЯН" or "ЯП".
QString FormulaName(FormulaKind formula);

// "Показник якості навчання %" or "Якісний показник %".
QString FormulaHint(FormulaKind formula);

// The formula itself: the amounts at the four levels, each times its weight in percent.
int64_t WeighLevels(const std::array<int64_t, kLevelCount>& amounts, FormulaKind formula);

// How many marks, or pupils, stand at each level.
class LevelCounts {
 public:
  void Add(Level level, int count = 1) { counts_[level] += count; }
  LevelCounts& operator+=(const LevelCounts& other);

  int operator[](Level level) const { return counts_[level]; }
  int Total() const { return counts_[0] + counts_[1] + counts_[2] + counts_[3]; }

  // In percent; zero when nothing is counted.
  Fixed<1> Share(Level level) const;
  Fixed<1> Quality(FormulaKind formula) const;

 private:
  std::array<int, kLevelCount> counts_{};
};

}  // namespace keron
