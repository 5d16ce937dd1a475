/*
 * Builds sorting, removal of duplicates and ranking on the one platform collation, so that they
 * agree.
 */
#include "base/ukrainian_order.h"

#include <QHash>

#include "base/platform.h"

namespace keron {

QStringList SortedAlphabetically(const QStringList& texts) {
  return SortedByUkrainianCollation(texts);
}

QStringList SortedDistinct(QStringList texts) {
  texts.removeDuplicates();
  return SortedAlphabetically(texts);
}

std::vector<int> AlphabeticalRanks(const QStringList& texts) {
  QHash<QString, int> rank_of;
  int rank = 0;
  // Equal texts share a rank and leave no gap: "б", "а", "б" get 2, 1, 2.
  for (const QString& text : SortedDistinct(texts)) rank_of.insert(text, ++rank);

  std::vector<int> ranks;
  ranks.reserve(texts.size());
  for (const QString& text : texts) ranks.push_back(rank_of.value(text));
  return ranks;
}

}  // namespace keron
