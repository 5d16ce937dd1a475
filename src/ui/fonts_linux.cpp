#include "ui/fonts.h"

#include <QStringList>

namespace keron {

// They have Cyrillic; the fallbacks of Arial and its kin are wider or have none.
void SetFace(QFont& font, Face face) {
  switch (face) {
    case Face::kNarrow:
      font.setFamilies({QStringLiteral("Liberation Sans Narrow")});
      return;
    case Face::kMono:
      font.setFamilies({QStringLiteral("Liberation Mono")});
      return;
    case Face::kSerif:
    // The serif face has the Greek alphabet, the arrows and the signs of school formulas at the
    // proportions of the text; the few it lacks, such as ∠ ⊥ ∈, come from the system's fallback.
    case Face::kSigns:
      font.setFamilies({QStringLiteral("Liberation Serif")});
      return;
    case Face::kSans:
      break;
  }
  font.setFamilies({QStringLiteral("Liberation Sans")});
}

}  // namespace keron
