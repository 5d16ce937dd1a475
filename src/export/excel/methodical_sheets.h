// The six sheets of the methodical forms.
#pragma once

#include <functional>

#include "base/levels.h"
#include "export/excel/sheet.h"

namespace keron {

// The first three are made from the main table: eight columns about the record, then each level's
// three marks and the level itself; two rows of headers, the totals and the records.
struct ScoreSheetOptions {
  QString institution;
  FormulaKind formula = FormulaKind::kWeighted;
  std::optional<int> marked_column;  // Of the table: the one that it was sorted by.
};

// What the full information adds to the counts, by the columns and rows of the table.
struct ScoreSheetDetails {
  std::function<QString(int row)> topic;
  std::function<QString(int column, int row)> second_line;
  std::function<QStringList(int column, int row)> pupils;
};

Sheet ScoreCountsSheet(const CellTable& table, const ScoreSheetOptions& options);
Sheet ScorePercentSheet(const CellTable& table, const ScoreSheetOptions& options);
Sheet FullInformationSheet(const CellTable& counts, const ScoreSheetOptions& options,
                           const ScoreSheetDetails& details);

// The table has the main table's columns. A record's block begins with its running number.
Sheet NamesByRecordSheet(const CellTable& table, const QString& institution);

struct SourceLine {
  QString text;  // A label, which ends in a colon, and the values.
  int count = 0;
};

// The table has the numbers, the sources and a column for each mark. The four sources are moved
// out of it, under the title.
Sheet NamesByMarkSheet(const CellTable& table, const QString& institution,
                       const std::vector<SourceLine>& sources);

// The table has nine columns about the record, sixteen pairs, and perhaps the kind and the topic.
Sheet SummaryFormSheet(const CellTable& table, const QString& institution);

}  // namespace keron
