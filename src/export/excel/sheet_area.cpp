/*
 * Turns the calls on an area into changes of the sheet's cells, column widths and row heights. An
 * area is little more than a pointer to the sheet and a range, so each call takes effect at once
 * and the sheet has to outlive the area. Fonts, fills and alignment go through SetFont or
 * SetFormat to the cells of FormattedRange, while texts and comments go to the one cell that
 * FirstCellIfShown finds. Text drops the fonts of single characters, so Characters is of use only
 * after the text is written.
 */
#include <algorithm>

#include "export/excel/sheet.h"
#include "export/excel/sheet_metrics.h"

namespace keron {
namespace {

// One side of a cell, and the same line as its neighbour sees it.
struct SharedEdge {
  Stroke CellEdges::*own;
  Stroke CellEdges::*neighbours;
  int column_step;
  int row_step;
};

// In the order of the values of Side, which Edge uses as the index.
constexpr SharedEdge kEdgeOfSide[] = {
    {&CellEdges::left, &CellEdges::right, -1, 0},
    {&CellEdges::right, &CellEdges::left, 1, 0},
    {&CellEdges::top, &CellEdges::bottom, 0, -1},
    {&CellEdges::bottom, &CellEdges::top, 0, 1},
};

}  // namespace

CellRange SheetArea::FormattedRange() const {
  if (range_.IsEmpty()) return range_;
  const CellRange merge = sheet_->MergeAt(range_.left, range_.top);
  // With B5:B7 merged, an area of B6 alone widens to B5:B7, while one of B5:C7 stays as it is.
  return merge.Contains(range_) ? merge : range_;
}

SheetCell* SheetArea::FirstCellIfShown() const {
  if (range_.IsEmpty()) return nullptr;
  const CellRange merge = sheet_->MergeAt(range_.left, range_.top);
  if (merge.left != range_.left || merge.top != range_.top) return nullptr;
  return &sheet_->Edit(range_.left, range_.top);
}

template <typename Change>
SheetArea::Self SheetArea::ForEachCell(CellRange range, Change change) const {
  for (int row = range.top; row <= range.bottom; ++row) {
    for (int column = range.left; column <= range.right; ++column) {
      change(sheet_->Edit(column, row));
    }
  }
  return *this;
}

template <typename Value>
SheetArea::Self SheetArea::SetFormat(Value CellFormat::*field, Value value) const {
  return ForEachCell(FormattedRange(), [&](SheetCell& cell) { cell.format.*field = value; });
}

template <typename Value>
SheetArea::Self SheetArea::SetFont(Value CellFont::*field, Value value) const {
  return ForEachCell(FormattedRange(), [&](SheetCell& cell) {
    if (characters_) {
      // The first call for single characters gives each its cell's present font, so that only the
      // chosen field of the chosen characters changes.
      cell.character_fonts.resize(cell.text.size(), cell.format.font);
    } else {
      cell.format.font.*field = value;
    }
    // A call for the whole cell also passes over all single fonts, so that a character made bold
    // stays bold when the cell's size changes. Past the text the span is cut off: start 3 and
    // length 2 in a text of four characters reach only the last one.
    const auto [start, length] = characters_.value_or(Span{0, kToTheEnd});
    const qsizetype end = std::min<qsizetype>(start + length, std::ssize(cell.character_fonts));
    for (qsizetype i = std::max<qsizetype>(start, 0); i < end; ++i) {
      cell.character_fonts[i].*field = value;
    }
  });
}

SheetArea::Self SheetArea::Text(const QString& text) const {
  if (SheetCell* cell = FirstCellIfShown()) {
    cell->text = text;
    cell->character_fonts.clear();
    cell->is_written = true;
  }
  return *this;
}

SheetArea::Self SheetArea::Append(const QString& text) const {
  // Goes through Text, so fonts of single characters have to be set after the last Append.
  return range_.IsEmpty() ? *this : Text(sheet_->At(range_.left, range_.top).text + text);
}

SheetArea::Self SheetArea::AsText() const {
  return ForEachCell(range_, [](SheetCell& cell) { cell.stays_text = true; });
}

SheetArea::Self SheetArea::Clear() const {
  return ForEachCell(range_, [](SheetCell& cell) {
    cell.text.clear();
    cell.character_fonts.clear();
    cell.is_written = true;
  });
}

SheetArea::Self SheetArea::Comment(const QString& text, CommentLook look) const {
  if (SheetCell* cell = FirstCellIfShown()) {
    cell->comment = std::make_shared<CellComment>(CellComment{text, look});
  }
  return *this;
}

SheetArea::Self SheetArea::CopyTo(int column, int row) const {
  // All are taken first, for the two places may overlap.
  std::vector<SheetCell> copies;
  ForEachCell(range_, [&](const SheetCell& cell) { copies.push_back(cell); });

  const CellRange target{column, row, column + range_.right - range_.left,
                         row + range_.bottom - range_.top};
  auto copy = copies.begin();
  // Both passes go row by row over ranges of equal size, so the copies come in the order of their
  // targets. The area returned is still the source.
  return ForEachCell(target, [&](SheetCell& cell) {
    // The merges themselves are not copied, so each target keeps its own flag, which has to agree
    // with the sheet's list.
    copy->is_merged = cell.is_merged;
    copy->is_written = true;
    cell = std::move(*copy++);
  });
}

SheetArea::Self SheetArea::Merge() const {
  // The merge may grow beyond this area; later looks still reach all of it through FormattedRange.
  sheet_->Merge(range_);
  return *this;
}

SheetArea::Self SheetArea::Font(Typeface face) const { return SetFont(&CellFont::face, face); }

SheetArea::Self SheetArea::Size(int size) const {
  return SetFont(&CellFont::size, static_cast<uint8_t>(size));
}

SheetArea::Self SheetArea::Bold(bool bold) const { return SetFont(&CellFont::bold, bold); }

SheetArea::Self SheetArea::Italic(bool italic) const { return SetFont(&CellFont::italic, italic); }

SheetArea::Self SheetArea::Color(ink::Color color) const {
  return SetFont(&CellFont::color, color);
}

SheetArea SheetArea::Characters(qsizetype start, qsizetype length) const {
  SheetArea part = *this;
  part.characters_ = Span{start, length};
  return part;
}

SheetArea::Self SheetArea::Fill(fill::Color color) const {
  return SetFormat(&CellFormat::fill, color);
}

SheetArea::Self SheetArea::Lines() const {
  return Edge(Side::kLeft).Edge(Side::kRight).Edge(Side::kTop).Edge(Side::kBottom);
}

SheetArea::Self SheetArea::Edge(Side side, Stroke stroke) const {
  const SharedEdge& edge = kEdgeOfSide[static_cast<int>(side)];
  const CellRange range = FormattedRange();
  for (int row = range.top; row <= range.bottom; ++row) {
    for (int column = range.left; column <= range.right; ++column) {
      sheet_->Edit(column, row).format.edges.*edge.own = stroke;

      // Of two strokes on one line a spreadsheet shows the heavier, not the later.
      const int next_column = column + edge.column_step;
      const int next_row = row + edge.row_step;
      // The neighbour's stroke is changed only if it has one, so a thin left edge on C2 also thins
      // a heavier right edge of B2. Asking through At creates no cells and also answers for column
      // 0 and row 0, which Edit does not accept.
      if (sheet_->At(next_column, next_row).format.edges.*edge.neighbours != Stroke::kNone) {
        sheet_->Edit(next_column, next_row).format.edges.*edge.neighbours = stroke;
      }
    }
  }
  return *this;
}

SheetArea::Self SheetArea::Align(HAlign align) const {
  return SetFormat(&CellFormat::halign, align);
}

SheetArea::Self SheetArea::Align(VAlign align) const {
  return SetFormat(&CellFormat::valign, align);
}

SheetArea::Self SheetArea::Wrap() const { return SetFormat(&CellFormat::wrap, true); }

SheetArea::Self SheetArea::Rotate(bool upward) const {
  return SetFormat(&CellFormat::rotated, upward);
}

SheetArea::Self SheetArea::Width(double width) const {
  for (int column = range_.left; column <= range_.right; ++column) sheet_->widths_[column] = width;
  return *this;
}

SheetArea::Self SheetArea::AutoFit() const {
  for (int column = range_.left; column <= range_.right; ++column) {
    // Measured now, so texts, fonts and wrapping have to be in place before this call.
    if (const auto width = FittedWidth(*sheet_, column)) sheet_->widths_[column] = *width;
  }
  return *this;
}

SheetArea::Self SheetArea::Height(double height) const {
  // A height set here keeps RowHeights from fitting the row.
  for (int row = range_.top; row <= range_.bottom; ++row) sheet_->heights_[row] = height;
  return *this;
}

}  // namespace keron
