#include "baselines.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <iostream>

#include "fresh_process.h"
#include "journal_timings.h"
#include "report_timings.h"

namespace keron {
namespace {

constexpr int kRounds = 5;
constexpr std::array kSchoolCounts = {1, 10};

// A process of Python's that holds the marks in SQLite and runs the query when asked.
class Sqlite {
 public:
  explicit Sqlite(const School& school) {
    const QString marks = school.Path("marks.tsv");
    WriteMarks(school.journal(), marks);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("python3", {QString(KERON_BENCH_SOURCE_DIR) + "/sqlite_baseline.py",
                               school.Path("marks.sqlite"), marks});
    const QString ready = ReadLine();
    if (!ready.startsWith("ready") || !ready.contains("COVERING INDEX")) {
      throw std::runtime_error("SQLite has not started as it should: " + ready.toStdString());
    }
    QFile::remove(marks);
  }

  ~Sqlite() {
    process_.closeWriteChannel();
    process_.waitForFinished();
  }

  double Time() {
    process_.write("\n");
    const QStringList answer = ReadLine().split(' ');
    if (answer.value(1).toInt() <= 0) throw std::runtime_error("SQLite has found no marks");
    return answer.front().toDouble();
  }

 private:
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
      if (lines.size() > (1 << 20)) {
        file.write(lines);
        lines.clear();
      }
    }
    file.write(lines);
  }

  QString ReadLine() {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(10 * 60 * 1000)) throw std::runtime_error("SQLite is silent");
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
  }

  QProcess process_;
};

struct Figure {
  const char* name;
  const char* unit = "ms";
  std::vector<double> values;          // One for each round.
  std::vector<double> in_plain_reads;  // Of times only.
  std::vector<double> in_sqlite;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

std::vector<Figure> Measure(School& school) {
  Sqlite sqlite(school);
  std::vector<Figure> figures = {{"Journal: plain read of its file"},
                                 {"SQLite: one GROUP BY over the marks, with a covering index"},
                                 {"Journal: open"},
                                 {"School report: open"},
                                 {"Journal: open, and the school report"},
                                 {"Teacher report: open"},
                                 {"Methodical forms: open"},
                                 {"Peak memory with the school report", "MB"}};
  for (int round = 0; round < kRounds; ++round) {
    const double plain_read = TimePlainRead(school);
    const double query = sqlite.Time();
    const double open = TimeOpen(school);
    const double school_report = TimeSchoolReport(school);
    const std::array times = {plain_read,
                              query,
                              open,
                              school_report,
                              open + school_report,
                              TimeTeacherReport(school),
                              TimeForms(school)};
    for (size_t index = 0; index < times.size(); ++index) {
      figures[index].values.push_back(times[index]);
      figures[index].in_plain_reads.push_back(times[index] / plain_read);
      figures[index].in_sqlite.push_back(times[index] / query);
    }
    figures.back().values.push_back(MeasurePeakMemory(school));
    if (testing::Test::HasFailure()) throw std::runtime_error("A measurement has gone wrong");
  }
  return figures;
}

QString Text(double figure, int decimals, const QString& unit = {}) {
  return figure == 0 ? QString() : QString::number(figure, 'f', decimals) + unit;
}

}  // namespace

void CompareWithBaselines() {
  std::vector<std::vector<Figure>> by_size;
  QStringList sizes;
  for (const int count : kSchoolCounts) {
    School school(School::kMostRecords, count);
    const double megabytes = QFileInfo(school.Path(kSampleJournal)).size() / 1e6;
    sizes << QString("%1 %2, %3 records, %4 MB")
                 .arg(count)
                 .arg(count == 1 ? "school" : "schools")
                 .arg(school.records())
                 .arg(megabytes, 0, 'f', 0);
    by_size.push_back(Measure(school));
  }

  const auto print_row = [](const QStringList& cells) {
    std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
  };
  QStringList header = {QString("Median of %1 rounds").arg(kRounds)};
  QStringList rule = {"---"};
  for (const QString& size : sizes) {
    header << size << "in plain reads"
           << "in SQLite";
    rule << "---:"
         << "---:"
         << "---:";
  }
  print_row(header);
  print_row(rule);
  for (size_t row = 0; row < by_size.front().size(); ++row) {
    QStringList cells = {by_size.front()[row].name};
    for (const std::vector<Figure>& figures : by_size) {
      const Figure& figure = figures[row];
      cells << Text(Median(figure.values), 1, QString(" ") + figure.unit)
            << Text(Median(figure.in_plain_reads), 2, "x")
            << Text(Median(figure.in_sqlite), 2, "x");
    }
    print_row(cells);
  }
}

}  // namespace keron
