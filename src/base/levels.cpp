/*
 * Sorts marks and averages into levels and computes percentages from the counts at each level.
 * Shares and both quality formulas end in one rounded integer quotient, which is zero when nothing
 * is counted.
 */
#include "base/levels.h"

#include <algorithm>
#include <numeric>

namespace keron {

QString LevelName(Level level) {
  constexpr std::array kNames = {"Початковий", "Середній", "Достатній", "Високий"};
  return kNames[level];
}

std::optional<Level> LevelOfAverage(std::optional<Fixed<2>> average) {
  if (!average || *average <= Fixed<2>()) return std::nullopt;
  // Truncated, not rounded: 6,99 counts as 6 and stays at the middle level. The clamp lifts
  // averages below 1, such as 0,50, to mark 1, since LevelOfMark needs at least that.
  return LevelOfMark(std::clamp(average->Truncated(), 1, kHighestMark));
}

QString MarkText(int mark) { return mark == kNoMark ? QString() : QString::number(mark); }

int ParseMark(QStringView text) {
  // IsDigits also refuses empty text, so front() has a character to read.
  if (!IsDigits(text) || text.size() > 2 || text.front() == u'0') return kNoMark;
  const int mark = text.toInt();
  return mark <= kHighestMark ? mark : kNoMark;
}

QString FormulaName(FormulaKind formula) {
  return formula == FormulaKind::kWeighted ? "ПЯН" : "ЯП";
}

QString FormulaHint(FormulaKind formula) {
  return formula == FormulaKind::kWeighted ? "Показник якості навчання %" : "Якісний показник %";
}

int64_t WeighLevels(const std::array<int64_t, kLevelCount>& amounts, FormulaKind formula) {
  // Counts of 1, 2, 3 and 4 weigh 680 or 700; over their total of 10, Quality gives 68,0 or 70,0.
  const auto weights =
      formula == FormulaKind::kWeighted ? std::array{16, 36, 64, 100} : std::array{0, 0, 100, 100};
  return std::inner_product(amounts.begin(), amounts.end(), weights.begin(), int64_t{0});
}

LevelCounts& LevelCounts::operator+=(const LevelCounts& other) {
  for (const Level level : kLevels) counts_[level] += other[level];
  return *this;
}

Fixed<1> LevelCounts::Share(Level level) const {
  // Each share is rounded by itself, so three equal levels show 33,3 each and add up to 99,9.
  return Fixed<1>::QuotientOrZero(int64_t{100} * counts_[level], Total());
}

Fixed<1> LevelCounts::Quality(FormulaKind formula) const {
  return Fixed<1>::QuotientOrZero(
      WeighLevels({counts_[0], counts_[1], counts_[2], counts_[3]}, formula), Total());
}

}  // namespace keron
