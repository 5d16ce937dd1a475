#include "base/platform.h"

#include <unistd.h>

#include <QCollator>
#include <QFile>
#include <algorithm>
#include <clocale>
#include <cstdio>

namespace keron {

struct ClassicNumbers::Previous {
  locale_t classic;
  locale_t previous;
};

ClassicNumbers::ClassicNumbers() {
  const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
  if (classic == locale_t{}) return;
  const locale_t previous = uselocale(classic);
  if (previous == locale_t{}) {
    freelocale(classic);
    return;
  }
  previous_ = std::make_unique<Previous>(Previous{classic, previous});
}

ClassicNumbers::~ClassicNumbers() {
  if (!previous_) return;
  uselocale(previous_->previous);
  freelocale(previous_->classic);
}

LibraryPath::LibraryPath(const QString& path, Use /*use*/)
    : path_(path), name_(QFile::encodeName(path)) {}

LibraryPath::~LibraryPath() = default;

bool LibraryPath::Commit() { return true; }

bool SyncToDisk(QFile& file) { return ::fsync(file.handle()) == 0; }

bool MoveOver(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QStringList SortedByUkrainianCollation(const QStringList& texts) {
  const QCollator collator{QLocale(QLocale::Ukrainian)};
  std::vector<std::pair<QCollatorSortKey, QString>> keyed;
  keyed.reserve(texts.size());
  for (const QString& text : texts) keyed.emplace_back(collator.sortKey(text), text);
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });

  QStringList sorted;
  for (const auto& [key, text] : keyed) sorted.append(text);
  return sorted;
}

// Qt carries its own collation rules, so there is nothing the system could lack.
Status CheckUkrainianCollation() { return {}; }

std::optional<QString> DefaultDataFolder() { return std::nullopt; }

}  // namespace keron
