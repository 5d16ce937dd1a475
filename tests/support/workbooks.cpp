/*
 * Unpacks a written workbook and reads its XML parts back into cells, styles and print settings
 * that tests can compare. Every reader goes through WorkbookMember for the bytes and
 * ForEachElement for the walk, handling elements in document order and keeping what it needs from
 * earlier ones in local variables. A cell holds just indexes into the shared strings and the
 * styles, so those lists are read first and must keep their order. RecordingExporter keeps the
 * paths of exported workbooks and applies these readers to the last one.
 */
#include "support/workbooks.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "base/fixed.h"
#include "export/excel/xlsx_archive.h"

namespace keron {
namespace {

// Calls `visit` at the start of each element, and fails the test if the XML is not well formed.
void ForEachElement(const QByteArray& xml, const std::function<void(QXmlStreamReader&)>& visit) {
  // A member that the archive lacks arrives as empty bytes; it yields no elements instead of a
  // parse error.
  if (xml.isEmpty()) return;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    // The visitor may move the reader on, as readElementText() does up to the closing tag; the
    // loop continues from there.
    if (reader.readNext() == QXmlStreamReader::StartElement) visit(reader);
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString();
}

// Cells refer to these strings by position, so every "si" adds an entry, even an empty one.
// Formatted text is split over several "t" elements, which are joined: "ab" and "c" in one "si"
// give "abc".
QStringList SharedStrings(const QString& path) {
  QStringList strings;
  ForEachElement(WorkbookMember(path, "xl/sharedStrings.xml"), [&](QXmlStreamReader& xml) {
    if (xml.name() == u"si") strings.append(QString());
    if (xml.name() == u"t") strings.last() += xml.readElementText();
  });
  return strings;
}

// How each cell style shows a number.
struct NumberLook {
  int decimals = 0;
  bool is_percent = false;

  // With one decimal and the percent sign, 0.125 becomes 12.5 and is shown as "12,5%".
  QString Show(double value) const {
    const QString digits = QString::number(is_percent ? 100 * value : value, 'f', decimals);
    return QString(digits).replace('.', ',') + (is_percent ? "%" : "");
  }
};

// Number formats precede the styles in the file, so the map is complete when the first "xf" looks
// up its pattern. A pattern that is not in the map shows whole numbers.
QList<NumberLook> NumberLooksOfStyles(const QString& path) {
  QMap<int, NumberLook> of_pattern = {{2, {2}}};  // The built-in "0.00".
  QList<NumberLook> of_style;
  ForEachElement(WorkbookMember(path, "xl/styles.xml"), [&](QXmlStreamReader& xml) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const int pattern = attributes.value("numFmtId").toInt();
    if (xml.name() == u"numFmt") {
      QString code = attributes.value("formatCode").toString();
      const bool is_percent = code.endsWith('%');
      if (is_percent) code.chop(1);
      // The decimals are counted after the point: "0.0%" loses its sign, leaves "0" and gives one
      // decimal as a percentage. A code without a point gives none.
      of_pattern[pattern] = {static_cast<int>(code.section('.', 1).size()), is_percent};
    }
    // The "xf" elements of the named styles come earlier in the file, and cells do not index
    // those, so what they added is dropped.
    if (xml.name() == u"cellXfs") of_style.clear();
    if (xml.name() == u"xf") of_style.append(of_pattern.value(pattern));
  });
  return of_style;
}

struct Style {
  int font = 0;
  QString align;
};

// The cell styles, in the order that cells name them.
QList<Style> CellStyles(const QString& path) {
  QList<Style> styles;
  bool in_cell_styles = false;
  ForEachElement(WorkbookMember(path, "xl/styles.xml"), [&](QXmlStreamReader& xml) {
    if (xml.name() == u"cellXfs") in_cell_styles = true;
    // The section after the cell formats ends the range, so that an alignment further down cannot
    // change the last style.
    if (xml.name() == u"cellStyles") in_cell_styles = false;
    if (!in_cell_styles) return;
    if (xml.name() == u"xf") styles.append(Style{xml.attributes().value("fontId").toInt(), {}});
    if (xml.name() == u"alignment") {
      styles.last().align = xml.attributes().value("horizontal").toString();
    }
  });
  return styles;
}

QList<int> FontSizes(const QString& path) {
  QList<int> sizes;
  bool in_fonts = false;
  ForEachElement(WorkbookMember(path, "xl/styles.xml"), [&](QXmlStreamReader& xml) {
    if (xml.name() == u"fonts") in_fonts = true;
    // Sizes are taken from the font list alone, where their position matches the fontId of a
    // style; conditional formats later in the file may have fonts too.
    if (xml.name() == u"fills") in_fonts = false;
    if (in_fonts && xml.name() == u"sz") sizes.append(xml.attributes().value("val").toInt());
  });
  return sizes;
}

QString TextAt(const CellTable& cells, int column, int row) {
  return cells.shape().Contains(column, row) ? cells.At(column, row) : QString();
}

}  // namespace

