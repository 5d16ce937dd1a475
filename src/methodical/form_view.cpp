/*
 * Gives the grids of the forms a common look: a narrow font, framed glyph buttons on the header,
 * tints for score columns and centred captions.
 */
#include "methodical/form_view.h"

#include "ui/fonts.h"

namespace keron {

FormGrid::FormGrid(const QString& name, const MethodicalForms& forms, QWidget* parent)
    : Grid(name, parent), forms_(forms) {
  setFont(PixelFont(13, kRegular, Face::kNarrow));
}

// The grid is the button's parent, so Qt deletes the button with it.
GlyphButton* FormGrid::AddHeaderButton(Glyph glyph, const QString& hint, QColor color, Cell cell) {
  auto* button = new GlyphButton(glyph, hint, this, {.pixels = 14, .color = color, .framed = true});
  PlaceControl(button, {cell.column, cell.row});
  return button;
}

// Index 3 is level I's own column and takes kLevelTints[0]; 0 to 2 take LevelTint.
QColor ScoreTint(Score score) {
  constexpr std::array kLevelTints = {QColor(255, 192, 96), QColor(160, 224, 255),
                                      QColor(255, 255, 160), QColor(160, 255, 192)};
  return score.IsLevel() ? kLevelTints[score.level()] : color::LevelTint(score.level());
}

void SetCaption(CellLook& look, const QString& text) {
  look.text = text;
  look.font = PixelFont(13, kRegular, Face::kNarrow);
  look.alignment = Qt::AlignCenter;
}

}  // namespace keron
