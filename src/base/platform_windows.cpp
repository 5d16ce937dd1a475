#include "base/platform.h"

#include <io.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <clocale>
#include <string>

namespace keron {
namespace {

// The name of the folder under the documents that an installed copy works in.
constexpr char kDocumentsFolderName[] = "КЕРОН";

// An installed copy keeps the files of a new data folder here, beside the program.
constexpr char kNewDataFolder[] = "data";

// The path in the ANSI code page, if that holds all of its characters.
QByteArray AnsiName(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  const QByteArray name = native.toLocal8Bit();
  return QString::fromLocal8Bit(name) == native ? name : QByteArray();
}

// The path as Windows takes it, also when it is longer than MAX_PATH, as Qt's own calls do.
std::wstring WidePath(const QString& path) {
  QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  if (native.size() >= MAX_PATH && !native.startsWith(R"(\\?\)")) {
    native = native.startsWith(R"(\\)") ? R"(\\?\UNC)" + native.sliced(1) : R"(\\?\)" + native;
  }
  return native.toStdWString();
}

bool CopyContents(const QString& from, QFile& to) {
  QFile source(from);
  return source.open(QIODevice::ReadOnly) && to.write(source.readAll()) == source.size() &&
         to.flush();
}

Status PrepareDataFolder(const QString& folder) {
  const Error failure{
      QString("Не вдалося підготувати папку даних \"%1\".").arg(QDir::toNativeSeparators(folder))};
  if (!QDir().mkpath(folder)) return failure;
  const QDir new_data(QCoreApplication::applicationDirPath() + "/" + kNewDataFolder);
  for (const QFileInfo& file : new_data.entryInfoList(QDir::Files)) {
    // Windows finds files whatever their case, and so does the program.
    const QString target = folder + "/" + file.fileName();
    if (!QFileInfo::exists(target) && !QFile::copy(file.filePath(), target)) return failure;
    // A copy keeps the read-only mark that the installed file has.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
  }
  if (!QDir::setCurrent(folder)) return failure;
  return {};
}

}  // namespace

struct ClassicNumbers::Previous {
  int per_thread;
  std::string locale;
};

ClassicNumbers::ClassicNumbers() {
  const int per_thread = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
  const char* locale = std::setlocale(LC_ALL, nullptr);
  previous_.reset(new Previous{per_thread, locale ? locale : "C"});
  std::setlocale(LC_ALL, "C");
}

ClassicNumbers::~ClassicNumbers() {
  std::setlocale(LC_ALL, previous_->locale.c_str());
  _configthreadlocale(previous_->per_thread);
}

LibraryPath::LibraryPath(const QString& path, Use use) : path_(path), name_(AnsiName(path)) {
  if (!name_.isEmpty()) return;
  copy_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/keron-XXXXXX.tmp");
  if (!copy_->open() || (use == Use::kRead && !CopyContents(path, *copy_))) return;
  copy_->close();
  name_ = AnsiName(copy_->fileName());
}

LibraryPath::~LibraryPath() = default;

bool LibraryPath::Commit() {
  if (!copy_) return true;
  QFile target(path_);
  return target.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         CopyContents(copy_->fileName(), target);
}

bool SyncToDisk(QFile& file) { return _commit(file.handle()) == 0; }

bool MoveOver(const QString& from, const QString& to) {
  const std::wstring source = WidePath(from), target = WidePath(to);
  return MoveFileExW(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// Qt's sort keys on Windows hold the bytes of the system's key as 16-bit units, which then compare
// in the wrong order; the bytes themselves compare right.
QStringList SortedByUkrainianCollation(const QStringList& texts) {
  constexpr DWORD kFlags = LCMAP_SORTKEY | SORT_STRINGSORT;
  const auto key_of = [](const QString& text) {
    const auto* source = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size =
        LCMapStringEx(L"uk-UA", kFlags, source, int(text.size()), nullptr, 0, nullptr, nullptr, 0);
    QByteArray key(size, Qt::Uninitialized);
    LCMapStringEx(L"uk-UA", kFlags, source, int(text.size()),
                  reinterpret_cast<wchar_t*>(key.data()), size, nullptr, nullptr, 0);
    return key;
  };
  std::vector<std::pair<QByteArray, QString>> keyed;
  keyed.reserve(texts.size());
  for (const QString& text : texts) keyed.emplace_back(key_of(text), text);
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });

  QStringList sorted;
  for (const auto& [key, text] : keyed) sorted.append(text);
  return sorted;
}

Result<QString> StartingDataRoot(const QStringList& arguments) {
  QString folder;
  if (arguments.size() > 1) {
    folder = QDir(arguments[1]).absolutePath();
  } else if (QFileInfo(QCoreApplication::applicationDirPath() + "/" + kNewDataFolder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/" +
             kDocumentsFolderName;
  } else {
    return QDir::currentPath();
  }
  if (const Status prepared = PrepareDataFolder(folder); !prepared.ok()) return prepared.error();
  return QDir::currentPath();
}

}  // namespace keron
