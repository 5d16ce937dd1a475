// The class report: every pupil's marks in one subject with one teacher, and the figures over them.
#pragma once

#include "journal/data/journal.h"
#include "journal/data/lists_table.h"

namespace keron {

// One subject, as one teacher teaches it to one class or subgroup.
struct Course {
  QString school;
  ClassKey class_key;
  QString subject;
  QString teacher;

  bool operator==(const Course&) const = default;
};

// What the record card holds when the report is asked for.
struct ClassReportQuery {
  Course course;
  QStringList pupils;
  std::optional<int> selected_record;  // The records after this index are left out.
  bool card_visible = false;           // Grades can be handed only to a card that is shown.
};

// The figures count only the report's pupils, whoever else the record lists.
struct ClassMonitoring {
  QDate date;
  QString kind;
  QString topic;
  std::optional<Fixed<2>> average;
  std::optional<Fixed<2>> participation;
  LevelCounts levels;
};

struct ClassPupil {
  QString name;
  // One for each monitoring: kNoMark for an absence, nothing where it does not list the pupil.
  std::vector<std::optional<int>> marks;
  std::optional<Fixed<2>> average;
  std::optional<Fixed<2>> participation;

  int MarkIn(int monitoring) const { return marks[monitoring].value_or(kNoMark); }
};

// Holds copies only, so the journal and the lists may change while it is shown.
struct ClassReport {
  Course course;
  QString school_name;
  FormulaKind formula = FormulaKind::kWeighted;
  std::vector<ClassMonitoring> monitorings;  // In the journal's order.
  std::vector<ClassPupil> pupils;            // In the query's order.
  std::optional<Fixed<2>> average;
  std::optional<Fixed<2>> participation;
  LevelCounts pupil_levels;  // The pupils, by the bands of their averages.
};

ClassReport BuildClassReport(const Journal& journal, const ListsTable& lists,
                             const ClassReportQuery& query);

// Both give one entry for each pupil, with kNoMark for those who have no marks to go by.
std::vector<PupilMark> RecommendedGrades(const ClassReport& report);
// The whole part of the mean over the monitorings with these indexes.
std::vector<PupilMark> AveragesOver(const ClassReport& report, const std::vector<int>& monitorings);

}  // namespace keron
