#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/look.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);

  // File dialogs remember their state; none of it may reach the user or the next test.
  const QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication application(argc, argv);
  keron::SetUpLook(application);
  return RUN_ALL_TESTS();
}
