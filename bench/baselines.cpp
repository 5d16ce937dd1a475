/*
 * Times the journal's open and reports against two yardsticks taken in the same round, a plain
 * read of its file and a SQLite query over the same marks, and prints medians as Markdown. Measure
 * runs the rounds for one School, and both tables rest on it: CompareWithBaselines calls it in
 * this process, while CompareWithSqliteByProcessors starts the program again for each number of
 * processors. Such a child goes through RunRoundsProcess and writes tab-separated lines, which
 * RunRoundsOn reads back into a map. The line's format and the figures' names are therefore a
 * contract between the two ends.
 */
#include "baselines.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <iostream>
#include <map>

#include <sched.h>
#include <unistd.h>

#include "commit_comparison.h"
#include "fresh_process.h"
#include "journal_timings.h"
#include "report_timings.h"

namespace keron {
namespace {

constexpr int kRounds = 7;
constexpr std::array kSchoolCounts = {1, 10};

// A process of Python's that holds the marks in SQLite and runs the query when asked.
class Sqlite {
 public:
  // Blocks until the script's first line, so whatever the script does before that line stays out
  // of the times that Time() returns.
  explicit Sqlite(const School& school) {
    const QString marks = school.Path("marks.tsv");
    WriteMarks(school.journal(), marks);
    // Python's errors go straight to this process's error stream, which leaves standard output to
    // the one-line answers that ReadLine expects.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("python3", {QString(KERON_BENCH_SOURCE_DIR) + "/sqlite_baseline.py",
                               school.Path("marks.sqlite"), marks});
    const QString ready = ReadLine();
    // The first line has to name a covering index too. Without this check a query that reads the
    // whole table could pass for the yardstick and flatter every ratio.
    if (!ready.startsWith("ready") || !ready.contains("COVERING INDEX")) {
      throw std::runtime_error("SQLite has not started as it should: " + ready.toStdString());
    }
    // Only after the ready line, since the script is given this path to read from.
    QFile::remove(marks);
  }

  ~Sqlite() {
    // End of file on its standard input is the only sign to stop that the script is sent, so the
    // channel has to close before the wait.
    process_.closeWriteChannel();
    process_.waitForFinished();
  }

  // An empty line asks for one run of the query, and one line answers it: the time first, then a
  // count. The time is the script's own, so the trip through the pipes is not in it. Each request
  // must be followed by its answer, or a later call would read a stale line.
  double Time() {
    process_.write("\n");
    const QStringList answer = ReadLine().split(' ');
    // A missing second word counts as 0 as well, because value(1) then gives an empty string and
    // toInt fails to 0.
    if (answer.value(1).toInt() <= 0) throw std::runtime_error("SQLite has found no marks");
    return answer.front().toDouble();
  }

 private:
  // Writes a line for each mark: school, whole class, pupil, subject and mark, with tabs between
  // them. The parts that a record's marks share are converted to UTF-8 once for the record.
  static void WriteMarks(const Journal& journal, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("Cannot write the marks");
    QByteArray lines;
    for (const Record& record : journal) {
      const QByteArray head =
          (record.school + '\t' + record.class_key.WholeClass().Joined() + '\t').toUtf8();
      const QByteArray subject = ('\t' + record.subject + '\t').toUtf8();
      for (const PupilMark& entry : record.marks) {
        lines +=
            head + entry.pupil.text().toUtf8() + subject + QByteArray::number(entry.mark) + '\n';
      }
      // Keeps the buffer near 1 MiB (1 << 20 is 1,048,576 bytes). The size is looked at after a
      // whole record, so it may run over by one record's lines; the write after the loop takes the
      // rest.
      if (lines.size() > (1 << 20)) {
        file.write(lines);
        lines.clear();
      }
    }
    file.write(lines);
  }

  QString ReadLine() {
    // Data may arrive with only part of a line, so the wait repeats until there is a line end. The
    // ten minutes limit each wait, not the line as a whole.
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(10 * 60 * 1000)) throw std::runtime_error("SQLite is silent");
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
  }

  QProcess process_;
};

constexpr const char* kRoundsOption = "--rounds";
constexpr const char* kFigureLine = "figure";

enum class Extent {
  kRatios,  // Only what the ratios to SQLite need.
  kAll,
};

