/*
 * Shows a chart in a dialog and lets the user change how many points fit on a page. One arrow
 * starts a timer that adds a point per tick until all fit; the other halts it or takes one point
 * away. The view holds the chart on show, and each step changes that copy in place, with fonts to
 * suit the new count. For the classes a second chart, by levels, can replace the first.
 */
#include "methodical/charts/chart_window.h"

#include <QGridLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "ui/chart/chart_view.h"
#include "ui/glyphs.h"
#include "ui/placement.h"

namespace keron {
namespace {

constexpr int kFewestPoints = 2;
constexpr int kArrowSide = 22;
constexpr int kMenuReach = 50;  // How near the top the pointer brings back the menu.

bool IsHorizontal(const Chart& chart) { return chart.kind == ChartKind::kHorizontalBars; }

// Takes over the size alone, so the font keeps its face and weight.
void SetPoints(QFont& font, int points) { font.setPixelSize(Font(points).pixelSize()); }

// The sizes change at different counts on the way up and on the way down.
void StepFonts(Chart& chart, bool growing) {
  // The count is the one after the step.
  const int count = chart.points_per_page;
  if (!IsHorizontal(chart)) {
    // Growing to 21 sets 12 points and shrinking to 19 sets 16. At exactly 20 the font stays as it
    // was, whichever way the count came.
    if (growing ? count > 20 : count < 20) SetPoints(chart.label_axis.font, growing ? 12 : 16);
    return;
  }
  const auto set = [&](int labels, int marks) {
    SetPoints(chart.label_axis.font, labels);
    SetPoints(chart.marks.font, marks);
  };
  // From 40 on both fonts are smallest. From 21 to 39 the marks are smaller on the way up than on
  // the way down. From 17 to 20 nothing changes, and at 16 or fewer only shrinking enlarges the
  // fonts.
  if (count >= 40) {
    set(8, 8);
  } else if (count > 20) {
    set(12, growing ? 10 : 12);
  } else if (count <= 16 && !growing) {
    set(16, 14);
  }
}

}  // namespace

void ShowClassIndicatorChart(QWidget* parent, const ChartOutput& output, const CellTable& table,
                             ClassChartOptions options) {
  if (const std::optional<Chart> chart = BuildClassIndicatorChart(table, options)) {
    // The window lives on the stack, as exec returns only after it has been closed.
    ChartWindow(parent, output, *chart, BuildClassLevelsChart(table)).exec();
  }
}

void ShowTeacherIndicatorChart(QWidget* parent, const ChartOutput& output, const CellTable& table,
                               TeacherChartOptions options) {
  if (const std::optional<Chart> chart = BuildTeacherIndicatorChart(table, options)) {
    ChartWindow(parent, output, *chart, std::nullopt).exec();
  }
}

ChartWindow::ChartWindow(QWidget* parent, ChartOutput output, Chart chart,
                         std::optional<Chart> by_levels, std::chrono::milliseconds zoom_step)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      output_(std::move(output)),
      by_levels_(std::move(by_levels)),
      view_(new ChartView("Діаграма", this)) {
  setWindowTitle("Діаграма");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setMenuBar(CreateMenu());
  layout->addWidget(view_);

  // Has to come before the arrows and the test below, which read the kind of chart from the view.
  ShowChart(std::move(chart));
  view_->setMinimumSize(320, 200);
  view_->EnableMouseZoom();
  view_->setFocusPolicy(Qt::StrongFocus);
  view_->setFocus();
  CreateArrows();
  if (IsHorizontal(view_->chart())) {
    // Without tracking, moves would be reported only while a button is held down.
    view_->setMouseTracking(true);
    view_->installEventFilter(this);
  }

  zoom_timer_.setInterval(zoom_step);
  connect(&zoom_timer_, &QTimer::timeout, this, &ChartWindow::Grow);

  // Asks for the full width and about the lower three fifths of the desk: for a height of 1000 the
  // window is 590 high at 385, leaving 25 below it.
  const QSize desk = screen()->availableSize();
  PlaceOnScreen(this, {desk.width(), 3 * desk.height() / 5 - 10}, {0, 2 * desk.height() / 5 - 15});
}

void ChartWindow::done(int result) {
  // Accepting and rejecting the dialog both come through here, so a closed window does not go on
  // growing its chart.
  zoom_timer_.stop();
  QDialog::done(result);
}

// The teachers' chart shows its menu only while the pointer is near the top, or off the chart.
bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    // Hides the menu's entry in the bar, not the bar itself. The height is measured from the top
    // of the chart view, so 49 shows the menu and 50 hides it.
    commands_->setVisible(static_cast<QMouseEvent*>(event)->position().y() < kMenuReach);
  } else if (event->type() == QEvent::Leave) {
    commands_->setVisible(true);
  }
  return QDialog::eventFilter(watched, event);
}

