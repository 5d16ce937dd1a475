// The folder that holds exported workbooks while the user works with them. Only the user can read
// it, for a list of teachers holds their PINs.
#pragma once

#include <QDateTime>

#include "base/result.h"
#include "export/excel/sheet.h"

namespace keron {

// In the user's cache folder.
QString DefaultExportFolder();

// Writes the sheet to a new file in the folder, and returns its path. Exports more than a day old
// are cleared away first, except those that the user has saved since.
Result<QString> AddToExportFolder(const QString& folder, const Sheet& sheet, const QDateTime& now);

}  // namespace keron
