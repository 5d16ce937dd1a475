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

// A monitoring for which a pupil was listed. A year has one for each mark, so it is held small.
class Work {
 public:
  Work(QDate date, int mark)
      : day_(date.isValid() ? static_cast<qint32>(date.toJulianDay()) : kNoDay),
        mark_(static_cast<qint8>(mark)) {}

  QDate date() const { return day_ == kNoDay ? QDate() : QDate::fromJulianDay(day_); }
  int mark() const { return mark_; }

 private:
  static constexpr qint32 kNoDay = std::numeric_limits<qint32>::min();

  qint32 day_;
  qint8 mark_;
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
