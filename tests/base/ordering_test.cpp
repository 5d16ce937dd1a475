/*
 * Pins down the orders used for lines and ranks, including what becomes of equal keys. The sorts
 * return zero-based positions of the input, while ranks start at 1 and stand in the order of the
 * input.
 */
#include "base/ordering.h"

#include "base/ukrainian_order.h"
#include "support/testing.h"

namespace keron {
namespace {

using testing::ElementsAre;

TEST(ExchangeSort, CarriesLinesPastTheirEquals) {
  // Not a stable sort: 9 trades places with the first 7, which lands behind the second, so
  // position 2 comes before 0.
  EXPECT_THAT(ExchangeSortOrder(std::vector{7, 5, 7, 9}, std::greater<>()),
              ElementsAre(3, 2, 0, 1));
  EXPECT_THAT(ExchangeSortOrder(std::vector{5, 1, 1}, std::less<>()), ElementsAre(1, 2, 0));
  EXPECT_THAT(ExchangeSortOrder(std::vector<int>{}, std::less<>()), ElementsAre());
}

TEST(DenseRanks, EqualKeysShareARankAndLeaveNoGap) {
  EXPECT_THAT(DenseRanks(std::vector{25, 31, 25, 40}, std::less<>()), ElementsAre(1, 2, 1, 3));
  EXPECT_THAT(DenseRanks(std::vector{25, 31, 25}, std::greater<>()), ElementsAre(2, 1, 2));
}

TEST(UkrainianOrder, FollowsTheAlphabetAndNotTheCodes) {
  // By code, Є and І would precede А, and Ґ would follow я. A leading space sorts before digits,
  // and "жук" keeps its place despite the small letter.
  const QStringList sorted = {" 9", "10", "Гук", "Ґонта", "Дуб", "Євтух", "жук", "Ирій", "Ісак"};
  EXPECT_EQ(SortedAlphabetically(QStringList(sorted.rbegin(), sorted.rend())), sorted);
  EXPECT_THAT(AlphabeticalRanks({"Яр", "Ісак", "Яр", "Бук"}), ElementsAre(3, 2, 3, 1));
}

}  // namespace
}  // namespace keron
