// The figures of one monitoring, and of the whole journal.
#pragma once

#include <array>
#include <span>

#include "base/levels.h"
#include "journal/data/journal.h"

namespace keron {

using LevelShares = std::array<Fixed<1>, kLevelCount>;

// ПЯН or ЯП in percent.
struct Quality {
  Fixed<1> value;
  bool is_whole = false;  // From 100 on it is shown without a decimal.

  QString ToText() const;
};

// Works from the shares as they are shown, so it can differ from LevelCounts::Quality in the last
// digit, and can even pass 100.
Quality CalcQualityIndicator(const LevelShares& shares, FormulaKind formula);

// What is counted over the marks of some records; the figures follow from it.
struct Indicators {
  int listed = 0;
  int64_t mark_sum = 0;
  LevelCounts levels;

  // Counts one listed pupil, with or without a mark.
  void Add(int mark) {
    ++listed;
    mark_sum += mark;
    if (mark != kNoMark) levels.Add(LevelOfMark(mark));
  }
  Indicators& operator+=(const Indicators& other);

  int Participants() const { return levels.Total(); }

  // СБ; nothing when there are no marks.
  std::optional<Fixed<2>> Average() const { return Fixed<2>::Quotient(mark_sum, Participants()); }

  // КоУ as the journal shows it: only a full class reaches 1,00.
  Fixed<2> Participation() const;
  // КоУ as the reports show it, where 999 of 1000 is 1,00; nothing when nobody is listed.
  std::optional<Fixed<2>> RoundedParticipation() const {
    return Fixed<2>::Quotient(Participants(), listed);
  }

  LevelShares Shares() const;
  Quality QualityIndicator(FormulaKind formula) const;
};

// Δ: the best average less the worst, as they are shown; nothing when there are no marks.
std::optional<Fixed<2>> SpreadOfAverages(std::span<const Indicators> groups);

Indicators CalcRowIndicators(const Record& record);
Indicators CalcJournalAverages(const Journal& journal);

}  // namespace keron
