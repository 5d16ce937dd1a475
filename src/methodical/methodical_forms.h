// The data behind all the methodical forms: one row for each record of the journal.
#pragma once

#include "journal/data/lists_table.h"
#include "methodical/mark_tally.h"

namespace keron {

struct MethodicalRow {
  // The subject as the forms show it.
  QString SubjectText() const;
  // Those who have the mark, in the order of the class list; for a level, mark after mark.
  QStringList ListPupilsWithScore(Score score) const;

  int journal_number = 0;
  int shown_number = 0;  // The journal's, until a sort numbers the rows anew.
  QString school;
  QString class_text;
  QString subject;
  QString teacher;
  QString kind;
  QDate date;
  QString topic;

  QStringList pupils;
  std::vector<uint8_t> marks;  // One for each pupil.
  MarkTally tally;
};

// Owns all that it needs: the journal may change while the forms are open.
struct MethodicalForms {
  // A subject and its short name are shown alike, and count once.
  qsizetype ShownSubjectCount() const;

  QString institution;
  FormulaKind formula = FormulaKind::kWeighted;
  QStringList subject_order;

  std::vector<MethodicalRow> rows;
  MarkTally totals;

  // Each value once, in the order in which the journal first has it.
  QStringList subjects;
  QStringList kinds;
  QStringList classes;
  QStringList teachers;
};

MethodicalForms BuildMethodicalForms(const Journal& journal, const ListsTable& lists);

}  // namespace keron
