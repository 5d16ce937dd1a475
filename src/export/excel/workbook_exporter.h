// A window's whole export:
//
//   exporter_.Export(this, [&] { return JournalSheet(table, options); });
#pragma once

#include "export/excel/sheet.h"
#include "export/excel/workbook_opener.h"

class QWidget;

namespace keron {

// The program makes one, and windows keep a reference to it or a copy.
class WorkbookExporter {
 public:
  WorkbookExporter(QString data_root, QString export_folder, WorkbookOpener opener);

  // Under the wait cursor: lays the sheet out over the template, writes it to a new file and has
  // that opened. Whatever fails is told in a message box over `window`.
  void Export(QWidget* window, const std::function<Sheet()>& lay_out) const;

 private:
  QString data_root_;
  QString export_folder_;
  WorkbookOpener opener_;
};

}  // namespace keron
