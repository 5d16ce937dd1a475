/*
 * Ties the class report together: it builds the report, switches between three grids and passes
 * grades and course choices on to its owner. ShowReport puts the new report into tables_, the one
 * object that all the grids read, and then opens the marks. Signals from the grids come back here
 * to change the view or to update grades_action_, whose state depends on the card, the sorting and
 * the number of monitorings. The window writes nothing into the card itself; it emits GradesChosen
 * and CourseChosen.
 */
#include "reports/class/class_report_window.h"

#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "export/excel/class_sheets.h"
#include "export/print/print_grid.h"
#include "journal/data/data_folder.h"
#include "reports/class/class_list_grid.h"
#include "reports/class/class_marks_grid.h"
#include "reports/class/class_selectors.h"
#include "reports/class/class_summary_grid.h"
#include "ui/messages.h"
#include "ui/placement.h"

namespace keron {
namespace {

constexpr char kTitle[] = "Табель успішності класу";
constexpr QSize kSize(760, 560);

// The menu shows the action's text and the tool button in the marks grid its icon text, so one
// action serves both and is enabled or disabled in both at once.
QAction* NewGradesAction(QObject* parent) {
  auto* action = new QAction("Середній бал", parent);
  action->setIconText("Σ");
  action->setToolTip("Обчислення середньго балу");
  return action;
}

}  // namespace

// Members are initialized in the order of their declaration, so tables_ and grades_action_ must
// stay declared before the grids that receive them.
ClassReportWindow::ClassReportWindow(const Journal& journal, const DataFolder& folder,
                                     WorkbookExporter exporter, PrinterSource printer,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      journal_(journal),
      folder_(folder),
      exporter_(std::move(exporter)),
      printer_(std::move(printer)),
      grades_action_(NewGradesAction(this)),
      selectors_(new ClassSelectors(journal, folder, this)),
      views_(new QStackedWidget(this)),
      marks_(new ClassMarksGrid(tables_, grades_action_, this)),
      list_(new ClassListGrid(tables_, this)),
      summary_(new ClassSummaryGrid(tables_, this)) {
  setWindowTitle(kTitle);
  resize(kSize);
  views_->addWidget(marks_);
  views_->addWidget(list_);
  views_->addWidget(summary_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->setMenuBar(CreateMenu());
  layout->addWidget(selectors_);
  layout->addWidget(views_, 1);
  ConnectViews();
}

QMenuBar* ClassReportWindow::CreateMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* menu = bar->addMenu("Команди");
  menu->addAction("Повна дата", this, &ClassReportWindow::ShowFullDates);
  // The exporter gets a function, not a finished sheet; the function reads the view and the tables
  // as they are when it is called.
  menu->addAction("Експорт  в  MS EXCEL", this,
                  [this] { exporter_.Export(this, [this] { return SheetOfView(); }); });
  menu->addAction("Друк", this, &ClassReportWindow::PrintMarks);
  menu->addAction(grades_action_);
  return bar;
}

void ClassReportWindow::ConnectViews() {
  connect(grades_action_, &QAction::triggered, this, &ClassReportWindow::RecommendGrades);
  connect(selectors_, &ClassSelectors::CourseChosen, this, &ClassReportWindow::CourseChosen);

  connect(marks_, &ClassMarksGrid::ListRequested, this, &ClassReportWindow::ShowList);
  connect(marks_, &ClassMarksGrid::SummaryRequested, this, &ClassReportWindow::ShowSummary);
  connect(marks_, &ClassMarksGrid::Sorted, this, [this] { SetSorted(true); });
  connect(marks_, &ClassMarksGrid::MonitoringsChosen, this, [this](const std::vector<int>& chosen) {
    emit GradesChosen(AveragesOver(tables_.report(), chosen));
  });

  connect(list_, &ClassListGrid::Sorted, this, [this] { SetSorted(true); });
  connect(list_, &ClassListGrid::BackRequested, this, &ClassReportWindow::ShowMarks);
  connect(summary_, &ClassSummaryGrid::BackRequested, this, &ClassReportWindow::ShowMarks);
}

void ClassReportWindow::ShowReport(const ClassReportQuery& query) {
  const ListsTable& lists = folder_.lists();
  // Assigned in place, so the grids' references to tables_ stay valid. This and card_visible_ must
  // be set before ShowMarks, which loads the grid and decides whether grades can be given.
  tables_ = ClassTables(BuildClassReport(journal_, lists, query));
  card_visible_ = query.card_visible;

  setWindowTitle(QString(kTitle) + ":  " + lists.GetSchoolNameSlashed(query.course.school));
  // A report up to a selected record is about that record's course and no other.
  selectors_->ShowCourse(query.course, query.selected_record.has_value());
  ShowMarks();
  marks_->ScrollToStart();
  show();
  KeepOnScreen(this);
  raise();
  activateWindow();
}

void ClassReportWindow::PlaceBelow(const QWidget& card) {
  constexpr int kLeastHeight = 400;
  constexpr int kRoomForFrame = 32;

  const int top = card.mapToGlobal(QPoint(0, card.height())).y();
  // The height left under the card, kept between 400 and 560. If the card ends at 500 and the
  // screen at 1000, it is 1000 - 500 - 32 = 468; if the card ends at 700, the 268 left become 400
  // and the window may not fit below it.
  const int room = card.screen()->availableGeometry().bottom() - top - kRoomForFrame;
  PlaceOverParent(this, {kSize.width(), std::clamp(room, kLeastHeight, kSize.height())},
                  {20, top - card.window()->y()});
}

void ClassReportWindow::SetCardVisible(bool visible) {
  card_visible_ = visible;
  // The flag itself does not change; the call only works out the action's state again.
  SetSorted(sorted_);
}

void ClassReportWindow::SetSorted(bool sorted) {
  sorted_ = sorted;
  grades_action_->setEnabled(card_visible_ && !sorted_ && tables_.monitoring_count() > 0);
}

void ClassReportWindow::ShowView(QWidget* view) {
  views_->setCurrentWidget(view);
  view->setFocus();
  selectors_->setVisible(view != summary_);
}

// Returning from another view also comes through here, so it drops the sort and any check boxes
// and lets grades be given again.
void ClassReportWindow::ShowMarks() {
  marks_->Reset();
  SetSorted(false);
  ShowView(marks_);
}

void ClassReportWindow::ShowList() {
  // Each visit to the list starts by average. This emits no Sorted, so the action changes only
  // once the user picks another order.
  list_->Reset();
  ShowView(list_);
}

void ClassReportWindow::ShowSummary() {
  summary_->Reload();
  ShowView(summary_);
}

void ClassReportWindow::ShowFullDates() {
  tables_.ShowFullDates();
  // The summary needs no reload here, as ShowSummary loads it whenever it is opened. Reload leaves
  // the sort buttons or check boxes in place.
  marks_->Reload();
  list_->Reload();
}

void ClassReportWindow::RecommendGrades() {
  // The new boxes emit nothing while they are filled in, so the first grades are sent from here.
  // They are the recommended ones; once a box is toggled, plain averages over the checked
  // monitorings take their place.
  marks_->ShowCheckBoxes();
  emit GradesChosen(RecommendedGrades(tables_.report()));
}

void ClassReportWindow::PrintMarks() {
  // The figures may have been cycled in the list since the marks were last shown.
  marks_->Reload();
  // Prints the marks whichever view is open, while the export follows the current view.
  Succeeded(this, PrintGrid(printer_, *marks_, kTitle));
}

Sheet ClassReportWindow::SheetOfView() const {
  const ClassReport& report = tables_.report();
  const ClassSheetTitles titles{ClassTitle(report.course.class_key), report.school_name,
                                report.course.subject, report.course.teacher};
  if (views_->currentWidget() == list_) return ClassListSheet(tables_.ListTable(), titles);
  if (views_->currentWidget() == summary_) {
    return ClassSummarySheet(tables_.SummaryTable(), titles, tables_.SummaryCaption());
  }

  std::optional<SortedMarks> sorted;
  if (const std::optional<int> monitoring = tables_.sorted_monitoring()) {
    // The sorted column is passed as a table column, not as a monitoring's index, together with
    // the level shares drawn beside its marks.
    sorted = {ClassTables::kFirstMarkColumn + *monitoring, tables_.level_shares()};
  }
  return ClassMarksSheet(tables_.MarksTableForExport(), titles, sorted);
}

}  // namespace keron
