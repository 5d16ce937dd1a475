#include "support/workbooks.h"

#include <zlib.h>

#include <QXmlStreamReader>
#include <QtEndian>

#include "base/files.h"

namespace keron {
namespace {

QByteArray Inflate(QByteArray packed, quint32 size) {
  QByteArray plain(size, '\0');
  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_in = packed.size();
  stream.next_out = reinterpret_cast<Bytef*>(plain.data());
  stream.avail_out = size;
  inflateInit2(&stream, -MAX_WBITS);
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  inflateEnd(&stream);
  return plain;
}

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
  const Result<QByteArray> zip = ReadWholeFile(path);
  if (!zip.ok()) throw std::runtime_error(zip.error().message.toStdString());
  const auto word = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip->constData() + at); };
  const auto dword = [&](qsizetype at) {
    return qFromLittleEndian<quint32>(zip->constData() + at);
  };

  // The last mention of a name is in the archive's directory, after the fixed part of its entry.
  const qsizetype entry = zip->lastIndexOf(name.toUtf8()) - 46;
  if (entry < 0) return {};
  const qsizetype header = dword(entry + 42);
  const qsizetype data = header + 30 + word(header + 26) + word(header + 28);
  return Inflate(zip->mid(data, dword(entry + 20)), dword(entry + 24));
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
