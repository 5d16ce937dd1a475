// Reads back the zip archive that a workbook of our own writing is.
#pragma once

#include <QByteArray>
#include <QMap>

namespace keron {

// The unpacked files by their names, such as "xl/styles.xml"; none if the archive is damaged.
QMap<QString, QByteArray> UnpackWorkbook(const QString& path);

// Whether the archive unpacks, and every document in it runs to its closing tag.
bool IsWholeWorkbook(const QString& path);

}  // namespace keron
