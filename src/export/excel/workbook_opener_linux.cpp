#include "export/excel/workbook_opener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <chrono>

namespace keron {
namespace {

// Runs xdg-open and watches how it ends. QDesktopServices runs it too, but reports success as soon
// as it has started, even on a computer with no spreadsheet program.
//
// On some desktops xdg-open lasts as long as the program that it starts. So it runs under a shell,
// and ending the watch kills only that shell: the workbook stays open, also after we quit.
class OpeningWatch : public QProcess {
 public:
  OpeningWatch(const QString& path, const std::function<void()>& on_failure)
      : QProcess(QCoreApplication::instance()) {
    // A program that fails later than this has surely shown the workbook.
    constexpr std::chrono::seconds kWatchTime(30);

    const auto end = [this, on_failure](bool failed) {
      deadline_.stop();
      if (failed) on_failure();
      deleteLater();
    };
    connect(this, &QProcess::finished, this, [end](int code) { end(code != 0); });
    connect(this, &QProcess::errorOccurred, this, [end](ProcessError error) {
      if (error == FailedToStart) end(true);
    });
    deadline_.callOnTimeout(this, &QObject::deleteLater);
    deadline_.start(kWatchTime);

    setStandardInputFile(nullDevice());
    setStandardOutputFile(nullDevice());
    setStandardErrorFile(nullDevice());
    start("/bin/sh", {"-c", R"(xdg-open "$1"; exit $?)", "sh", path});
  }

  ~OpeningWatch() override {
    disconnect(this, nullptr, this, nullptr);
    kill();
    waitForFinished();
  }

 private:
  QTimer deadline_;
};

}  // namespace

void OpenInSpreadsheetProgram(const QString& path, const std::function<void()>& on_failure) {
  new OpeningWatch(path, on_failure);
}

}  // namespace keron
