/*
 * Measures by watching paint events. A Stopwatch lets pending work finish, filters the whole
 * application's events and notes which objects were painted; UntilPainted then runs the event loop
 * until the wanted one is among them.
 */
#include "stopwatch.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>

#include "support/grids.h"

namespace keron {
namespace {

void WaitUntilIdle() {
  while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
  }
}

}  // namespace

void WaitUntil(const std::function<bool()>& is_done) {
  QTimer patience;
  patience.setSingleShot(true);
  patience.start(std::chrono::seconds(30));
  while (!is_done()) {
    // The timer also wakes the loop: without its event, WaitForMoreEvents could block for good
    // when nothing else happens, and the limit would not be checked.
    if (!patience.isActive()) throw std::runtime_error("The awaited result never came");
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void WaitFor(std::chrono::milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, &loop, &QEventLoop::quit);
  loop.exec();
}

Stopwatch::Stopwatch() {
  WaitUntilIdle();
  qApp->installEventFilter(this);
  timer_.start();
}

double Stopwatch::Milliseconds() const { return static_cast<double>(timer_.nsecsElapsed()) / 1e6; }

double Stopwatch::UntilPainted(const QWidget& widget) {
  // A scrolling table paints on its viewport, so that is the object whose paint event counts.
  const QWidget* canvas = widget.isWindow() ? Find<Grid>(widget)->viewport() : &widget;
  WaitUntil([&] { return painted_.contains(canvas); });
  WaitUntilIdle();
  return Milliseconds();
}

bool Stopwatch::eventFilter(QObject* watched, QEvent* event) {
  // Nothing is removed from the set, so a second painting needs a new Stopwatch.
  if (event->type() == QEvent::Paint) painted_.insert(watched);
  return false;
}

double Time(const QWidget& widget, const std::function<void()>& command) {
  Stopwatch stopwatch;
  command();
  return stopwatch.UntilPainted(widget);
}

double TimeScrolling(const QWidget& window) {
  constexpr int kLeaps = 10;

  QScrollBar* bar = Find<Grid>(window)->verticalScrollBar();
  bar->setValue(0);
  double slowest = 0;
  for (int leap = 1; leap <= kLeaps; ++leap) {
    // With a maximum of 500, the third leap goes to 150.
    slowest =
        std::max(slowest, Time(window, [&] { bar->setValue(bar->maximum() * leap / kLeaps); }));
  }
  return slowest;
}

}  // namespace keron
