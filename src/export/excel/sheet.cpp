/*
 * Keeps the cells of a worksheet as rows of uneven length and carries out what concerns the sheet
 * as a whole, such as inserting a column, merging or cutting merges. Reads go through At, which
 * answers with a shared blank where no cell exists; writes go through Edit, which grows the grid.
 * A merge is recorded twice, as a range in the list and as a flag on each of its cells, and both
 * have to change together, since MergeAt trusts the flag and then searches the list.
 */
#include "export/excel/sheet.h"

#include <algorithm>

namespace keron {
namespace {

void MoveText(SheetCell& from, SheetCell& to) {
  to.text = std::exchange(from.text, {});
  to.character_fonts = std::exchange(from.character_fonts, {});
  to.stays_text = from.stays_text;
}

}  // namespace

void Sheet::WriteGridBlock(const CellTable& table, int first_row) {
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < table.columns(); ++column) {
      Cell(kA + column, first_row + row).Text(table.At(column, row));
    }
  }
  const TableShape& shape = table.shape();
  // With first_row 5 and two fixed rows the titles are rows 5 to 6. Without fixed rows both stay
  // 0, which stands for none.
  print_titles_ = {.first_row = shape.fixed_rows > 0 ? first_row : 0,
                   .last_row = shape.fixed_rows > 0 ? first_row + shape.fixed_rows - 1 : 0,
                   .last_column = shape.fixed_columns};
}

void Sheet::InsertColumn(int column) {
  for (int row = 1; row <= rows(); ++row) {
    std::vector<SheetCell>& cells = rows_[row - 1];
    if (std::ssize(cells) < column) continue;
    SheetCell added{.format = At(column - 1, row).format, .is_written = At(column, row).is_written};
    // True where a merge reaches across the new column, which then becomes part of it. The merges
    // still hold their old places here, so they may be shifted only after this loop.
    added.is_merged = MergeAt(column, row).left < column;
    cells.insert(cells.begin() + column - 1, std::move(added));
    columns_ = std::max(columns_, static_cast<int>(cells.size()));
  }
  for (CellRange& merge : merges_) {
    // With a column inserted at 3, a merge over columns 2 to 4 grows to 2 to 5, and one over 3 to
    // 4 moves to 4 to 5.
    if (merge.left >= column) ++merge.left;
    if (merge.right >= column) ++merge.right;
  }
  if (print_titles_.last_column >= column) ++print_titles_.last_column;
  std::map<int, double> widths = {{column, ColumnWidth(column - 1)}};
  for (const auto& [old, width] : widths_) widths[old < column ? old : old + 1] = width;
  widths_ = std::move(widths);
}

void Sheet::CutMerges(const std::vector<int>& rows, const std::vector<int>& columns) {
  // The first of each piece along one side.
  const auto starts = [](const std::vector<int>& breaks, int first, int last) {
    // A merge over rows 5 to 10 cut at 8 gives 5, 8, 11, that is the pieces 5 to 7 and 8 to 10.
    // The breaks have to come in ascending order without repeats, for nothing here sorts them.
    std::vector<int> found = {first};
    for (const int at : breaks) {
      if (first < at && at <= last) found.push_back(at);
    }
    found.push_back(last + 1);
    return found;
  };
  std::vector<CellRange> kept;
  for (const CellRange& merge : merges_) {
    const std::vector<int> tops = starts(rows, merge.top, merge.bottom);
    const std::vector<int> lefts = starts(columns, merge.left, merge.right);
    if (tops.size() == 2 && lefts.size() == 2) {
      kept.push_back(merge);
      continue;
    }
    const SheetCell whole = At(merge.left, merge.top);
    for (size_t down = 0; down + 1 < tops.size(); ++down) {
      for (size_t across = 0; across + 1 < lefts.size(); ++across) {
        const CellRange piece{lefts[across], tops[down], lefts[across + 1] - 1, tops[down + 1] - 1};
        SheetCell& first = Edit(piece.left, piece.top);
        first.text = whole.text;
        first.character_fonts = whole.character_fonts;
        first.stays_text = whole.stays_text;
        // The other cells of a larger piece are flagged already. A piece of one cell is no merge,
        // so it loses the flag and stays out of the list.
        first.is_merged = !piece.IsOneCell();
        if (first.is_merged) kept.push_back(piece);
      }
    }
  }
  merges_ = std::move(kept);
}

