// The helper threads are counted from the processors that the program may run on, as `taskset`
// and the system's other tools set them, not from those that the computer has.
#include <sched.h>

#include "base/parallel.h"
#include "base/platform.h"
#include "support/testing.h"

namespace keron {
namespace {

TEST(UsableProcessors, AreThoseThatTheAffinityAllows) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  for (const int allowed : {1, 2, 3, 6}) {
    if (allowed > CPU_COUNT(&all)) break;
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0; CPU_COUNT(&some) < allowed; ++cpu) {
      if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &some);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    EXPECT_EQ(UsableProcessors(), allowed);
    EXPECT_EQ(HelperThreads(), std::min(allowed - 1, 4)) << allowed;
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(UsableProcessors(), CPU_COUNT(&all));
}

}  // namespace
}  // namespace keron
