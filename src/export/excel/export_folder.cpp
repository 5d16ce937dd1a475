#include "export/excel/export_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "export/excel/xlsx_writer.h"

namespace keron {
namespace {

// A file is named after the moment of its export, and is given that moment as its time of change.
// While the two agree, nobody has saved it.
constexpr char kStampFormat[] = "yyyy-MM-dd HH-mm-ss";

constexpr QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kPrivateFolder = kPrivateFile | QFile::ExeOwner;

QString FileName(const QDateTime& moment, int number) {
  const QString suffix = number > 1 ? QString(" (%1)").arg(number) : QString();
  return "Протокол " + moment.toString(kStampFormat) + suffix + ".xlsx";
}

bool IsUnchangedExport(const QFileInfo& file) {
  const QString first_of_its_second = file.fileName().remove(QRegularExpression(R"( \(\d+\))"));
  return first_of_its_second == FileName(file.lastModified(), 1);
}

void ClearOldExports(const QDir& folder, const QDateTime& now) {
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
    // One that cannot be removed now is tried again at the next export.
    if (file.lastModified() < now.addDays(-1) && IsUnchangedExport(file)) {
      QFile::remove(file.filePath());
    }
  }
}

// Claims a name that no other export, even of another running copy, has taken.
Result<QString> CreateNewFile(const QDir& folder, const QDateTime& now) {
  for (int number = 1;; ++number) {
    QFile file(folder.absoluteFilePath(FileName(now, number)));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kPrivateFile)) return file.fileName();
    if (file.exists()) continue;
    return Error{QString("Не вдалося записати файл \"%1\".\n%2")
                     .arg(QDir::toNativeSeparators(file.fileName()), file.errorString())};
  }
}

// Should this fail, the file is merely kept, as if the user had changed it.
void Stamp(const QString& path, const QDateTime& now) {
  QFile file(path);
  if (file.open(QIODevice::Append)) file.setFileTime(now, QFile::FileModificationTime);
}

}  // namespace

QString DefaultExportFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/keron/export";
}

Result<QString> AddToExportFolder(const QString& folder, const Sheet& sheet, const QDateTime& now) {
  if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kPrivateFolder)) {
    return Error{QString("Не вдалося створити папку для експорту \"%1\".")
                     .arg(QDir::toNativeSeparators(folder))};
  }
  ClearOldExports(folder, now);

  const Result<QString> path = CreateNewFile(folder, now);
  if (!path.ok()) return path;
  if (const Status written = WriteWorkbook(sheet, *path); !written.ok()) {
    QFile::remove(*path);
    return written.error();
  }
  Stamp(*path, now);
  return path;
}

}  // namespace keron
