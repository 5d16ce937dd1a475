// The data behind all the methodical forms: one row for each record of the journal.
#pragma once

#include "journal/data/lists_table.h"
#include "methodical/mark_tally.h"

namespace keron {

struct MethodicalRow {
  // As the forms show them.
  QString ClassText() const;
  QString SubjectText() const;

  Record record;
  MarkTally tally;
  int journal_number = 0;
  int shown_number = 0;  // The journal's, until a sort numbers the rows anew.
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