// A row of the table. The vectors of ratios stay empty for a figure that is not a time, and its
// cells then come out blank by way of Median and Text.
struct Figure {
  QString name;
  const char* unit = "ms";
  std::vector<double> values;          // One for each round.
  std::vector<double> in_plain_reads;  // Of times only.
  std::vector<double> in_sqlite;
};

// Works on a copy, so the caller's values stay in the order of the rounds. Of seven values it
// takes index 3, the fourth smallest; of an even number it would take the upper of the middle two.
// Nothing at all gives 0, which Text shows as a blank.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// These names are also the keys by which a child's figures are looked up, so Measure and
// kTableRows have to share the same constants.
constexpr const char* kSqliteFigure = "SQLite: one GROUP BY over the marks, with a covering index";
constexpr const char* kOpenFigure = "Journal: open, from the chosen file to the painted list";
constexpr const char* kOpenAndReportFigure = "Journal: open, and then the school report";
constexpr const char* kCommitFigure = "Journal: commit a record into ten schools' year";
constexpr int kCommitSchools = 10;

// The open and the school report are taken as a user takes them: one after the other, in a process
// of the program's that has just started.
std::vector<Figure> Measure(School& school, Extent extent) {
  // One script serves all the rounds: the marks are written and handed over once, and each round
  // only asks for the query.
  Sqlite sqlite(school);
  // The order must be that of `times` below, which is matched to this list by index alone.
  std::vector<Figure> figures = {{"Journal: plain read of its file"},
                                 {kSqliteFigure},
                                 {kOpenFigure},
                                 {"School report: open, after the open"},
                                 {kOpenAndReportFigure}};
  if (extent == Extent::kAll) {
    figures.insert(figures.end(), {{"Teacher report: open"},
                                   {"Methodical forms: open"},
                                   {"Peak memory with the school report", "MB"}});
  }
  // Each round takes every figure once, so a slow spell of the machine tends to fall on a time and
  // its yardsticks alike. Ratios are formed within the round and their median is taken later, so a
  // printed ratio need not equal the quotient of the printed medians: times of 10, 20 and 30 over
  // queries of 5, 5 and 15 give ratios of 2, 4 and 2, whose median is 2, though the medians
  // themselves, 20 and 5, would give 4.
  for (int round = 0; round < kRounds; ++round) {
    const double plain_read = TimePlainRead(school);
    const double query = sqlite.Time();
    const FreshProcessFigures fresh = WatchFreshProcess(school);
    std::vector<double> times = {plain_read, query, fresh.open, fresh.school_report,
                                 fresh.open + fresh.school_report};
    if (extent == Extent::kAll) {
      times.push_back(TimeTeacherReport(school));
      times.push_back(TimeForms(school));
      // Peak memory has to stay the last figure. `times` then holds seven entries for eight
      // figures, so the loop below never reaches it and never divides megabytes by milliseconds.
      figures.back().values.push_back(fresh.peak_memory);
    }
    for (size_t index = 0; index < times.size(); ++index) {
      figures[index].values.push_back(times[index]);
      figures[index].in_plain_reads.push_back(times[index] / plain_read);
      figures[index].in_sqlite.push_back(times[index] / query);
    }
    // A failed expectation only records itself and lets the code run on, so it is looked for after
    // each round, before its figures can reach a median.
    if (testing::Test::HasFailure()) throw std::runtime_error("A measurement has gone wrong");
  }
  return figures;
}

// Zero stands for no figure and gives an empty cell, without the unit.
QString Text(double figure, int decimals, const QString& unit = {}) {
  return figure == 0 ? QString() : QString::number(figure, 'f', decimals) + unit;
}

void PrintRow(const QStringList& cells) {
  std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
}

QString SizeName(int schools, int records) {
  return QString("%1 %2, %3 records")
      .arg(schools)
      .arg(schools == 1 ? "school" : "schools")
      .arg(QLocale(QLocale::English).toString(records));
}

// The processors that this process may run on, in their order.
std::vector<int> AllowedProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) throw std::runtime_error("No affinity");
  std::vector<int> processors;
  // The numbers need not start at 0 or be adjacent: a process held to 2, 3 and 6 gets {2, 3, 6}.
  // Callers must pick processors from this list, not count up from 0.
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
    if (CPU_ISSET(processor, &set)) processors.push_back(processor);
  }
  return processors;
}