QMenuBar* ChartWindow::CreateMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* menu = bar->addMenu("Команди");
  commands_ = menu->menuAction();
  // Has to stay disabled without that chart, since ShowLevelsChart uses it unchecked.
  menu->addAction("Діаграма по рівнях", this, &ChartWindow::ShowLevelsChart)
      ->setEnabled(by_levels_.has_value());
  // The picture is requested when the command is chosen, so it follows the chart then on show.
  // Saving does the same.
  menu->addAction("Друк діаграми", this, [this] { PrintChart(this, output_, view_->Picture()); });
  menu->addAction("Зберегти, як", this, [this] { SaveChart(this, output_, view_->Picture()); });
  // The chart must not jump when the menu hides.
  bar->setFixedHeight(bar->sizeHint().height());
  return bar;
}

void ChartWindow::CreateArrows() {
  auto* corners = new QGridLayout(view_);
  corners->setContentsMargins({});
  const auto add = [&](Glyph glyph, const QString& hint, Qt::Alignment corner) {
    auto* arrow = new GlyphButton(glyph, hint, view_, {.pixels = 22});
    arrow->setFixedSize(kArrowSide, kArrowSide);
    // Both arrows share one cell that spans the view, and the alignment sends each to its own
    // corner.
    corners->addWidget(arrow, 0, 0, corner);
    return arrow;
  };
  const bool horizontal = IsHorizontal(view_->chart());
  connect(add(horizontal ? Glyph::kDown : Glyph::kLeft, "Менше стовпців",
              Qt::AlignLeft | (horizontal ? Qt::AlignBottom : Qt::AlignTop)),
          &GlyphButton::clicked, this, &ChartWindow::Shrink);
  connect(add(horizontal ? Glyph::kUp : Glyph::kRight, "Більше стовпців",
              Qt::AlignTop | (horizontal ? Qt::AlignLeft : Qt::AlignRight)),
          &GlyphButton::clicked, this, &ChartWindow::StartGrowing);
}

void ChartWindow::ShowChart(Chart chart) {
  // Keeps 11 pixels free on the left and right, half an arrow's side. It is set for each new
  // chart, as the view's chart is replaced whole.
  chart.padding = QMargins(kArrowSide / 2, 0, kArrowSide / 2, 0);
  view_->SetChart(std::move(chart));
}

void ChartWindow::ShowLevelsChart() {
  // Keeps the page size the user has reached. The fonts are those of the levels chart until the
  // next step adjusts them.
  by_levels_->points_per_page = view_->chart().points_per_page;
  ShowChart(*by_levels_);
}

void ChartWindow::StartGrowing() {
  view_->UndoZoom();
  zoom_timer_.start();
}

void ChartWindow::Grow() {
  // The chart by levels takes over the size of the page, and may have more points.
  const int most = std::max(view_->chart().PointCount(), by_levels_ ? by_levels_->PointCount() : 0);
  view_->Change([&](Chart& chart) {
    // A page that already has room for more points than there are keeps its size, and the timer
    // stops at this first tick.
    if (chart.points_per_page < most) ++chart.points_per_page;
    StepFonts(chart, true);
  });
  if (view_->chart().points_per_page >= most) zoom_timer_.stop();
}

// The first press only halts a chart that is growing.
void ChartWindow::Shrink() {
  // Read before the timer is stopped, which would lose the answer.
  const bool was_growing = zoom_timer_.isActive();
  zoom_timer_.stop();
  view_->UndoZoom();
  view_->Change([&](Chart& chart) {
    // Pressed while growing at 14, the count stays 14; the next press makes it 13, and so on down
    // to 2. The fonts are adjusted even by the press that only halts.
    if (!was_growing && chart.points_per_page > kFewestPoints) --chart.points_per_page;
    StepFonts(chart, false);
  });
}

}  // namespace keron
