// The colours that several windows share.
#pragma once

#include <QColor>
#include <optional>

#include "base/levels.h"

namespace keron::color {

inline constexpr QColor kBlack(0, 0, 0);
inline constexpr QColor kWhite(255, 255, 255);
inline constexpr QColor kGray(128, 128, 128);
inline constexpr QColor kSilver(192, 192, 192);
inline constexpr QColor kRed(255, 0, 0);
inline constexpr QColor kMaroon(128, 0, 0);
inline constexpr QColor kLime(0, 255, 0);
inline constexpr QColor kGreen(0, 128, 0);
inline constexpr QColor kBlue(0, 0, 255);
inline constexpr QColor kNavy(0, 0, 128);
inline constexpr QColor kYellow(255, 255, 0);
inline constexpr QColor kAqua(0, 255, 255);
inline constexpr QColor kTeal(0, 128, 128);
inline constexpr QColor kFuchsia(255, 0, 255);
inline constexpr QColor kPurple(128, 0, 128);

inline constexpr QColor kFace(240, 240, 240);  // Windows, buttons and header cells.
inline constexpr QColor kInfo(255, 255, 225);  // Hints.
inline constexpr QColor kHighlight(0, 120, 215);

inline constexpr QColor kPlainCell(240, 240, 200);
inline constexpr QColor kChosenCell(255, 255, 128);
inline constexpr QColor kChoiceField(160, 255, 255);
inline constexpr QColor kPinField(160, 255, 192);

// The tint of a level in the report windows; kPlainCell for none.
QColor LevelTint(std::optional<Level> level);

}  // namespace keron::color
