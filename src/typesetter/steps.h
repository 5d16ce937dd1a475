// A typeset topic, as the strokes that draw it. Positions are in pixels and sizes in points.
#pragma once

#include <QLine>
#include <QRect>
#include <vector>

namespace keron::typesetter {

enum class TextStyle { kUpright, kItalic, kBold, kBoldItalic, kUnderlined };

struct GlyphStep {
  char16_t character = u' ';
  QPoint top_left;    // Of the cell.
  int size = 0;       // Of the glyph.
  int line_size = 0;  // Of the text on whose baseline it stands.
  TextStyle style = TextStyle::kItalic;
  bool symbol = false;  // Drawn in the face for Greek letters and signs.
};

struct LineStep {
  QLine line;
  int width = 1;
};

// A piece of the ellipse in `box`. Angles are in degrees, counter-clockwise from three o'clock.
struct ArcStep {
  QRect box;
  int start = 0;
  int span = 0;
  int width = 1;
};

struct DrawingSteps {
  int size = 0;  // Of the ordinary text.
  std::vector<GlyphStep> glyphs;
  std::vector<LineStep> lines;
  std::vector<ArcStep> arcs;
};

}  // namespace keron::typesetter
