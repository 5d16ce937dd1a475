// The figures that only a process of its own can give. The benchmark starts itself again for them.
#pragma once

#include "school.h"

namespace keron {

// Milliseconds from the start of the process to its painted main window.
double TimeStartUp(School& school);

// Megabytes resident at the most, until the journal is open and the school report is shown.
double MeasurePeakMemory(School& school);

// The other end: whether this is such a process, and all that it then does.
bool IsFreshProcess();
void RunFreshProcess();

}  // namespace keron
