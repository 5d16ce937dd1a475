#include "base/data_root.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "base/files.h"
#include "base/platform.h"

namespace keron {
namespace {

Error FailedToPrepare(const QString& folder) {
  return {
      QString("Не вдалося підготувати папку даних \"%1\".").arg(QDir::toNativeSeparators(folder))};
}

}  // namespace

QString NewDataFolderFiles() { return QCoreApplication::applicationDirPath() + "/data"; }

Status PrepareDataFolder(const QString& folder, const QString& new_data) {
  const Error failure = FailedToPrepare(folder);
  if (!QDir().mkpath(folder)) return failure;
  for (const QFileInfo& file : QDir(new_data).entryInfoList(QDir::Files)) {
    // The program finds its files whatever the case of their names, so a copy in any case counts.
    const QString target = PathIgnoringCase(folder, file.fileName());
    if (QFileInfo::exists(target)) continue;
    if (!QFile::copy(file.filePath(), target)) return failure;
    // A copy keeps the read-only mark that an installed file has.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
  }
  return {};
}

Result<QString> StartingDataRoot(const QStringList& arguments) {
  QString folder;
  if (arguments.size() > 1) {
    folder = QDir(arguments[1]).absolutePath();
  } else if (const std::optional<QString> default_folder = DefaultDataFolder()) {
    folder = *default_folder;
  } else {
    return QDir::currentPath();
  }
  if (const Status prepared = PrepareDataFolder(folder, NewDataFolderFiles()); !prepared.ok()) {
    return prepared.error();
  }
  if (!QDir::setCurrent(folder)) return FailedToPrepare(folder);
  return QDir::currentPath();
}

}  // namespace keron
