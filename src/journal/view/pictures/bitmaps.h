// Pixel work for the main window's pictures. All images here are 32-bit RGB.
#pragma once

#include <QColor>
#include <QImage>

namespace keron {

// Pictures are drawn this many times too large and then averaged down, which smooths them.
inline constexpr int kOversampling = 3;

// An image to draw on, filled with the window's colour, for a picture of the given final size on a
// screen of that pixel ratio.
QImage NewOversampledBitmap(QSize final_size, qreal pixel_ratio);
QImage DownsampleBitmap3x3(const QImage& large);

// From the top row to the bottom one.
void FillGradient(QImage& image, QColor from, QColor to);

// `percent` of `to` and the rest of `from`. The two must be of one size.
QImage Blend(const QImage& from, const QImage& to, int percent);

// Draws with the painter's font and pen; the top left is given as shares of the image's size.
void DrawTextAt(QPainter& painter, double x_share, double y_share, const QString& text);

}  // namespace keron
