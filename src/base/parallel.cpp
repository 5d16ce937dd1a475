/*
 * Shares indexed work among threads through one atomic counter; letting a jthread go out of scope
 * joins it, which is how both calls wait.
 */
#include "base/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "base/platform.h"

namespace keron {

int HelperThreads() {
  constexpr int kMostHelpers = 4;
  return std::clamp(UsableProcessors() - 1, 0, kMostHelpers);
}

void ForEachInParallel(int count, const std::function<void(int index)>& work, int helpers) {
  std::atomic<int> next = 0;
  const auto take_turns = [&] {
    for (int index = next++; index < count; index = next++) work(index);
  };
  std::vector<std::jthread> threads;
  // The caller takes turns too: 3 items with 4 helpers start 2 threads, and one item starts none.
  for (int helper = 0; helper < std::min(helpers, count - 1); ++helper) {
    threads.emplace_back(take_turns);
  }
  take_turns();
}

void RunSideBySide(const std::function<void()>& aside, const std::function<void()>& here) {
  const std::jthread thread(aside);
  here();
}

}  // namespace keron
