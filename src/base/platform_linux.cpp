/*
 * Answers the platform's questions with POSIX and glibc calls, and orders texts with Qt's
 * collator. Paths are encoded by QFile::encodeName before a system call gets them. Failures come
 * back as false, an empty value, a short count or a fallback, so the caller has to look at the
 * result where one is offered.
 */
#include "base/platform.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <thread>

namespace keron {

struct ClassicNumbers::Previous {
  locale_t classic;
  locale_t previous;
};

ClassicNumbers::ClassicNumbers() {
  const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
  if (classic == locale_t{}) return;
  // Switches this thread only and returns the locale it had, which the destructor puts back. The
  // object must therefore die on the thread that made it.
  const locale_t previous = uselocale(classic);
  if (previous == locale_t{}) {
    freelocale(classic);
    return;
  }
  previous_ = std::make_unique<Previous>(Previous{classic, previous});
}

ClassicNumbers::~ClassicNumbers() {
  if (!previous_) return;
  // The thread has to leave the classic locale before that is freed, as a locale in use must not
  // be.
  uselocale(previous_->previous);
  freelocale(previous_->classic);
}

// The encoded path serves for reading and writing alike, so no copy is made and Commit has nothing
// left to move.
LibraryPath::LibraryPath(const QString& path, Use /*use*/)
    : path_(path), name_(QFile::encodeName(path)) {}

LibraryPath::~LibraryPath() = default;

bool LibraryPath::Commit() { return true; }

bool SyncToDisk(QFile& file) { return ::fsync(file.handle()) == 0; }

struct FileReader::Handle {
  // Borrowed from the QFile, which remains its owner and closes it.
  int descriptor;
};

FileReader::FileReader(QFile& file) : handle_(std::make_unique<Handle>(Handle{file.handle()})) {}

FileReader::~FileReader() = default;

qint64 FileReader::ReadAt(qint64 offset, char* data, qint64 size) const {
  qint64 done = 0;
  while (done < size) {
    // pread leaves the file position alone, so threads can share the descriptor. After a short
    // read the loop goes on behind it: 100 of 300 bytes got, then 200 wanted at offset + 100.
    const ssize_t got = ::pread(handle_->descriptor, data + done, size - done, offset + done);
    // A signal came before any byte was read, which is no error of the file.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += got;
  }
  return done;
}

int UsableProcessors() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) {
    // hardware_concurrency may return 0 when it cannot tell, hence the lower bound of 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  }
  return std::max(1, CPU_COUNT(&allowed));
}

bool MoveOver(const QString& from, const QString& to) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
    return false;
  }
  // The new name is written in the folder, which a power cut would otherwise find as it was. A
  // file system that cannot flush a folder, as some network ones, keeps the file in place all the
  // same: the rename is done.
  const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

std::optional<FileStamp> StampOfFile(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  constexpr qint64 kNanoseconds = 1'000'000'000;
  return FileStamp{.volume = status.st_dev,
                   .file = status.st_ino,
                   .size = status.st_size,
                   .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

qsizetype LongestFileName(const QString& folder) {
  // -1 stands for an error as well as for no limit; both fall back to NAME_MAX.
  const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  return longest > 0 ? longest : NAME_MAX;
}

qsizetype FileNameLength(QStringView name) { return QFile::encodeName(name.toString()).size(); }

QStringList SortedByUkrainianCollation(const QStringList& texts) {
  const QCollator collator{QLocale(QLocale::Ukrainian)};
  std::vector<std::pair<QCollatorSortKey, QString>> keyed;
  keyed.reserve(texts.size());
  // Each key is made once here, not anew in every comparison. The sort looks at keys alone, so
  // texts with equal keys keep their given order.
  for (const QString& text : texts) keyed.emplace_back(collator.sortKey(text), text);
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });

  QStringList sorted;
  for (const auto& [key, text] : keyed) sorted.append(text);
  return sorted;
}

// Qt carries its own collation rules, so there is nothing the system could lack.
Status CheckUkrainianCollation() { return {}; }

std::optional<QString> DefaultDataFolder() { return std::nullopt; }

}  // namespace keron
