// The times by which the main window's timers go.
#pragma once

#include <chrono>

namespace keron {

struct Intervals {
  std::chrono::milliseconds auto_search_step{1000};
  std::chrono::milliseconds connect_tick{500};
  // How long the server waits for a message: well over the time a client has to send it.
  std::chrono::milliseconds server_patience{15000};
};

}  // namespace keron
