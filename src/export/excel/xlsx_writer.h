// Writes a sheet as an .xlsx workbook.
#pragma once

#include "base/result.h"
#include "export/excel/sheet.h"

namespace keron {

// A failure may leave a part of the file behind.
Status WriteWorkbook(const Sheet& sheet, const QString& path);

}  // namespace keron
