#include "base/files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

#include "base/platform.h"

namespace keron {
namespace {

Error FileError(const char* what, const QString& path, const QFileDevice& file) {
  return {QString("%1 \"%2\".\n%3").arg(what, QDir::toNativeSeparators(path), file.errorString())};
}

// A save writes the whole new file under this name beside the old one and then renames it into
// place, so that the file is wholly old or wholly new whenever the program stops. The name begins
// with a point, which hides it on Linux, and holds the program's mark and six random letters or
// digits: nobody gives a file of their own such a name, so such a file may be removed.
constexpr QLatin1StringView kCopyMark(".keron-");
constexpr int kRandomLength = 6;

QString CopyPrefix(const QString& file_name) { return '.' + file_name + kCopyMark; }

bool IsRandomPart(QStringView text) {
  return text.size() == kRandomLength && std::ranges::all_of(text, [](QChar c) {
           const char16_t u = c.unicode();
           return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
         });
}

QString RandomPart() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString part;
  for (int i = 0; i < kRandomLength; ++i) {
    part += QChar(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
  }
  return part;
}

// A save that was killed before its rename leaves its copy: a year's journal is over a hundred
// megabytes, so these are not left to pile up. Only names of exactly the copy's form are removed,
// whatever else lies beside the file. What cannot be removed now waits for the next save.
void RemoveLeftoverCopies(const QFileInfo& file) {
  const QString prefix = CopyPrefix(file.fileName());
  const QDir folder = file.absoluteDir();
  // The file's own name may hold the signs of a pattern, such as brackets.
  const QStringList pattern{".*" + kCopyMark + QString(kRandomLength, '?')};
  for (const QString& name : folder.entryList(pattern, QDir::Files | QDir::Hidden)) {
    if (name.startsWith(prefix) && IsRandomPart(QStringView(name).sliced(prefix.size()))) {
      QFile::remove(folder.filePath(name));
    }
  }
}

// The file that a save replaces: a link is followed, so that it stays a link to the new file.
QFileInfo FileToReplace(const QString& path) {
  QFileInfo file(path);
  for (int depth = 0; depth < 32 && file.isSymbolicLink(); ++depth) {
    file.setFile(file.symLinkTarget());
  }
  return file;
}

// Why a save failed, said as the user can act on it: the messages of the system are English.
Error SaveError(const QFileInfo& file, const QString& reason) {
  QString message = QString("Не вдалося записати файл \"%1\".\n%2")
                        .arg(QDir::toNativeSeparators(file.filePath()), reason);
  if (file.isFile()) message += "\nФайл лишився таким, яким був.";
  return {message};
}

QString WhyCopyCannotBeMade(const QFileInfo& file) {
  if (!QFileInfo(file.absolutePath()).isDir()) return "Такої папки немає.";
  return "У цю папку не можна записувати: вона лише для читання або у вас немає на це права.";
}

QString WhyWriteFailed(const QFileDevice& copy) {
  if (copy.error() == QFileDevice::ResourceError) return "На диску забракло місця.";
  return "Помилка запису на диск; можливо, на ньому забракло місця.";
}

}  // namespace

Status ReplaceFile(const QString& path, const std::function<Status(const WriteBytes&)>& fill) {
  const QFileInfo target = FileToReplace(path);
  if (target.isDir()) return SaveError(target, "Під цією назвою вже є папка.");
  // Renaming would replace even a file that its owner has made read-only.
  if (target.exists() && !target.isWritable()) {
    return SaveError(target, "Файл лише для читання.");
  }
  RemoveLeftoverCopies(target);

  const QString prefix = target.absoluteDir().filePath(CopyPrefix(target.fileName()));
  constexpr QIODevice::OpenMode kNewFile =
      QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
  QFile copy;
  for (int attempt = 0; attempt < 16 && !copy.isOpen(); ++attempt) {
    copy.setFileName(prefix + RandomPart());
    if (!copy.open(kNewFile) && !copy.exists()) break;
  }
  if (!copy.isOpen()) return SaveError(target, WhyCopyCannotBeMade(target));
  const auto give_up = [&](const Status& status) {
    copy.remove();
    return status;
  };
  // The old file's permissions, before the copy holds a byte. They are not given when it is
  // created: on Windows they would then become its only access rights, not the folder's.
  if (target.exists()) copy.setPermissions(target.permissions());

  // A write cut short by a full disk is written again for what is left, until it succeeds or
  // fails outright.
  bool is_whole = true;
  const Status filled = fill([&](QByteArrayView bytes) {
    while (is_whole && !bytes.isEmpty()) {
      const qint64 written = copy.write(bytes.data(), bytes.size());
      is_whole = written > 0;
      if (is_whole) bytes = bytes.sliced(written);
    }
  });
  if (!filled.ok()) return give_up(filled);
  if (!is_whole || !SyncToDisk(copy)) return give_up(SaveError(target, WhyWriteFailed(copy)));
  copy.close();
  if (copy.error() != QFileDevice::NoError) {
    return give_up(SaveError(target, WhyWriteFailed(copy)));
  }
  if (!MoveOver(copy.fileName(), target.absoluteFilePath())) {
    return give_up(
        SaveError(target,
                  "Новий файл не вдалося поставити на місце старого; можливо, той відкрито в "
                  "іншій програмі."));
  }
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
  if (!file.copy(copy)) {
    return Error{QString("Не вдалося зберегти копію файла \"%1\".\nМожливо, папка лише для читання "
                         "або на диску забракло місця.")
                     .arg(QDir::toNativeSeparators(path))};
  }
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
