// How much room the texts of a sheet need. A workbook file cannot ask for fitted columns, and the
// fonts of the computer that opens it are unknown, so these are estimates that err on the wide
// side.
#pragma once

#include <QSizeF>
#include <map>

#include "export/excel/sheet.h"

namespace keron {

// Nothing for an empty column. Cells merged across columns do not count.
std::optional<double> FittedWidth(const Sheet& sheet, int column);

// The width that the layout gave, unless a number needs more: a text that lacks room runs on or is
// cut, but a number turns into "###".
double WidthForNumbers(const Sheet& sheet, int column);

// In points: the heights that the layout gave, and those that wrapped, rotated and large texts
// need. The spreadsheet program fits the other rows itself.
std::map<int, double> RowHeights(const Sheet& sheet);

// In width units: what the cell's text takes on one line.
double OneLineWidth(const SheetCell& cell);

// In pixels.
QSizeF CommentSize(const CellComment& comment);

}  // namespace keron
