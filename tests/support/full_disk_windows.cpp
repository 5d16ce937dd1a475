#include "support/testing.h"

namespace keron {

// Windows limits no file's size, so a test that needs a full disk cannot hold there;
// scripts/test-windows.sh names those tests and leaves them out.
FullDisk::FullDisk(qint64 /*bytes*/) : previous_limit_(0) {
  ADD_FAILURE() << "A full disk cannot be simulated on Windows";
}

FullDisk::~FullDisk() = default;

}  // namespace keron
