// The school-year folders below the data root, named like "2025-26".
#pragma once

#include <QStringList>
#include <optional>

namespace keron {

QString YearFolderName(int first_calendar_year);

// The calendar year in which that school year begins; nothing for a name of another form.
std::optional<int> ParseYearFolderName(const QString& name);

// The name of the folder in which the file lies, if that is named as a school year.
std::optional<QString> ExtractYearFolderName(const QString& file_path);

// Every visible folder of the data root, sorted: a folder of any name may hold lists. One whose
// name begins with a point is never offered.
QStringList ScanYearFolders(const QString& data_root);

// Where a new year is made before it is renamed into place.
QString UnfinishedYearFolderName(const QString& year);

// Removes what a new year that was never finished left behind.
void RemoveUnfinishedYears(const QString& data_root);

// The latest of the folders that are named as a school year.
std::optional<QString> NewestYearFolder(const QStringList& folders);

}  // namespace keron
