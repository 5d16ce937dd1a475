// The journal as the list shows it and the export writes it.
#pragma once

#include <QHash>

#include "base/cell_table.h"
#include "journal/data/indicators.h"

namespace keron {

enum class JournalColumn {
  kNumber,
  kSchool,
  kClass,
  kSubject,
  kParticipation,
  kTeacher,
  kKind,
  kDate,
  kAverage,
  kInitialShare,
  kMiddleShare,
  kSufficientShare,
  kHighShare,
  kQuality,
  kTopic,  // In the export only.
};

// Seven long subjects are shortened by a fixed table; the others are shown whole.
QString JournalSubjectText(const QString& subject);

// A record's share: "100" for all its marks, "0" when it has none, else one decimal.
QString RecordShareText(const Indicators& indicators, Level level);

// The values that the list's columns show, each once with the number of records that show it. A
// record can widen a column only by a value of its own, so a journal's widest texts are among
// these; kept up to date record by record, they spare a commit a walk through the whole journal.
class JournalValues {
 public:
  JournalValues() = default;
  // Counts the records in parts, side by side.
  explicit JournalValues(const Journal& journal);

  void Add(const Record& record);
  // Takes back a record that was added.
  void Remove(const Record& record);

 private:
  friend class JournalView;

  template <typename Value>
  using Counts = QHash<Value, int>;

  void Count(const Record& record, int change);
  void Merge(const JournalValues& other);

  Counts<QString> schools_, subjects_, teachers_, kinds_;
  Counts<ClassKey> classes_;
  // By the lengths of their texts, which tell their widths, since all digits are equally wide.
  Counts<int> figures_;
  QHash<int, Indicators> figure_examples_;
};

// Row 0 holds the headers, row 1 the totals, then come the records and the empty entry row. Each
// text is made when it is asked for. The view must not outlive the journal.
class JournalView {
 public:
  static constexpr int kHeaderRow = 0;
  static constexpr int kTotalsRow = 1;
  static constexpr int kFirstRecordRow = 2;
  static constexpr int kListColumns = static_cast<int>(JournalColumn::kTopic);

  JournalView(const Journal& journal, std::optional<Indicators> totals, FormulaKind formula)
      : journal_(journal), totals_(totals), formula_(formula) {}

  int rows() const { return kFirstRecordRow + static_cast<int>(journal_.size()) + 1; }
  QString Text(JournalColumn column, int row) const;

  // For each column of the list, a few texts among which is its widest one: those of the journal's
  // values, of the headers, of the totals and of the last running number.
  std::vector<QStringList> WidestCandidates(const JournalValues& values) const;

 private:
  QString HeaderText(JournalColumn column) const;
  QString TotalsText(JournalColumn column) const;
  QString RecordText(JournalColumn column, int index) const;

  const Journal& journal_;
  std::optional<Indicators> totals_;
  FormulaKind formula_;
};

// Every cell of the view, the topic column included.
CellTable BuildJournalDisplayTable(const JournalView& view);

}  // namespace keron
