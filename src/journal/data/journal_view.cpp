#include "journal/data/journal_view.h"

#include <QHash>
#include <QSet>

#include "base/parallel.h"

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

// A record with the values that can widen a column.
struct FirstComer {
  int index;
  const Record* record;
  int figures;  // FigureWidthsKey
};

// Only a record that brings a new name, class or length of figures can widen a column. The first
// new value found is the one noted.
class FirstComers {
 public:
  bool Take(const FirstComer& comer) {
    const Record& record = *comer.record;
    return IsNew(schools_, record.school) || IsNew(subjects_, record.subject) ||
           IsNew(teachers_, record.teacher) || IsNew(kinds_, record.kind) ||
           IsNew(classes_, record.class_key) || IsNew(figures_, comer.figures);
  }

 private:
  template <typename Value>
  static bool IsNew(QSet<Value>& seen, const Value& value) {
    return !seen.contains(value) && seen.insert(value) != seen.end();
  }

  QSet<QString> schools_, subjects_, teachers_, kinds_;
  QSet<ClassKey> classes_;
  QSet<int> figures_;
};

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
  // Each part of the journal finds its own first comers, side by side. A record that is a first
  // comer in the whole journal is one in its part too, so the parts' first comers, taken in their
  // order, give the same rows as a walk through the whole journal.
  constexpr int kPartSize = 1024;
  const int parts = static_cast<int>((journal_.size() + kPartSize - 1) / kPartSize);
  std::vector<std::vector<FirstComer>> part_comers(parts);
  ForEachInParallel(parts, [&](int part) {
    FirstComers seen;
    const int end = std::min<int>((part + 1) * kPartSize, static_cast<int>(journal_.size()));
    for (int index = part * kPartSize; index < end; ++index) {
      const Record& record = journal_[index];
      FirstComer comer{index, &record, FigureWidthsKey(CalcRowIndicators(record), formula_)};
      if (seen.Take(comer)) part_comers[part].push_back(comer);
    }
  });

  std::vector<int> rows_to_measure = {kHeaderRow, kTotalsRow, rows() - 2};
  FirstComers seen;
  for (const std::vector<FirstComer>& comers : part_comers) {
    for (const FirstComer& comer : comers) {
      if (seen.Take(comer)) rows_to_measure.push_back(kFirstRecordRow + comer.index);
    }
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
