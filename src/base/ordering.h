// The one sort and the one ranking behind every ordered table.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace keron {

// The order in which an exchange sort leaves `keys`: element i is the index of the key that ends
// at place i. `before` is std::less<>() for an ascending order, std::greater<>() for a descending.
//
// An exchange can carry a line past its equals, and schools compare the resulting lists from year
// to year, so no faster sort may stand in for this one. Give it small keys: it is quadratic.
template <typename Key, typename Before>
std::vector<int> ExchangeSortOrder(std::vector<Key> keys, Before before) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  for (size_t i = 0; i < keys.size(); ++i) {
    Key held = keys[i];
    const auto comes_first = [&](const Key& key) { return before(key, held); };
    auto other = keys.begin() + i + 1;
    while ((other = std::find_if(other, keys.end(), comes_first)) != keys.end()) {
      std::swap(held, *other);
      std::swap(order[i], order[other - keys.begin()]);
      ++other;
    }
  }
  return order;
}

// Puts `items` into the order of ExchangeSortOrder over `key_of(item)`.
template <typename Item, typename KeyOf, typename Before>
void ExchangeSort(std::vector<Item>& items, KeyOf key_of, Before before) {
  std::vector<std::decay_t<std::invoke_result_t<KeyOf, const Item&>>> keys;
  keys.reserve(items.size());
  for (const Item& item : items) keys.push_back(std::invoke(key_of, item));

  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const int index : ExchangeSortOrder(std::move(keys), before)) {
    sorted.push_back(std::move(items[index]));
  }
  items = std::move(sorted);
}

// The rank of each key: 1 for those that come first, equal keys alike, and no gaps.
template <typename Key, typename Before>
std::vector<int> DenseRanks(const std::vector<Key>& keys, Before before) {
  std::vector<Key> distinct = keys;
  std::sort(distinct.begin(), distinct.end(), before);
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

  std::vector<int> ranks;
  ranks.reserve(keys.size());
  for (const Key& key : keys) {
    const auto place = std::lower_bound(distinct.begin(), distinct.end(), key, before);
    ranks.push_back(static_cast<int>(place - distinct.begin()) + 1);
  }
  return ranks;
}

}  // namespace keron