void Sheet::RepeatBlockHeadings(const std::vector<int>& rows) {
  for (const RowBlock& block : row_blocks_) {
    // Starts after the block's first row, which holds the headings itself.
    const auto first = std::ranges::upper_bound(rows, block.top);
    for (auto at = first; at != rows.end() && *at <= block.bottom; ++at) {
      for (int column = kA; column <= block.last_heading_column; ++column) {
        const SheetCell& heading = At(column, block.top);
        const SheetCell& cell = At(column, *at);
        // A covered cell of a merge has no text either, but must not be given one.
        if (heading.text.isEmpty() || !cell.text.isEmpty() || cell.is_merged) continue;
        SheetCell& shown = Edit(column, *at);
        shown.text = heading.text;
        shown.character_fonts = heading.character_fonts;
        shown.stays_text = heading.stays_text;
      }
    }
  }
}

void Sheet::LayOver(const Sheet& under) {
  for (int row = 1; row <= under.rows(); ++row) {
    for (int column = kA; column <= under.columns(); ++column) {
      const SheetCell& lower = under.At(column, row);
      const SheetCell& upper = At(column, row);
      if (lower.text.isEmpty() || upper.is_written || upper.is_merged) continue;
      Cell(column, row).Text(lower.text);
      // Text leaves this flag alone, so it is carried over separately; without it a kept text such
      // as "12" would become a number.
      Edit(column, row).stays_text = lower.stays_text;
    }
  }
}

const SheetCell& Sheet::At(int column, int row) const {
  static const SheetCell kBlank;
  const bool exists =
      row >= 1 && row <= rows() && column >= kA && column <= std::ssize(rows_[row - 1]);
  return exists ? rows_[row - 1][column - 1] : kBlank;
}

const SheetCell& Sheet::At(const QString& address) const {
  const CellRange range = CellRange::Parse(address);
  return At(range.left, range.top);
}

QStringList Sheet::MergeAddresses() const {
  QStringList addresses;
  for (const CellRange& merge : merges_) addresses.append(merge.Address());
  return addresses;
}

CellRange Sheet::MergeAt(int column, int row) const {
  const CellRange cell{column, row, column, row};
  if (!At(column, row).is_merged) return cell;
  // The result is used unchecked: a flagged cell has to lie in one of the listed merges.
  return *std::ranges::find_if(merges_, [&](CellRange merge) { return merge.Contains(cell); });
}

double Sheet::ColumnWidth(int column) const {
  const auto found = widths_.find(column);
  return found == widths_.end() ? kStandardWidth : found->second;
}

std::optional<double> Sheet::RowHeight(int row) const {
  const auto found = heights_.find(row);
  return found == heights_.end() ? std::nullopt : std::optional(found->second);
}

// Growing a row may move its cells, so a reference got earlier into the same row must not be used
// after this call.
SheetCell& Sheet::Edit(int column, int row) {
  Q_ASSERT(column >= kA && row >= 1);
  if (row > rows()) rows_.resize(row);
  std::vector<SheetCell>& cells = rows_[row - 1];
  if (column > std::ssize(cells)) {
    columns_ = std::max(columns_, column);
    cells.reserve(columns_);
    cells.resize(column);
  }
  return cells[column - 1];
}

void Sheet::Merge(CellRange range) {
  if (range.IsEmpty() || range.IsOneCell()) return;

  // Having absorbed one merge, the range may reach another.
  const auto overlaps = [&](CellRange merge) { return merge.Overlaps(range); };
  // Merging A1:B1 where B1:B3 and A2:A3 are merged first takes in B1:B3, and only the resulting
  // A1:B3 meets A2:A3. Each turn removes one merge, so the search ends.
  for (auto old = merges_.begin();
       (old = std::ranges::find_if(merges_, overlaps)) != merges_.end();) {
    range = range.United(*old);
    merges_.erase(old);
  }
  merges_.push_back(range);

  SheetCell kept;
  for (int row = range.top; row <= range.bottom; ++row) {
    for (int column = range.left; column <= range.right; ++column) {
      SheetCell& cell = Edit(column, row);
      if (kept.text.isEmpty()) MoveText(cell, kept);
      cell.text.clear();
      cell.character_fonts.clear();
      cell.is_merged = true;
    }
  }
  if (!kept.text.isEmpty()) MoveText(kept, Edit(range.left, range.top));
}

}  // namespace keron
