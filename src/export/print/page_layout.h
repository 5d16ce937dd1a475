// Where the texts of a table go on paper. Lengths are in 1/600 inch, whatever the printer.
#pragma once

#include <QPoint>
#include <QSize>

#include "base/cell_table.h"

namespace keron {

inline constexpr int kPrintUnitsPerInch = 600;

struct PrintedText {
  enum class Role { kTitle, kHeader, kCell };

  Role role = Role::kCell;
  QString text;
  QPoint top_left;
  int right = 0;  // Where a longer text is cut.
};

using PrintedPage = std::vector<PrintedText>;

// Column 0, the running number, is left out; `widths` are those of the screen, in pixels. What
// does not fit goes on to further pages, each with the title, row 0 and the names of column 1.
std::vector<PrintedPage> LayOutPages(const QString& title, const CellTable& table,
                                     const std::vector<int>& widths, QSize page_size);

}  // namespace keron
