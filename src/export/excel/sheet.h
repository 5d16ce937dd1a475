// A worksheet in memory. A layout formats it area by area, later calls overwriting earlier ones:
//
//   sheet.Area(kA, 5, last_column, last_row).Lines().Fill(fill::kCream).Font(Typeface::kArial, 11);
//   sheet.Area("B5:B7").Merge().Text("Список класу").Align(VAlign::kCenter);
#pragma once

#include <QStringList>
#include <limits>
#include <map>

#include "base/cell_table.h"
#include "export/excel/cell_range.h"
#include "export/excel/sheet_cell.h"

namespace keron {

class Sheet;

// Some cells of a sheet. Every call acts on all of them, unless it says otherwise. A merged cell
// looks like its first cell; formatting an area that lies within one formats the whole of it.
class SheetArea {
 public:
  using Self = const SheetArea&;

  // Into the first cell, unless a merge hides it. A text that is wholly a number ("7,50", "12"),
  // or one with blanks around it (" 9 "), becomes a number showing the same decimals; none ever
  // becomes a formula. Line feeds show.
  Self Text(const QString& text) const;
  Self Append(const QString& text) const;
  // Keeps PINs, class texts and the like from becoming numbers, whenever they are written.
  Self AsText() const;
  // Empties the cells and keeps their look.
  Self Clear() const;
  // On the first cell.
  Self Comment(const QString& text, CommentLook look = {}) const;
  // Texts and looks, so that the first cell lands on the one given.
  Self CopyTo(int column, int row) const;
  // Absorbs the merges that it overlaps, and keeps the first text in it.
  Self Merge() const;

  Self Font(Typeface face) const;
  Self Font(Typeface face, int size) const { return Font(face).Size(size); }
  Self Size(int size) const;
  Self Bold(bool bold = true) const;
  Self Italic(bool italic = true) const;
  Self Color(ink::Color color) const;
  // The same area, with the font calls above acting only on these characters of each text.
  // They are counted from 0, as in QString::mid.
  SheetArea Characters(qsizetype start, qsizetype length = kToTheEnd) const;

  Self Fill(fill::Color color) const;
  // Thin lines around every cell.
  Self Lines() const;
  // That side of every cell.
  Self Edge(Side side, Stroke stroke = Stroke::kThin) const;
  Self Align(HAlign align) const;
  Self Align(VAlign align) const;
  Self Wrap() const;
  Self Rotate(bool upward = true) const;

  // Of the area's whole columns, in digits of the standard font.
  Self Width(double width) const;
  // Fits the area's whole columns to what they hold now. An empty column keeps its width.
  Self AutoFit() const;
  // Of the area's whole rows, in points. Other rows are as high as their texts need.
  Self Height(double height) const;

 private:
  friend class Sheet;

  static constexpr int kToTheEnd = std::numeric_limits<int>::max();

  struct Span {
    qsizetype start;
    qsizetype length;
  };

  SheetArea(Sheet& sheet, CellRange range) : sheet_(&sheet), range_(range) {}

  CellRange FormattedRange() const;
  SheetCell* FirstCellIfShown() const;
  template <typename Change>
  Self ForEachCell(CellRange range, Change change) const;
  template <typename Value>
  Self SetFormat(Value CellFormat::*field, Value value) const;
  template <typename Value>
  Self SetFont(Value CellFont::*field, Value value) const;

  Sheet* sheet_;
  CellRange range_;
  std::optional<Span> characters_;
};

// The heading rows and the leading columns that a print repeats on each page. 0 for none.
struct PrintTitles {
  int first_row = 0;
  int last_row = 0;
  int last_column = 0;  // From column A.

  bool operator==(const PrintTitles&) const = default;
};

// Rows that say one thing, such as a record and the names under its marks.
struct RowBlock {
  int top = 0;
  int bottom = 0;
  int last_heading_column = 0;  // Its first row's cells from column A up to it name the block.
};

class Sheet {
 public:
  static constexpr double kStandardWidth = 8.43;

  SheetArea Area(CellRange range) { return {*this, range}; }
  SheetArea Area(const QString& address) { return Area(CellRange::Parse(address)); }
  SheetArea Area(int left, int top, int right, int bottom) {
    return Area(CellRange{left, top, right, bottom});
  }
  SheetArea Cell(int column, int row) { return Area(column, row, column, row); }

  // The table's texts, from column A of that row. Its fixed rows and columns become the titles.
  void WriteGridBlock(const CellTable& table, int first_row);

  // Moves this column and those after it to the right. The new one looks like its left neighbour.
  void InsertColumn(int column);

  const PrintTitles& print_titles() const { return print_titles_; }
  void SetPrintTitles(const PrintTitles& titles) { print_titles_ = titles; }
  // The columns that say whose row it is, repeated on each page across.
  void RepeatColumnsUpTo(int column) { print_titles_.last_column = column; }

  // A page break falls before the block, unless a page cannot hold it.
  void KeepRowsTogether(const RowBlock& block) { row_blocks_.push_back(block); }
  const std::vector<RowBlock>& row_blocks() const { return row_blocks_; }

  // Cuts each merge that crosses those rows or columns into pieces that begin at them; each piece
  // shows the text of the whole.
  void CutMerges(const std::vector<int>& rows, const std::vector<int>& columns);
  // Where one of those rows falls within a block, it shows the block's heading texts in the cells
  // that it leaves empty.
  void RepeatBlockHeadings(const std::vector<int>& rows);

  // Shows the texts of `under`, without their looks, wherever nothing has been written or merged.
  void LayOver(const Sheet& under);

  // Beyond these counts every cell is blank.
  int columns() const { return columns_; }
  int rows() const { return static_cast<int>(rows_.size()); }

  const SheetCell& At(int column, int row) const;
  const SheetCell& At(const QString& address) const;

  const std::vector<CellRange>& merges() const { return merges_; }
  QStringList MergeAddresses() const;
  // The merge that holds the cell, or the cell alone.
  CellRange MergeAt(int column, int row) const;

  double ColumnWidth(int column) const;
  std::optional<double> RowHeight(int row) const;

 private:
  friend class SheetArea;

  SheetCell& Edit(int column, int row);
  void Merge(CellRange range);

  int columns_ = 0;
  std::vector<std::vector<SheetCell>> rows_;  // Each as long as it has needed to be.
  std::vector<CellRange> merges_;
  std::map<int, double> widths_;
  std::map<int, double> heights_;
  PrintTitles print_titles_;
  std::vector<RowBlock> row_blocks_;
};

}  // namespace keron