// Throws if the archive yields no files at all, but returns empty bytes if just this member is
// absent.
QByteArray WorkbookMember(const QString& path, const QString& name) {
  const QMap<QString, QByteArray> files = UnpackWorkbook(path);
  if (files.isEmpty()) throw std::runtime_error("No workbook in " + path.toStdString());
  return files.value(name);
}

CellTable ReadWorkbookCells(const QString& path) {
  const QStringList strings = SharedStrings(path);
  const QList<NumberLook> looks = NumberLooksOfStyles(path);
  CellTable cells;
  QXmlStreamAttributes cell;
  ForEachElement(WorkbookMember(path, "xl/worksheets/sheet1.xml"), [&](QXmlStreamReader& xml) {
    EXPECT_FALSE(xml.name() == u"f") << "A cell holds a formula";
    if (xml.name() == u"dimension") {
      const CellRange used = CellRange::Parse(xml.attributes().value("ref").toString());
      // The dimension stands before the cells and sizes the table for them. Ranges count from 1,
      // so "A1:H20" gives 8 columns and 20 rows.
      cells = CellTable({.columns = used.right, .rows = used.bottom});
    }
    // The address, type and style belong to "c", but the value is in its child "v", so the
    // attributes are kept until that comes.
    if (xml.name() == u"c") cell = xml.attributes();
    if (xml.name() != u"v") return;

    const QString value = xml.readElementText();
    const CellRange place = CellRange::Parse(cell.value("r").toString());
    const NumberLook look = looks.value(cell.value("s").toInt());
    // Table indexes count from 0, so B3 goes to column 1, row 2. Type "s" marks the value as an
    // index into the shared strings; other values are shown as numbers in the cell's style.
    cells.Set(place.left - 1, place.top - 1,
              cell.value("t") == u"s" ? strings.value(value.toInt()) : look.Show(value.toDouble()));
  });
  return cells;
}

WrittenCell ReadWrittenCell(const QString& path, const QString& address) {
  std::optional<QXmlStreamAttributes> found;
  ForEachElement(WorkbookMember(path, "xl/worksheets/sheet1.xml"), [&](QXmlStreamReader& xml) {
    if (xml.name() == u"c" && xml.attributes().value("r") == address) found = xml.attributes();
  });
  // Blank cells may be left out of a sheet, and then there is no style to report.
  if (!found) throw std::runtime_error("No cell " + address.toStdString());
  const Style style = CellStyles(path).value(found->value("s").toInt());
  // The format takes a cell without a type attribute as a number.
  return {.is_number = !found->hasAttribute("t"),
          .align = style.align,
          .font_size = FontSizes(path).value(style.font)};
}

