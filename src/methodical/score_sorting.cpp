// The orders of the methodical forms' rows.
#include "base/ordering.h"
#include "base/ukrainian_order.h"
#include "methodical/score_table.h"

namespace keron {
namespace {

// Puts the subject's place in the list before its name: place 3 gives " 3" and place 12 gives
// "12", so both take two characters. A subject missing from the list gets "00", and one listed
// twice counts by its last place.
QString SubjectSortKey(const QString& subject, const QStringList& subject_order) {
  const qsizetype index = subject_order.lastIndexOf(subject);
  return (index < 0 ? "00" : QString::number(index).rightJustified(2)) + subject;
}

// Builds one text that holds the chosen column first and the tie-breakers after it, with the
// journal number last.
QString RankText(const MethodicalForms& forms, const MethodicalRow& row, int column) {
  QStringList parts;
  if (column == ScoreTable::kClass) {
    parts = {row.class_text, row.subject, row.teacher};
  } else if (column == ScoreTable::kSubject) {
    parts = {SubjectSortKey(row.subject, forms.subject_order), row.class_text, row.teacher};
  } else {
    parts = {row.teacher, row.class_text};
  }
  parts.append(QString::number(row.journal_number));
  return parts.join(u',');
}

// The running number makes every text unique, so the ranks are the places themselves.
std::vector<int> OrderByText(const MethodicalForms& forms, int column) {
  QStringList texts;
  for (const MethodicalRow& row : forms.rows) texts.append(RankText(forms, row, column));

  std::vector<int> order(texts.size());
  int index = 0;
  // Ranks count from 1, and this turns them round into the row that belongs at each place. Ranks
  // 2, 3, 1 give the order 2, 0, 1: the third row comes first.
  for (const int rank : AlphabeticalRanks(texts)) order[rank - 1] = index++;
  return order;
}

// The figure as it is shown, in hundredths. An empty cell is less than any.
int ShownFigure(const ScoreTable& table, int column, int row) {
  const std::optional<DecimalNumber> number = ParseDecimal(table.Text(column, row));
  constexpr std::array kToHundredths = {100, 10, 1};
  // Brings figures with different numbers of decimals to one scale: 7 becomes 700, 7.5 becomes 750
  // and 7.25 becomes 725. The array allows for two decimals at most.
  return number ? static_cast<int>(number->scaled) * kToHundredths[number->decimals] : -1;
}

// Key 0 belongs to the first record, so the resulting order indexes forms.rows directly. Headers
// and totals take no part.
std::vector<int> OrderByFigure(const ScoreTable& table, int column) {
  std::vector<int> keys;
  for (int row = ScoreTable::kFirstRecordRow; row < table.shape().rows; ++row) {
    keys.push_back(ShownFigure(table, column, row));
  }
  return ExchangeSortOrder(std::move(keys), std::greater<>());
}

}  // namespace

void SortMethodicalForms(MethodicalForms& forms, ScoreUnit unit, int column) {
  // The whole order is worked out before any row moves, as both ways of ordering read the rows in
  // place.
  const std::vector<int> order = column < ScoreTable::kListed
                                     ? OrderByText(forms, column)
                                     : OrderByFigure(ScoreTable(forms, unit), column);
  std::vector<MethodicalRow> sorted;
  sorted.reserve(order.size());
  for (const int index : order) {
    // The size of `sorted` is the place about to be filled, so it must be read before the row is
    // added. With numbers 1, 2, 3 and the order 2, 0, 1, the third row goes first and takes number
    // 1.
    const int number_here = forms.rows[sorted.size()].shown_number;
    sorted.push_back(std::move(forms.rows[index]));
    if (unit == ScoreUnit::kPupils) sorted.back().shown_number = number_here;
  }
  forms.rows = std::move(sorted);
}

}  // namespace keron
