/*
 * Builds fonts sized in pixels, and measures text by summing character widths that are looked up
 * once and kept.
 */
#include "ui/fonts.h"

#include <QStringList>
#include <QtMath>
#include <algorithm>

namespace keron {
namespace {

constexpr int kEndOfCyrillic = 0x500;

}  // namespace

QFont Font(double points, FontStyle style, Face face) {
  // 9 points become 12 pixels.
  return PixelFont(qRound(points * 96 / 72), style, face);
}

QFont PixelFont(int pixels, FontStyle style, Face face) {
  QFont font;
  SetFace(font, face);
  font.setPixelSize(std::max(pixels, 1));
  font.setBold(style & kBold);
  font.setItalic(style & kItalic);
  // TextRuler adds up single characters and would miss any kerning between pairs.
  font.setKerning(false);
  return font;
}

TextRuler::TextRuler(const QFont& font) : metrics_(font), advances_(kEndOfCyrillic, -1) {}

int TextRuler::Width(QStringView text) const {
  qreal widest = 0;
  qreal line = 0;
  for (const QChar character : text) {
    // A line break starts the sum anew, while `widest` keeps the longest line so far.
    line = character == u'\n' ? 0 : line + Advance(character);
    widest = std::max(widest, line);
  }
  // Rounded up once at the end, so that fractions do not add up over a long text.
  return qCeil(widest);
}

qreal TextRuler::Advance(QChar character) const {
  if (character.unicode() >= kEndOfCyrillic) return metrics_.horizontalAdvance(character);
  qreal& advance = advances_[character.unicode()];
  if (advance < 0) advance = metrics_.horizontalAdvance(character);
  return advance;
}

}  // namespace keron
