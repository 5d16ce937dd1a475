// The figures that only a process of its own can give. The benchmark starts itself again for them.
#pragma once

#include "school.h"

namespace keron {

// A user's first minute in the program: it starts, the journal is opened through the dialog of
// "Відкрити", and the school report is shown.
struct FreshProcessFigures {
  double start_up;       // Milliseconds from the start of the process to its painted main window.
  double open;           // Milliseconds from the chosen file to the painted journal.
  double school_report;  // Milliseconds from the click to the painted report.
  double peak_memory;    // Megabytes resident at the most, until the report is shown.
};
FreshProcessFigures WatchFreshProcess(const School& school);

double TimeStartUp(School& school);
double MeasurePeakMemory(School& school);

// The other end: whether this is such a process, and all that it then does.
bool IsFreshProcess();
void RunFreshProcess();

}  // namespace keron
