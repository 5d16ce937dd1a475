// Fits a topic into a box. Every position is computed from the font size; no font is consulted.
#pragma once

#include <QSize>
#include <QStringView>

#include "typesetter/steps.h"

namespace keron::typesetter {

inline constexpr int kSmallestSize = 5;

struct TopicFrame {
  QSize box;
  int largest_size = 14;
  bool extra_pixel = true;  // Bold and wide letters get a pixel more than their cell.
};

// At the largest size that fits. If not even the smallest does, some steps lie outside the box.
DrawingSteps FormulaRender(QStringView text, const TopicFrame& frame);

}  // namespace keron::typesetter
