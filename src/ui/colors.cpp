/*
 * Uses a level as the index into four tints, so its value must lie between 0 and 3.
 */
#include "ui/colors.h"

namespace keron::color {

QColor LevelTint(std::optional<Level> level) {
  constexpr std::array kTints = {QColor(255, 220, 160), QColor(200, 240, 255),
                                 QColor(255, 255, 196), QColor(200, 255, 216)};
  return level ? kTints[*level] : kPlainCell;
}

}  // namespace keron::color
