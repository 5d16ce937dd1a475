// Addresses on a sheet. Columns and rows count from 1, as the spreadsheet program shows them.
#pragma once

#include <QString>

namespace keron {

// clang-format off
enum ColumnLetter : int {
  kA = 1, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
};
// clang-format on

// "A" for 1, "Z" for 26, "AA" for 27, "AAA" for 703.
QString ExcelColumnLetters(int column);

// Both corners belong to it. One that ends before it begins is empty, so a table without body
// rows needs no special care.
struct CellRange {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  // From "B5" or "B5:D7".
  static CellRange Parse(const QString& address);
  QString Address() const;

  bool IsEmpty() const { return right < left || bottom < top; }
  bool IsOneCell() const { return left == right && top == bottom; }
  bool Contains(const CellRange& other) const;
  bool Overlaps(const CellRange& other) const;
  CellRange United(const CellRange& other) const;

  bool operator==(const CellRange&) const = default;
};

}  // namespace keron
