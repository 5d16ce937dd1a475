// The exchange of records at its busiest, over the loopback interface.
#pragma once

#include "school.h"

namespace keron {

// Milliseconds until the open journal shows all the school's new records, sent by 30 at once.
double TimeReception(School& school);

}  // namespace keron
