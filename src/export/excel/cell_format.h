// How a cell of a sheet looks.
#pragma once

#include <compare>
#include <cstdint>

namespace keron {

// Cell backgrounds. The values are indexes into the standard 56-colour palette of workbooks.
namespace fill {
enum Color : uint8_t {
  kNone = 0,
  kBrightGreen = 4,
  kGray = 15,
  kCream = 19,
  kPaleCyan = 20,
  kLavender = 24,
  kTurquoise = 34,
  kPaleGreen = 35,
  kPaleYellow = 36,
  kTan = 40,
  kLightOrange = 45,
  kOrange = 46,
};
}  // namespace fill

// Text colours, as 0xRRGGBB.
namespace ink {
enum Color : uint32_t {
  kBlack = 0x000000,
  kGray = 0x808080,
  kGreen = 0x008000,
  kMaroon = 0x800000,
  kNavy = 0x000080,
  kRed = 0xff0000,
  kYellow = 0xffff00,
};
}  // namespace ink

// There are no symbol faces, which few computers have: signs are written as what they are.
enum class Typeface : uint8_t { kCalibri, kArial, kArialNarrow, kCourierNew, kSystem };

enum class HAlign : uint8_t { kGeneral, kLeft, kCenter, kRight };
enum class VAlign : uint8_t { kBottom, kCenter, kTop };

enum class Side : uint8_t { kLeft, kRight, kTop, kBottom };
enum class Stroke : uint8_t { kNone, kDotted, kThin, kMedium, kThick };

// By default, that of the blank template.
struct CellFont {
  ink::Color color = ink::kBlack;
  Typeface face = Typeface::kArial;
  uint8_t size = 10;
  bool bold = false;
  bool italic = false;

  auto operator<=>(const CellFont&) const = default;
};

struct CellEdges {
  Stroke left = Stroke::kNone;
  Stroke right = Stroke::kNone;
  Stroke top = Stroke::kNone;
  Stroke bottom = Stroke::kNone;

  auto operator<=>(const CellEdges&) const = default;
};

struct CellFormat {
  CellFont font;
  CellEdges edges;
  fill::Color fill = fill::kNone;
  HAlign halign = HAlign::kGeneral;
  VAlign valign = VAlign::kBottom;
  bool wrap = false;
  bool rotated = false;  // Reads upward.

  auto operator<=>(const CellFormat&) const = default;
};

}  // namespace keron
