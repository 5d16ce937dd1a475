// The program running on made-up schools, each of 33 classes of 30 pupils, 15 subjects and 60
// teachers.
#pragma once

#include "app/running_program.h"

namespace keron {

class School : public RunningProgram {
 public:
  static constexpr int kClasses = 33;
  static constexpr int kPupilsInClass = 30;
  static constexpr int kPupils = kClasses * kPupilsInClass;
  static constexpr int kTeachers = 60;
  static constexpr int kMostRecords = 10'000;
  static constexpr int kNewRecords = 1'000;

  // Replaces the sample's lists and journal: so many distinct records of each school, the same ones
  // every time. The first school is the same whatever their number.
  explicit School(int records, int schools = 1);

  // What the journal's file holds.
  const Journal& journal() const { return journal_; }
  int records() const { return static_cast<int>(journal_.size()); }
  int schools() const { return schools_; }
  // Monitorings of the first school that are not in that file.
  const Journal& new_records() const { return new_records_; }

  // Restarts the program and opens the journal.
  void Reopen();

 private:
  int schools_;
  Journal journal_;
  Journal new_records_;
};

// The topics that the records have: plain, long, and with every kind of formula.
QStringList Topics();

}  // namespace keron
