/*
 * Estimates the room that texts take, and from it the widths of columns, the heights of rows and
 * the size of comments. TextSize does the measuring, by adding up rough character widths and
 * breaking lines at blanks; ShownSize chooses the width to break at by the cell's wrapping and
 * rotation. The results leave in width units for columns, in points for rows and in pixels for
 * comments. Heights of wrapped texts depend on the column widths, so RowHeights has to be called
 * after those are settled.
 */
#include "export/excel/sheet_metrics.h"

#include <algorithm>
#include <cmath>

namespace keron {
namespace {

// Lengths are in points here.
constexpr double kPointsPerPixel = 0.75;
constexpr double kPointsPerWidthUnit = 7 * kPointsPerPixel;
constexpr double kLineSpacing = 1.25;
constexpr double kPadding = 4;
constexpr double kStandardHeight = 15;
constexpr double kGreatestHeight = 409;
constexpr double kGreatestWidth = 255;  // In width units.
constexpr double kUnbounded = 1e9;

// As a share of the font size, in Arial.
double RelativeAdvance(QChar character) {
  constexpr std::u16string_view kNarrow = u" .,:;!'`|/()[]-іїІЇijlftI";
  constexpr std::u16string_view kWide = u"жмфшщюыmwМФM%";
  constexpr std::u16string_view kWidest = u"ЖШЩЮЫW№@";
  const auto is_among = [&](std::u16string_view set) {
    return set.find(character.unicode()) != set.npos;
  };
  if (character.isDigit()) return 0.56;
  if (is_among(kNarrow)) return 0.3;
  if (is_among(kWide)) return 0.82;
  if (is_among(kWidest)) return 1.03;
  return character.isLower() ? 0.56 : 0.72;
}

double Advance(QChar character, const CellFont& font) {
  // Every character of this face is equally wide, bold or not. For a bold Arial digit of size 10
  // the lines below give 0.56 * 10 * 1.08, about 6.05 points.
  if (font.face == Typeface::kCourierNew) return 0.6 * font.size;
  const double squeeze = font.face == Typeface::kArialNarrow ? 0.84 : 1;
  return RelativeAdvance(character) * font.size * squeeze * (font.bold ? 1.08 : 1);
}

// The room that the text takes when its lines are broken at blanks to fit `width`.
QSizeF TextSize(const SheetCell& cell, double width) {
  QSizeF size(0, 0);
  double line = 0;
  double word = 0;
  int tallest = 0;
  const auto end_line = [&] {
    // 250 points in a width of 100 take three lines. An empty line still counts as one.
    const double pieces = std::max(1.0, std::ceil(line / width));  // Of a word that is too long.
    size = {std::max(size.width(), line), size.height() + pieces * tallest * kLineSpacing};
    line = 0;
  };
  for (int i = 0; i <= cell.text.size(); ++i) {
    // A line feed is added past the end, so that the last line is closed like the others.
    const QChar character = i < cell.text.size() ? cell.text[i] : u'\n';
    if (character != u'\n') {
      const CellFont font = cell.FontAt(i);
      tallest = std::max<int>(tallest, font.size);
      word += Advance(character, font);
      if (character != u' ') continue;
    }
    // Of words 60, 50 and 30 points long in a width of 100, the second starts a new line and the
    // third joins it, which at size 10 makes 2 * 10 * 1.25 = 25 points. The test for an empty line
    // keeps a word that is too long from leaving a blank line before it.
    if (line > 0 && line + word > width) end_line();
    line += std::exchange(word, 0);
    if (character == u'\n') end_line();
  }
  return size;
}

// As the text stands in cells of that width, in width units.
QSizeF ShownSize(const SheetCell& cell, double width) {
  // Laid out without wrapping and then turned, so the length of the text becomes its height.
  if (cell.format.rotated) return TextSize(cell, kUnbounded).transposed();
  return TextSize(cell, cell.format.wrap ? width * kPointsPerWidthUnit : kUnbounded);
}

bool IsTall(const SheetCell& cell) {
  const auto is_large = [](const CellFont& font) {
    // At size 12 a line is exactly 15 points and still fits; from 13 on it does not.
    return font.size * kLineSpacing > kStandardHeight;
  };
  return !cell.text.isEmpty() &&
         (cell.format.rotated || cell.format.wrap || cell.text.contains(u'\n') ||
          is_large(cell.format.font) || std::ranges::any_of(cell.character_fonts, is_large));
}

double NeededHeight(const Sheet& sheet, const CellRange& place) {
  double width = 0;
  for (int column = place.left; column <= place.right; ++column) width += sheet.ColumnWidth(column);
  return ShownSize(sheet.At(place.left, place.top), width).height() + kPadding;
}

// Nothing for a row of one-line texts of an ordinary size.
std::optional<double> FittedHeight(const Sheet& sheet, int row) {
  bool has_tall_text = false;
  for (int column = kA; column <= sheet.columns(); ++column) {
    has_tall_text |= IsTall(sheet.At(column, row));
  }
  if (!has_tall_text) return std::nullopt;

  double height = kStandardHeight;
  for (int column = kA; column <= sheet.columns(); ++column) {
    const CellRange place = sheet.MergeAt(column, row);
    // A merge down several rows is left to RowHeights, which knows the heights of all its rows.
    if (place.top == place.bottom) height = std::max(height, NeededHeight(sheet, place));
  }
  return std::min(height, kGreatestHeight);
}

}  // namespace

std::optional<double> FittedWidth(const Sheet& sheet, int column) {
  const double present = sheet.ColumnWidth(column);
  std::optional<double> widest;
  for (int row = 1; row <= sheet.rows(); ++row) {
    const SheetCell& cell = sheet.At(column, row);
    if (cell.text.isEmpty() || sheet.MergeAt(column, row).right > column) continue;
    const double width = (ShownSize(cell, present).width() + kPadding) / kPointsPerWidthUnit;
    // Keeps the greatest so far, up to the limit: widths of 12, 9 and 300 give 12, 12 and 255.
    widest = std::clamp(width, widest.value_or(0), kGreatestWidth);
  }
  return widest;
}

double WidthForNumbers(const Sheet& sheet, int column) {
  // Starts from the present width, so the column never gets narrower. Spreadsheets show hash marks
  // in place of a number that does not fit.
  double width = sheet.ColumnWidth(column);
  for (int row = 1; row <= sheet.rows(); ++row) {
    const SheetCell& cell = sheet.At(column, row);
    if (!cell.Number() || sheet.MergeAt(column, row).right > column) continue;
    // A column's own margins are all the padding that a number needs.
    width = std::max(width, std::round(ShownSize(cell, width).width() / kPointsPerWidthUnit));
  }
  return width;
}

std::map<int, double> RowHeights(const Sheet& sheet) {
  std::map<int, double> heights;
  for (int row = 1; row <= sheet.rows(); ++row) {
    const std::optional<double> given = sheet.RowHeight(row);
    if (const auto height = given ? given : FittedHeight(sheet, row)) heights[row] = *height;
  }
  // What a text merged down several rows still lacks is added to the first of them.
  for (const CellRange& merge : sheet.merges()) {
    if (!IsTall(sheet.At(merge.left, merge.top)) || sheet.RowHeight(merge.top)) continue;
    double lack = NeededHeight(sheet, merge);
    for (int row = merge.top; row <= merge.bottom; ++row) {
      lack -= heights.contains(row) ? heights[row] : kStandardHeight;
    }
    // The first row has an entry by now, since its tall text made FittedHeight give one. A text
    // needing 60 points over three rows of 15 lacks 15, so the first row becomes 30.
    if (lack > 0) heights[merge.top] = std::min(heights[merge.top] + lack, kGreatestHeight);
  }
  return heights;
}

double OneLineWidth(const SheetCell& cell) {
  return (TextSize(cell, kUnbounded).width() + kPadding) / kPointsPerWidthUnit;
}

QSizeF CommentSize(const CellComment& comment) {
  constexpr double kWidestText = 200;
  constexpr double kMargins = 14;

  SheetCell cell{.text = comment.text};
  cell.format.font.size = static_cast<uint8_t>(comment.look.size);
  QSizeF size = TextSize(cell, kWidestText) + QSizeF(kMargins, kMargins);
  // A given height replaces the margins too.
  if (comment.look.height > 0) size.setHeight(comment.look.height);
  return size / kPointsPerPixel;
}

}  // namespace keron
