// Prints a grid as plain text under a title, its columns spaced as they are on the screen.
#pragma once

#include "ui/printer.h"

namespace keron {

class Grid;

Status PrintGrid(const PrinterSource& printer, const Grid& grid, const QString& title);

}  // namespace keron
