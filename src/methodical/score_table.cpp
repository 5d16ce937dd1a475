/*
 * Answers for the text of any cell by its row: headings, totals, or a record found through
 * RecordAt(). Totals and records share FigureText(), which reads a tally in the table's unit. The
 * columns of pupils listed and of participants change their meaning with the unit, to
 * participation and quality, and the headings follow. Nothing is cached, so a text reflects the
 * forms as they are when it is asked for.
 */
#include "methodical/score_table.h"

namespace keron {

// Pads a two-letter name on the left, so that it takes as much room as a three-letter one.
QString QualityHeader(FormulaKind formula) { return FormulaName(formula).rightJustified(3) + " "; }

TableShape ScoreTable::shape() const {
  return {.columns = kColumns,
          .rows = kFirstRecordRow + static_cast<int>(forms_.rows.size()),
          .fixed_columns = 1,
          .fixed_rows = kFirstRecordRow};
}

QString ScoreTable::Text(int column, int row) const {
  if (row == kHeaderRow) return HeaderText(column);
  if (row == kSubheaderRow) return column == kNumber ? " № " : QString();
  if (row == kTotalsRow) return TotalsText(column);
  return RecordText(column, RecordAt(row));
}

QString ScoreTable::SecondLine(int column, int row) const {
  if (row < kTotalsRow) return {};
  // A table is just a reference and a unit, so making one for each call costs little.
  const ScoreTable percent(forms_, ScoreUnit::kPercent);
  switch (column) {
    case kSubject:
      // The totals have no record behind them: RecordAt(2) would ask for row -1.
      return row == kTotalsRow ? QString() : RecordAt(row).kind;
    case kTeacher:
      return row == kTotalsRow ? QString() : JournalDateText(RecordAt(row).date);
    case kParticipants:
      // The percent table keeps these figures one column further left than the counts they go
      // under: participation is its column 5 and goes under column 6, quality is its column 6 and
      // goes under column 7.
      return percent.Text(kParticipation, row);
    case kAverage:
      return percent.Text(kQuality, row);
    default:
      return column >= kFirstScore ? percent.Text(column, row) : QString();
  }
}

// The row must be the totals or a record; the headers have no tally.
const MarkTally& ScoreTable::TallyAt(int row) const {
  return row == kTotalsRow ? forms_.totals : RecordAt(row).tally;
}

QString ScoreTable::HeaderText(int column) const {
  constexpr std::array<const char*, kFirstScore> kHeaders = {
      "", "Школа", "Клас", "Предмет", "Учитель", "Всього", "Участь", "CБ"};
  // The score columns must be answered first, because the array ends just before them.
  if (column >= kFirstScore) return ScoreAt(column).Name();
  if (unit_ == ScoreUnit::kPercent && column == kParticipation) return "КоУ";
  if (unit_ == ScoreUnit::kPercent && column == kQuality) return QualityHeader(forms_.formula);
  return kHeaders[column];
}

QString ScoreTable::TotalsText(int column) const {
  switch (column) {
    case kNumber:
    case kSchool:
      return {};
    case kClass:
      return "  " + QString::number(forms_.classes.size());
    case kSubject:
      return "   " + QString::number(forms_.ShownSubjectCount());
    case kTeacher:
      return "   " + QString::number(forms_.teachers.size());
    case kAverage:
      return ToText(forms_.totals.indicators.Average());
    default:
      return FigureText(column, forms_.totals);
  }
}

QString ScoreTable::RecordText(int column, const MethodicalRow& row) const {
  switch (column) {
    case kNumber:
      return QString::number(row.shown_number);
    case kSchool:
      return row.school;
    case kClass:
      return row.class_text;
    case kSubject:
      return row.SubjectText();
    case kTeacher:
      return row.teacher;
    case kAverage:
      // A record without an average shows a default Fixed<2> instead of an empty cell.
      return row.tally.indicators.Average().value_or(Fixed<2>()).ToText();
    default:
      break;
  }
  // A single mark that nobody got leaves its cell empty in either unit, while a level shows its
  // zero. When sorting by such a column, ShownFigure turns the empty cells into -1, which puts
  // them last.
  const bool is_mark = column >= kFirstScore && !ScoreAt(column).IsLevel();
  if (is_mark && row.tally.Count(ScoreAt(column)) == 0) return {};
  return FigureText(column, row.tally);
}

// Takes only the listed, participants and score columns. The average must be handled by the
// caller, since ScoreAt(7) would yield the index -1.
QString ScoreTable::FigureText(int column, const MarkTally& tally) const {
  const Indicators& indicators = tally.indicators;
  if (unit_ == ScoreUnit::kPercent) {
    if (column == kParticipation) return indicators.Participation().ToText();
    if (column == kQuality) return indicators.QualityIndicator(forms_.formula).ToText();
    return tally.Share(ScoreAt(column)).ToText();
  }
  if (column == kListed) return QString::number(indicators.listed);
  if (column == kParticipants) return QString::number(indicators.Participants());
  return QString::number(tally.Count(ScoreAt(column)));
}

}  // namespace keron
