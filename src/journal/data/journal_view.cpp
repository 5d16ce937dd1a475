/*
 * Turns a journal into the texts of its table, cell by cell, and finds which texts can be the
 * widest in each column. A cell is chosen by its row first, as header, totals, record or blank,
 * and then by its column. Beside this, value counts are gathered from the records and kept in step
 * through additions and removals. The width search takes its texts from those counts and a few
 * fixed rows, so it needs no walk over the records, but the counts must match the journal shown.
 */
#include "journal/data/journal_view.h"

#include "base/parallel.h"

namespace keron {
namespace {

using enum JournalColumn;

// Holds as long as kTopic stays the last column: its position, 14, counts the columns before it,
// and one more makes 15.
constexpr int kAllColumns = JournalView::kListColumns + 1;

// Works because the four share columns stand side by side in the order of the levels:
// kSufficientShare is 11 and kInitialShare 9, so the level is 2.
Level LevelOfColumn(JournalColumn column) {
  return static_cast<Level>(static_cast<int>(column) - static_cast<int>(kInitialShare));
}

QString KindText(const QString& kind) {
  if (kind == u"Директорський") return QStringLiteral("Директор.");
  if (kind == u"Тематичний") return QStringLiteral("Тематич.");
  return kind;
}

// Of a column from КоУ to the quality.
QString FiguresText(JournalColumn column, const Indicators& indicators, FormulaKind formula) {
  switch (column) {
    case kParticipation:
      return indicators.Participation().ToText();
    case kAverage:
      return indicators.Average().value_or(Fixed<2>()).ToText();
    case kInitialShare:
    case kMiddleShare:
    case kSufficientShare:
    case kHighShare:
      return RecordShareText(indicators, LevelOfColumn(column));
    case kQuality:
      return indicators.QualityIndicator(formula).ToText();
    default:
      // RecordText handles the eight other columns itself, so none of them gets here; a new column
      // needs a case there or in this switch.
      break;
  }
  Q_UNREACHABLE();
}

// Records with the same value here have figures of the same widths, under either formula: it
// tells apart the lengths of the average, of each share and of both qualities.
int FigureWidthsKey(const Indicators& indicators) {
  // The class is 0 for "5.0", 1 for "12.5", 2 for "100.0" and 3 for a whole "100", which is as
  // long as "5.0" but made of other characters.
  const auto length_class = [](Fixed<1> percent, bool is_whole) {
    return is_whole ? 3 : (percent >= Fixed<1>::FromInt(10)) + (percent >= Fixed<1>::FromInt(100));
  };
  // Keys made below are never negative, so records without participants keep a group of their own.
  if (indicators.Participants() == 0) return -1;

  const LevelShares shares = indicators.Shares();
  // Each class is below 4 and so takes one base-4 digit. An average of 7.50 gives 0; a weighted
  // quality of 62.5 makes it 0 * 4 + 1 = 1, and an upper-levels quality of 8.0 then 1 * 4 + 0 = 4.
  int key = indicators.Average() >= Fixed<2>::FromInt(10);
  for (const FormulaKind formula : {FormulaKind::kWeighted, FormulaKind::kUpperLevels}) {
    const Quality quality = CalcQualityIndicator(shares, formula);
    key = key * 4 + length_class(quality.value, quality.is_whole);
  }
  for (const Level level : kLevels) {
    key = key * 4 +
          length_class(shares[level], indicators.levels[level] == indicators.Participants());
  }
  return key;
}

template <typename Value>
void CountValue(QHash<Value, int>& counts, const Value& value, int change) {
  const auto found = counts.find(value);
  if (found == counts.end()) {
    Q_ASSERT(change > 0);
    counts.insert(value, change);
  } else if ((*found += change) == 0) {
    // A value that no record has any more must go, since the width search goes by the keys and
    // would still count its text.
    counts.erase(found);
  }
}

template <typename Value>
void AddCounts(QHash<Value, int>& counts, const QHash<Value, int>& more) {
  for (auto each = more.begin(); each != more.end(); ++each) counts[each.key()] += each.value();
}

}  // namespace

JournalValues::JournalValues(const Journal& journal) {
  constexpr int kPartSize = 1024;
  // Rounded up, so 2500 records make three parts, the last of 452, and an empty journal makes
  // none.
  const int parts = static_cast<int>((journal.size() + kPartSize - 1) / kPartSize);
  std::vector<JournalValues> part_values(parts);
  // Each part fills only its own element, which needs no lock; the merge starts once all are done.
  ForEachInParallel(parts, [&](int part) {
    const int end = std::min<int>((part + 1) * kPartSize, static_cast<int>(journal.size()));
    for (int index = part * kPartSize; index < end; ++index) part_values[part].Add(journal[index]);
  });
  for (const JournalValues& part : part_values) Merge(part);
}

void JournalValues::Add(const Record& record) { Count(record, 1); }

// The record must still have the fields and marks it was added with, so take it back before
// changing it and add it again after.
void JournalValues::Remove(const Record& record) { Count(record, -1); }

void JournalValues::Count(const Record& record, int change) {
  CountValue(schools_, record.school, change);
  CountValue(subjects_, record.subject, change);
  CountValue(teachers_, record.teacher, change);
  CountValue(kinds_, record.kind, change);
  CountValue(classes_, record.class_key, change);
  const Indicators indicators = CalcRowIndicators(record);
  const int figures = FigureWidthsKey(indicators);
  CountValue(figures_, figures, change);
  // Keeps one example for each key in `figures_`. It may outlive the record it came from while
  // others share the key, because their figures are as wide.
  if (!figures_.contains(figures)) {
    figure_examples_.remove(figures);
  } else if (change > 0 && !figure_examples_.contains(figures)) {
    figure_examples_.insert(figures, indicators);
  }
}

void JournalValues::Merge(const JournalValues& other) {
  AddCounts(schools_, other.schools_);
  AddCounts(subjects_, other.subjects_);
  AddCounts(teachers_, other.teachers_);
  AddCounts(kinds_, other.kinds_);
  AddCounts(classes_, other.classes_);
  AddCounts(figures_, other.figures_);
  for (auto each = other.figure_examples_.begin(); each != other.figure_examples_.end(); ++each) {
    // Either example will do for a key that both sides have.
    if (!figure_examples_.contains(each.key())) figure_examples_.insert(each.key(), each.value());
  }
}

QString JournalSubjectText(const QString& subject) {
  static const QHash<QString, QString> kShortNames = {
      {"Українська література", "Укр. література"}, {"Українське читання", "Укр. читання"},
      {"Музичне мистецтво", "Муз. мистецтво"},      {"Зарубіжна література", "Зар. література"},
      {"Художня культура", "Худ. культура"},        {"Всесвітня історія", "Всесв. історія"},
      {"Образотворче мистецтво", "Обр. мистецтво"}};
  return kShortNames.value(subject, subject);
}

QString RecordShareText(const Indicators& indicators, Level level) {
  // Must come first: with no participants a level's count of 0 would equal theirs and give "100".
  if (indicators.Participants() == 0) return "0";
  if (indicators.levels[level] == indicators.Participants()) return "100";
  return indicators.levels.Share(level).ToText();
}

QString JournalView::Text(JournalColumn column, int row) const {
  if (row == kHeaderRow) return HeaderText(column);
  if (row == kTotalsRow) return TotalsText(column);
  const int index = row - kFirstRecordRow;
  // The row must not be negative. With 5 records, rows 2 to 6 show them and row 7, the entry row,
  // is empty.
  return index < std::ssize(journal_) ? RecordText(column, index) : QString();
}

QString JournalView::HeaderText(JournalColumn column) const {
  // Indexed by the column's value, so the order must be that of JournalColumn.
  constexpr std::array<const char*, kAllColumns> kHeaders = {
      "№",  "Школа", "Клас", "Предмет", "КоУ", "Учитель", "Контроль",         "Дата",
      "СБ", "I",     "II",   "III",     "IV",  "ПЯН",     "Зміст моніторингу"};
  if (column == kQuality && formula_ == FormulaKind::kUpperLevels) return " ЯП";
  return kHeaders[static_cast<int>(column)];
}

QString JournalView::TotalsText(JournalColumn column) const {
  if (!totals_) return {};
  switch (column) {
    case kParticipation:
      return totals_->Participation().ToText();
    case kAverage:
      return ToText(totals_->Average());
    case kInitialShare:
    case kMiddleShare:
    case kSufficientShare:
    case kHighShare:
      // Unlike a record's, the totals' share stays blank without participants, and a full one is
      // not shortened to "100".
      if (totals_->Participants() == 0) return {};
      return totals_->levels.Share(LevelOfColumn(column)).ToText();
    case kQuality:
      return totals_->QualityIndicator(formula_).ToText();
    default:
      return {};
  }
}

QString JournalView::RecordText(JournalColumn column, int index) const {
  const Record& record = journal_[index];
  switch (column) {
    case kNumber:
      return QString::number(index + 1);
    case kSchool:
      return record.school;
    case kClass:
      return record.class_key.ClassText();
    case kSubject:
      return JournalSubjectText(record.subject);
    case kTeacher:
      return record.teacher;
    case kKind:
      return KindText(record.kind);
    case kDate:
      return JournalDateText(record.date);
    case kTopic:
      return record.topic;
    default:
      // The figures are calculated anew for each cell asked for.
      return FiguresText(column, CalcRowIndicators(record), formula_);
  }
}

std::vector<QStringList> JournalView::WidestCandidates(const JournalValues& values) const {
  std::vector<QStringList> candidates(kListColumns);
  const auto add = [&](JournalColumn column, const QString& text) {
    candidates[static_cast<int>(column)].append(text);
  };
  for (int column = 0; column < kListColumns; ++column) {
    // The row `rows() - 2` is the last record's, which has the longest running number; in an empty
    // journal it is the totals row again, which does no harm. The number and date columns get
    // their candidates here alone.
    for (const int row : {kHeaderRow, kTotalsRow, rows() - 2}) {
      add(static_cast<JournalColumn>(column), Text(static_cast<JournalColumn>(column), row));
    }
  }
  const auto add_each = [&](JournalColumn column, const auto& counts, const auto& text_of) {
    for (auto value = counts.keyBegin(); value != counts.keyEnd(); ++value) {
      add(column, text_of(*value));
    }
  };
  const auto as_it_is = [](const QString& text) { return text; };
  add_each(kSchool, values.schools_, as_it_is);
  add_each(kClass, values.classes_, [](const ClassKey& key) { return key.ClassText(); });
  // Subjects and kinds are counted by their full names and shortened only here, so that the text
  // measured is the one shown.
  add_each(kSubject, values.subjects_, JournalSubjectText);
  add_each(kTeacher, values.teachers_, as_it_is);
  add_each(kKind, values.kinds_, KindText);
  for (const Indicators& example : values.figure_examples_) {
    for (const JournalColumn column : {kParticipation, kAverage, kInitialShare, kMiddleShare,
                                       kSufficientShare, kHighShare, kQuality}) {
      // The keys allow for both formulas, so the same counts serve after the formula is switched.
      add(column, FiguresText(column, example, formula_));
    }
  }
  return candidates;
}

CellTable BuildJournalDisplayTable(const JournalView& view) {
  // The size includes the empty entry row: 5 records give 8 rows, the first two of them fixed.
  CellTable table(
      {.columns = kAllColumns, .rows = view.rows(), .fixed_rows = JournalView::kFirstRecordRow});
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < kAllColumns; ++column) {
      table.Set(column, row, view.Text(static_cast<JournalColumn>(column), row));
    }
  }
  return table;
}

}  // namespace keron
