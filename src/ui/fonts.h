// The program's typefaces, and a quick way to measure many texts.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <vector>

namespace keron {

// Arial, Arial Narrow, Courier New and Times New Roman, whose widths the layouts count on; Linux
// draws with the Liberation faces, which have the same widths. kSigns draws the Greek letters,
// arrows and mathematical signs of a topic's formulas, and may be any face that has them at the
// proportions of its text.
enum class Face { kSans, kNarrow, kMono, kSerif, kSigns };

// Gives the font the family of the face on this system (fonts_linux.cpp, fonts_windows.cpp).
void SetFace(QFont& font, Face face);

enum FontStyle { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = kBold | kItalic };

// Windows are laid out in pixels, so a point is taken at 96 DPI whatever the screen says.
QFont Font(double points, FontStyle style = kRegular, Face face = Face::kSans);
QFont PixelFont(int pixels, FontStyle style = kRegular, Face face = Face::kSans);

// Measures by adding up the characters' advances. That is exact for our fonts, which do not kern,
// and far quicker than shaping every cell of a large table.
class TextRuler {
 public:
  explicit TextRuler(const QFont& font);

  // Of several lines, the widest counts.
  int Width(QStringView text) const;

 private:
  qreal Advance(QChar character) const;

  QFontMetricsF metrics_;
  mutable std::vector<qreal> advances_;  // By character code; negative until first asked for.
};

}  // namespace keron
