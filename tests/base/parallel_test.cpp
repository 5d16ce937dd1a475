/*
 * Checks the two ways of sharing work among threads: a loop over indexes and a pair of tasks run
 * together. Both calls must return only when their work is done, so the tests read the results
 * straight after them without waiting.
 */
#include "base/parallel.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "support/testing.h"

namespace keron {
namespace {

TEST(ForEachInParallel, CallsEveryIndexOnceAndReturnsWhenAllAreDone) {
  for (const int count : {0, 1, 2, 7, 1000}) {
    // One counter for each index shows both a skipped call and a repeated one. A count of 0 must
    // simply return.
    std::vector<std::atomic<int>> calls(count);
    ForEachInParallel(count, [&](int index) {
      // Uneven work, so that the threads finish out of turn.
      if (index % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
      ++calls[index];
    });
    for (int index = 0; index < count; ++index) EXPECT_EQ(calls[index], 1) << count << " " << index;
  }
}

TEST(ForEachInParallel, UsesMoreThanOneThreadWhereTheComputerHasThem) {
  if (HelperThreads() == 0) GTEST_SKIP() << "The program may run on one processor only";
  std::mutex mutex;
  std::set<std::thread::id> threads;
  ForEachInParallel(64, [&](int) {
    // The pause keeps one thread from finishing all 64 calls before another has started.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::scoped_lock lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_GT(threads.size(), 1u);
}

TEST(RunSideBySide, RunsTheOtherWorkOnAThreadOfItsOwnAndReturnsWhenBothAreDone) {
  std::thread::id aside_thread;
  bool aside_done = false, here_done = false;
  RunSideBySide(
      [&] {
        // The work aside is made the slower one, so a return that waited only for the work here
        // would find aside_done still false.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        aside_thread = std::this_thread::get_id();
        aside_done = true;
      },
      [&] { here_done = true; });
  EXPECT_TRUE(aside_done);
  EXPECT_TRUE(here_done);
  EXPECT_NE(aside_thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace keron
