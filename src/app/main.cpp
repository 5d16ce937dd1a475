#include <QApplication>
#include <QDir>

#include "app/application.h"
#include "export/excel/export_folder.h"
#include "ui/look.h"

int main(int argc, char** argv) {
  using namespace keron;

  QApplication qt(argc, argv);
  SetUpLook(qt);

  const QString data_root = QDir::currentPath();
  Application application(
      {.data_root = data_root,
       .calendar = QDate::currentDate,
       .printer = DefaultPrinter,
       .exporter = {data_root, DefaultExportFolder(), OpenInSpreadsheetProgram}});
  application.Start();
  return QApplication::exec();
}
