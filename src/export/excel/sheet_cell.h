// One cell of a sheet: its text, its look and its comment.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "base/fixed.h"
#include "export/excel/cell_format.h"

namespace keron {

struct CommentLook {
  std::optional<Typeface> face;
  int size = 8;
  int height = 0;  // In points; 0 for as high as the text needs.
};

struct CellComment {
  QString text;
  CommentLook look;
};

// A stretch of a cell's text in one font.
struct TextRun {
  QString text;
  CellFont font;

  bool operator<(const TextRun& other) const {
    return std::tie(text, font) < std::tie(other.text, other.font);
  }
};

// What a workbook stores of a number: a share such as "66,4%" is stored as 0,664 shown in per cent.
struct CellNumber {
  DecimalNumber value;
  bool is_percent = false;

  double ToDouble() const { return value.ToDouble() / (is_percent ? 100 : 1); }
};

struct SheetCell {
  // The text in stretches of one font each; none for an empty cell.
  std::vector<TextRun> Runs() const;
  CellFont FontAt(int position) const;

  // What the workbook holds in place of the text, if that is wholly a number in one font, but for
  // blanks around it and a percent sign after it. The cell keeps its alignment.
  std::optional<CellNumber> Number() const;

  QString text;
  CellFormat format;
  std::vector<CellFont> character_fonts;  // One for each character, or none if all are alike.
  std::shared_ptr<const CellComment> comment;
  bool is_written = false;  // Even if with nothing: the template does not show through.
  bool stays_text = false;
  bool is_merged = false;
};

}  // namespace keron
