/*
 * Runs a dialog that holds two charts as the pages of one stacked layout. The constructor computes
 * the totals and titles once and gives them to both views, so nothing reads the journal
 * afterwards. From then on the menus switch pages, extend the pie's title and save or print the
 * page in front, while a timer turns the pie for as long as the window is shown.
 */
#include "methodical/level_charts_window.h"

#include <QMenuBar>
#include <QStackedLayout>

#include "methodical/level_charts.h"
#include "ui/chart/chart_view.h"
#include "ui/placement.h"

namespace keron {

void ShowJournalCharts(QWidget* main_window, const ChartOutput& output, const Journal& journal,
                       const ListsTable& lists) {
  // exec() runs its own event loop until the dialog closes; the temporary window is destroyed
  // after that.
  LevelChartsWindow(main_window, output, journal, lists).exec();
}

LevelChartsWindow::LevelChartsWindow(QWidget* parent, ChartOutput output, const Journal& journal,
                                     const ListsTable& lists, std::chrono::milliseconds turn_step)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      output_(std::move(output)),
      pie_(new ChartView("Якість навчання", this)),
      bars_(new ChartView("Кількість учнів", this)),
      pages_(new QStackedLayout(this)) {
  setWindowTitle("Рівні навчальних досягнень");
  setMinimumSize(400, 300);
  PlaceOverParent(this, {780, 560});

  const Indicators totals = CalcJournalAverages(journal);
  const QStringList titles = ChartTitlesForSelection(journal, lists);
  pie_->SetChart(BuildLevelsPie(totals, titles));
  bars_->SetChart(BuildPupilCountChart(totals, titles));

  auto* bar = new QMenuBar(this);
  pages_->setMenuBar(bar);
  QMenu* commands = bar->addMenu("Команди");
  AddTitleCommand(commands, "Якість навчання", FormulaHint(lists.Formula()),
                  totals.QualityIndicator(lists.Formula()).ToText());
  AddTitleCommand(commands, "Середній бал", "Середній бал", ToText(totals.Average()));
  AddTitleCommand(commands, "Коефіцієнт участі", "Коефіцієнт участі",
                  totals.Participation().ToText());
  commands->addSeparator();
  commands->addAction("Зберегти, як", this, [this] { SaveChart(this, output_, ShownPicture()); });
  commands->addAction("Друк", this, [this] { PrintChart(this, output_, ShownPicture()); });

  QMenu* charts = bar->addMenu("Діаграми");
  for (ChartView* view : {pie_, bars_}) {
    // The pie is added first and so becomes the current page, which suits the title commands being
    // enabled at the start.
    pages_->addWidget(view);
    charts->addAction(view->accessibleName(), this, [this, view] { ShowChart(view); });
  }

  turn_timer_.setInterval(turn_step);
  connect(&turn_timer_, &QTimer::timeout, this, [this] {
    // One degree per step makes a full turn in 36 seconds at 100 ms; the remainder keeps the angle
    // within 0 to 359.
    pie_->Change([](Chart& chart) { chart.rotation = (chart.rotation + 1) % 360; });
  });
}

void LevelChartsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  turn_timer_.start();
}

void LevelChartsWindow::hideEvent(QHideEvent* event) {
  turn_timer_.stop();
  QDialog::hideEvent(event);
}

// Sets fonts only, so title lines added by commands stay. At 780 x 560 the title gets 18, the
// pie's marks 14 and the bars' 24; at 400 x 300, 14, 12 and 16.
void LevelChartsWindow::resizeEvent(QResizeEvent*) {
  const bool is_tall = height() > 400;
  const QFont title = Font(is_tall ? 18 : 14);
  pie_->Change([&](Chart& chart) {
    chart.title.font = title;
    chart.marks.font = Font(width() > 600 ? 14 : 12);
  });
  bars_->Change([&](Chart& chart) {
    chart.title.font = title;
    chart.marks.font = Font(is_tall ? 24 : 16, kBold);
  });
}

void LevelChartsWindow::AddTitleCommand(QMenu* menu, const QString& command, const QString& name,
                                        const QString& figure) {
  QAction* action = menu->addAction(command);
  title_commands_ << action;
  connect(action, &QAction::triggered, this, [this, action, line = name + " = " + figure] {
    action->setEnabled(false);
    // Coming back to the pie enables the command again, though its line is still there.
    if (pie_->chart().title.lines.contains(line)) return;
    pie_->Change([&](Chart& chart) { chart.title.lines << line; });
  });
}

void LevelChartsWindow::ShowChart(ChartView* view) {
  pages_->setCurrentWidget(view);
  // The commands change the pie's title, so they are off while the bars are shown.
  for (QAction* action : title_commands_) action->setEnabled(view == pie_);
}

ChartPicture LevelChartsWindow::ShownPicture() const {
  // The cast holds because the constructor puts nothing but ChartView pages into the layout.
  return static_cast<const ChartView*>(pages_->currentWidget())->Picture();
}

}  // namespace keron
