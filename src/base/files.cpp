#include "base/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace keron {
namespace {

Error FileError(const char* what, const QString& path, const QFileDevice& file) {
  return {QString("%1 \"%2\".\n%3").arg(what, QDir::toNativeSeparators(path), file.errorString())};
}

// A save that was killed can leave its whole new copy beside the file, named as QSaveFile names
// it: the file's name, a point and six random characters. A year's journal is over a hundred
// megabytes, so these are not left to pile up. What cannot be removed now waits for the next save.
void RemoveLeftoverCopies(const QString& path) {
  const QFileInfo file(path);
  static const QRegularExpression kRandomPart("^[A-Za-z0-9]{6}$");
  const QString prefix = file.fileName() + '.';
  const QDir folder = file.absoluteDir();
  for (const QString& name : folder.entryList({prefix + "??????"}, QDir::Files | QDir::Hidden)) {
    if (name.startsWith(prefix) && kRandomPart.match(name.sliced(prefix.size())).hasMatch()) {
      QFile::remove(folder.filePath(name));
    }
  }
}

}  // namespace

Status ReplaceFile(const QString& path, const std::function<Status(const WriteBytes&)>& fill) {
  constexpr const char* kFailure = "Не вдалося записати файл";

  RemoveLeftoverCopies(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return FileError(kFailure, path, file);
  }
  // QSaveFile would commit a file whose last write was cut short by a full disk, so what is left
  // over is written again until that succeeds or fails outright.
  bool is_whole = true;
  const Status filled = fill([&](QByteArrayView bytes) {
    while (is_whole && !bytes.isEmpty()) {
      const qint64 written = file.write(bytes.data(), bytes.size());
      is_whole = written > 0;
      if (is_whole) bytes = bytes.sliced(written);
    }
  });
  if (!filled.ok()) return filled;
  if (!is_whole || !file.commit()) return FileError(kFailure, path, file);
  return {};
}

Status ReplaceFile(const QString& path, const QByteArray& contents) {
  return ReplaceFile(path, [&](const WriteBytes& write) {
    write(contents);
    return Status();
  });
}

Result<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  QByteArray contents;
  if (file.open(QIODevice::ReadOnly)) contents = file.readAll();
  if (file.error() != QFile::NoError) return FileError("Не вдалося прочитати файл", path, file);
  return contents;
}

bool IsSameFile(const QString& a, const QString& b) {
  // QFileInfo takes any two missing files for the same one.
  const QFileInfo first(a), second(b);
  return first.exists() ? first == second : first.absoluteFilePath() == second.absoluteFilePath();
}

Status RemoveFile(const QString& path) {
  QFile file(path);
  if (!file.remove()) return FileError("Не вдалося вилучити файл", path, file);
  return {};
}

Status MakeFolder(const QString& path) {
  if (QDir().mkpath(path)) return {};
  return Error{QString("Не вдалося створити папку \"%1\".").arg(QDir::toNativeSeparators(path))};
}

Status KeepCopyOfDamagedFile(const QString& path) {
  QString copy = path + ".damaged";
  for (int number = 2; QFile::exists(copy); ++number) {
    copy = path + ".damaged-" + QString::number(number);
  }
  QFile file(path);
  if (!file.copy(copy)) return FileError("Не вдалося зберегти копію файла", path, file);
  return {};
}

QString PathIgnoringCase(const QString& folder, const QString& name) {
  const QDir dir(folder);
  if (!dir.exists(name)) {
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
      if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
  }
  return dir.filePath(name);
}

QString ToFileName(QString name) {
  return name.replace(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f]|^[.~])"), "_");
}

}  // namespace keron
