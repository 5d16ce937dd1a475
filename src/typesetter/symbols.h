// The Greek letters and signs that a topic writes as a back-quote and one character.
#pragma once

#include "typesetter/steps.h"

namespace keron::typesetter {

// The glyph that stands for `written`, the character after the back-quote, in a line of cell h
// whose ordinary text is of `text_size`. Within a script it keeps the size it has outside.
GlyphStep AsSymbol(GlyphStep written, int h, int text_size);

}  // namespace keron::typesetter
