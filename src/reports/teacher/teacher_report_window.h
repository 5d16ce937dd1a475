// The window "Табель педагогічної діяльності". One is made for each report:
//
//   TeacherReportWindow(this, BuildTeacherReport(journal, lists), exporter, charts).exec();
#pragma once

#include <QDialog>

#include "export/excel/workbook_exporter.h"
#include "reports/teacher/teacher_report.h"
#include "ui/chart/chart_output.h"

class QMenuBar;
class QStackedLayout;
class QTabBar;

namespace keron {

class Grid;
class TeacherStandingsGrid;

class TeacherReportWindow : public QDialog {
  Q_OBJECT

 public:
  // Opens over the top left corner of the parent's window.
  TeacherReportWindow(QWidget* parent, TeacherReport report, WorkbookExporter exporter,
                      ChartOutput chart_output);

 private:
  enum Tab { kIndicators, kMonitoringsByClass, kAveragesByClass, kAveragesByKind };

  QMenuBar* CreateMenu();
  void AddCrossTable(Tab tab, const CellTable& table);

  Tab CurrentTab() const;
  void ShowTab(int tab);

  bool CanShowChart() const;
  void ShowChart();
  Sheet CurrentSheet() const;
  Sheet IndicatorsSheet() const;

  WorkbookExporter exporter_;
  ChartOutput chart_output_;
  QTabBar* tabs_;
  QStackedLayout* pages_;
  TeacherStandingsGrid* indicators_;
};

}  // namespace keron