// The three figures of the load average, over 1, 5 and 15 minutes.
QString LoadAverage() {
  QFile file("/proc/loadavg");
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("No load average");
  // From "0.52 0.40 0.35 1/300 4242" this keeps "0.52, 0.40, 0.35".
  return QString::fromLatin1(file.readAll()).split(' ').mid(0, 3).join(", ");
}

// What the short table shows of each number of schools.
struct TableRow {
  const char* figure;
  const char* label;
};
constexpr std::array kTableRows = {
    TableRow{kSqliteFigure, "SQLite's own time"},
    TableRow{kOpenFigure, "Open, from the chosen file to the painted journal"},
    TableRow{kOpenAndReportFigure, "Open, and then the school report"}};

// Each line: the number of schools, the figure's name, its median and its median in SQLite.
using RoundsFigures = std::map<std::pair<int, QString>, std::pair<double, double>>;

// Runs the rounds in a process of its own that may use only the first `count` processors.
RoundsFigures RunRoundsOn(const std::vector<int>& processors, size_t count) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Runs in the child between fork and exec, so this process keeps all its processors. The limit
  // passes on to what the child starts in its turn, the SQLite script and the fresh processes
  // included. `count` must not exceed the number of processors listed. On failure _exit leaves at
  // once, without running the parent's exit handlers in the forked copy.
  process.setChildProcessModifier([&] {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (size_t index = 0; index < count; ++index) CPU_SET(processors[index], &set);
    if (sched_setaffinity(0, sizeof(set), &set) != 0) _exit(EXIT_FAILURE);
  });
  // On the screen of this process, which the platform's option has already been taken out for.
  process.start(
      QApplication::applicationFilePath(),
      {"-platform", QString("offscreen:configfile=%1/screen.json").arg(KERON_BENCH_SOURCE_DIR),
       kRoundsOption});
  // Without a time limit, as the rounds may take long. The child's standard output is held back
  // until here, so on failure it is passed on to show how far the rounds came.
  if (!process.waitForFinished(-1) || process.exitCode() != 0) {
    std::cerr << process.readAllStandardOutput().toStdString();
    throw std::runtime_error("The rounds have gone wrong");
  }
  RoundsFigures figures;
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    const QStringList cells = QString::fromUtf8(line).split('\t');
    // Skips all but the figures, such as the empty piece after the last line end. A line of
    // "figure", 1, a name, 40 and 2.5 becomes the key {1, name} with the values {40, 2.5}.
    if (cells.size() != 5 || cells.front() != kFigureLine) continue;
    figures[{cells[1].toInt(), cells[2]}] = {cells[3].toDouble(), cells[4].toDouble()};
  }
  // Every figure that the table will ask for is checked here, so a name that differs between the
  // two ends stops the run now and not halfway through the printing.
  for (const int schools : kSchoolCounts) {
    for (const TableRow& row : kTableRows) {
      if (!figures.contains({schools, row.figure})) throw std::runtime_error("A figure is missing");
    }
  }
  if (!figures.contains({kCommitSchools, kCommitFigure})) {
    throw std::runtime_error("The commits' figure is missing");
  }
  return figures;
}

// Of 8 processors the columns read "All 8 processors", "2 processors" and "1 processor". A machine
// with a single one gets "1 processor", not "All 1".
QString ProcessorsName(size_t count, size_t all) {
  if (count == all && all > 1) return QString("All %1 processors").arg(count);
  return QString("%1 processor%2").arg(count).arg(count == 1 ? "" : "s");
}

// SQLite's own time, or a ratio with the time beside.
QString TableCell(const RoundsFigures& figures, int schools, const char* figure) {
  const auto [time, ratio] = figures.at({schools, figure});
  // Compares addresses, not text. It holds because kTableRows copies this very pointer; an equal
  // string from elsewhere need not match.
  if (figure == kSqliteFigure) return Text(time, 1, " ms");
  return Text(ratio, 2, "x") + " (" + Text(time, 1, " ms") + ")";
}

}  // namespace

