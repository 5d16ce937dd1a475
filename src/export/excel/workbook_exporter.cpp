/*
 * Runs one export from start to finish: the template is read, the sheet laid out over it, the file
 * written and handed to the opener, and the first failed step ends the run.
 */
#include "export/excel/workbook_exporter.h"

#include <QDir>
#include <QPointer>
#include <QWidget>

#include "export/excel/export_folder.h"
#include "export/excel/workbook_template.h"
#include "ui/messages.h"

namespace keron {

WorkbookExporter::WorkbookExporter(QString data_root, QString export_folder, WorkbookOpener opener)
    : data_root_(std::move(data_root)),
      export_folder_(std::move(export_folder)),
      opener_(std::move(opener)) {}

void WorkbookExporter::Export(QWidget* window, const std::function<Sheet()>& lay_out) const {
  const WaitCursor wait;
  // Comes first, so that without a readable template the caller's layout is never run.
  const Result<Sheet> under = ReadTemplate(data_root_);
  if (!Succeeded(window, under)) return;

  Sheet sheet = lay_out();
  sheet.LayOver(*under);
  const Result<QString> path =
      AddToExportFolder(export_folder_, sheet, QDateTime::currentDateTime());
  if (!Succeeded(window, path)) return;

  // The window may be gone by the time the failure is known.
  opener_(*path, [parent = QPointer(window), shown = QDir::toNativeSeparators(*path)] {
    // Uses the closure's own copies and nothing of the exporter, so it can run after Export has
    // returned.
    ShowMessage(parent, QString("Не вдалося відкрити програму електронних таблиць.\n"
                                "Таблицю записано у файл \"%1\".")
                            .arg(shown));
  });
}

}  // namespace keron
