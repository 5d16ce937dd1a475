/*
 * Builds the summary out of two ScoreTables over the same forms, one in counts and one in percent,
 * and mostly just picks the table and column to ask. Rows shift by one on the way, because the
 * main table has a subheader: the totals in row 1 here are row 2 there. The options swap the
 * source of two columns and add two more at the end. Dates, kinds and topics come straight from
 * the records.
 */
#include "methodical/summary_form.h"

namespace keron {
namespace {

// The main table has one more row of headers.
constexpr int kRowShift = ScoreTable::kFirstRecordRow - SummaryForm::kFirstRecordRow;

}  // namespace

SummaryForm::SummaryForm(const MethodicalForms& forms, SummaryFormOptions options)
    : counts_(forms, ScoreUnit::kPupils), percent_(forms, ScoreUnit::kPercent), options_(options) {}

TableShape SummaryForm::shape() const {
  // Kind and topic are the last two columns, so ending the table at kKind drops both without
  // moving the others.
  return {.columns = options_.details ? kTopic + 1 : kKind,
          .rows = counts_.shape().rows - kRowShift,
          .fixed_columns = 1,
          .fixed_rows = kFirstRecordRow};
}

QString SummaryForm::Text(int column, int row) const {
  if (row == kHeaderRow) return HeaderText(column);

  const int score_row = row + kRowShift;
  if (IsInPair(column)) {
    const Score score = ScoreAt(column);
    // Pairs start at column 9. Column 12 gives score (12 - 9) / 2 = 1, whose count stands in
    // column 11, so 12 is the share and comes from the percent table.
    const ScoreTable& table = column == CountColumn(score) ? counts_ : percent_;
    return table.Text(ScoreTable::ColumnOf(score), score_row);
  }
  switch (column) {
    case kDate:
    case kKind:
    case kTopic:
      return DetailText(column, score_row);
    case kParticipants:
      return options_.participation ? percent_.Text(ScoreTable::kParticipation, score_row)
                                    : counts_.Text(ScoreTable::kParticipants, score_row);
    case kQuality:
      return options_.upper_levels ? counts_.TallyAt(score_row).QualityShareOfRecord().ToText()
                                   : percent_.Text(ScoreTable::kQuality, score_row);
    default:  // The other columns stand where they do in the main table.
      // This relies on both enums giving the same numbers to the number, class, subject, teacher,
      // listed and average columns. The date stands where the main table has the school, and is
      // handled above.
      return counts_.Text(column, score_row);
  }
}

QString SummaryForm::HeaderText(int column) const {
  constexpr std::array<const char*, kQuality> kHeaders = {"№",       "Дата", "Клас",   "Предмет",
                                                          "Учитель", "Учні", "Участь", "СБ"};
  if (IsInPair(column)) {
    // The share's heading stays empty, as the grid merges it with the count's.
    return column == CountColumn(ScoreAt(column)) ? ScoreAt(column).Name() : QString();
  }
  switch (column) {
    case kQuality:
      return options_.upper_levels ? FormulaName(FormulaKind::kUpperLevels)
                                   : percent_.Text(ScoreTable::kQuality, ScoreTable::kHeaderRow);
    case kKind:
      return "Контроль";
    case kTopic:
      return "З м і с т";
    default:
      // The array covers columns 0 to 7; the quality and all that follows must be answered before
      // this point.
      return column == kParticipants && options_.participation ? "КоУ" : kHeaders[column];
  }
}

QString SummaryForm::DetailText(int column, int score_row) const {
  // The totals sum up many records and have no date, kind or topic of their own.
  if (score_row == ScoreTable::kTotalsRow) return {};
  const MethodicalRow& record = counts_.RecordAt(score_row);
  if (column == kDate) return JournalDateText(record.date);
  return column == kKind ? record.kind : record.topic;
}

}  // namespace keron
