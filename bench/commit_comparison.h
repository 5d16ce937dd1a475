// A commit into a small journal and into ten schools' year, in rounds that take each in turn.
#pragma once

#include <vector>

namespace keron {

// A commit into ten schools' year may take at most this many times one into a small journal.
inline constexpr double kMostCommitRatio = 2;

// The size of each journal, and each figure of each round: times and processor times in
// milliseconds, and their ratios.
struct CommitRounds {
  int small_records;
  int large_schools;
  int large_records;
  std::vector<double> small_times;
  std::vector<double> large_times;
  std::vector<double> ratios;
  std::vector<double> small_processor;
  std::vector<double> large_processor;
  std::vector<double> processor_ratios;
};
CommitRounds MeasureCommits();

// Prints a Markdown table of the times, the processor times and their ratios. Returns whether the
// median ratio of the times keeps to kMostCommitRatio.
bool CompareCommits();

}  // namespace keron
