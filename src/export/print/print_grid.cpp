#include "export/print/print_grid.h"

#include "export/print/page_layout.h"
#include "ui/fonts.h"
#include "ui/grid.h"

namespace keron {
namespace {

QFont FontOf(PrintedText::Role role) {
  const bool is_title = role == PrintedText::Role::kTitle;
  // True points, unlike those of the screen fonts.
  QFont font(Font(8, kRegular, Face::kSerif).families(), is_title ? 12 : 8);
  font.setBold(role != PrintedText::Role::kCell);
  font.setUnderline(is_title);
  return font;
}

void DrawPage(QPainter& painter, const PrintedPage& page, double dots_per_unit) {
  for (const PrintedText& text : page) {
    painter.setFont(FontOf(text.role));
    const QSizeF size((text.right - text.top_left.x()) * dots_per_unit,
                      painter.fontMetrics().lineSpacing() + 1);
    painter.drawText(QRectF(QPointF(text.top_left) * dots_per_unit, size), Qt::TextSingleLine,
                     text.text);
  }
}

}  // namespace

Status PrintGrid(const PrinterSource& printer, const Grid& grid, const QString& title) {
  std::vector<int> widths;
  for (int column = 0; column < grid.shape().columns; ++column) {
    widths.push_back(grid.ColumnWidth(column));
  }

  return Print(printer, {.title = title}, [&](QPainter& painter, QPrinter& device) {
    const double dots_per_unit = static_cast<double>(device.resolution()) / kPrintUnitsPerInch;
    const QSize page_size = QSize(device.width(), device.height()) / dots_per_unit;
    const std::vector<PrintedPage> pages = LayOutPages(title, grid.ToTable(), widths, page_size);

    painter.setPen(color::kBlack);
    for (const PrintedPage& page : pages) {
      if (&page != &pages.front()) device.newPage();
      DrawPage(painter, page, dots_per_unit);
    }
  });
}

}  // namespace keron
