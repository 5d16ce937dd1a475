// The journal as the list shows it and the export writes it.
#pragma once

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

  // For each column of the list, a few texts among which is its widest one.
  std::vector<QStringList> WidestCandidates() const;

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
