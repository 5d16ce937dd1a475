// The year's journal side by side with two baselines, in rounds that take each figure in turn: a
// plain read of its file, and indexed SQLite summing the same marks by pupil and subject.
#pragma once

namespace keron {

// For one school and for ten in one folder; prints a Markdown table.
void CompareWithBaselines();

}  // namespace keron
