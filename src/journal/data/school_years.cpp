/*
 * Names, recognises and lists the school-year folders, and clears away those whose making was not
 * finished.
 */
#include "journal/data/school_years.h"

#include <QDir>

#include "base/fixed.h"
#include "base/ukrainian_order.h"

namespace keron {
namespace {

constexpr QLatin1StringView kUnfinishedSuffix(".unfinished");

}  // namespace

QString YearFolderName(int first_calendar_year) {
  return QString("%1-%2")
      .arg(first_calendar_year)
      .arg((first_calendar_year + 1) % 100, 2, 10, QChar('0'));
}

std::optional<int> ParseYearFolderName(const QString& name) {
  // The length is checked first, which keeps the slices and the index after it within the name.
  const bool is_year =
      name.size() == 7 && IsDigits(name.first(4)) && name[4] == '-' && IsDigits(name.last(2));
  return is_year ? std::optional(name.first(4).toInt()) : std::nullopt;
}

std::optional<QString> ExtractYearFolderName(const QString& file_path) {
  const QString name = QFileInfo(file_path).absoluteDir().dirName();
  return ParseYearFolderName(name) ? std::optional(name) : std::nullopt;
}

QStringList ScanYearFolders(const QString& data_root) {
  QStringList folders = QDir(data_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // Windows does not hide them.
  folders.removeIf([](const QString& name) { return name.startsWith('.'); });
  return SortedAlphabetically(folders);
}

QString UnfinishedYearFolderName(const QString& year) {
  // The leading point keeps such a folder, for example ".2023-24.unfinished", out of
  // ScanYearFolders.
  return QString(".%1%2").arg(year, kUnfinishedSuffix);
}

void RemoveUnfinishedYears(const QString& data_root) {
  const QDir root(data_root);
  for (const QString& name : root.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const bool is_unfinished =
        name.startsWith('.') && name.endsWith(kUnfinishedSuffix) &&
        ParseYearFolderName(name.sliced(1).chopped(kUnfinishedSuffix.size()));
    if (is_unfinished) QDir(root.filePath(name)).removeRecursively();
  }
}

std::optional<QString> NewestYearFolder(const QStringList& folders) {
  std::optional<QString> newest;
  for (const QString& name : folders) {
    // Year names have one length and begin with the year, so comparing them as text orders them by
    // time. An empty `newest` is less than any name.
    if (ParseYearFolderName(name) && name > newest) newest = name;
  }
  return newest;
}

}  // namespace keron
