/*
 * Lays out a list under three title lines, with a green header row and number column around a
 * cream body.
 */
#include "export/excel/list_sheet.h"

#include <algorithm>

#include "export/excel/report_frame.h"

namespace keron {

Sheet ListSheet(const CellTable& table, const ListSheetOptions& options) {
  const QString school = options.institution + "  № " + options.school_number;
  Sheet sheet = ReportSheet(table, {options.authority, school, options.title});
  sheet.Area("A1:A2").Size(14).Bold().Color(ink::kNavy);
  sheet.Area("A3").Size(12).Bold();

  const CellRange all = TableRange(table);
  for (int column = 0; column < table.columns(); ++column) {
    // With the default {0}, a table of four columns keeps column A numeric and has B to D set as
    // text.
    if (std::ranges::count(options.number_columns, column) > 0) continue;
    sheet.Area(SheetColumn(column), all.top, SheetColumn(column), all.bottom).AsText();
  }
  sheet.Area(all).Font(Typeface::kArial, 12).Lines().Fill(fill::kCream);
  // The green must follow the cream fill of the whole table, or it would be covered. Column A has
  // a fixed width, so the fitting below starts at B.
  sheet.Area(kA, all.top, kA, all.bottom).Fill(fill::kPaleGreen).Width(4);
  sheet.Area(kA, all.top, all.right, all.top).Fill(fill::kPaleGreen).Bold();
  sheet.Area(kB, all.top, all.right, all.top).AutoFit();
  return sheet;
}

}  // namespace keron
