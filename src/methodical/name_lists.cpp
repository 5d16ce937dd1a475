/*
 * Lays out the pupils' names in two ways from the same forms. BuildNamesByRecord keeps the columns
 * of ScoreTable and gives each record a block of rows, with its names under their marks.
 * BuildNamesByMark pours all records together into one alphabetical list for each mark, beside the
 * lines of ListsSources. Both find the length of the longest list first, because the table's size
 * is fixed before any name is written.
 */
#include "methodical/name_lists.h"

#include <QHash>
#include <algorithm>

#include "base/ukrainian_order.h"
#include "methodical/score_table.h"

namespace keron {
namespace {

// Indexed by the mark itself, so the lists of names begin at slot 1 and slot 0 holds none of them.
template <typename Value>
using ByMark = std::array<Value, kHighestMark + 1>;

// The longest list of the record decides: two pupils with one mark and five with another make five
// rows. A record without marks still gets one row, for its leading cells.
int BlockHeight(const MethodicalRow& row) {
  const ByMark<int>& pupils = row.tally.pupils_by_mark;
  return std::max(*std::max_element(pupils.begin() + 1, pupils.end()), 1);
}

void WriteHeaders(const ScoreTable& counts, CellTable& table) {
  for (int column = 0; column < ScoreTable::kColumns; ++column) {
    if (column >= ScoreTable::kFirstScore && ScoreTable::ScoreAt(column).IsLevel()) continue;
    table.Set(column, 0, counts.Text(column, ScoreTable::kHeaderRow));
    table.Set(column, 1, counts.Text(column, ScoreTable::kTotalsRow));
  }
}

// written holds the next free line under each mark. For the marks 9, 7, 9 the first and third
// pupils stand in the column of 9 at top and top + 1, the second in the column of 7 at top. The
// block is high enough only while the tally agrees with the marks.
void WriteBlock(const ScoreTable& counts, int score_row, int top, CellTable& table) {
  for (int column = 0; column < ScoreTable::kFirstScore; ++column) {
    table.Set(column, top, counts.Text(column, score_row));
  }
  ByMark<int> written{};
  const MethodicalRow& row = counts.RecordAt(score_row);
  for (int i = 0; i < row.pupils.size(); ++i) {
    const int mark = row.marks[i];
    if (mark == kNoMark) continue;
    table.Set(ScoreTable::ColumnOf(Score::OfMark(mark)), top + written[mark]++, row.pupils[i]);
  }
}

// A pupil with the same mark in three records is listed three times under it with kKept and once
// with kDropped. Pupils are told apart by name alone, so equal names count as one. The hash has no
// order of its own, hence the sorting of its keys.
ByMark<QStringList> SortedNames(const MethodicalForms& forms, Repetitions repetitions) {
  // Each name is collated once, however many marks it has.
  QHash<QString, ByMark<int>> times;
  for (const MethodicalRow& row : forms.rows) {
    for (int i = 0; i < row.pupils.size(); ++i) ++times[row.pupils[i]][row.marks[i]];
  }
  ByMark<QStringList> lists;
  for (const QString& pupil : SortedAlphabetically(times.keys())) {
    for (int mark = 1; mark <= kHighestMark; ++mark) {
      const int all = times[pupil][mark];
      const int shown = repetitions == Repetitions::kKept ? all : std::min(all, 1);
      std::fill_n(std::back_inserter(lists[mark]), shown, pupil);
    }
  }
  return lists;
}

}  // namespace

NamesByRecord BuildNamesByRecord(const MethodicalForms& forms) {
  // Starts with a 0 for each header row. Records 1 and 2 with heights 2 and 3 give 0, 0, 1, 1, 2,
  // 2, 2, 2: the last entry is the empty closing row, which repeats the number before it. Without
  // records back() still finds a 0.
  std::vector<int> numbers(kFirstNameRow);
  for (const MethodicalRow& row : forms.rows) {
    numbers.insert(numbers.end(), BlockHeight(row), row.shown_number);
  }
  numbers.push_back(numbers.back());

  const ScoreTable counts(forms, ScoreUnit::kPupils);
  CellTable table({.columns = ScoreTable::kColumns,
                   .rows = static_cast<int>(numbers.size()),
                   .fixed_columns = 1,
                   .fixed_rows = kFirstNameRow});
  WriteHeaders(counts, table);
  int top = kFirstNameRow;
  for (int row = ScoreTable::kFirstRecordRow; row < counts.shape().rows; ++row) {
    WriteBlock(counts, row, top, table);
    // Must step by the same heights that filled numbers, or names and numbers would drift apart.
    top += BlockHeight(counts.RecordAt(row));
  }
  return {std::move(table), std::move(numbers)};
}

std::array<ListsSource, 4> ListsSources(const MethodicalForms& forms) {
  QStringList teachers = forms.teachers;
  teachers.removeAll(QString());
  return {{{"Предмет", "Предмет: ", forms.subjects},
           {"Вид контролю", "Вид контролю: ", forms.kinds},
           {"Клас", "Клас:", forms.classes},
           {"Учитель", "Учитель: ", teachers}}};
}

CellTable BuildNamesByMark(const MethodicalForms& forms, Repetitions repetitions) {
  constexpr int kFewestLines = 7;

  const ByMark<QStringList> lists = SortedNames(forms, repetitions);
  int lines = static_cast<int>(std::ranges::max(lists, {}, &QStringList::size).size());
  // Leaves room for the four sources however few the names are: a longest list of 3 gives 7 lines,
  // one of 12 gives 12.
  if (repetitions == Repetitions::kKept) lines = std::max(lines, kFewestLines);

  CellTable table({.columns = kSourcesColumn + 1 + kHighestMark,
                   .rows = kFirstNameRow + lines,
                   .fixed_columns = kSourcesColumn + 1,
                   .fixed_rows = kFirstNameRow});
  table.Set(0, 0, " № ");
  table.Set(kSourcesColumn, 0, "Бал --->");
  table.Set(kSourcesColumn, 1, " Інформація");
  const auto sources = ListsSources(forms);
  for (int line = 0; line < lines; ++line) {
    const int row = kFirstNameRow + line;
    table.Set(0, row, QString::number(line + 1));
    if (line < std::ssize(sources)) table.Set(kSourcesColumn, row, sources[line].Text());
  }
  for (int mark = 1; mark <= kHighestMark; ++mark) {
    const int column = kSourcesColumn + mark;
    table.Set(column, 0, MarkText(mark));
    table.Set(column, 1, QString::number(lists[mark].size()));
    int row = kFirstNameRow;
    for (const QString& pupil : lists[mark]) table.Set(column, row++, pupil);
  }
  return table;
}

}  // namespace keron
