/*
 * Splits a table into printed pages, each a list of placed texts. SplitColumns first groups the
 * columns into strips by the page's width, with the name column repeated in each; LayOutPages then
 * runs through all rows of one strip before it turns to the next. The title and the strip's header
 * cells are repeated on each page. Column 0 of the table is not printed.
 */
#include "export/print/page_layout.h"

#include <algorithm>

namespace keron {
namespace {

constexpr int kNameColumn = 1;
constexpr int kUnitsPerPixel = 6;

constexpr int kTitleTop = 100;
constexpr int kHeaderTop = 300;
constexpr int kHeaderIndent = 10;
constexpr int kFirstLineTop = 400;
constexpr int kLineHeight = 80;
constexpr int kCellIndent = 50;

struct PrintedColumn {
  int index;
  int left;
  int right;
};

// The columns that share a page.
using Strip = std::vector<PrintedColumn>;

bool IsBlank(const QString& text) { return QStringView(text).trimmed().isEmpty(); }

// Blank columns at the end must not cost a page.
int LastColumnWithText(const CellTable& table) {
  for (int column = table.columns() - 1; column > kNameColumn; --column) {
    for (int row = 0; row < table.rows(); ++row) {
      if (!IsBlank(table.At(column, row))) return column;
    }
  }
  return kNameColumn;
}

std::vector<Strip> SplitColumns(const CellTable& table, const std::vector<int>& widths,
                                int page_width) {
  // The empty strip still makes one page, which holds just the title.
  if (table.columns() <= kNameColumn) return {Strip()};

  const PrintedColumn names{kNameColumn, 0, kUnitsPerPixel * widths[kNameColumn]};
  std::vector<Strip> strips = {{names}};
  const int last = LastColumnWithText(table);
  for (int column = kNameColumn + 1; column <= last; ++column) {
    const int width = kUnitsPerPixel * widths[column];
    // With names up to 1200 and columns 900 wide, a page of 3000 takes two columns and the third
    // starts a new strip. A column too wide for the page still goes beside the names, as a strip
    // with names alone is not closed.
    if (strips.back().size() > 1 && strips.back().back().right + width > page_width) {
      strips.push_back({names});
    }
    const int left = strips.back().back().right;
    strips.back().push_back({column, left, left + width});
  }
  // With no neighbour to run into, the last column has a third more of the line.
  for (Strip& strip : strips) strip.back().right = strip.back().right * 4 / 3 - 30;
  return strips;
}

void AddLine(PrintedPage& page, const CellTable& table, int row, const Strip& strip, int top) {
  const auto role = row == 0 ? PrintedText::Role::kHeader : PrintedText::Role::kCell;
  const int indent = row == 0 ? kHeaderIndent : kCellIndent;
  for (const PrintedColumn& column : strip) {
    const QString& text = table.At(column.index, row);
    if (!IsBlank(text)) page.push_back({role, text, {column.left + indent, top}, column.right});
  }
}

}  // namespace

std::vector<PrintedPage> LayOutPages(const QString& title, const CellTable& table,
                                     const std::vector<int>& widths, QSize page_size) {
  // A height of 2000 gives (2000 - 400) / 80 = 20 lines. At least one is needed, or `row` would
  // never advance and the loop below would not end.
  const int lines_on_page = std::max((page_size.height() - kFirstLineTop) / kLineHeight, 1);

  std::vector<PrintedPage> pages;
  for (const Strip& strip : SplitColumns(table, widths, page_size.width())) {
    int row = 1;
    // Runs at least once, so a table with a header and no further rows still gets a page.
    do {
      PrintedPage& page = pages.emplace_back();
      page.push_back({PrintedText::Role::kTitle, title, {0, kTitleTop}, page_size.width()});
      AddLine(page, table, 0, strip, kHeaderTop);
      for (int line = 0; line < lines_on_page && row < table.rows(); ++line, ++row) {
        AddLine(page, table, row, strip, kFirstLineTop + line * kLineHeight);
      }
    } while (row < table.rows() && !strip.empty());
  }
  return pages;
}

}  // namespace keron
