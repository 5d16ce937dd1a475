// The Greek letters and signs that a topic writes as a back-quote and one character.
#pragma once

#include "typesetter/steps.h"

namespace keron::typesetter {

// The glyph that stands for `written`, the character after the back-quote, in a line of cell h.
GlyphStep AsSymbol(GlyphStep written, int h);

}  // namespace keron::typesetter
