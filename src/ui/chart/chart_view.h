// The widget that shows a chart, a page of its points at a time.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/chart/chart_painter.h"

class QScrollBar;

namespace keron {

// The other points are reached by dragging, the wheel, the keys or a slim scroll bar. Buttons may
// be laid over the chart as its children; they are neither printed nor saved.
class ChartView : public QWidget {
  Q_OBJECT

 public:
  // `name` is what screen readers and tests know the chart by.
  ChartView(const QString& name, QWidget* parent);

  const Chart& chart() const { return chart_; }
  PointRange range() const;

  // What is on the screen, to print or to save. Change the copy to add a foot, or height.
  ChartPicture Picture() const { return {chart_, size(), range()}; }

  // Shows the first page of a new chart.
  void SetChart(Chart chart);

  // Alters the chart, and stays at the points that are in sight.
  void Change(const std::function<void(Chart&)>& change);

  // Back to the first page, at the chart's own points per page.
  void UndoZoom();

  // The left button then no longer pans, only the right one does: dragged forwards over some
  // points it zooms in on them, dragged backwards it undoes the zoom.
  void EnableMouseZoom() { mouse_zoom_ = true; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Drag {
    QPointF from;
    QPointF to;
    int first_point = 0;
    bool zooms = false;
  };

  // How many points in sight lie before `position`, with the fraction of the one under it.
  double PointsBefore(QPointF position) const;
  void ZoomTo(const Drag& drag);
  void UpdateScrollBar();

  Chart chart_;
  QScrollBar* scroll_bar_;  // Its value is the first point in sight.
  std::optional<int> zoomed_count_;
  bool mouse_zoom_ = false;
  std::optional<Drag> drag_;
  QRectF plot_;  // As last painted.
};

}  // namespace keron
