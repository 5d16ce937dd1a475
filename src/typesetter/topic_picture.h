// A monitoring's topic, with its formulas typeset, as a picture of the size of `box`.
// The text shrinks from `largest_size`, in points, until it fits. `pixel_ratio` is that of the
// widget that will show the picture.
#pragma once

#include <QColor>
#include <QImage>

namespace keron {

// For the notice board and for pop-ups.
QImage DrawTopicPicture(const QString& text, QSize box, int largest_size, QColor color,
                        QColor background, qreal pixel_ratio = 1);

// For header cells: set more tightly, on a transparent ground.
QImage RenderFormula(const QString& text, QSize box, int largest_size, QColor color,
                     qreal pixel_ratio = 1);

}  // namespace keron
