#include "base/platform.h"

#include <io.h>
#include <windows.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <bit>
#include <clocale>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "base/data_root.h"

namespace keron {
namespace {

// The name of the folder under the documents that an installed copy works in.
constexpr char kDocumentsFolderName[] = "КЕРОН";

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

constexpr wchar_t kUkrainian[] = L"uk-UA";
constexpr DWORD kSortKeyFlags = LCMAP_SORTKEY | SORT_STRINGSORT;

// The system's sort key of the text, or an empty one with the system's error code.
std::pair<QByteArray, DWORD> SortKey(const QString& text) {
  const auto* source = reinterpret_cast<const wchar_t*>(text.utf16());
  const int size = LCMapStringEx(kUkrainian, kSortKeyFlags, source, int(text.size()), nullptr, 0,
                                 nullptr, nullptr, 0);
  if (size <= 0) return {{}, GetLastError()};
  QByteArray key(size, Qt::Uninitialized);
  const int written =
      LCMapStringEx(kUkrainian, kSortKeyFlags, source, int(text.size()),
                    reinterpret_cast<wchar_t*>(key.data()), size, nullptr, nullptr, 0);
  if (written != size) return {{}, GetLastError()};
  return {key, ERROR_SUCCESS};
}

}  // namespace

struct ClassicNumbers::Previous {
  int per_thread;
  std::string locale;
};

// A C library that cannot keep the locale per thread (-1) changes it for the process, which holds
// too while the one thread that uses it writes the workbook.
ClassicNumbers::ClassicNumbers() {
  const int per_thread = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
  const char* locale = std::setlocale(LC_ALL, nullptr);
  auto previous = std::make_unique<Previous>(Previous{per_thread, locale ? locale : "C"});
  if (!std::setlocale(LC_ALL, "C")) {
    if (per_thread != -1) _configthreadlocale(per_thread);
    return;
  }
  previous_ = std::move(previous);
}

ClassicNumbers::~ClassicNumbers() {
  if (!previous_) return;
  std::setlocale(LC_ALL, previous_->locale.c_str());
  if (previous_->per_thread != -1) _configthreadlocale(previous_->per_thread);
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

// A second handle of the same open file, for overlapped reads: those of one handle opened without
// it wait for each other. Without it, the file's own handle reads one place at a time.
struct FileReader::Handle {
  HANDLE file;
  bool is_overlapped;
};

FileReader::FileReader(QFile& file) {
  // The C library gives the system's handle as a number.
  const auto own =
      reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));  // NOLINT(performance-no-int-to-ptr)
  const HANDLE reopened =
      ReOpenFile(own, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, FILE_FLAG_OVERLAPPED);
  handle_ = reopened == INVALID_HANDLE_VALUE ? std::make_unique<Handle>(Handle{own, false})
                                             : std::make_unique<Handle>(Handle{reopened, true});
}

FileReader::~FileReader() {
  if (handle_->is_overlapped) CloseHandle(handle_->file);
}

qint64 FileReader::ReadAt(qint64 offset, char* data, qint64 size) const {
  constexpr qint64 kMostAtOnce = 1 << 30;
  const HANDLE done_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!done_event) return 0;
  qint64 done = 0;
  while (done < size) {
    const qint64 place = offset + done;
    OVERLAPPED overlapped{};
    overlapped.Offset = static_cast<DWORD>(place & 0xFFFFFFFF);
    overlapped.OffsetHigh = static_cast<DWORD>(place >> 32);
    overlapped.hEvent = done_event;
    const auto wanted = static_cast<DWORD>(std::min(size - done, kMostAtOnce));
    DWORD got = 0;
    const bool started = ReadFile(handle_->file, data + done, wanted, nullptr, &overlapped) ||
                         GetLastError() == ERROR_IO_PENDING;
    if (!started || !GetOverlappedResult(handle_->file, &overlapped, &got, TRUE) || got == 0) {
      break;
    }
    done += got;
  }
  CloseHandle(done_event);
  return done;
}

int UsableProcessors() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  }
  return std::popcount(static_cast<unsigned long long>(process));
}

bool MoveOver(const QString& from, const QString& to) {
  const std::wstring source = WidePath(from), target = WidePath(to);
  return MoveFileExW(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::optional<FileStamp> StampOfFile(const QString& path) {
  // Asking for no more than its attributes, and sharing everything, hinders no other program.
  const HANDLE file = CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool found = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!found) return std::nullopt;

  const auto join = [](DWORD high, DWORD low) { return (quint64{high} << 32) | low; };
  // The system counts in tenths of a microsecond since 1601.
  constexpr qint64 k1601To1970 = 116'444'736'000'000'000;
  const auto ticks = static_cast<qint64>(
      join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
  return FileStamp{.volume = info.dwVolumeSerialNumber,
                   .file = join(info.nFileIndexHigh, info.nFileIndexLow),
                   .size = static_cast<qint64>(join(info.nFileSizeHigh, info.nFileSizeLow)),
                   .modified = (ticks - k1601To1970) * 100};
}

qsizetype LongestFileName(const QString& folder) {
  constexpr qsizetype kUsual = 255;
  const std::wstring path = WidePath(folder);
  std::wstring volume(path.size() + 2, L'\0');
  DWORD longest = 0;
  if (!GetVolumePathNameW(path.c_str(), volume.data(), static_cast<DWORD>(volume.size())) ||
      !GetVolumeInformationW(volume.c_str(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0) ||
      longest == 0) {
    return kUsual;
  }
  return longest;
}

qsizetype FileNameLength(QStringView name) { return name.size(); }

// Qt's sort keys on Windows hold the bytes of the system's key as 16-bit units, which then compare
// in the wrong order; the bytes themselves compare right.
QStringList SortedByUkrainianCollation(const QStringList& texts) {
  struct Keyed {
    bool failed;
    QByteArray key;
    QString text;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(texts.size());
  for (const QString& text : texts) {
    auto [key, error] = SortKey(text);
    if (error != ERROR_SUCCESS) {
      qWarning("The system gave no Ukrainian sort key (error %lu)",
               static_cast<unsigned long>(error));
    }
    keyed.push_back({error != ERROR_SUCCESS, std::move(key), text});
  }
  std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
    return std::tie(a.failed, a.key) < std::tie(b.failed, b.key);
  });

  QStringList sorted;
  for (const Keyed& one : keyed) sorted.append(one.text);
  return sorted;
}

Status CheckUkrainianCollation() {
  const auto [key, error] = SortKey("Ґава");
  if (error == ERROR_SUCCESS) return {};
  return Error{QString("Windows не впорядковує українські тексти (помилка %1): імена у звітах "
                       "можуть стояти не за абеткою.")
                   .arg(error)};
}

std::optional<QString> DefaultDataFolder() {
  if (!QFileInfo(NewDataFolderFiles()).isDir()) return std::nullopt;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/" +
         kDocumentsFolderName;
}

}  // namespace keron
