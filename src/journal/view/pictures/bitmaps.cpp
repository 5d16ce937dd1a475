/*
 * Supplies the pixel operations behind the pictures: an enlarged canvas, its reduction by block
 * averages, a vertical gradient, a blend of two images and text placed by shares. A picture is
 * drawn on the canvas from NewOversampledBitmap and then passed to DownsampleBitmap3x3.
 */
#include "journal/view/pictures/bitmaps.h"

#include <QPainter>
#include <algorithm>

#include "ui/colors.h"

namespace keron {
namespace {

QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

QRgb AverageOfBlock(const QImage& large, int left, int top) {
  int red = 0;
  int green = 0;
  int blue = 0;
  for (int y = top; y < top + kOversampling; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(large.constScanLine(y));
    for (int x = left; x < left + kOversampling; ++x) {
      red += qRed(row[x]);
      green += qGreen(row[x]);
      blue += qBlue(row[x]);
    }
  }
  constexpr int kCount = kOversampling * kOversampling;
  // Nine values of 255 add up to 2295, far within an int; the division drops the fraction.
  return qRgb(red / kCount, green / kCount, blue / kCount);
}

}  // namespace

QImage NewOversampledBitmap(QSize final_size, qreal pixel_ratio) {
  // The size is rounded to whole pixels before it is tripled, so both sides are multiples of 3. At
  // ratio 1.5, a width of 101 becomes 152 and then 456.
  QImage image(final_size * pixel_ratio * kOversampling, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(color::kFace);
  return image;
}

// The sides of `large` must be multiples of kOversampling. QSize division rounds, so a width of 8
// would give 3 columns, and the last block would reach past the row.
QImage DownsampleBitmap3x3(const QImage& large) {
  QImage image(large.size() / kOversampling, QImage::Format_RGB32);
  image.setDevicePixelRatio(large.devicePixelRatio());
  for (int y = 0; y < image.height(); ++y) {
    QRgb* row = Row(image, y);
    for (int x = 0; x < image.width(); ++x) {
      row[x] = AverageOfBlock(large, x * kOversampling, y * kOversampling);
    }
  }
  return image;
}

void FillGradient(QImage& image, QColor from, QColor to) {
  for (int y = 0; y < image.height(); ++y) {
    const auto mix = [&](int first, int last) {
      // Row 0 gets `from` exactly, and the last row stops one step short of `to`: from 200 to 100
      // over 100 rows, it gets 101.
      return first - y * (first - last) / image.height();
    };
    std::fill_n(Row(image, y), image.width(),
                qRgb(mix(from.red(), to.red()), mix(from.green(), to.green()),
                     mix(from.blue(), to.blue())));
  }
}

QImage Blend(const QImage& from, const QImage& to, int percent) {
  QImage blend(from.size(), from.format());
  blend.setDevicePixelRatio(from.devicePixelRatio());
  std::transform(
      from.bits(), from.bits() + from.sizeInBytes(), to.bits(), blend.bits(),
      [percent](int old_byte, int new_byte) {
        // Adding 50 rounds to the nearest: 25 percent from 10 to 20 gives (750 + 500 + 50) / 100 =
        // 13.
        return static_cast<uchar>(((100 - percent) * old_byte + percent * new_byte + 50) / 100);
      });
  return blend;
}

void DrawTextAt(QPainter& painter, double x_share, double y_share, const QString& text) {
  const QPaintDevice& image = *painter.device();
  const QSizeF size = QSizeF(image.width(), image.height()) / image.devicePixelRatio();
  painter.drawText(qRound(x_share * size.width()),
                   qRound(y_share * size.height()) + painter.fontMetrics().ascent(), text);
}

}  // namespace keron
