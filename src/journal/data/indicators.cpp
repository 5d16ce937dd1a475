/*
 * Turns marks into counts and sums, and those into the figures shown. Records are counted pupil by
 * pupil and their raw counts added up, so a total's average weighs every mark alike. Quality and
 * the spread start instead from figures already rounded.
 */
#include "journal/data/indicators.h"

#include <algorithm>

namespace keron {

QString Quality::ToText() const {
  return is_whole ? QString::number(value.Truncated()) : value.ToText();
}

Quality CalcQualityIndicator(const LevelShares& shares, FormulaKind formula) {
  // Tenths of a percent times weights in percent.
  constexpr int64_t kOnePercent = 1000;
  const int64_t exact = WeighLevels(
      {shares[0].scaled(), shares[1].scaled(), shares[2].scaled(), shares[3].scaled()}, formula);
  // A share of 50.0 at weight 100 gives 500 * 100 = 50000, shown as 50.0, while 104000 gives a
  // whole 104. The undivided value decides which.
  if (exact < 100 * kOnePercent) return {Fixed<1>::QuotientOrZero(exact, kOnePercent)};
  return {Fixed<1>::FromInt(DivideRoundingToEven(exact, kOnePercent)), true};
}

Indicators& Indicators::operator+=(const Indicators& other) {
  listed += other.listed;
  mark_sum += other.mark_sum;
  levels += other.levels;
  return *this;
}

Fixed<2> Indicators::Participation() const {
  const Fixed<2> ratio = RoundedParticipation().value_or(Fixed<2>());
  // 999 of 1000 would round to 1.00 and is held at 0.99; with nobody listed the result is 0.
  return Participants() < listed ? std::min(ratio, Fixed<2>::FromScaled(99)) : ratio;
}

LevelShares Indicators::Shares() const {
  LevelShares shares;
  for (const Level level : kLevels) shares[level] = levels.Share(level);
  return shares;
}

Quality Indicators::QualityIndicator(FormulaKind formula) const {
  return CalcQualityIndicator(Shares(), formula);
}

std::optional<Fixed<2>> SpreadOfAverages(std::span<const Indicators> groups) {
  std::vector<Fixed<2>> averages;
  for (const Indicators& group : groups) {
    // Groups without marks are skipped; a single remaining group gives a spread of 0.
    if (const std::optional<Fixed<2>> average = group.Average()) averages.push_back(*average);
  }
  if (averages.empty()) return std::nullopt;
  return std::ranges::max(averages) - std::ranges::min(averages);
}

Indicators CalcRowIndicators(const Record& record) {
  Indicators indicators;
  for (const PupilMark& entry : record.marks) indicators.Add(entry.mark);
  return indicators;
}

Indicators CalcJournalAverages(const Journal& journal) {
  Indicators totals;
  for (const Record& record : journal) totals += CalcRowIndicators(record);
  return totals;
}

}  // namespace keron
