// The signs that are drawn with lines and arcs. `at` is the top left of a cell, h its width.
#pragma once

#include "typesetter/steps.h"

namespace keron::typesetter {

void DrawIntegral(DrawingSteps& steps, QPoint at, int h);

// These reach from `at` to the x of `end`.
void DrawRadical(DrawingSteps& steps, QPoint at, int end, int h);
void DrawFractionBar(DrawingSteps& steps, QPoint at, int end, int h);
void DrawRightArrow(DrawingSteps& steps, QPoint at, int end, int h);
void DrawLeftArrow(DrawingSteps& steps, QPoint at, int end, int h);

// Left of `at`, embracing the lines above and below it.
void DrawSystemBrace(DrawingSteps& steps, QPoint at, int h);

// Under the cell that ends at `after`.
void DrawOrEqualBar(DrawingSteps& steps, QPoint after, int h);

void DrawOverline(DrawingSteps& steps, QPoint at, int h);
void DrawAccent(DrawingSteps& steps, QPoint at, int h);
// Over this cell and the next.
void DrawArc(DrawingSteps& steps, QPoint at, int h);

}  // namespace keron::typesetter
