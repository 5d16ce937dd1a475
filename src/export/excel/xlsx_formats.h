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

  // How a number is shown.
  struct Pattern {
    int decimals = kGeneral;
    bool is_percent = false;

    auto operator<=>(const Pattern&) const = default;
  };

  explicit XlsxFormats(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* Get(const CellFormat& format, Pattern pattern);
  lxw_format* Get(const CellFormat& format) { return Get(format, Pattern{kGeneral, false}); }

 private:
  lxw_workbook* workbook_;
  std::map<std::pair<CellFormat, Pattern>, lxw_format*> formats_;
};

}  // namespace keron
