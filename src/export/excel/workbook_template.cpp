/*
 * Reads an .xls workbook through FreeXL and gives its first sheet as plain texts. ReadTemplate
 * finds the file and words the errors; ReadFirstSheet walks the cells, and Put turns each value
 * into the text that the sheet takes. One failed read gives up the whole sheet, so no half-read
 * template comes out.
 */
#include "export/excel/workbook_template.h"

#include <freexl.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include "base/files.h"
#include "base/platform.h"

namespace keron {
namespace {

// Rounding to 14 digits drops the noise of binary fractions: 0.30000000000000004 becomes "0,3".
// The 'f' form keeps large numbers free of exponents.
QString NumberText(double number) {
  constexpr int kDigitsKept = 14;
  const double rounded = QString::number(number, 'g', kDigitsKept).toDouble();
  return QString::number(rounded, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// Numbers and dates are put without AsText, which only the text-like types get. FreeXL gives a
// date as 2024-09-01, which becomes 01.09.2024. A type that is not listed leaves its cell as it
// was.
void Put(const FreeXL_CellValue& cell, const SheetArea& place) {
  switch (cell.type) {
    case FREEXL_CELL_INT:
      place.Text(QString::number(cell.value.int_value));
      break;
    case FREEXL_CELL_DOUBLE:
      place.Text(NumberText(cell.value.double_value));
      break;
    case FREEXL_CELL_DATE:
      place.Text(QDate::fromString(cell.value.text_value, Qt::ISODate).toString("dd.MM.yyyy"));
      break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      place.Text(QString::fromUtf8(cell.value.text_value)).AsText();
      break;
  }
}

std::optional<Sheet> ReadFirstSheet(const QString& path) {
  const LibraryPath file(path, LibraryPath::Use::kRead);
  const void* book = nullptr;
  // The handle has to be closed even when opening has failed.
  const auto close = qScopeGuard([&] { freexl_close(book); });
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (file.name().isEmpty() || freexl_open(file.name().constData(), &book) != FREEXL_OK ||
      freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK) {
    return std::nullopt;
  }

  Sheet sheet;
  for (unsigned int row = 0; row < rows; ++row) {
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue cell;
      if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK) return std::nullopt;
      // FreeXL counts rows from 0 and the sheet from 1, so its first cell lands in A1.
      Put(cell, sheet.Cell(kA + column, 1 + static_cast<int>(row)));
    }
  }
  return sheet;
}

}  // namespace

Result<Sheet> ReadTemplate(const QString& data_root) {
  const QString path = PathIgnoringCase(data_root, kTemplateName);
  const QString shown = QDir::toNativeSeparators(path);
  if (!QFileInfo(path).isFile()) return Error{QString("Не знайдено шаблон \"%1\".").arg(shown)};

  std::optional<Sheet> sheet = ReadFirstSheet(path);
  if (!sheet) {
    return Error{
        QString("Не вдалося прочитати шаблон \"%1\".\nЦе має бути книга у форматі Excel 97-2003.")
            .arg(shown)};
  }
  return std::move(*sheet);
}

}  // namespace keron
