#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace keron {

void SetFace(QFont& font, Face face) {
  switch (face) {
    case Face::kNarrow: {
      // Arial Narrow comes with office programs, not with Windows; squeezed Arial is as wide.
      static const bool has_narrow = QFontDatabase::hasFamily(QStringLiteral("Arial Narrow"));
      constexpr int kNarrowStretch = 82;
      font.setFamilies({has_narrow ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial")});
      if (!has_narrow) font.setStretch(kNarrowStretch);
      return;
    }
    case Face::kMono:
      font.setFamilies({QStringLiteral("Courier New")});
      return;
    case Face::kSerif:
    // The serif face has the Greek alphabet, the arrows and the signs of school formulas at the
    // proportions of the text; the few it lacks, such as ∠ ⊥ ∈, come from the system's fallback.
    case Face::kSigns:
      font.setFamilies({QStringLiteral("Times New Roman")});
      return;
    case Face::kSans:
      break;
  }
  font.setFamilies({QStringLiteral("Arial")});
}

}  // namespace keron
