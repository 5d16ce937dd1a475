#include "base/fixed.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace keron {

QString DecimalText(int64_t scaled, int decimals) {
  // Filled from its end, lowest digit first. The loop goes on until a digit stands before the
  // comma, so 5 with two decimals gives "0,05".
  std::array<QChar, 48> buffer;
  auto start = buffer.end();
  int64_t rest = scaled;
  for (int written = 0; rest != 0 || written <= decimals; ++written, rest /= 10) {
    // The sign is taken off each digit, not the whole number, because the lowest int64_t has no
    // positive counterpart.
    if (written == decimals && decimals > 0) *--start = u',';
    *--start = QChar(u'0' + static_cast<int>(std::abs(rest % 10)));
  }
  if (scaled < 0) *--start = u'-';
  return QString(start, buffer.end() - start);
}

double DecimalNumber::ToDouble() const {
  return static_cast<double>(scaled) / std::pow(10, decimals);
}

std::optional<DecimalNumber> ParseDecimal(QStringView text) {
  constexpr int kMostDigits = 15;  // As many as a double, and so a spreadsheet, keeps.

  const bool negative = text.startsWith(u'-');
  if (negative) text = text.sliced(1);
  const qsizetype comma = text.indexOf(u',');
  const QStringView whole = comma < 0 ? text : text.first(comma);
  const QStringView fraction = comma < 0 ? QStringView() : text.sliced(comma + 1);
  if (!IsDigits(whole) || (comma >= 0 && !IsDigits(fraction))) return std::nullopt;
  // "0,5" passes, "00,5" does not.
  if (whole.size() > 1 && whole.front() == u'0') return std::nullopt;
  // The limit also keeps the sum below from overflowing.
  if (whole.size() + fraction.size() > kMostDigits) return std::nullopt;

  int64_t scaled = 0;
  for (const QChar c : text) {
    if (c != u',') scaled = scaled * 10 + (c.unicode() - u'0');
  }
  return DecimalNumber{negative ? -scaled : scaled, static_cast<int>(fraction.size())};
}

bool IsDigits(QStringView text) {
  return !text.isEmpty() &&
         std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace keron
