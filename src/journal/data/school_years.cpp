#include "journal/data/school_years.h"

#include <QDir>

#include "base/fixed.h"
#include "base/ukrainian_order.h"

namespace keron {

QString YearFolderName(int first_calendar_year) {
  return QString("%1-%2")
      .arg(first_calendar_year)
      .arg((first_calendar_year + 1) % 100, 2, 10, QChar('0'));
}

std::optional<int> ParseYearFolderName(const QString& name) {
  const bool is_year =
      name.size() == 7 && IsDigits(name.first(4)) && name[4] == '-' && IsDigits(name.last(2));
  return is_year ? std::optional(name.first(4).toInt()) : std::nullopt;
}

std::optional<QString> ExtractYearFolderName(const QString& file_path) {
  const QString name = QFileInfo(file_path).absoluteDir().dirName();
  return ParseYearFolderName(name) ? std::optional(name) : std::nullopt;
}

QStringList ScanYearFolders(const QString& data_root) {
  return SortedAlphabetically(QDir(data_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
}

std::optional<QString> NewestYearFolder(const QStringList& folders) {
  std::optional<QString> newest;
  for (const QString& name : folders) {
    if (ParseYearFolderName(name) && name > newest) newest = name;
  }
  return newest;
}

}  // namespace keron
