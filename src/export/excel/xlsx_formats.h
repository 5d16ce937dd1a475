// The formats of a workbook being written: one for each distinct look.
#pragma once

#include <map>

#include "export/excel/cell_format.h"

struct lxw_format;
struct lxw_workbook;

namespace keron {

const char* TypefaceName(Typeface face);

class XlsxFormats {
 public:
  // In place of a count of decimals.
  static constexpr int kGeneral = -1;
  static constexpr int kText = -2;

  explicit XlsxFormats(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* Get(const CellFormat& format, int decimals = kGeneral);

 private:
  lxw_workbook* workbook_;
  std::map<std::pair<CellFormat, int>, lxw_format*> formats_;
};

}  // namespace keron
