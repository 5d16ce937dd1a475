// Which records a load takes from the journal files.
#pragma once

#include <atomic>

#include "journal/data/journal.h"

namespace keron {

template <typename T>
struct Range {
  T from;
  T to;

  bool Holds(const T& value) const { return from <= value && value <= to; }
  bool operator==(const Range&) const = default;
};

// An empty list or PIN stands for any value.
struct FilterCriteria {
  Range<int> classes;
  QStringList letters;  // An empty one is for the classes that have none.
  QStringList subjects;
  QStringList kinds;
  QStringList teachers;
  Range<QDate> dates;
  Range<int> years;        // Of the teacher's experience.
  QStringList categories;  // Out of CategoryNames.
  QString pin;
};

// Serves one load, of however many files, as its RecordFilter: the threads of the load may ask it
// at the same time.
class LoadFilter {
 public:
  // Without criteria it passes everything.
  explicit LoadFilter(std::optional<FilterCriteria> criteria) : criteria_(std::move(criteria)) {}

  bool operator()(const Record& header, const QString& stored_code) const;

  // False once a record was dropped, or met a chosen value other than its own.
  bool is_complete() const { return is_complete_.load(); }

 private:
  bool PassesAllTests(const Record& header, const QString& code) const;
  bool FilterClassRange(int number) const;
  bool FilterClassLetter(const QString& letter) const;
  bool FilterSubject(const QString& subject) const;
  bool FilterControlType(const QString& kind) const;
  bool FilterTeacher(const QString& teacher) const;
  bool FilterDateRange(QDate date) const;
  // These read the code as stored, so that an empty or short one is not taken for another.
  bool FilterExperience(const QString& code) const;
  bool FilterCategory(const QString& code) const;
  bool FilterTeacherCode(const QString& code) const;
  bool IsChosen(const QStringList& chosen, const QString& value) const;

  std::optional<FilterCriteria> criteria_;
  // Lowered from the threads of the load, which share the filter.
  mutable std::atomic<bool> is_complete_ = true;
};

}  // namespace keron
