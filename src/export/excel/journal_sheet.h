// The sheet of the journal.
#pragma once

#include "base/levels.h"
#include "export/excel/sheet.h"

namespace keron {

struct Attendance {
  int listed = 0;
  int participants = 0;
};

struct JournalSheetOptions {
  FormulaKind formula = FormulaKind::kWeighted;
  std::vector<Attendance> attendance;  // One for each record, in the table's order.
};

// The table has the 14 columns of the journal list and then the topic; its rows are the headers,
// the averages and the records. An empty entry row after them is left unformatted.
Sheet JournalSheet(const CellTable& table, const JournalSheetOptions& options);

}  // namespace keron