// Relies on the order of the elements in a sheet: the fit-to-page flag comes near the top, before
// the page setup that is checked against it, and row breaks come before column breaks.
PrintedPages ReadPrintedPages(const QString& path) {
  PrintedPages pages;
  bool in_row_breaks = false;
  ForEachElement(WorkbookMember(path, "xl/worksheets/sheet1.xml"), [&](QXmlStreamReader& xml) {
    const QXmlStreamAttributes attributes = xml.attributes();
    if (xml.name() == u"rowBreaks") in_row_breaks = true;
    if (xml.name() == u"colBreaks") in_row_breaks = false;
    if (xml.name() == u"brk") {
      // A break with id 6 means that the next page starts at row 7; among the columns, id 9 means
      // column 10, which is J.
      const int after = attributes.value("id").toInt();  // The last of the page before.
      if (in_row_breaks) pages.row_breaks.append(QString::number(after + 1));
      if (!in_row_breaks) pages.column_breaks.append(ExcelColumnLetters(after + 1));
    }
    if (xml.name() == u"pageSetUpPr") pages.fits_width = attributes.value("fitToPage") == u"1";
    if (xml.name() != u"pageSetup") return;
    pages.landscape = attributes.value("orientation") == u"landscape";
    if (attributes.hasAttribute("scale")) pages.scale = attributes.value("scale").toInt();
    EXPECT_EQ(attributes.value("paperSize"), u"9") << "A4";
    if (pages.fits_width) {
      // Zero leaves the number of pages down open, while the width must be limited.
      EXPECT_EQ(attributes.value("fitToHeight"), u"0");
      EXPECT_NE(attributes.value("fitToWidth"), u"0");
    }
  });
  ForEachElement(WorkbookMember(path, "xl/workbook.xml"), [&](QXmlStreamReader& xml) {
    if (xml.name() != u"definedName" || xml.attributes().value("name") != u"_xlnm.Print_Titles") {
      return;
    }
    // Removes the sheet's name before each range: "Marks!$A:$B,Marks!$5:$7" becomes "$A:$B,$5:$7".
    pages.titles = xml.readElementText().remove(QRegularExpression("[^,!]*!"));
  });
  return pages;
}

// Works on its own copy of the table. Texts that do not parse as a decimal keep their blanks.
CellTable WithoutBlanksAroundNumbers(CellTable table) {
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < table.columns(); ++column) {
      const QString number = table.At(column, row).trimmed();
      if (ParseDecimal(number)) table.Set(column, row, number);
    }
  }
  return table;
}

CellTable TableBlock(const CellTable& cells, const CellTable& like, int first_row) {
  CellTable block(like.shape());
  for (int row = 0; row < block.rows(); ++row) {
    for (int column = 0; column < block.columns(); ++column) {
      // Rows count from 1 as in the sheet, so with first_row 5 the block starts at index 4. Places
      // beyond the sheet's used cells become empty text, so a workbook that is too short shows up
      // as differing rows.
      block.Set(column, row, TextAt(cells, column, first_row - 1 + row));
    }
  }
  return block;
}

// The record is made before the base class, which needs its folder's path at once. The callback
// holds a share of it as well, so the temporary folder and the list last as long as the exporter
// or any copy of the callback.
RecordingExporter::RecordingExporter(const std::shared_ptr<Record>& record)
    : WorkbookExporter(ProjectPath("data"), record->folder.path(),
                       [record](const QString& path, const auto&) { record->opened.append(path); }),
      record_(record) {}

CellTable RecordingExporter::LastTable(const CellTable& like, int first_row) const {
  return TableBlock(LastCells(), like, first_row);
}

QString RecordingExporter::LastText(const QString& address) const {
  const CellRange place = CellRange::Parse(address);
  return TextAt(LastCells(), place.left - 1, place.top - 1);
}

CellTable RecordingExporter::LastCells() const {
  if (opened().isEmpty()) throw std::runtime_error("No workbook was opened");
  return ReadWorkbookCells(opened().last());
}

}  // namespace keron
