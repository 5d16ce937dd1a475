#include "typesetter/symbols.h"

#include <algorithm>
#include <string_view>

#include "base/cp1251.h"

namespace keron::typesetter {
namespace {

// What each character stands for, by its Windows-1251 code.
constexpr int kFirstLowCode = 0x20;
constexpr std::u16string_view kLowSymbols =
    u" !∀#∃%&∋()∗+,−./0123456789:;<=>?"
    u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
    u"‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼";
constexpr int kFirstHighCode = 0xA1;
constexpr std::u16string_view kHighSymbols =
    u"ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓"
    u"°±″≥×∝∂•÷≠≡≈…|—↵"
    u"ℵℑℜҐ⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"
    u"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
    u"◊⟨®ґ™∑⎛≤±≈←↑→↓↔♥"
    u"∞⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭";
static_assert(kFirstLowCode + kLowSymbols.size() == 0x7F);
static_assert(kFirstHighCode + kHighSymbols.size() == 0xFF);

// Digits and punctuation are raised: that is how a topic gets an ion's charge or a product's dot.
constexpr std::u16string_view kRaised = u"!#%&()*+,-./0123456789:;<=>?";
constexpr int kRaise = 5;

constexpr std::u16string_view kStanding = u"∀∃∠∇⊥∑∏";
constexpr std::u16string_view kHanging = u"°′″";

bool IsOneOf(char16_t character, std::u16string_view set) {
  return set.find(character) != set.npos;
}

char16_t SymbolOf(char16_t written) {
  const size_t code = static_cast<uchar>(EncodeCp1251(QStringView(&written, 1))[0]);
  if (code - kFirstLowCode < kLowSymbols.size()) return kLowSymbols[code - kFirstLowCode];
  if (code - kFirstHighCode < kHighSymbols.size()) return kHighSymbols[code - kFirstHighCode];
  return written;
}

// Small letters and ≈ match the text's own small letters. Capitals and the other signs are a size
// below the text, so that they stand as tall as its digits and stay near their cell; the two long
// arrows are smaller still.
int SizeOf(char16_t written, char16_t symbol, int h, int text_size) {
  if ((written >= u'_' && written <= u'~') || symbol == u'≈') return h + 3;
  if (symbol == u'→' || symbol == u'↔') return text_size - (text_size <= 16 ? 3 : 5);
  return text_size - 1;
}

int LiftOf(char16_t written, const GlyphStep& glyph, int h) {
  if (written == u',') return kRaise + h;
  if (IsOneOf(written, kRaised)) return kRaise;
  if (QChar::isLetter(glyph.character) || IsOneOf(glyph.character, kStanding)) return 0;
  // A sign that is smaller than the text is brought level with the text's own signs.
  const int shortfall = std::max(glyph.line_size - glyph.size, 0);
  return IsOneOf(glyph.character, kHanging) ? shortfall : shortfall / 2;
}

}  // namespace

GlyphStep AsSymbol(GlyphStep written, int h, int text_size) {
  GlyphStep glyph = written;
  glyph.character = SymbolOf(written.character);
  if (glyph.character == u'ґ' || glyph.character == u'Ґ') return glyph;

  glyph.symbol = true;
  glyph.size = SizeOf(written.character, glyph.character, h, text_size);
  glyph.top_left.ry() -= LiftOf(written.character, glyph, h);
  // A slanted ⊥ or ∠ would read as another sign.
  if (glyph.style == TextStyle::kItalic && !QChar::isLetterOrNumber(glyph.character)) {
    glyph.style = TextStyle::kUpright;
  }
  return glyph;
}

}  // namespace keron::typesetter
