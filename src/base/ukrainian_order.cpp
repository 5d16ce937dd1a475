#include "base/ukrainian_order.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace keron {

QStringList SortedAlphabetically(const QStringList& texts) {
  const QCollator collator{QLocale(QLocale::Ukrainian)};
  std::vector<std::pair<QCollatorSortKey, QString>> keyed;
  keyed.reserve(texts.size());
  for (const QString& text : texts) keyed.emplace_back(collator.sortKey(text), text);
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });

  QStringList sorted;
  for (const auto& [key, text] : keyed) sorted.append(text);
  return sorted;
}

QStringList SortedDistinct(QStringList texts) {
  texts.removeDuplicates();
  return SortedAlphabetically(texts);
}

std::vector<int> AlphabeticalRanks(const QStringList& texts) {
  QHash<QString, int> rank_of;
  int rank = 0;
  for (const QString& text : SortedDistinct(texts)) rank_of.insert(text, ++rank);

  std::vector<int> ranks;
  ranks.reserve(texts.size());
  for (const QString& text : texts) ranks.push_back(rank_of.value(text));
  return ranks;
}

}  // namespace keron
