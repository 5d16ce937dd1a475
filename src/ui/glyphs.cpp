/*
 * Draws pictures as characters of an embedded font, on a button that paints itself. The setters
 * store the new look and ask for a repaint, and paintEvent works out colour and weight afresh from
 * the button's state.
 */
#include "ui/glyphs.h"

#include <QFontDatabase>
#include <QStyleOption>
#include <QStylePainter>

namespace keron {

QFont GlyphFont(int pixels) {
  // The font is registered on the first call alone; later calls reuse its family names.
  static const QStringList kFamilies =
      QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(":/ui/glyphs.ttf"));
  QFont font(kFamilies);
  font.setPixelSize(pixels);
  font.setBold(false);
  font.setItalic(false);
  return font;
}

GlyphButton::GlyphButton(Glyph glyph, const QString& hint, QWidget* parent, GlyphLook look)
    : QToolButton(parent), glyph_(glyph), look_(look) {
  // Makes Qt repaint when the pointer enters or leaves, which the hover colour and weight rely on.
  setAttribute(Qt::WA_Hover);
  SetHint(hint);
  // Needs look_ to be set already. A subclass's own sizeHint has no say here.
  resize(GlyphButton::sizeHint());
}

void GlyphButton::SetGlyph(Glyph glyph) {
  glyph_ = glyph;
  update();
}

void GlyphButton::SetColor(QColor color) {
  look_.color = color;
  update();
}

void GlyphButton::SetHint(const QString& hint) {
  setToolTip(hint);
  setAccessibleName(hint);
}

QSize GlyphButton::sizeHint() const {
  // 16 pixels give a side of 26 with a frame and 22 without.
  const int side = look_.pixels + (look_.framed ? 10 : 6);
  return {side, side};
}

QColor GlyphButton::CurrentColor() const {
  if (!isEnabled()) return palette().color(QPalette::Disabled, QPalette::ButtonText);
  // Without a pressed colour, a held button falls through to the hover colour.
  if (isDown() && look_.pressed.isValid()) return look_.pressed;
  return underMouse() ? look_.hover : look_.color;
}

void GlyphButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  if (look_.framed) {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
  } else if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
  }

  QFont font = GlyphFont(look_.pixels);
  font.setBold(look_.bold_hover && isEnabled() && underMouse());
  painter.setFont(font);
  painter.setPen(CurrentColor());
  painter.drawText(rect(), Qt::AlignCenter, GlyphText(glyph_));
}

}  // namespace keron
