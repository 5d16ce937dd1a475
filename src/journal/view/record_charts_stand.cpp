/*
 * Draws a monitor with a keyboard around a live chart view and a small button, both laid over the
 * drawing at fixed places. A record is shown as one of two charts, and the button flips between
 * them by showing the stored indicators again. A caption takes the place of the chart, locks the
 * button and goes back to the first kind of chart.
 */
#include "journal/view/record_charts_stand.h"

#include <QPainter>

#include "methodical/charts/record_charts.h"
#include "ui/chart/chart_view.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

// The casing is drawn from this rectangle too, so both move together. The casing starts 17 pixels
// above the screen, and the button sits in that strip.
constexpr QRect kScreen(36, 21, 117, 80);

}  // namespace

RecordChartsStand::RecordChartsStand(QWidget* parent)
    : QWidget(parent),
      screen_(new ChartView("Діаграма запису", this)),
      switch_(new GlyphButton(Glyph::kDown, "Інша діаграма", this,
                              {.color = color::kMaroon, .hover = color::kYellow})) {
  resize(190, 180);
  screen_->setGeometry(kScreen);
  screen_->setFocusPolicy(Qt::NoFocus);
  switch_->setGeometry(85, 6, 20, 14);
  connect(switch_, &GlyphButton::clicked, this, [this] {
    shows_participation_ = !shows_participation_;
    ShowRecord(indicators_);
  });
}

void RecordChartsStand::ShowCaption(const QStringList& lines) {
  screen_->SetChart(CaptionChart(lines));
  // The next record after a caption starts with the level bars again.
  shows_participation_ = false;
  switch_->setEnabled(false);
}

void RecordChartsStand::ShowRecord(const Indicators& indicators) {
  // Kept for the button, which has no other source for the record it redraws.
  indicators_ = indicators;
  screen_->SetChart(shows_participation_
                        ? ParticipationChart(indicators.listed, indicators.Participants())
                        : LevelBarsChart(indicators.Shares()));
  switch_->setEnabled(true);
}

void RecordChartsStand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Puts lines one pixel wide on pixel centres, so that smoothing does not blur them over two
  // pixels.
  painter.translate(0.5, 0.5);
  painter.setPen(QColor(120, 126, 138));

  QLinearGradient casing(0, 0, 0, height());
  casing.setColorAt(0, QColor(222, 226, 234));
  casing.setColorAt(1, QColor(186, 192, 204));
  painter.setBrush(casing);
  // The neck and foot come before the casing, which covers the top of the neck.
  painter.drawRect(83, 110, 22, 18);
  painter.drawRoundedRect(62, 126, 64, 7, 3, 3);
  painter.drawRoundedRect(kScreen.adjusted(-11, -17, 10, 12), 7, 7);
  painter.drawRect(kScreen.adjusted(-1, -1, 0, 0));

  painter.drawPolygon(QPolygon({{30, 142}, {158, 142}, {174, 172}, {14, 172}}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(color::kWhite);
  for (int row = 0; row < 3; ++row) {
    const double left = 33 - 4 * row;
    // Spreads twelve keys evenly between margins that mirror each other. In the first row left is
    // 33 and the pitch is 124 / 12, so the last key ends at 155, which is 188 - 33. Lower rows
    // start 4 pixels further out, following the slanted sides.
    const double pitch = (188 - 2 * left + 2) / 12;
    for (int key = 0; key < 12; ++key) {
      painter.drawRoundedRect(QRectF(left + key * pitch, 146 + 8 * row, pitch - 2, 6), 1, 1);
    }
  }
}

void RecordChartsStand::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClicked(); }

}  // namespace keron
