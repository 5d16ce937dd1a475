// A commit into a small journal and into ten schools' year, in rounds that take each in turn.
#pragma once

namespace keron {

// Prints a Markdown table of the times, the processor times and their ratios.
void CompareCommits();

}  // namespace keron
