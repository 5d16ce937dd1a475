// The window "Діаграма", in which the school and teacher reports show their charts.
#pragma once

#include <QDialog>
#include <QTimer>
#include <chrono>

#include "methodical/charts/class_chart.h"
#include "methodical/charts/teacher_chart.h"
#include "ui/chart/chart_output.h"

class QMenuBar;

namespace keron {

class ChartView;

// These return when the user has closed the window; at once if the options name no indicator.
void ShowClassIndicatorChart(QWidget* parent, const ChartOutput& output, const CellTable& table,
                             ClassChartOptions options);
void ShowTeacherIndicatorChart(QWidget* parent, const ChartOutput& output, const CellTable& table,
                               TeacherChartOptions options);

class ChartWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kZoomStep{300};

  // `by_levels` is the chart that "Діаграма по рівнях" changes to, where there is one.
  ChartWindow(QWidget* parent, ChartOutput output, Chart chart, std::optional<Chart> by_levels,
              std::chrono::milliseconds zoom_step = kZoomStep);

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* CreateMenu();
  void CreateArrows();
  void ShowChart(Chart chart);
  void ShowLevelsChart();

  void StartGrowing();
  void Grow();
  void Shrink();

  ChartOutput output_;
  std::optional<Chart> by_levels_;
  ChartView* view_;
  QAction* commands_ = nullptr;
  QTimer zoom_timer_;
};

}  // namespace keron
