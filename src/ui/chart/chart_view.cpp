/*
 * Shows part of a chart and lets the mouse, wheel and keys move through it. The scroll bar's value
 * is the position itself: panning, wheel and keys all end there, and its valueChanged signal asks
 * for the repaint. Each paint keeps the plot's rectangle, which the mouse handlers use to turn
 * pixels into points. A change of chart, zoom or size has to go through UpdateScrollBar, or the
 * bar's range no longer matches the points.
 */
#include "ui/chart/chart_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>

namespace keron {
namespace {

constexpr int kScrollBarThickness = 9;
constexpr int kShortestZoomDrag = 16;

// Only the handle shows, so that the chart's background runs on under the bar.
constexpr char kScrollBarStyle[] = R"(
  QScrollBar { background: rgba(0, 0, 0, 18); border: none; }
  QScrollBar::handle { background: rgba(0, 0, 64, 90); border-radius: 3px; margin: 1px; }
  QScrollBar::handle:hover { background: rgba(0, 0, 64, 150); }
  QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }
  QScrollBar::add-page, QScrollBar::sub-page { background: none; })";

}  // namespace

ChartView::ChartView(const QString& name, QWidget* parent)
    : QWidget(parent), scroll_bar_(new QScrollBar(this)) {
  setAccessibleName(name);
  scroll_bar_->setAccessibleName("Прокручування діаграми");
  scroll_bar_->setStyleSheet(kScrollBarStyle);
  scroll_bar_->setContextMenuPolicy(Qt::NoContextMenu);
  connect(scroll_bar_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  UpdateScrollBar();
}

PointRange ChartView::range() const {
  // A zoom takes the place of the chart's own page size, and neither can give more than there are
  // points.
  return {scroll_bar_->value(),
          std::min(zoomed_count_.value_or(chart_.PageSize()), chart_.PointCount())};
}

void ChartView::SetChart(Chart chart) {
  chart_ = std::move(chart);
  UndoZoom();
}

void ChartView::Change(const std::function<void(Chart&)>& change) {
  change(chart_);
  UpdateScrollBar();
}

void ChartView::UndoZoom() {
  zoomed_count_.reset();
  scroll_bar_->setValue(0);
  UpdateScrollBar();
}

void ChartView::UpdateScrollBar() {
  const int count = range().count;
  // With 30 points and 12 in sight the value runs from 0 to 18, so the last page is full. Qt pulls
  // a value beyond the new end back into the range, which keeps points in sight when the chart has
  // become shorter.
  scroll_bar_->setRange(0, chart_.PointCount() - count);
  scroll_bar_->setPageStep(count);
  scroll_bar_->setVisible(count < chart_.PointCount());
  if (chart_.kind == ChartKind::kHorizontalBars) {
    scroll_bar_->setOrientation(Qt::Vertical);
    scroll_bar_->setGeometry(width() - kScrollBarThickness, 0, kScrollBarThickness, height());
  } else {
    scroll_bar_->setOrientation(Qt::Horizontal);
    scroll_bar_->setGeometry(0, height() - kScrollBarThickness, width(), kScrollBarThickness);
  }
  // Needed even so: the bar signals only when its value changes, and a new chart or size may leave
  // it as it was.
  update();
}

// With 12 points in a plot 600 wide, a position 150 from its left edge gives 3.0. The result is
// not limited: outside the plot it is negative or above the count, and ZoomTo cuts it to the
// points in sight.
double ChartView::PointsBefore(QPointF position) const {
  if (plot_.isEmpty()) return 0;
  const QPointF inside = position - plot_.topLeft();
  const bool downwards = chart_.kind == ChartKind::kHorizontalBars;
  return range().count * (downwards ? inside.y() / plot_.height() : inside.x() / plot_.width());
}

void ChartView::ZoomTo(const Drag& drag) {
  if ((drag.to - drag.from).manhattanLength() < kShortestZoomDrag || plot_.isEmpty()) return;
  const double from = PointsBefore(drag.from);
  const double to = PointsBefore(drag.to);
  if (to < from) return UndoZoom();

  const PointRange before = range();
  // Points that are touched in part count as whole. Dragging from 2.3 to 5.1 while point 10 is the
  // first in sight skips 2 and shows 4, the points 12 to 15.
  const int skipped = std::max(qFloor(from), 0);
  const int count = std::min(qCeil(to), before.count) - skipped;
  if (count <= 0) return;
  zoomed_count_ = count;
  // The range has to grow before the value is set, since setValue stops at the current maximum:
  // with all points in sight that is 0. `before` was read earlier because range() changes as soon
  // as zoomed_count_ does.
  UpdateScrollBar();
  scroll_bar_->setValue(before.first + skipped);
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  plot_ = PaintChart(painter, Picture());
  if (drag_ && drag_->zooms) {
    painter.setPen(color::kHighlight);
    painter.setBrush(QColor(0, 120, 215, 40));
    painter.drawRect(QRectF(drag_->from, drag_->to).normalized());
  }
}

void ChartView::resizeEvent(QResizeEvent*) { UpdateScrollBar(); }

void ChartView::mousePressEvent(QMouseEvent* event) {
  const bool zooms = mouse_zoom_ && event->button() == Qt::LeftButton;
  drag_ = Drag{event->position(), event->position(), range().first, zooms};
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_) return QWidget::mouseMoveEvent(event);
  drag_->to = event->position();
  if (drag_->zooms) return update();
  // Measured from the start of the drag rather than from the last move, so that rounding does not
  // add up. Dragging forwards by three points brings earlier ones into sight, hence the minus;
  // setValue stops at both ends.
  const double moved = PointsBefore(drag_->to) - PointsBefore(drag_->from);
  scroll_bar_->setValue(drag_->first_point - qRound(moved));
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_ && drag_->zooms) {
    drag_->to = event->position();
    ZoomTo(*drag_);
    update();
  }
  drag_.reset();
}

// Called directly: an event that is sent to the scroll bar and not used would come back here.
void ChartView::wheelEvent(QWheelEvent* event) { scroll_bar_->event(event); }

void ChartView::keyPressEvent(QKeyEvent* event) { scroll_bar_->event(event); }

}  // namespace keron
