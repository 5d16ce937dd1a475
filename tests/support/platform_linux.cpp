// What the tests may do on Linux: everything that they need.
#include <sys/resource.h>

#include <csignal>

#include "support/testing.h"

namespace keron {
namespace {

// Returns the limit that held before.
quint64 SetFileSizeLimit(quint64 bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const quint64 previous = std::exchange(limit.rlim_cur, bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
  return previous;
}

}  // namespace

QString WhyLacking(Need /*need*/) { return {}; }

FullDisk::FullDisk(qint64 bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  previous_limit_ = SetFileSizeLimit(bytes);
}

FullDisk::~FullDisk() { SetFileSizeLimit(previous_limit_); }

}  // namespace keron