void CompareWithBaselines() {
  std::vector<std::vector<Figure>> by_size;
  QStringList sizes;
  for (const int count : kSchoolCounts) {
    School school(School::kMostRecords, count);
    // Decimal megabytes, of 1,000,000 bytes.
    const double megabytes = QFileInfo(school.Path(kSampleJournal)).size() / 1e6;
    sizes << SizeName(count, school.records()) + QString(", %1 MB").arg(megabytes, 0, 'f', 0);
    by_size.push_back(Measure(school, Extent::kAll));
  }

  QStringList header = {QString("Median of %1 rounds").arg(kRounds)};
  QStringList rule = {"---"};
  for (const QString& size : sizes) {
    header << size << "in plain reads"
           << "in SQLite";
    rule << "---:"
         << "---:"
         << "---:";
  }
  PrintRow(header);
  PrintRow(rule);
  // One row spans both sizes, so printing waits until all is measured. The rows agree by index
  // because both calls of Measure had the same extent.
  for (size_t row = 0; row < by_size.front().size(); ++row) {
    QStringList cells = {by_size.front()[row].name};
    for (const std::vector<Figure>& figures : by_size) {
      const Figure& figure = figures[row];
      cells << Text(Median(figure.values), 1, QString(" ") + figure.unit)
            << Text(Median(figure.in_plain_reads), 2, "x")
            << Text(Median(figure.in_sqlite), 2, "x");
    }
    PrintRow(cells);
  }
}

bool IsRoundsProcess() { return QApplication::arguments().contains(kRoundsOption); }

void RunRoundsProcess() {
  const auto print = [](int schools, const QString& name, double time, double ratio) {
    // Tabs separate the cells because the figures' names hold spaces, commas and colons. A name
    // with a tab in it would make a sixth cell, and the reader would drop the line.
    std::cout << kFigureLine << '\t' << schools << '\t' << name.toStdString() << '\t' << time
              << '\t' << ratio << std::endl;
  };
  for (const int count : kSchoolCounts) {
    School school(School::kMostRecords, count);
    for (const Figure& figure : Measure(school, Extent::kRatios)) {
      print(count, figure.name, Median(figure.values), Median(figure.in_sqlite));
    }
  }
  const CommitRounds commits = MeasureCommits();
  // The ratio here is to a commit into the small journal, not to SQLite. It takes the same place
  // in the line, so TableCell can show it in the same way.
  print(kCommitSchools, kCommitFigure, Median(commits.large_times), Median(commits.ratios));
}

void CompareWithSqliteByProcessors() {
  const std::vector<int> processors = AllowedProcessors();
  std::vector<size_t> counts = {processors.size()};
  for (const size_t fewer : {2, 1}) {
    // Keeps the counts strictly falling, so none is run twice: 8 processors give 8, 2 and 1; 2
    // give 2 and 1; 1 gives only itself.
    if (fewer < counts.back()) counts.push_back(fewer);
  }

  const QString load_at_start = LoadAverage();
  std::vector<RoundsFigures> by_count;
  // One child after another, so that they do not compete for the processors.
  for (const size_t count : counts) by_count.push_back(RunRoundsOn(processors, count));
  const QString load_at_end = LoadAverage();

  std::cout << "On " << processors.size() << " processors, with a load average (1, 5, 15 minutes)\n"
            << "of " << load_at_start.toStdString() << " at the start and "
            << load_at_end.toStdString() << " at the end:" << std::endl
            << std::endl;
  QStringList header = {QString("By turns, median of %1 rounds").arg(kRounds)};
  QStringList rule = {"---"};
  for (const size_t count : counts) {
    header << ProcessorsName(count, processors.size());
    rule << "---:";
  }
  PrintRow(header);
  PrintRow(rule);
  for (const int schools : kSchoolCounts) {
    for (const TableRow& row : kTableRows) {
      // No School is built in this process, so the number of records is worked out from the number
      // of schools.
      QStringList cells = {row.figure == kSqliteFigure
                               ? SizeName(schools, schools * School::kMostRecords) + ": " +
                                     row.label
                               : row.label + QString(", in SQLite's time")};
      for (const RoundsFigures& figures : by_count) {
        cells << TableCell(figures, schools, row.figure);
      }
      PrintRow(cells);
    }
  }
  QStringList cells = {QString("Commit a record into ten schools' year, in commits into %1 records")
                           .arg(QLocale(QLocale::English).toString(School::kMostRecords / 10))};
  for (const RoundsFigures& figures : by_count) {
    cells << TableCell(figures, kCommitSchools, kCommitFigure);
  }
  PrintRow(cells);
}

}  // namespace keron
