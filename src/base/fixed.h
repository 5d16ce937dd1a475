// Exact decimal numbers. Every figure is a quotient of integers, rounded once.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace keron {

// The nearest integer, halves away from zero. The denominator must be positive.
constexpr int64_t DivideRounding(int64_t numerator, int64_t denominator) {
  return (2 * numerator + (numerator < 0 ? -denominator : denominator)) / (2 * denominator);
}

// The nearest integer, halves to the even neighbour. The denominator must be positive.
constexpr int64_t DivideRoundingToEven(int64_t numerator, int64_t denominator) {
  const int64_t away = DivideRounding(numerator, denominator);
  const bool is_half = 2 * (numerator % denominator) == (numerator < 0 ? -1 : 1) * denominator;
  return is_half && away % 2 != 0 ? numerator / denominator : away;
}

// `scaled` / 10^`decimals`, with a decimal comma whatever the locale.
QString DecimalText(int64_t scaled, int decimals);

// A number with `Decimals` digits after the comma, held as a scaled integer.
template <int Decimals>
class Fixed {
 public:
  static constexpr int64_t kScale = [] {
    int64_t scale = 1;
    for (int i = 0; i < Decimals; ++i) scale *= 10;
    return scale;
  }();

  constexpr Fixed() = default;

  static constexpr Fixed FromScaled(int64_t scaled) { return Fixed(scaled); }
  static constexpr Fixed FromInt(int64_t whole) { return Fixed(whole * kScale); }

  // The rounded quotient, or nothing when there is nothing to divide by.
  static constexpr std::optional<Fixed> Quotient(int64_t numerator, int64_t denominator) {
    if (denominator <= 0) return std::nullopt;
    return Fixed(DivideRounding(numerator * kScale, denominator));
  }

  static constexpr Fixed QuotientOrZero(int64_t numerator, int64_t denominator) {
    return Quotient(numerator, denominator).value_or(Fixed());
  }

  constexpr int64_t scaled() const { return scaled_; }
  constexpr bool IsWhole() const { return scaled_ % kScale == 0; }
  constexpr int Truncated() const { return static_cast<int>(scaled_ / kScale); }
  constexpr int RoundedToEven() const {
    return static_cast<int>(DivideRoundingToEven(scaled_, kScale));
  }

  // For drawing only: no figure is ever computed in floating point.
  constexpr double ToDouble() const { return static_cast<double>(scaled_) / kScale; }
  QString ToText() const { return DecimalText(scaled_, Decimals); }

  constexpr auto operator<=>(const Fixed&) const = default;
  constexpr Fixed operator+(Fixed other) const { return Fixed(scaled_ + other.scaled_); }
  constexpr Fixed operator-(Fixed other) const { return Fixed(scaled_ - other.scaled_); }

 private:
  constexpr explicit Fixed(int64_t scaled) : scaled_(scaled) {}

  int64_t scaled_ = 0;
};

// A missing figure is an empty cell.
template <int Decimals>
QString ToText(const std::optional<Fixed<Decimals>>& value) {
  return value ? value->ToText() : QString();
}

// A number read back from a cell, for the layers that are handed only texts.
struct DecimalNumber {
  int64_t scaled = 0;
  int decimals = 0;

  double ToDouble() const;
};

// Reads what DecimalText writes, and nothing else: no blanks, no point, no leading zero.
std::optional<DecimalNumber> ParseDecimal(QStringView text);

// Whether the text is one or more of the digits 0-9.
bool IsDigits(QStringView text);

}  // namespace keron
