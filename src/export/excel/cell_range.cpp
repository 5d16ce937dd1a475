/*
 * Converts between addresses such as B2:C5 and numeric ranges, and compares or joins them. Columns
 * and rows count from 1, and both ends belong to the range.
 */
#include "export/excel/cell_range.h"

#include <QStringList>
#include <algorithm>

namespace keron {
namespace {

constexpr int kLetterCount = 26;

CellRange ParseCell(QStringView address) {
  int column = 0;
  // Letters are digits from 1 to 26 with no zero: "AB" is 1 * 26 + 2 = 28. They must be Latin
  // capitals.
  for (; !address.isEmpty() && address.front().isLetter(); address = address.sliced(1)) {
    column = column * kLetterCount + address.front().unicode() - u'A' + 1;
  }
  const int row = address.toInt();
  Q_ASSERT(column > 0 && row > 0);
  return {column, row, column, row};
}

}  // namespace

QString ExcelColumnLetters(int column) {
  QString letters;
  // Taking off 1 first makes up for the missing zero: 28 gives B, then 27 / 26 = 1 gives A; 26
  // gives Z alone.
  for (; column > 0; column = (column - 1) / kLetterCount) {
    letters.prepend(QChar(u'A' + (column - 1) % kLetterCount));
  }
  return letters;
}

CellRange CellRange::Parse(const QString& address) {
  const QStringList corners = address.split(u':');
  // Without a colon, first and last are the same cell. United also orders the corners, so "C5:A1"
  // becomes A1:C5.
  return ParseCell(corners.first()).United(ParseCell(corners.last()));
}

QString CellRange::Address() const {
  const QString first = ExcelColumnLetters(left) + QString::number(top);
  return IsOneCell() ? first : first + ":" + ExcelColumnLetters(right) + QString::number(bottom);
}

bool CellRange::Contains(const CellRange& other) const {
  return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
}

bool CellRange::Overlaps(const CellRange& other) const {
  // One shared cell is enough: A1:B2 overlaps B2:C3.
  return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
}

CellRange CellRange::United(const CellRange& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

}  // namespace keron
