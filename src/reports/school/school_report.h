// The school report: what every pupil, class and school has earned. Its tables are made from this.
#pragma once

#include <limits>
#include <vector>

#include "base/result.h"
#include "journal/data/indicators.h"
#include "journal/data/lists_table.h"

namespace keron {

// The marks of a pupil, a class, a school or of all the schools, counted.
struct Progress {
  std::vector<Indicators> by_subject;  // As SchoolReport::subjects.
  std::vector<Indicators> by_kind;     // As SchoolReport::kinds.
  Indicators total;                    // Over the subjects.
  LevelCounts pupil_levels;            // Pupils, not marks, each at the level of their average.
};

// A monitoring for which a pupil was listed. A year has one for each mark, so it is held in four
// bytes: the Julian day, which for a journal's dates of this century needs 22 bits, and the mark.
class Work {
 public:
  Work(QDate date, int mark)
      : bits_((date.isValid() ? static_cast<quint32>(date.toJulianDay()) : kNoDay) << kMarkBits |
              static_cast<quint32>(mark)) {}

  QDate date() const {
    const quint32 day = bits_ >> kMarkBits;
    return day == kNoDay ? QDate() : QDate::fromJulianDay(day);
  }
  int mark() const { return static_cast<int>(bits_ & kMarkMask); }

 private:
  static constexpr int kMarkBits = 4;
  static constexpr quint32 kMarkMask = (1u << kMarkBits) - 1;
  static constexpr quint32 kNoDay = std::numeric_limits<quint32>::max() >> kMarkBits;

  quint32 bits_;
};

struct PupilProgress {
  QString name;
  Progress progress;
  std::vector<std::vector<Work>> works;  // By subject, in the order of the journal.
};

struct ClassProgress {
  QString name;  // " 5А"
  Progress progress;
  std::vector<PupilProgress> pupils;  // In the order of the class list.
  std::vector<QStringList> teachers;  // By subject.
  int monitorings = 0;                // In the report's subjects.
};

struct SchoolProgress {
  QString code;
  QString institution;  // Empty when the lists hold no name.
  Progress progress;
  std::vector<ClassProgress> classes;
  int records = 0;  // All that the journal has of the school.

  QString Name() const { return institution.isEmpty() ? code : institution; }
};

struct SchoolReport {
  FormulaKind formula = FormulaKind::kWeighted;
  QStringList subjects;  // Those that occur in the journal; the kinds of control likewise.
  QStringList kinds;
  Progress progress;
  std::vector<SchoolProgress> schools;  // At least one, and each with at least one class.

  bool IsOfOneSchool() const { return schools.size() == 1; }
};

// КоУ rounded to three decimals, of which it keeps two: 2 of 3 is 0,66.
std::optional<Fixed<2>> CutParticipation(const Indicators& counted);

// Covers the journal's schools that have lists, and their classes that have a whole-class list.
Result<SchoolReport> BuildSchoolReport(const Journal& journal, const ListsTable& lists);

}  // namespace keron
