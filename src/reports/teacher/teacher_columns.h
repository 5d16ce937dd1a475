// The columns of the teachers' table of indicators: their headers, and how each is ordered.
#pragma once

#include <QString>
#include <array>

#include "base/levels.h"

namespace keron {

enum class TeacherColumn {
  kNumber,
  kName,
  kSchool,
  kExperience,
  kCategory,
  kMonitorings,    // КМ
  kWorks,          // КРУ
  kParticipation,  // КоУ
  kAverage,        // СБ
  kQuality,        // ПЯН or ЯП
  kHighShare,
  kSufficientShare,
  kMiddleShare,
  kInitialShare,
  kSpread,  // Δ
  kRating,
  kSubjects,
};

constexpr int IndexOf(TeacherColumn column) { return static_cast<int>(column); }

inline constexpr int kTeacherColumnCount = IndexOf(TeacherColumn::kSubjects) + 1;

// The columns that the averages row sums up and the overall rating is made from.
inline constexpr std::array kTeacherIndicators = {
    TeacherColumn::kExperience,  TeacherColumn::kCategory,      TeacherColumn::kMonitorings,
    TeacherColumn::kWorks,       TeacherColumn::kParticipation, TeacherColumn::kAverage,
    TeacherColumn::kQuality,     TeacherColumn::kHighShare,     TeacherColumn::kSufficientShare,
    TeacherColumn::kMiddleShare, TeacherColumn::kInitialShare,  TeacherColumn::kSpread};

constexpr TeacherColumn ShareColumn(Level level) {
  return static_cast<TeacherColumn>(IndexOf(TeacherColumn::kInitialShare) - level);
}

inline constexpr const char* kAlphabeticalHeader = "За алфавитом";

QString TeacherColumnHeader(TeacherColumn column, FormulaKind formula);

// Empty for a column that the table cannot be sorted by.
QString SortCriterionHint(TeacherColumn column, FormulaKind formula);

// The digits after the comma in the column's figures.
int DecimalsOf(TeacherColumn column);

// Whether the smallest figure is the best one, and so comes first.
bool IsSmallestBest(TeacherColumn column);

}  // namespace keron
