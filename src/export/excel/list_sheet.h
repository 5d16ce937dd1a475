// The sheet of a list from the lists editor.
#pragma once

#include "export/excel/sheet.h"

namespace keron {

struct ListSheetOptions {
  QString authority;    // "В/О  " and its name.
  QString institution;  // Its short name.
  QString school_number;
  QString title;
  std::vector<int> number_columns = {0};  // Of the table. All others, PINs among them, stay text.
};

// Row 0 of the table holds the headers, and column 0 the running numbers.
Sheet ListSheet(const CellTable& table, const ListSheetOptions& options);

}  // namespace keron
