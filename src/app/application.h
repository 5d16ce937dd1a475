// The whole program: its data, its main window, and the wiring from that window to the reports.
#pragma once

#include "journal/view/main_window.h"
#include "ui/chart/chart_output.h"

namespace keron {

class ClassReportWindow;
class MethodicalFormsWindow;
class PupilReportWindow;

// All that the program takes from outside itself.
struct Environment {
  QString data_root;
  Calendar calendar;
  PrinterSource printer;
  WorkbookExporter exporter;
  Intervals intervals;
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
  void ShowSchoolReport();
  void ShowTeacherReport();
  void ShowClassReport();
  void CreateClassReportWindow();
  void ShowPupilReport();
  void ShowMethodicalForms();

  Environment environment_;
  LoadedSettings settings_;
  DataFolder data_;
  JournalDocument document_;
  MainWindow window_;

  // The windows that stay open beside the main one, whose children they are once they are needed.
  ClassReportWindow* class_report_ = nullptr;
  PupilReportWindow* pupil_report_ = nullptr;
  MethodicalFormsWindow* methodical_forms_ = nullptr;
};

}  // namespace keron
