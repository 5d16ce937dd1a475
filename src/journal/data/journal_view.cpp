#include "journal/data/journal_view.h"

#include <QHash>
#include <QSet>

namespace keron {
namespace {

using enum JournalColumn;

constexpr int kAllColumns = JournalView::kListColumns + 1;

Level LevelOfColumn(JournalColumn column) {
  return static_cast<Level>(static_cast<int>(column) - static_cast<int>(kInitialShare));
}

QString KindText(const QString& kind) {
  if (kind == u"Директорський") return QStringLiteral("Директор.");
  if (kind == u"Тематичний") return QStringLiteral("Тематич.");
  return kind;
}

// Records with the same value here have figures of the same widths, since all digits are equally
// wide: it tells apart the lengths of the average, of each share and of the quality.
int FigureWidthsKey(const Indicators& indicators, FormulaKind formula) {
  const auto length_class = [](Fixed<1> percent, bool is_whole) {
    return is_whole ? 3 : (percent >= Fixed<1>::FromInt(10)) + (percent >= Fixed<1>::FromInt(100));
  };
  if (indicators.Participants() == 0) return -1;

  const LevelShares shares = indicators.Shares();
  const Quality quality = CalcQualityIndicator(shares, formula);
  int key = (indicators.Average() >= Fixed<2>::FromInt(10)) * 4 +
            length_class(quality.value, quality.is_whole);
  for (const Level level : kLevels) {
    key = key * 4 +
          length_class(shares[level], indicators.levels[level] == indicators.Participants());
  }
  return key;
}

}  // namespace

QString JournalSubjectText(const QString& subject) {
  static const QHash<QString, QString> kShortNames = {
      {"Українська література", "Укр. література"}, {"Українське читання", "Укр. читання"},
      {"Музичне мистецтво", "Муз. мистецтво"},      {"Зарубіжна література", "Зар. література"},
      {"Художня культура", "Худ. культура"},        {"Всесвітня історія", "Всесв. історія"},
      {"Образотворче мистецтво", "Обр. мистецтво"}};
  return kShortNames.value(subject, subject);
}

QString RecordShareText(const Indicators& indicators, Level level) {
  if (indicators.Participants() == 0) return "0";
  if (indicators.levels[level] == indicators.Participants()) return "100";
  return indicators.levels.Share(level).ToText();
}

QString JournalView::Text(JournalColumn column, int row) const {
  if (row == kHeaderRow) return HeaderText(column);
  if (row == kTotalsRow) return TotalsText(column);
  const int index = row - kFirstRecordRow;
  return index < std::ssize(journal_) ? RecordText(column, index) : QString();
}

QString JournalView::HeaderText(JournalColumn column) const {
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
    case kParticipation:
      return CalcRowIndicators(record).Participation().ToText();
    case kTeacher:
      return record.teacher;
    case kKind:
      return KindText(record.kind);
    case kDate:
      return JournalDateText(record.date);
    case kAverage:
      return CalcRowIndicators(record).Average().value_or(Fixed<2>()).ToText();
    case kInitialShare:
    case kMiddleShare:
    case kSufficientShare:
    case kHighShare:
      return RecordShareText(CalcRowIndicators(record), LevelOfColumn(column));
    case kQuality:
      return CalcRowIndicators(record).QualityIndicator(formula_).ToText();
    case kTopic:
      break;
  }
  return record.topic;
}

std::vector<QStringList> JournalView::WidestCandidates() const {
  // Only a record that brings a new name, class or length of figures can widen a column.
  QSet<QString> schools, subjects, teachers, kinds;
  QSet<ClassKey> classes;
  QSet<int> figures;
  const auto is_new = [](auto& seen, const auto& value) {
    return !seen.contains(value) && seen.insert(value) != seen.end();
  };

  std::vector<int> rows_to_measure = {kHeaderRow, kTotalsRow, rows() - 2};
  int row = kFirstRecordRow;
  for (const Record& record : journal_) {
    if (is_new(schools, record.school) || is_new(subjects, record.subject) ||
        is_new(teachers, record.teacher) || is_new(kinds, record.kind) ||
        is_new(classes, record.class_key) ||
        is_new(figures, FigureWidthsKey(CalcRowIndicators(record), formula_))) {
      rows_to_measure.push_back(row);
    }
    ++row;
  }

  std::vector<QStringList> candidates(kListColumns);
  for (int column = 0; column < kListColumns; ++column) {
    for (const int measured : rows_to_measure) {
      candidates[column].append(Text(static_cast<JournalColumn>(column), measured));
    }
  }
  return candidates;
}

CellTable BuildJournalDisplayTable(const JournalView& view) {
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
