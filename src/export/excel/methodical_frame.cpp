/*
 * Provides the common start of the methodical sheets: the table, a title in A1 and legends in the
 * rows below it.
 */
#include "export/excel/methodical_frame.h"

namespace keron {

fill::Color MethodicalFill(Level level) {
  // The level is the index, so it must lie between 0 and 3; the subscript does not check it.
  return std::array{fill::kTan, fill::kPaleCyan, fill::kCream, fill::kPaleGreen}[level];
}

Sheet MethodicalSheet(const CellTable& table, const QString& title, const QStringList& legends,
                      int first_row) {
  Sheet sheet;
  sheet.WriteGridBlock(table, first_row);
  sheet.Area("A1:A5").Size(12);
  sheet.Area("A1").Text(title).Bold();
  int row = 2;
  // Legends fill rows from 2 downwards, so a table from row 5 leaves room for three.
  for (const QString& legend : legends) sheet.Cell(kA, row++).Text(legend);
  return sheet;
}

Sheet MonitoringsSheet(const CellTable& table, const QString& institution,
                       const QStringList& legends, int first_row) {
  const QString lead = "Таблиця моніторингів   ";
  Sheet sheet = MethodicalSheet(table, lead + institution, legends, first_row);
  // Starts at the last space of `lead`, index 22, and runs through the institution's name. The
  // bold set by MethodicalSheet is taken off for this part.
  sheet.Area("A1").Characters(lead.size() - 1).Color(ink::kMaroon).Size(16).Bold(false).Italic();
  return sheet;
}

}  // namespace keron
