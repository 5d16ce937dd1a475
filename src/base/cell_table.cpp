/*
 * Keeps the cells in one vector, row after row, so that a row is one unbroken slice and a new one
 * goes at the end.
 */
#include "base/cell_table.h"

namespace keron {

CellTable::CellTable(TableShape shape)
    : shape_(shape), cells_(static_cast<size_t>(shape.columns) * shape.rows) {}

QStringList CellTable::Row(int row) const {
  const auto first = cells_.begin() + Index(0, row);
  return QStringList(first, first + shape_.columns);
}

void CellTable::AppendRow(const QStringList& texts) {
  Q_ASSERT(texts.size() <= shape_.columns);
  cells_.insert(cells_.end(), texts.begin(), texts.end());
  // Fills a short row up with empty cells, so that the vector still holds columns times rows.
  cells_.resize(static_cast<size_t>(++shape_.rows) * shape_.columns);
}

}  // namespace keron
