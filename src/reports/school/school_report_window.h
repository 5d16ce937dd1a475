// The window "Табель успішності". It is made for one report and shown modally.
#pragma once

#include <QDialog>

#include "export/excel/workbook_exporter.h"
#include "reports/school/school_report.h"
#include "ui/chart/chart_output.h"

class QButtonGroup;
class QMenuBar;
class QStackedWidget;
class QTabBar;

namespace keron {

class IndicatorsGrid;
class MarksChartPanel;
class SchoolMarksGrid;
class SchoolGrid;

class SchoolReportWindow : public QDialog {
  Q_OBJECT

 public:
  SchoolReportWindow(QWidget* parent, SchoolReport report, WorkbookExporter exporter,
                     const ChartOutput& output);

 private:
  QMenuBar* CreateMenu();
  QWidget* CreateViewChoice();
  void CreateGrids(const ChartOutput& output);
  void ConnectMarksChart();

  void ChangeTab();
  void ShowChosenGrid();
  SchoolGrid* ShownGrid() const;
  // Empty when there are several schools.
  QString SchoolName() const;

  void Export();
  void AbbreviateSubjectHeaders();
  void RateClasses();

  const SchoolReport report_;
  WorkbookExporter exporter_;

  QTabBar* tabs_;
  QButtonGroup* views_;
  QWidget* view_choice_;
  QStackedWidget* grids_;  // The views of the first tab, then the other tabs.
  MarksChartPanel* marks_chart_;
  SchoolMarksGrid* marks_ = nullptr;
  IndicatorsGrid* indicators_ = nullptr;

  QAction* export_ = nullptr;
  QAction* abbreviate_ = nullptr;
  QAction* rate_ = nullptr;
};

}  // namespace keron
