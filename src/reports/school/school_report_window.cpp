/*
 * Sets up a dialog whose five tabs all show pages of one stack of grids. The first tab has three
 * pages, chosen by radio buttons, and the others one each, so the page to show is worked out from
 * both controls. The constructor builds everything from the report that the window keeps and only
 * then connects the signals. From then on a change of tab resets the marks chart and the menu
 * commands before it picks the page.
 */
#include "reports/school/school_report_window.h"

#include <QButtonGroup>
#include <QMenuBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "reports/school/control_types_grid.h"
#include "reports/school/indicators_grid.h"
#include "reports/school/marks_chart_panel.h"
#include "reports/school/school_marks_grid.h"
#include "reports/school/subject_grid.h"
#include "ui/bottom_tabs.h"
#include "ui/controls.h"
#include "ui/placement.h"

namespace keron {
namespace {

// Three places share this order: the values here, the tab texts in the constructor and the pages
// that CreateGrids adds after the views. A new tab must take the same place in each.
enum Tab { kProgressTab, kWorksTab, kMarksTab, kIndicatorsTab, kControlTypesTab };

constexpr std::array kViews = {"За алфавітом, покласно", "За середнім балом, покласно",
                               "За середнім балом, одним списком"};
constexpr int kViewCount = kViews.size();

// The room above the grid, with and without the choice of views.
constexpr int kViewChoiceHeight = 40;
constexpr int kTopGap = 20;

}  // namespace

// The initializers run in the order of the fields in the class, so views_ exists by the time
// CreateViewChoice adds buttons to it.
SchoolReportWindow::SchoolReportWindow(QWidget* parent, SchoolReport report,
                                       WorkbookExporter exporter, const ChartOutput& output)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      report_(std::move(report)),
      exporter_(std::move(exporter)),
      tabs_(new BottomTabs(
          {"Успішність", "Кількість робіт", "Оцінки", "Показники", "Види контролю"}, this)),
      views_(new QButtonGroup(this)),
      view_choice_(CreateViewChoice()),
      grids_(new QStackedWidget(this)),
      marks_chart_(new MarksChartPanel(output, this)) {
  setWindowTitle("Табель успішності" + (report_.IsOfOneSchool() ? ": " + SchoolName() : ""));
  CreateGrids(output);
  ConnectMarksChart();

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setMenuBar(CreateMenu());
  layout->addWidget(view_choice_);
  layout->addWidget(grids_);
  layout->addWidget(tabs_);
  PlaceOnScreen(this, {780, 570}, {1, 1});

  // ChangeTab uses the grids and the menu actions, whose pointers are null until CreateGrids and
  // CreateMenu have run. So the signals are connected last, and the first state is set by a direct
  // call.
  connect(tabs_, &QTabBar::currentChanged, this, &SchoolReportWindow::ChangeTab);
  connect(views_, &QButtonGroup::idClicked, this, &SchoolReportWindow::ShowChosenGrid);
  ChangeTab();
  ShownGrid()->setFocus();
}

QMenuBar* SchoolReportWindow::CreateMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* menu = bar->addMenu("Команди");
  export_ = menu->addAction(" Експорт у MS EXCEL", this, &SchoolReportWindow::Export);
  abbreviate_ =
      menu->addAction("Скорочені назви", this, &SchoolReportWindow::AbbreviateSubjectHeaders);
  rate_ = menu->addAction("Загальний рейтинг", this, &SchoolReportWindow::RateClasses);
  return bar;
}

QWidget* SchoolReportWindow::CreateViewChoice() {
  auto* box = new QWidget(this);
  box->setAccessibleName("Порядок учнів");
  box->setFixedHeight(kViewChoiceHeight);
  auto* layout = new QHBoxLayout(box);
  for (int view = 0; view < kViewCount; ++view) {
    auto* radio = new QRadioButton(kViews[view], box);
    radio->setChecked(view == 0);
    // The button's id is also the page number of its view in grids_, which ShowChosenGrid relies
    // on.
    views_->addButton(radio, view);
    layout->addWidget(radio, 1);
  }
  return box;
}

