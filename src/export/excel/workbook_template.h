// The school's own workbook, whose texts and numbers lie under every export.
#pragma once

#include "base/result.h"
#include "export/excel/sheet.h"

namespace keron {

inline constexpr char kTemplateName[] = "Протокол.xls";

// The first sheet of the template in the data root, without its styles.
Result<Sheet> ReadTemplate(const QString& data_root);

}  // namespace keron
