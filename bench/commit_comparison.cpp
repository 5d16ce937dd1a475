/*
 * Times the same commit in a small journal and in ten schools' year, and judges the large one by
 * how many times longer it takes, not by milliseconds. TimeOneCommit turns one call of TimeCommit
 * into a time and a processor time. MeasureCommits collects these by round with their ratios, and
 * CompareCommits prints them and gives the verdict.
 */
#include "commit_comparison.h"

#include <ctime>
#include <iostream>

#include "journal_timings.h"

namespace keron {
namespace {

constexpr int kRounds = 7;

// Of every thread of the process, in milliseconds.
double ProcessorMilliseconds() {
  // This clock adds up the threads, so the figure can exceed the time that passed. A reading of 2
  // s and 500,000,000 ns gives 2000 + 500 = 2500 ms.
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Commit {
  double time;
  double processor_time;
};

// Counts the processor time from the start of the commit until its result is painted.
Commit TimeOneCommit(School& school) {
  // Set by the callback when TimeCommit starts its own clock; reopening the journal and filling in
  // the card come before that and are not counted.
  double started = 0;
  const double time = TimeCommit(school, [&] { started = ProcessorMilliseconds(); });
  if (testing::Test::HasFailure()) throw std::runtime_error("A commit has gone wrong");
  return {time, ProcessorMilliseconds() - started};
}

// The values must not be empty, as there would be no element to return. MeasureCommits gives
// seven, of which this is the fourth smallest.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

CommitRounds MeasureCommits() {
  // Both journals serve all the rounds. TimeCommit reopens its journal and expects exactly one
  // record more than the School holds, so commits of earlier rounds must not pile up.
  School small(School::kMostRecords / 10);
  School large(School::kMostRecords, 10);
  CommitRounds rounds{.small_records = small.records(),
                      .large_schools = large.schools(),
                      .large_records = large.records()};
  for (int round = 0; round < kRounds; ++round) {
    const Commit few = TimeOneCommit(small);
    const Commit many = TimeOneCommit(large);
    rounds.small_times.push_back(few.time);
    rounds.large_times.push_back(many.time);
    // Each ratio pairs two commits made one right after the other, so that a change in the
    // machine's speed between rounds weighs less on it.
    rounds.ratios.push_back(many.time / few.time);
    rounds.small_processor.push_back(few.processor_time);
    rounds.large_processor.push_back(many.processor_time);
    rounds.processor_ratios.push_back(many.processor_time / few.processor_time);
  }
  return rounds;
}

bool CompareCommits() {
  const CommitRounds rounds = MeasureCommits();
  // Binds by position, in the order of the fields of CommitRounds. Most are vectors of the same
  // type, so two swapped names would still compile and only mix up the table.
  const auto& [small_records, large_schools, large_records, small_times, large_times, ratios,
               small_processor, large_processor, processor_ratios] = rounds;
  const auto print_row = [](const QStringList& cells) {
    std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
  };
  const auto text = [](const std::vector<double>& values, const char* unit) {
    return QString::number(Median(values), 'f', 2) + unit;
  };
  print_row({QString("Commit a record, median of %1 rounds").arg(kRounds),
             QString("%1 records").arg(small_records),
             QString("%1 schools, %2 records").arg(large_schools).arg(large_records), "Ratio",
             "Least ratio", "Greatest ratio"});
  print_row({"---", "---:", "---:", "---:", "---:", "---:"});
  print_row({"Until painted", text(small_times, " ms"), text(large_times, " ms"), text(ratios, "x"),
             QString::number(std::ranges::min(ratios), 'f', 2) + "x",
             QString::number(std::ranges::max(ratios), 'f', 2) + "x"});
  print_row({"Processor time", text(small_processor, " ms"), text(large_processor, " ms"),
             text(processor_ratios, "x"),
             QString::number(std::ranges::min(processor_ratios), 'f', 2) + "x",
             QString::number(std::ranges::max(processor_ratios), 'f', 2) + "x"});
  // Only the time until painted decides; the processor time is printed for information. With a
  // limit of 2, ratios whose median is exactly 2 still pass.
  if (Median(ratios) <= kMostCommitRatio) return true;
  std::cout << "**The commit into the large journal takes over " << kMostCommitRatio
            << " times as long.**" << std::endl;
  return false;
}

}  // namespace keron
