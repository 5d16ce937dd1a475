// A commit into a small journal and into ten schools' year, in rounds that take each in turn.
#pragma once

namespace keron {

// A commit into ten schools' year may take at most this many times one into a small journal.
inline constexpr double kMostCommitRatio = 2;

// Prints a Markdown table of the times, the processor times and their ratios. Returns whether the
// median ratio of the times keeps to kMostCommitRatio.
bool CompareCommits();

}  // namespace keron
