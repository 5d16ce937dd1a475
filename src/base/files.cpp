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

// A save writes its copy within seconds, and a copy that has not changed for longer than this is
// no save's any more.
constexpr qint64 kAgeOfLeftover = qint64{10} * 60 * 1'000'000'000;

// The copy's name holds the file's own, cut short where the whole would pass the system's limit.
// It fits in bytes of UTF-8 too: a folder that Windows shares may lie on a server that counts so.
QString CopyPrefix(const QFileInfo& file) {
  const qsizetype longest = LongestFileName(file.absolutePath());
  QString name = file.fileName();
  const auto prefix = [&] { return '.' + name + kCopyMark; };
  const auto fits = [&] {
    const QString copy = prefix() + QString(kRandomLength, 'x');
    return FileNameLength(copy) <= longest && copy.toUtf8().size() <= longest;
  };
  while (!name.isEmpty() && !fits()) {
    name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
  }
  return prefix();
}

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
// whatever else lies beside the file, and only copies older than any that a save is writing, for
// another computer may be saving the same file at this moment. Their age is told by the clock of
// the disk that holds them, against the time of this save's own new copy, so that a computer whose
// clock is wrong removes nothing young. What cannot be removed now waits for a later save.
void RemoveLeftoverCopies(const QString& prefix, const QString& own_copy) {
  const std::optional<FileStamp> now = StampOfFile(own_copy);
  if (!now) return;
  const QFileInfo own(own_copy);
  const QDir folder = own.absoluteDir();
  const QString name_prefix = QFileInfo(prefix).fileName();
  // The file's own name may hold the signs of a pattern, such as brackets.
  const QStringList pattern{".*" + kCopyMark + QString(kRandomLength, '?')};
  for (const QString& name : folder.entryList(pattern, QDir::Files | QDir::Hidden)) {
    if (!name.startsWith(name_prefix) ||
        !IsRandomPart(QStringView(name).sliced(name_prefix.size()))) {
      continue;
    }
    const QString path = folder.filePath(name);
    const std::optional<FileStamp> copy = StampOfFile(path);
    if (copy && copy->modified < now->modified - kAgeOfLeftover) QFile::remove(path);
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

QString WhyCopyCannotBeMade(const QFileInfo& file, const QFileDevice& copy) {
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return "Такої папки немає.";
  if (!folder.isWritable()) {
    return "У цю папку не можна записувати: вона лише для читання або у вас немає на це права.";
  }
  // What is left is rare enough to be told in the system's words.
  QString reason = copy.errorString();
  while (reason.endsWith('.')) reason.chop(1);
  return QString("Нового файла в цій папці створити не вдалося: %1.").arg(reason);
}

QString WhyWriteFailed(const QFileDevice& copy) {
  if (copy.error() == QFileDevice::ResourceError) return "На диску забракло місця.";
  return "Помилка запису на диск; можливо, на ньому забракло місця.";
}

// Puts the written copy in the place of the file, unless another program has saved the file since
// `version`, which then becomes the copy.
Status PutInPlace(const QString& copy, const QFileInfo& target, FileVersion* version) {
  const std::optional<FileStamp> written = StampOfFile(copy);
  // What another program has saved since the file was read is not replaced unasked. Between this
  // look and the rename there is no time for a save of its own.
  if (version && version->IsChangedAt(target.absoluteFilePath())) {
    return SaveError(target,
                     "Тим часом файл змінила інша програма або інший комп'ютер. Збережіть ще раз, "
                     "щоб вирішити, що з ним робити.");
  }
  if (!MoveOver(copy, target.absoluteFilePath())) {
    return SaveError(target,
                     "Новий файл не вдалося поставити на місце старого; можливо, той відкрито в "
                     "іншій програмі.");
  }
  if (version) {
    // Taken again in place, since some file systems number a file by where its name lies. Should
    // another save have come between, its file is not taken for this one.
    const std::optional<FileStamp> placed = StampOfFile(target.absoluteFilePath());
    const bool is_this_one =
        placed && written && placed->size == written->size && placed->modified == written->modified;
    *version = FileVersion(is_this_one ? placed : written);
  }
  return {};
}

}  // namespace

FileVersion FileVersion::Of(const QString& path) { return FileVersion(StampOfFile(path)); }

bool FileVersion::IsChangedAt(const QString& path) const {
  const std::optional<FileStamp> now = StampOfFile(path);
  return now && now != stamp_;
}

Status ReplaceFile(const QString& path, const std::function<Status(const WriteBytes&)>& fill,
                   FileVersion* version) {
  const QFileInfo target = FileToReplace(path);
  if (target.isDir()) return SaveError(target, "Під цією назвою вже є папка.");
  // Renaming would replace even a file that its owner has made read-only.
  if (target.exists() && !target.isWritable()) {
    return SaveError(target, "Файл лише для читання.");
  }
  if (FileNameLength(target.fileName()) > LongestFileName(target.absolutePath())) {
    return SaveError(target, "Назва файла задовга для цієї папки: виберіть коротшу.");
  }

  const QString prefix = target.absoluteDir().filePath(CopyPrefix(target));
  constexpr QIODevice::OpenMode kNewFile =
      QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
  QFile copy;
  for (int attempt = 0; attempt < 16 && !copy.isOpen(); ++attempt) {
    copy.setFileName(prefix + RandomPart());
    if (!copy.open(kNewFile) && !copy.exists()) break;
  }
  if (!copy.isOpen()) return SaveError(target, WhyCopyCannotBeMade(target, copy));
  const auto give_up = [&](const Status& status) {
    copy.remove();
    return status;
  };
  RemoveLeftoverCopies(prefix, copy.fileName());
  // The old file's permissions, before the copy holds a byte. They are not given when it is
  // created: on Windows they would then become its only access rights, not the folder's. A disk
  // that keeps no permissions of its own files refuses them, and gives the copy the same ones.
  if (target.exists() && !copy.setPermissions(target.permissions()) &&
      copy.permissions() != target.permissions()) {
    return give_up(SaveError(target, "Не вдалося надати новому файлу права доступу старого."));
  }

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

  const Status placed = PutInPlace(copy.fileName(), target, version);
  return placed.ok() ? placed : give_up(placed);
}

Status ReplaceFile(const QString& path, const QByteArray& contents, FileVersion* version) {
  return ReplaceFile(
      path,
      [&](const WriteBytes& write) {
        write(contents);
        return Status();
      },
      version);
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