void SchoolReportWindow::CreateGrids(const ChartOutput& output) {
  const auto add = [&](const QString& name, SubjectGrid::Builder build, SchoolLayout layout) {
    grids_->addWidget(new SubjectGrid(name, report_, build, layout, grids_));
  };
  add(kViews[0], BuildAveragesTable, SchoolLayout::kAverages);
  add(kViews[1], BuildClassRanking, SchoolLayout::kClassRanking);
  add(kViews[2], BuildOneListRanking,
      report_.IsOfOneSchool() ? SchoolLayout::kOneList : SchoolLayout::kOneListOfSchools);
  add(tabs_->tabText(kWorksTab), BuildWorksTable, SchoolLayout::kWorks);

  // Only one radio button of the last two tabs is checked. They are two groups all the same, or the
  // arrow keys would stray into the tab that is not shown.
  auto* rows = new QButtonGroup(this);
  auto* kinds = new QButtonGroup(this);
  // idClicked comes from the user's click and not from an uncheck in code, so the two handlers
  // cannot set each other off.
  connect(rows, &QButtonGroup::idClicked, kinds, [kinds] { UncheckAll(kinds); });
  connect(kinds, &QButtonGroup::idClicked, rows, [rows] { UncheckAll(rows); });

  marks_ = new SchoolMarksGrid(report_, grids_);
  indicators_ = new IndicatorsGrid(report_, output, rows, grids_);
  grids_->addWidget(marks_);
  grids_->addWidget(indicators_);
  grids_->addWidget(new ControlTypesGrid(report_, kinds, grids_));
}

void SchoolReportWindow::ConnectMarksChart() {
  connect(marks_, &SchoolMarksGrid::MarksLeft, marks_chart_, &QWidget::hide);
  connect(marks_, &SchoolMarksGrid::MarksChosen, this,
          [this](const PupilMarks& marks, QPoint point) {
            // The point is in the coordinates of the grid's viewport, while the panel is a child
            // of the window.
            marks_chart_->ShowPupilMarksChart(marks, marks_->viewport()->mapTo(this, point));
          });
}

void SchoolReportWindow::ChangeTab() {
  const int tab = tabs_->currentIndex();
  view_choice_->setVisible(tab == kProgressTab);
  layout()->setContentsMargins(0, tab == kProgressTab ? 0 : kTopGap, 0, 4);
  if (tab == kProgressTab || tab == kWorksTab) marks_chart_->hide();
  marks_->ClearSelection();
  marks_chart_->ForgetClass();

  export_->setEnabled(tab != kIndicatorsTab || report_.IsOfOneSchool());
  // RateClasses switches the command off; a return to the tab asks CanRate afresh.
  rate_->setEnabled(tab == kIndicatorsTab && indicators_->CanRate());
  ShowChosenGrid();
}

void SchoolReportWindow::ShowChosenGrid() {
  const int tab = tabs_->currentIndex();
  // For the works, tab 1, this gives 3 + 1 - 1 = 3, the first page after the views; for the kinds
  // of control, tab 4, it gives 6.
  grids_->setCurrentIndex(tab == kProgressTab ? views_->checkedId() : kViewCount + tab - kWorksTab);
}

SchoolGrid* SchoolReportWindow::ShownGrid() const {
  // The cast is unchecked, so each page added to grids_ has to be a SchoolGrid.
  return static_cast<SchoolGrid*>(grids_->currentWidget());
}

QString SchoolReportWindow::SchoolName() const {
  return report_.IsOfOneSchool() ? report_.schools.front().Name() : QString();
}

void SchoolReportWindow::Export() {
  exporter_.Export(this, [&] { return ShownGrid()->ToSheet(SchoolName()); });
}

void SchoolReportWindow::AbbreviateSubjectHeaders() {
  // Nothing here brings the full names back, so the command stays off. Grids that are not filled
  // yet are told as well and remember it.
  abbreviate_->setEnabled(false);
  for (SubjectGrid* grid : grids_->findChildren<SubjectGrid*>()) grid->AbbreviateSubjectHeaders();
}

void SchoolReportWindow::RateClasses() {
  rate_->setEnabled(false);
  indicators_->RateClasses();
}

}  // namespace keron
