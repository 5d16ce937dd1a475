// Work in the main window. Each function starts the program anew and returns milliseconds.
#pragma once

#include "school.h"

namespace keron {

// With no program at all: what the system takes to hand over the journal's bytes.
double TimePlainRead(School& school);

// As a user sees "Відкрити": from the file chosen in its dialog to the journal's list painted and
// the program idle.
double TimeOpen(School& school);
// The same in that window, whatever the program: the list painted, not the records counted.
double TimeOpenThroughDialog(const QWidget& window, const QString& path);
// Of the classes up to the sixth: a little over half of the records.
double TimeFilteredOpen(School& school);

double TimeCommit(School& school);
// Calls `on_start` when the clock starts.
double TimeCommit(School& school, const std::function<void()>& on_start);
double TimeDelete(School& school);
double TimeSelect(School& school);
double TimeListScrolling(School& school);
double TimeDateSort(School& school);
double TimeAverages(School& school);
double TimeSlowestTopic(School& school);
double TimeJournalExport(School& school);

// Of an export command in any window; the workbook must come to at least so many rows.
double TimeExport(const School& school, int rows, const std::function<void()>& command);

}  // namespace keron
