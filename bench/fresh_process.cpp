/*
 * Takes the figures of a first use from a process started for them alone. WatchFreshProcess starts
 * this same executable with an option and the school's folder, and RunFreshProcess, in that
 * process, answers on standard output: a word once the window is painted, then the records and the
 * time of the open, then the time of the report and the peak memory. The values are read back by
 * order alone, so both ends have to change together.
 */
#include "fresh_process.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <iostream>

#include "base/files.h"
#include "journal_timings.h"
#include "stopwatch.h"

namespace keron {
namespace {

constexpr const char* kOption = "--fresh-process";
constexpr const char* kPainted = "painted";

// Not getrusage, whose figure a process inherits from the one that started it.
int PeakKilobytes() {
  const QString status = *ReadWholeFile("/proc/self/status");
  // From "VmHWM:  123456 kB" this takes 123456; toInt skips the blanks around it.
  return status.section("VmHWM:", 1).section("kB", 0, 0).toInt();
}

}  // namespace

FreshProcessFigures WatchFreshProcess(const School& school) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const Stopwatch stopwatch;
  process.start(QApplication::applicationFilePath(), {kOption, school.Path({})});
  // The first output comes once the main window is painted, so its arrival ends the start-up,
  // which was counted from before the process was started.
  EXPECT_TRUE(process.waitForReadyRead());
  const double start_up = stopwatch.Milliseconds();
  EXPECT_TRUE(process.waitForFinished());

  QString word;
  int records = 0;
  FreshProcessFigures figures{.start_up = start_up};
  double kilobytes = 0;
  QTextStream(&process) >> word >> records >> figures.open >> figures.school_report >> kilobytes;
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(word, kPainted);
  EXPECT_EQ(records, school.records());
  EXPECT_GT(figures.open, 0);
  EXPECT_GT(figures.school_report, 0);
  EXPECT_GT(kilobytes, 0);
  // From units of 1024 bytes to decimal megabytes: 100,000 kB gives 102.4.
  figures.peak_memory = kilobytes * 1024 / 1e6;
  return figures;
}

double TimeStartUp(School& school) { return WatchFreshProcess(school).start_up; }

double MeasurePeakMemory(School& school) { return WatchFreshProcess(school).peak_memory; }

bool IsFreshProcess() { return QApplication::arguments().contains(kOption); }

void RunFreshProcess() {
  // The folder must stay the last argument that the parent passes.
  const QDir root(QApplication::arguments().last());
  Application application({root.path(), SampleToday, DefaultPrinter, RecordingExporter()});
  const MainWindow& window = application.window();
  Time(window, [&] { application.Start(); });
  // The flush matters: text left in the buffer would reach the parent late and lengthen the
  // start-up.
  std::cout << kPainted << std::endl;

  const double open = TimeOpenThroughDialog(window, root.filePath(kSampleJournal));
  // The list's rows less three must come to school.records(), which the parent checks.
  std::cout << Find<Grid>(window)->shape().rows - 3 << ' ' << open << std::endl;

  ModalAnswers answers;
  Stopwatch stopwatch;
  // Has to be in place before the click that opens the report. The handler also closes the report
  // once its figures are printed.
  answers.Expect([&](QWidget& report) {
    std::cout << stopwatch.UntilPainted(report) << ' ' << PeakKilobytes() << std::endl;
    report.close();
  });
  Click(window, "Табель успішності школи");
}

}  // namespace keron
