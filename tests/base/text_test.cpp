/*
 * Checks the Windows-1251 conversion against Qt's own codec over the 256 byte values, and the
 * clean-up that makes typed text fit for that encoding.
 */
#include <QStringDecoder>

#include "base/cp1251.h"
#include "support/testing.h"

namespace keron {
namespace {

TEST(Cp1251, AgreesWithTheStandardTableBothWays) {
  SKIP_WITHOUT(kReferenceCodecs);
  QByteArray bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.append(static_cast<char>(byte));
  EXPECT_EQ(DecodeCp1251(bytes), QString(QStringDecoder("windows-1251")(bytes)));
  EXPECT_EQ(EncodeCp1251(DecodeCp1251(bytes)), bytes);
}

TEST(Cp1251, TypedTextBecomesWhatAFileCanKeep) {
  // Separate accents join their letter or are dropped, and a control character becomes a space. An
  // emoji gives one question mark although it takes two UTF-16 units.
  const std::pair<const char*, const char*> cases[] = {
      {"Дем\u02BCян", "Дем'ян"}, {"і\u0308и\u0306", "їй"}, {"Оле\u0301на\u200B", "Олена"},
      {"а\tб\nв", "а б в"},      {"а\x7f\u0098б", "а  б"}, {"α\u2212😀 №", "?-? №"}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(ToStorableText(typed), kept);
}

}  // namespace
}  // namespace keron
