#include "support/offscreen_application.h"

#include <QFont>
#include <iostream>

#include "ui/look.h"

namespace keron {
namespace {

// The offscreen platform laments every window that is raised or sized, and would bury the results.
void PrintMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (!message.startsWith("This plugin does not support")) std::cerr << qPrintable(message) << '\n';
}

}  // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv) {
  // File dialogs remember their state; none of it may reach the user or the next run.
  qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home_.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  qInstallMessageHandler(PrintMessage);
  SetUpLook(application_.emplace(argc, argv));
  // The Windows build asks for Arial and its kin, which the offscreen platform has only as the
  // Liberation faces of the same widths.
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

}  // namespace keron
