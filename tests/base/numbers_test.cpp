/*
 * Checks the number rules that reports rest on: fixed decimals and their rounding, the reading of
 * typed numbers, and the levels that marks and averages fall into. Fixed values are compared
 * through their scaled integers or their text, so no binary fraction blurs a half.
 */
#include "base/fixed.h"
#include "base/levels.h"
#include "support/testing.h"

namespace keron {
namespace {

TEST(Fixed, RoundsOnceWithHalvesAwayFromZero) {
  const struct {
    int numerator, denominator;
    // 65/8 is 8.125 and goes up to 8,13. 201/200 is 1.005, which a double holds as slightly less
    // and could round down. A small negative becomes 0,00 without a minus, and division by zero
    // gives an empty text.
    const char* text;
  } cases[] = {{65, 8, "8,13"},    {-65, 8, "-8,13"}, {201, 200, "1,01"}, {1, 3, "0,33"},
               {-1, 1000, "0,00"}, {1, 20, "0,05"},   {12, 1, "12,00"},   {5, 0, ""}};
  for (const auto& [numerator, denominator, text] : cases) {
    EXPECT_EQ(ToText(Fixed<2>::Quotient(numerator, denominator)), text);
  }
}

TEST(Fixed, RoundsHalvesToTheEvenNeighbourOnRequest) {
  for (const auto& [scaled, whole] :
       {std::pair{5, 0}, {15, 2}, {25, 2}, {26, 3}, {-25, -2}, {-35, -4}}) {
    EXPECT_EQ(Fixed<1>::FromScaled(scaled).RoundedToEven(), whole) << scaled;
  }
}

TEST(ParseDecimal, TakesOnlyWholeNumbersWithADecimalComma) {
  EXPECT_EQ(ParseDecimal(u"-7,50")->scaled, -750);
  EXPECT_EQ(ParseDecimal(u"0,05")->decimals, 2);
  for (const QString text : {"", " 5", "0537", "7.5", "7,", ",5", "1,2,3", "5-А", "-"}) {
    EXPECT_FALSE(ParseDecimal(text)) << text;
  }
}

TEST(Levels, AveragesAreBandedAtFourSevenAndTen) {
  const std::pair<int, std::optional<Level>> cases[] = {
      {0, {}},        {50, kInitial},     {399, kInitial},    {400, kMiddle},
      {699, kMiddle}, {700, kSufficient}, {999, kSufficient}, {1000, kHigh}};
  for (const auto& [scaled, level] : cases) {
    EXPECT_EQ(LevelOfAverage(Fixed<2>::FromScaled(scaled)), level) << scaled;
  }
}

TEST(Levels, OnlyOneToTwelveAreMarks) {
  EXPECT_EQ(ParseMark(u"12"), 12);
  for (const QString text : {"", "0", "07", "13", "-1", " 5", "н"}) {
    EXPECT_EQ(ParseMark(text), kNoMark) << text;
  }
}

TEST(Levels, QualityOfCounts) {
  LevelCounts counts;
  EXPECT_EQ(counts.Quality(FormulaKind::kWeighted).ToText(), "0,0");
  // Three of the four marks, 11, 8 and 8, are in the upper two levels, hence 75,0.
  for (const int mark : {11, 8, 8, 3}) counts.Add(LevelOfMark(mark));
  EXPECT_EQ(counts.Quality(FormulaKind::kWeighted).ToText(), "61,0");
  EXPECT_EQ(counts.Quality(FormulaKind::kUpperLevels).ToText(), "75,0");
}

}  // namespace
}  // namespace keron
