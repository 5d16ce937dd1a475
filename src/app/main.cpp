#include <QApplication>

#include "app/application.h"
#include "base/data_root.h"
#include "base/platform.h"
#include "export/excel/export_folder.h"
#include "ui/look.h"
#include "ui/messages.h"

int main(int argc, char** argv) {
  using namespace keron;

  QApplication qt(argc, argv);
  SetUpLook(qt);

  const Result<QString> data_root = StartingDataRoot(QApplication::arguments());
  if (!Succeeded(nullptr, data_root)) return 1;
  // Without the system's order the names in the reports would stand out of it, so the user hears.
  Succeeded(nullptr, CheckUkrainianCollation());
  Application application(
      {.data_root = *data_root,
       .calendar = QDate::currentDate,
       .printer = DefaultPrinter,
       .exporter = {*data_root, DefaultExportFolder(), OpenInSpreadsheetProgram}});
  application.Start();
  return QApplication::exec();
}
