/*
 * Translates the program's own cell formats into those of libxlsxwriter and keeps them for reuse.
 * XlsxFormats::Get looks up the pair of format and number pattern; on a miss it adds a format to
 * the workbook and lets the helpers fill it in. The formats belong to the workbook, so the
 * pointers hold only until it is closed.
 */
#include "export/excel/xlsx_formats.h"

#include <xlsxwriter.h>

#include <string>

namespace keron {
namespace {

lxw_color_t FillRgb(fill::Color color) {
  switch (color) {
    case fill::kBrightGreen:
      return 0x00ff00;
    case fill::kGray:
      return 0xc0c0c0;
    case fill::kCream:
      return 0xffffcc;
    case fill::kPaleCyan:
    case fill::kTurquoise:
      return 0xccffff;
    case fill::kLavender:
      return 0xccccff;
    case fill::kPaleGreen:
      return 0xccffcc;
    case fill::kPaleYellow:
      return 0xffff99;
    case fill::kTan:
      return 0xffcc99;
    case fill::kLightOrange:
      return 0xff9900;
    case fill::kOrange:
      return 0xff6600;
    case fill::kNone:
      break;
  }
  return LXW_COLOR_UNSET;
}

void SetFont(lxw_format* target, const CellFont& font) {
  format_set_font_name(target, TypefaceName(font.face));
  format_set_font_size(target, font.size);
  // To the library 0 means no colour at all.
  format_set_font_color(target,
                        font.color == ink::kBlack ? lxw_color_t{LXW_COLOR_BLACK} : font.color);
  if (font.bold) format_set_bold(target);
  if (font.italic) format_set_italic(target);
}

void SetEdges(lxw_format* target, const CellEdges& edges) {
  // Indexed by the value of the edge enum, so the order here must follow it; a new kind of line
  // needs its entry in the same place.
  constexpr uint8_t kBorders[] = {LXW_BORDER_NONE, LXW_BORDER_DOTTED, LXW_BORDER_THIN,
                                  LXW_BORDER_MEDIUM, LXW_BORDER_THICK};
  format_set_left(target, kBorders[static_cast<int>(edges.left)]);
  format_set_right(target, kBorders[static_cast<int>(edges.right)]);
  format_set_top(target, kBorders[static_cast<int>(edges.top)]);
  format_set_bottom(target, kBorders[static_cast<int>(edges.bottom)]);
}

void SetPlacement(lxw_format* target, const CellFormat& format) {
  constexpr uint8_t kAcross[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
  constexpr uint8_t kDown[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_TOP};
  // Both directions go through the same library call, which tells them apart by the value.
  // LXW_ALIGN_NONE changes neither, so the second call leaves the first one's choice alone.
  format_set_align(target, kAcross[static_cast<int>(format.halign)]);
  format_set_align(target, kDown[static_cast<int>(format.valign)]);
  if (format.wrap) format_set_text_wrap(target);
  if (format.rotated) format_set_rotation(target, 90);
}

// The file always has a point here; the spreadsheet program shows the user's own separator.
std::string NumberPattern(XlsxFormats::Pattern pattern) {
  if (pattern.decimals == XlsxFormats::kText) return "@";
  // Two decimals give "0.00", or "0.00%" for a percentage; no decimals give "0" without a point.
  const std::string digits =
      pattern.decimals == 0 ? "0" : "0." + std::string(pattern.decimals, '0');
  return pattern.is_percent ? digits + "%" : digits;
}

}  // namespace

const char* TypefaceName(Typeface face) {
  constexpr const char* kNames[] = {"Calibri", "Arial", "Arial Narrow", "Courier New", "System"};
  return kNames[static_cast<int>(face)];
}

lxw_format* XlsxFormats::Get(const CellFormat& format, Pattern pattern) {
  // A new key starts as a null pointer, which marks a format still to be made. `target` refers to
  // the slot in the map, so assigning to it also stores the format.
  lxw_format*& target = formats_[{format, pattern}];
  if (target) return target;

  target = workbook_add_format(workbook_);
  SetFont(target, format.font);
  SetEdges(target, format.edges);
  SetPlacement(target, format);
  if (format.fill != fill::kNone) format_set_bg_color(target, FillRgb(format.fill));
  // kGeneral must not reach NumberPattern, where its -1 would be taken as a count of zeros.
  if (pattern.decimals != kGeneral) {
    format_set_num_format(target, NumberPattern(pattern).c_str());
  }
  return target;
}

}  // namespace keron
