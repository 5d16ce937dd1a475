// The window "Табель успішності класу". It is not modal, and stays above its parent.
#pragma once

#include <QDialog>

#include "export/excel/workbook_exporter.h"
#include "reports/class/class_tables.h"
#include "ui/printer.h"

class QMenuBar;
class QStackedWidget;

namespace keron {

class ClassListGrid;
class ClassMarksGrid;
class ClassSelectors;
class ClassSummaryGrid;
class DataFolder;

class ClassReportWindow : public QDialog {
  Q_OBJECT

 public:
  // The journal and the folder must outlive the window; they may change while it is open.
  ClassReportWindow(const Journal& journal, const DataFolder& folder, WorkbookExporter exporter,
                    PrinterSource printer, QWidget* parent = nullptr);

  // Builds the report and shows its marks.
  void ShowReport(const ClassReportQuery& query);

  // Leaves in sight, as far as the screen allows, the card that the grades are written into.
  void PlaceBelow(const QWidget& card);
  // For a card that is opened or closed while the report is shown.
  void SetCardVisible(bool visible);

 signals:
  // Marks for the record card, one for each pupil of the report; kNoMark empties a pupil's mark.
  void GradesChosen(const std::vector<keron::PupilMark>& grades);
  // The user wants the report of another course: set the card to it, and call ShowReport.
  void CourseChosen(const keron::Course& course);

 private:
  QMenuBar* CreateMenu();
  void ConnectViews();

  void ShowView(QWidget* view);
  void ShowMarks();
  void ShowList();
  void ShowSummary();
  void SetSorted(bool sorted);

  void ShowFullDates();
  void RecommendGrades();
  void PrintMarks();
  Sheet SheetOfView() const;

  const Journal& journal_;
  const DataFolder& folder_;
  WorkbookExporter exporter_;
  PrinterSource printer_;

  ClassTables tables_;
  bool card_visible_ = false;
  bool sorted_ = false;  // Since the marks were last shown afresh.

  QAction* grades_action_;
  ClassSelectors* selectors_;
  QStackedWidget* views_;
  ClassMarksGrid* marks_;
  ClassListGrid* list_;
  ClassSummaryGrid* summary_;
};

}  // namespace keron
