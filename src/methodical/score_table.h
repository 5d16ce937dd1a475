// The main table of the methodical forms, in counts of pupils or in percent.
#pragma once

#include "base/cell_table.h"
#include "methodical/methodical_forms.h"

namespace keron {

enum class ScoreUnit { kPupils, kPercent };

// Each text is made when it is asked for. The table must not outlive the forms.
class ScoreTable {
 public:
  enum Column {
    kNumber,
    kSchool,
    kClass,
    kSubject,
    kTeacher,
    kListed,        // КоУ in percent.
    kParticipants,  // The quality in percent.
    kAverage,
    kFirstScore,
  };
  static constexpr int kColumns = kFirstScore + Score::kCount;
  static constexpr int kParticipation = kListed;
  static constexpr int kQuality = kParticipants;

  static constexpr int kHeaderRow = 0;
  static constexpr int kSubheaderRow = 1;
  static constexpr int kTotalsRow = 2;
  static constexpr int kFirstRecordRow = 3;

  static constexpr Score ScoreAt(int column) { return {column - kFirstScore}; }
  static constexpr int ColumnOf(Score score) { return kFirstScore + score.index; }

  ScoreTable(const MethodicalForms& forms, ScoreUnit unit) : forms_(forms), unit_(unit) {}

  TableShape shape() const;
  QString Text(int column, int row) const;
  // What the full information writes under a cell of the counts.
  QString SecondLine(int column, int row) const;

  const MethodicalRow& RecordAt(int row) const { return forms_.rows[row - kFirstRecordRow]; }
  // Of a record, or of the totals.
  const MarkTally& TallyAt(int row) const;

 private:
  QString HeaderText(int column) const;
  QString TotalsText(int column) const;
  QString RecordText(int column, const MethodicalRow& row) const;
  QString FigureText(int column, const MarkTally& tally) const;

  const MethodicalForms& forms_;
  ScoreUnit unit_;
};

// "ПЯН " or " ЯП ".
QString QualityHeader(FormulaKind formula);

// Puts the rows in the order of a column of the table: figures from the largest; classes and
// teachers by the alphabet; subjects as the school lists them. Sorting the counts leaves the
// running numbers where they stand; sorting the percentages moves them with their rows.
void SortMethodicalForms(MethodicalForms& forms, ScoreUnit unit, int column);

}  // namespace keron
