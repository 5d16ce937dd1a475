// The whole program: its data, its main window, and the wiring from that window to the reports.
#pragma once

#include "journal/view/main_window.h"
#include "ui/chart/chart_output.h"

namespace keron {

// All that the program takes from outside itself.
struct Environment {
  QString data_root;
  Calendar calendar;
  PrinterSource printer;
  WorkbookExporter exporter;
};

class Application : public QObject {
  Q_OBJECT

 public:
  explicit Application(Environment environment);

  // Opens the newest school year, shows the main window and tells what could not be read.
  void Start();

  MainWindow& window() { return window_; }

 private:
  ChartOutput OutputForCharts() const;
  void ShowLevelCharts();

  Environment environment_;
  LoadedSettings settings_;
  DataFolder data_;
  JournalDocument document_;
  MainWindow window_;
};

}  // namespace keron
