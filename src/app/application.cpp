#include "app/application.h"

#include "methodical/level_charts_window.h"
#include "ui/messages.h"

namespace keron {

Application::Application(Environment environment)
    : environment_(std::move(environment)),
      settings_(LoadSettings(environment_.data_root)),
      data_(environment_.data_root, settings_.settings, environment_.calendar),
      window_(data_, document_, environment_.exporter) {
  connect(&window_, &MainWindow::LevelChartsRequested, this, &Application::ShowLevelCharts);
}

void Application::Start() {
  const QStringList problems = settings_.problems + data_.OpenNewestYear();
  window_.show();
  ShowProblems(&window_, problems);
}

ChartOutput Application::OutputForCharts() const {
  return {environment_.printer, data_.YearPath()};
}

void Application::ShowLevelCharts() {
  ShowJournalCharts(&window_, OutputForCharts(), document_.journal(), data_.lists());
}

}  // namespace keron
