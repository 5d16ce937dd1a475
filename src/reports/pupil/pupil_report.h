// The pupil report: one pupil's marks in every subject, and their standing in the class.
#pragma once

#include "journal/data/journal.h"
#include "journal/data/lists_table.h"

namespace keron {

struct PupilReportQuery {
  QString school;
  ClassKey class_key;  // Of the whole class; the records of its subgroups count too.
  QString pupil;
};

// A monitoring that lists the pupil.
struct PupilWork {
  int mark = kNoMark;
  QDate date;
  QString kind;
  QString topic;
};

// In one subject, or over all of them.
struct PupilFigures {
  std::optional<Fixed<2>> average;
  std::optional<Fixed<2>> participation;
  // Among the pupils of the class list who have marks. Equals share one, and the next is skipped.
  std::optional<int> rank;
  std::optional<Fixed<2>> class_average;

  int RecommendedGrade() const;
};

struct PupilSubject {
  QString name;
  QString teacher;
  PupilFigures figures;
  std::vector<PupilWork> works;  // In the journal's order.
};

// Holds copies only, so the journal and the lists may change while it is shown.
struct PupilReport {
  PupilReportQuery query;
  QString school_name;                 // Between slashes.
  std::vector<PupilSubject> subjects;  // Those that the class has records in.
  PupilFigures totals;
};

PupilReport BuildPupilReport(const Journal& journal, const ListsTable& lists,
                             const PupilReportQuery& query);

}  // namespace keron
