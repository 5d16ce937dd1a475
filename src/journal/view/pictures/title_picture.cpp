/*
 * Draws the title plate in layers on an enlarged bitmap (gradient and frame, fixed caption, then
 * the year in its own colour) and scales the result down. The widget keeps that image between
 * paints. A new year empties it, and the next paint renders it again, as it also does when the
 * screen's pixel ratio has changed.
 */
#include "journal/view/pictures/title_picture.h"

#include <QPainter>
#include <QPainterPath>

#include "journal/view/pictures/bitmaps.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr QColor kTopColor(192, 255, 192);
constexpr QColor kBottomColor(255, 192, 224);
constexpr QColor kFrameColor(128, 64, 128);
constexpr QColor kTextColor(0, 96, 128);
constexpr QColor kYearColor(192, 0, 0);

constexpr int kFrameWidth = 11;
constexpr int kRadius = 80;

// A rectangle with a quarter circle cut out of each corner.
QPainterPath FramePath(QSize size) {
  // Each corner is the centre of a circle of radius 80. The path starts at the lowest point of the
  // first circle, (80, 160), and the first arc runs from 270 to 360 degrees, ending at (160, 80)
  // inside the rectangle.
  const QRectF frame(QPointF(kRadius, kRadius), QPointF(size.width() - 5, size.height() - 5));
  QPainterPath path(frame.topLeft() + QPointF(0, kRadius));
  int angle = 270;
  for (const QPointF corner :
       {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}) {
    path.arcTo(corner.x() - kRadius, corner.y() - kRadius, 2 * kRadius, 2 * kRadius, angle, 90);
    // Going clockwise round the rectangle, each bite starts a quarter turn earlier: 270, 180, 90,
    // 0. The path joins the arcs with straight sides.
    angle -= 90;
  }
  path.closeSubpath();
  return path;
}

void DrawTitlePicture(QImage& image, const QString& year) {
  const QSize size = TitlePicture::kSize * kOversampling;
  // One pixel wide is enough, as the colour changes only downwards. The full height keeps the
  // gradient from starting again part of the way down.
  QImage gradient(1, size.height(), image.format());  // The brush repeats it.
  FillGradient(gradient, kTopColor, kBottomColor);

  QPainter painter(&image);
  painter.setBrush(gradient);
  painter.setPen(QPen(kFrameColor, kFrameWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(FramePath(size));

  painter.setPen(kTextColor);
  painter.setFont(Font(60, kBold));
  DrawTextAt(painter, 0.37, 0.25, "ЖУРНАЛ");
  painter.setFont(Font(50, kBold));
  DrawTextAt(painter, 0.14, 0.43, "результатів моніторингу");
  DrawTextAt(painter, 0.14, 0.57, " навчальних досягнень");
  DrawTextAt(painter, 0.23, 0.71, "учнів");
  DrawTextAt(painter, 0.75, 0.71, "н.р.");
  painter.setPen(kYearColor);
  DrawTextAt(painter, 0.43, 0.71, year);
}

QImage RenderTitlePicture(const QString& year, qreal pixel_ratio) {
  QImage large = NewOversampledBitmap(TitlePicture::kSize, pixel_ratio);
  DrawTitlePicture(large, year);
  return DownsampleBitmap3x3(large);
}

}  // namespace

TitlePicture::TitlePicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSize);
  setAccessibleName("Журнал результатів моніторингу навчальних досягнень учнів");
}

void TitlePicture::SetYear(const QString& year) {
  year_ = year;
  // Without this the old year would stay on show, since the pixel ratio alone does not tell that
  // the text has changed.
  picture_ = {};
  setAccessibleDescription(year + " н.р.");
  update();
}

void TitlePicture::paintEvent(QPaintEvent*) {
  if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatio()) {
    picture_ = RenderTitlePicture(year_, devicePixelRatio());
  }
  QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace keron
