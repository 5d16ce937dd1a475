// Work shared among threads, for what a user waits for on a big school year.
#pragma once

#include <functional>

namespace keron {

// How many threads a piece of work may take besides the one that waits for it: of the processors
// that the program may run on, one is left to the rest of the computer, and more than four gain
// little. None when it may run on one only.
int HelperThreads();

// Calls `work` once for each index below `count`, on this thread and at most `helpers` more at
// once, and returns when all are done. Each call must touch only what is its own or read-only.
void ForEachInParallel(int count, const std::function<void(int index)>& work,
                       int helpers = HelperThreads());

// Calls `aside` on a thread of its own while `here` runs on this thread, and returns when both are
// done. The two must not touch anything of the other's.
void RunSideBySide(const std::function<void()>& aside, const std::function<void()>& here);

}  // namespace keron
