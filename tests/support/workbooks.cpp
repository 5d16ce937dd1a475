#include "support/workbooks.h"

#include <QXmlStreamReader>

#include "export/excel/xlsx_archive.h"

namespace keron {
namespace {

// Calls `visit` at the start of each element, and fails the test if the XML is not well formed.
void ForEachElement(const QByteArray& xml, const std::function<void(QXmlStreamReader&)>& visit) {
  if (xml.isEmpty()) return;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement) visit(reader);
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString();
}

QStringList SharedStrings(const QString& path) {
  QStringList strings;
  ForEachElement(WorkbookMember(path, "xl/sharedStrings.xml"), [&](QXmlStreamReader& xml) {
    if (xml.name() == u"si") strings.append(QString());
    if (xml.name() == u"t") strings.last() += xml.readElementText();
  });
  return strings;
}

// How many decimals each cell style shows.
QList<int> DecimalsOfStyles(const QString& path) {
  QMap<int, int> of_pattern = {{2, 2}};  // The built-in "0.00".
  QList<int> of_style;
  ForEachElement(WorkbookMember(path, "xl/styles.xml"), [&](QXmlStreamReader& xml) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const int pattern = attributes.value("numFmtId").toInt();
    if (xml.name() == u"numFmt") {
      of_pattern[pattern] = attributes.value("formatCode").toString().section('.', 1).size();
    }
    if (xml.name() == u"cellXfs") of_style.clear();
    if (xml.name() == u"xf") of_style.append(of_pattern.value(pattern));
  });
  return of_style;
}

QString TextAt(const CellTable& cells, int column, int row) {
  return cells.shape().Contains(column, row) ? cells.At(column, row) : QString();
}

}  // namespace

QByteArray WorkbookMember(const QString& path, const QString& name) {
  const QMap<QString, QByteArray> files = UnpackWorkbook(path);
  if (files.isEmpty()) throw std::runtime_error("No workbook in " + path.toStdString());
  return files.value(name);
}

CellTable ReadWorkbookCells(const QString& path) {
  const QStringList strings = SharedStrings(path);
  const QList<int> decimals = DecimalsOfStyles(path);
  CellTable cells;
  QXmlStreamAttributes cell;
  ForEachElement(WorkbookMember(path, "xl/worksheets/sheet1.xml"), [&](QXmlStreamReader& xml) {
    EXPECT_FALSE(xml.name() == u"f") << "A cell holds a formula";
    if (xml.name() == u"dimension") {
      const CellRange used = CellRange::Parse(xml.attributes().value("ref").toString());
      cells = CellTable({.columns = used.right, .rows = used.bottom});
    }
    if (xml.name() == u"c") cell = xml.attributes();
    if (xml.name() != u"v") return;

    const QString value = xml.readElementText();
    const CellRange place = CellRange::Parse(cell.value("r").toString());
    const int shown_decimals = decimals.value(cell.value("s").toInt());
    cells.Set(place.left - 1, place.top - 1,
              cell.value("t") == u"s"
                  ? strings.value(value.toInt())
                  : QString::number(value.toDouble(), 'f', shown_decimals).replace('.', ','));
  });
  return cells;
}

CellTable TableBlock(const CellTable& cells, const CellTable& like, int first_row) {
  CellTable block(like.shape());
  for (int row = 0; row < block.rows(); ++row) {
    for (int column = 0; column < block.columns(); ++column) {
      block.Set(column, row, TextAt(cells, column, first_row - 1 + row));
    }
  }
  return block;
}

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
