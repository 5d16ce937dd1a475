// The year's journal side by side with indexed SQLite summing the same marks by pupil and subject,
// and with a plain read of its file, in rounds that take each figure in turn; for one school and
// for ten in one folder.
#pragma once

namespace keron {

// Prints a Markdown table of every figure, on the processors that this process may run on.
void CompareWithBaselines();

// Prints the short table of ratios to SQLite: the same rounds on all the processors, on two and on
// one, each in a process of its own, after a line with the load average at the start and the end.
void CompareWithSqliteByProcessors();

// The other end: whether this is such a process, and all that it then does.
bool IsRoundsProcess();
void RunRoundsProcess();

}  // namespace keron
