// The benchmark: takes every measurement on a small and a large school, and prints the table.
#include <iostream>

#include "baselines.h"
#include "commit_comparison.h"
#include "fresh_process.h"
#include "measurements.h"
#include "support/offscreen_application.h"

namespace keron {
namespace {

constexpr int kRuns = 5;

// Runs the measurement five times on the same School, so each measurement has to set up its own
// starting state. The third smallest time is returned, which one or two slow runs cannot raise to
// their own level. A failed expectation ends the whole benchmark.
double Median(Measure measure, School& school) {
  std::array<double, kRuns> runs{};
  for (double& run : runs) {
    run = measure(school);
    if (testing::Test::HasFailure()) throw std::runtime_error("A measurement has gone wrong");
  }
  std::ranges::sort(runs);
  return runs[kRuns / 2];
}

// A limit is a number, another measurement or nothing. Another measurement is run here in its
// turn, five times on the same school, and its median becomes the limit: a filtered open, for one,
// may take no longer than a plain open.
std::optional<double> LimitOf(const Measurement& measurement, School& school) {
  if (const auto* figure = std::get_if<int>(&measurement.limit)) return *figure;
  if (const auto* other = std::get_if<Measure>(&measurement.limit)) return Median(*other, school);
  return std::nullopt;
}

void PrintRow(const QStringList& cells) {
  std::cout << "| " << cells.join(" | ") << " |" << std::endl;
}

// Returns whether the program has passed.
bool Report(const Measurement& measurement, School& small, School& large) {
  const double few = Median(measurement.measure, small);
  const double many = Median(measurement.measure, large);
  // The limit holds for the large school; the small one serves only to show the growth.
  const std::optional<double> limit = LimitOf(measurement, large);

  QStringList faults;
  if (limit && many > *limit) faults << "**over the limit**";
  // Linear measurements may take at most kMostGrowth times as long on the large school as on the
  // small one. Those marked as an exchange sort are spared this check but not the limit. Without a
  // limit neither check applies, so such a row is only informative and cannot fail.
  if (limit && measurement.growth == Growth::kLinear && many > kMostGrowth * few) {
    faults << "**grows too fast**";
  }
  const QString passed = measurement.growth == Growth::kLinear ? "ok" : "ok (exchange sort)";
  const QString verdict = faults.isEmpty() ? passed : faults.join(", ");
  const auto text = [&](double figure, int decimals) {
    return QString::number(figure, 'f', decimals) + " " + measurement.unit;
  };
  PrintRow({measurement.name, text(few, 1), text(many, 1), QString::number(many / few, 'f', 1),
            limit ? text(*limit, 0) : "", limit ? verdict : ""});
  return faults.isEmpty();
}

bool RunBenchmark(const QString& part_of_name) {
  std::vector<Measurement> chosen = Measurements();
  // Upper and lower case are alike here, and an empty part of a name keeps every measurement.
  std::erase_if(chosen, [&](const Measurement& measurement) {
    return !QString(measurement.name).contains(part_of_name, Qt::CaseInsensitive);
  });
  if (chosen.empty()) throw std::runtime_error("No measurement has such a name");

  School small(School::kMostRecords / 10);
  School large(School::kMostRecords);
  PrintRow({QString("Median of %1 runs").arg(kRuns), "1,000 records", "10,000 records", "Ratio",
            "Limit", "Verdict"});
  PrintRow({"---", "---:", "---:", "---:", "---:", "---"});
  bool passed = true;
  // Unlike &&, &= still calls Report after a failure, so the table is always printed in full.
  for (const Measurement& measurement : chosen) passed &= Report(measurement, small, large);
  return passed;
}

}  // namespace
}  // namespace keron

// The try block spans the whole function, so a failure in setting up the application is reported
// too. In a child process an exception thus becomes a failing exit code, which is what its parent
// looks at.
int main(int argc, char** argv) try {
  using namespace keron;

  const OffscreenApplication application(argc, argv);
  // The two kinds of child process are told apart first: their options are not meant for the
  // choices below, where an unknown argument is taken as part of a measurement's name.
  if (IsFreshProcess()) {
    RunFreshProcess();
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
  }
  if (IsRoundsProcess()) {
    RunRoundsProcess();
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
  }
  // Without an argument value(1) gives an empty string, which leads to the full benchmark at the
  // end.
  const QString argument = QApplication::arguments().value(1);
  if (argument == "--baselines") {
    CompareWithBaselines();
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
  }
  if (argument == "--commits") {
    return CompareCommits() && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (argument == "--table") {
    CompareWithSqliteByProcessors();
    // The expectations run in the children here. A failed one comes back as an exit code, which
    // RunRoundsOn turns into an exception, so there is nothing more to ask.
    return EXIT_SUCCESS;
  }
  return RunBenchmark(argument) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return EXIT_FAILURE;
}
