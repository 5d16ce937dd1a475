/*
 * Converts between Unicode and Windows-1251: by arithmetic for ASCII and the run from "А" to "я",
 * by one table, searched backwards for encoding, for the bytes between. ToStorableText works on
 * whole code points and yields only characters that EncodeCp1251 then writes unchanged.
 */
#include "base/cp1251.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <string_view>

namespace keron {
namespace {

constexpr int kFirstUpperByte = 0x80;
constexpr int kFirstLetterByte = 0xC0;  // From here on: "А" to "я", in Unicode's order.

// The position in the table is the byte less 0x80: "Ґ" stands at 37, so its byte is 0xA5. Byte
// 0x98 has no character of its own and maps to U+0098, so that it too survives decoding and
// encoding.
constexpr std::u16string_view kUpperCharacters =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
    u"ђ‘’“”•–—\x98™љ›њќћџ"
    u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
    u"°±Ііґµ¶·ё№є»јЅѕї";
static_assert(kUpperCharacters.size() == kFirstLetterByte - kFirstUpperByte);

char16_t CharacterOf(uchar byte) {
  if (byte < kFirstUpperByte) return byte;
  if (byte < kFirstLetterByte) return kUpperCharacters[byte - kFirstUpperByte];
  return u'А' + (byte - kFirstLetterByte);
}

std::optional<uchar> ByteOf(char32_t character) {
  if (character < kFirstUpperByte) return character;
  if (character >= u'А' && character <= u'я') return kFirstLetterByte + (character - u'А');
  const auto found = std::find(kUpperCharacters.begin(), kUpperCharacters.end(), character);
  if (found == kUpperCharacters.end()) return std::nullopt;
  return kFirstUpperByte + (found - kUpperCharacters.begin());
}

bool IsControlCharacter(char32_t character) {
  return QChar::category(character) == QChar::Other_Control;
}

char16_t StorableCharacter(char32_t character) {
  switch (character) {
    case u'\u02BC':  // The apostrophe of Ukrainian keyboard layouts.
      return u'\'';
    case u'\u2010':
    case u'\u2011':
    case u'\u2212':
      return u'-';
  }
  // Comes before the lookup, since ByteOf accepts every control character below 0x80. Tabs, line
  // breaks and no-break spaces all become plain spaces.
  if (IsControlCharacter(character) || QChar::isSpace(character)) return u' ';
  return ByteOf(character) ? character : u'?';
}

}  // namespace

QString DecodeCp1251(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  // Taken as uchar because char may be signed: bytes from 0x80 up would be negative and pass for
  // ASCII.
  std::ranges::transform(bytes, text.begin(), [](uchar byte) { return CharacterOf(byte); });
  return text;
}

QByteArray EncodeCp1251(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  std::ranges::transform(text, bytes.begin(), [](QChar character) {
    return static_cast<char>(ByteOf(character.unicode()).value_or('?'));
  });
  return bytes;
}

bool HasControlCharacters(QStringView text) {
  return std::ranges::any_of(
      text, [](QChar character) { return IsControlCharacter(character.unicode()); });
}

QString ToStorableText(const QString& text) {
  QString storable;
  // Composing must come first: "и" with a separate breve becomes "й", while the loop alone would
  // drop the breve and leave "и".
  for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
    // Stress marks and zero-width characters come along with pasted names and mean nothing here.
    if (QChar::isMark(character) || QChar::category(character) == QChar::Other_Format) continue;
    storable.append(StorableCharacter(character));
  }
  return storable;
}

}  // namespace keron
