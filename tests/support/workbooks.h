// Exports into a temporary folder, and reads the written workbooks back.
#pragma once

#include <QTemporaryDir>

#include "export/excel/workbook_exporter.h"
#include "support/testing.h"

namespace keron {

// One file out of the workbook's archive, such as "xl/styles.xml"; empty if there is none.
QByteArray WorkbookMember(const QString& path, const QString& name);

// The cells from A1 as a Ukrainian spreadsheet program shows them: (0, 0) is A1.
CellTable ReadWorkbookCells(const QString& path);

// Of one cell of the written sheet: whether it holds a number, the horizontal alignment of its
// style ("" for the general one) and the size of its font.
struct WrittenCell {
  bool is_number = false;
  QString align;
  int font_size = 0;
};
WrittenCell ReadWrittenCell(const QString& path, const QString& address);

// How the written sheet is to be printed.
struct PrintedPages {
  bool landscape = false;
  int scale = 100;
  bool fits_width = false;  // One page wide, and as many down as it takes.
  QString titles;           // The repeated columns and rows, as "$A:$B,$5:$7".
  // The first row, and the first column, of each page after the first: "7,12" and "J".
  QStringList row_breaks;
  QStringList column_breaks;
};
PrintedPages ReadPrintedPages(const QString& path);

// A workbook holds numbers without the blanks that place them on screen. Texts that look like
// numbers, such as the class " 9", lose them here too: compare those by themselves.
CellTable WithoutBlanksAroundNumbers(CellTable table);

// The part of those cells where a table of the size of `like` lies, from column A of that row.
CellTable TableBlock(const CellTable& cells, const CellTable& like, int first_row = 5);

// An exporter with the blank template, which notes the workbooks instead of opening them.
class RecordingExporter : public WorkbookExporter {
 public:
  RecordingExporter() : RecordingExporter(std::make_shared<Record>()) {}

  const QStringList& opened() const { return record_->opened; }

  // Of the workbook opened last. These end the test if there is none.
  //   EXPECT_TRUE(SameCells(exporter.LastTable(expected), expected));
  CellTable LastTable(const CellTable& like, int first_row = 5) const;
  QString LastText(const QString& address) const;
  CellTable LastCells() const;

 private:
  struct Record {
    QTemporaryDir folder;
    QStringList opened;
  };

  explicit RecordingExporter(const std::shared_ptr<Record>& record);

  std::shared_ptr<Record> record_;
};

}  // namespace keron
