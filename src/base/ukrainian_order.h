// Alphabetical order of Ukrainian texts, the same under every locale. Blanks and punctuation
// count, so " 9" comes before "10".
#pragma once

#include <QStringList>
#include <vector>

namespace keron {

QStringList SortedAlphabetically(const QStringList& texts);

// As SortedAlphabetically, with each text once.
QStringList SortedDistinct(QStringList texts);

// The place of each text among the distinct ones, from 1: a small key to sort by.
std::vector<int> AlphabeticalRanks(const QStringList& texts);

}  // namespace keron
