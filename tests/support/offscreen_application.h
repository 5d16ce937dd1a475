// Qt, set up as the program sets it up, but needing no display and leaving no trace.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <optional>

namespace keron {

class OffscreenApplication {
 public:
  OffscreenApplication(int& argc, char** argv);

 private:
  QTemporaryDir home_;
  std::optional<QApplication> application_;
};

}  // namespace keron
