#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>
#include <iostream>

#include "ui/look.h"

namespace {

// The offscreen platform laments every window that is raised or sized, and would bury the results.
void PrintMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (!message.startsWith("This plugin does not support")) std::cerr << qPrintable(message) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);

  // File dialogs remember their state; none of it may reach the user or the next test.
  const QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  qInstallMessageHandler(PrintMessage);

  QApplication application(argc, argv);
  keron::SetUpLook(application);
  return RUN_ALL_TESTS();
}
