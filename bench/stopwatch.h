// Times what a user waits for: from a command until its result is painted and the program is idle.
#pragma once

#include <QElapsedTimer>
#include <QSet>
#include <QWidget>
#include <chrono>
#include <functional>

namespace keron {

// Runs the event loop until `is_done`. Throws if that takes half a minute.
void WaitUntil(const std::function<bool()>& is_done);
// Runs the event loop for so long, as a program does while its user reads the screen.
void WaitFor(std::chrono::milliseconds time);

class Stopwatch : public QObject {
 public:
  // Starts once the program has finished with all that came before.
  Stopwatch();

  double Milliseconds() const;
  // Waits until the widget (of a window, the table that it shows) has been painted since the start.
  double UntilPainted(const QWidget& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QElapsedTimer timer_;
  QSet<const QObject*> painted_;
};

// The milliseconds that `command` takes to change what the widget shows.
double Time(const QWidget& widget, const std::function<void()>& command);

// Of the slowest frame, when the window's table is scrolled from its top to its bottom in leaps.
double TimeScrolling(const QWidget& window);

}  // namespace keron
