/*
 * Shows one finished teacher report as four tabbed grids and passes what the user has open to the
 * exporter or the chart. The first grid owns the report, and the other pages, the window title and
 * the sheets read it from there. The tab captions, the Tab values and the page indices share one
 * order, so a tab number chooses its page directly. Sheets and charts are built on request from
 * the standings as they are sorted at that moment.
 */
#include "reports/teacher/teacher_report_window.h"

#include <QMenuBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "export/excel/teacher_sheets.h"
#include "methodical/charts/chart_window.h"
#include "reports/teacher/teacher_standings_grid.h"
#include "ui/bottom_tabs.h"
#include "ui/placement.h"

namespace keron {

TeacherReportWindow::TeacherReportWindow(QWidget* parent, TeacherReport report,
                                         WorkbookExporter exporter, ChartOutput chart_output)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      exporter_(std::move(exporter)),
      chart_output_(std::move(chart_output)),
      tabs_(new BottomTabs({"Показники", "Кількість МР", "СБ по класах", "СБ за видом контролю"},
                           this)),
      pages_(new QStackedLayout),
      indicators_(new TeacherStandingsGrid(tabs_->tabText(kIndicators), std::move(report), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->setMenuBar(CreateMenu());
  layout->addLayout(pages_);
  layout->addWidget(tabs_);

  // `report` has been moved into the grid by now, so the tables must be read back from its
  // standings.
  const TeacherReport& shown = indicators_->standings().report();
  pages_->addWidget(indicators_);
  // Keep these calls in Tab order: insertWidget appends when the index is past the end, so a page
  // added too early can end at the wrong number.
  AddCrossTable(kMonitoringsByClass, shown.monitorings_by_class);
  AddCrossTable(kAveragesByClass, shown.averages_by_class);
  AddCrossTable(kAveragesByKind, shown.averages_by_kind);
  connect(tabs_, &QTabBar::currentChanged, this, &TeacherReportWindow::ShowTab);
  // QTabBar sends no currentChanged for a click on the tab already open, so ShowTab is run again
  // from here. Clicks on other tabs are left to currentChanged.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) {
    if (tab == CurrentTab()) ShowTab(tab);
  });

  setWindowTitle(shown.title);
  setModal(true);
  PlaceOverParent(this, {600, 480});
  indicators_->setFocus();
}

QMenuBar* TeacherReportWindow::CreateMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* commands = bar->addMenu("Команди");
  commands->addAction("Експорт у  MS EXCEL", this,
                      [this] { exporter_.Export(this, [this] { return CurrentSheet(); }); });

  QAction* chart = commands->addAction("Діаграма", this, &TeacherReportWindow::ShowChart);
  // The answer depends on the sort column and the open tab, which change while the menu is closed,
  // so it is worked out afresh at each opening.
  connect(commands, &QMenu::aboutToShow, this,
          [this, chart] { chart->setEnabled(CanShowChart()); });

  QAction* rate = commands->addAction("Рейтинг");
  connect(rate, &QAction::triggered, this, [this, rate] {
    // Works once: the grid's Rate adds a sort button at each call, and a second one would cover
    // the first.
    rate->setEnabled(false);
    tabs_->setCurrentIndex(kIndicators);
    indicators_->Rate();
  });

  QAction* abbreviate = commands->addAction("Скорочені назви");
  connect(abbreviate, &QAction::triggered, this, [this, abbreviate] {
    abbreviate->setEnabled(false);
    indicators_->AbbreviateSubjects();
  });
  return bar;
}

void TeacherReportWindow::AddCrossTable(Tab tab, const CellTable& table) {
  auto* grid = new Grid(tabs_->tabText(tab), this);
  grid->setFont(indicators_->font());
  grid->SetDefaultRowHeight(indicators_->RowHeight(0));
  grid->SetColors(color::kInfo);
  grid->SetTable(table);
  grid->FitColumns();
  pages_->insertWidget(tab, grid);
}

TeacherReportWindow::Tab TeacherReportWindow::CurrentTab() const {
  return static_cast<Tab>(tabs_->currentIndex());
}

void TeacherReportWindow::ShowTab(int tab) {
  pages_->setCurrentIndex(tab);
  // Every page is a Grid, the indicators included, which is what makes the cast valid.
  if (tab != kAveragesByKind) static_cast<Grid*>(pages_->currentWidget())->FocusGridCell({2, 1});
}

bool TeacherReportWindow::CanShowChart() const {
  // In alphabetical order the sort column is the name, which has no figure to draw.
  return !indicators_->standings().IsAlphabetical() && CurrentTab() != kMonitoringsByClass &&
         CurrentTab() != kAveragesByClass;
}

void TeacherReportWindow::ShowChart() {
  const TeacherStandings& standings = indicators_->standings();
  ShowTeacherIndicatorChart(
      this, chart_output_, standings.Table(),
      {.column = IndexOf(standings.sort_column()), .formula = standings.report().formula});
}

Sheet TeacherReportWindow::CurrentSheet() const {
  const TeacherReport& report = indicators_->standings().report();
  switch (CurrentTab()) {
    case kMonitoringsByClass:
      return TeacherMonitoringsSheet(report.monitorings_by_class);
    case kAveragesByClass:
      return TeacherClassAveragesSheet(report.averages_by_class);
    case kAveragesByKind:
      return TeacherKindAveragesSheet(report.averages_by_kind);
    case kIndicators:
      break;
  }
  return IndicatorsSheet();
}

Sheet TeacherReportWindow::IndicatorsSheet() const {
  const TeacherStandings& standings = indicators_->standings();
  const TeacherReport& report = standings.report();
  TeacherSheetOptions options{.title = report.title,
                              .averages_row = standings.AveragesTableRow(),
                              .sorts_averages = indicators_->SortsAverages(),
                              .several_schools = report.several_schools,
                              .is_rated = standings.is_rated()};
  if (!standings.IsAlphabetical()) options.sorted_column = IndexOf(standings.sort_column());
  for (int column = 0; column < kTeacherColumnCount; ++column) {
    // One hint for each column in column order, so that a hint's position is its column's index.
    options.hints << SortCriterionHint(TeacherColumn{column}, report.formula);
  }
  return TeacherIndicatorsSheet(standings.Table(), options);
}

}  // namespace keron
