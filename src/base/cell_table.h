// A table of finished texts: what a report hands to a window, a workbook or the printer.
#pragma once

#include <QStringList>
#include <vector>

namespace keron {

struct TableShape {
  int columns = 0;
  int rows = 0;
  // The leading columns and rows that are headers and stay put while the rest scrolls.
  int fixed_columns = 0;
  int fixed_rows = 0;

  bool Contains(int column, int row) const {
    return column >= 0 && column < columns && row >= 0 && row < rows;
  }
  bool operator==(const TableShape&) const = default;
};

// Cells are addressed by column, then row, from 0. There are none beyond the counts.
class CellTable {
 public:
  CellTable() = default;
  explicit CellTable(TableShape shape);

  const TableShape& shape() const { return shape_; }
  int columns() const { return shape_.columns; }
  int rows() const { return shape_.rows; }

  const QString& At(int column, int row) const { return cells_[Index(column, row)]; }
  void Set(int column, int row, QString text) { cells_[Index(column, row)] = std::move(text); }

  QStringList Row(int row) const;

  // Adds a row below the others; cells that `texts` does not reach stay empty.
  void AppendRow(const QStringList& texts = {});

  bool operator==(const CellTable&) const = default;

 private:
  size_t Index(int column, int row) const {
    Q_ASSERT(shape_.Contains(column, row));
    return static_cast<size_t>(row) * shape_.columns + column;
  }

  TableShape shape_;
  std::vector<QString> cells_;
};

}  // namespace keron
