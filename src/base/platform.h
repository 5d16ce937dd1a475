// What Linux and Windows do differently, for the few places that care. CMake builds one of
// platform_linux.cpp and platform_windows.cpp.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <memory>
#include <optional>

#include "base/result.h"

namespace keron {

// While it lives, the C library formats numbers with a decimal point on this thread, as the file
// formats of the libraries want, whatever the user's locale. This is the program's one way of
// holding numbers in the C locale: whatever hands numbers to a C library keeps one alive.
class ClassicNumbers {
 public:
  ClassicNumbers();
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;
  ~ClassicNumbers();

  // False if the system could not switch, and numbers may come out in the user's locale.
  bool ok() const { return previous_ != nullptr; }

 private:
  struct Previous;
  std::unique_ptr<Previous> previous_;
};

// The name by which a C library that takes a narrow path opens a file. Windows reads such a path
// in its ANSI code page, which may lack some of its characters; the library then works on a copy
// with a plain name in the temporary folder.
class LibraryPath {
 public:
  enum class Use { kRead, kWrite };

  LibraryPath(const QString& path, Use use);
  LibraryPath(const LibraryPath&) = delete;
  LibraryPath& operator=(const LibraryPath&) = delete;
  ~LibraryPath();

  // Empty if no such name could be made.
  const QByteArray& name() const { return name_; }

  // After the library has written the file: puts what it wrote at the path.
  bool Commit();

 private:
  QString path_;
  QByteArray name_;
  std::unique_ptr<QTemporaryFile> copy_;
};

// Sends what has been written to the open file to the disk, so that it survives a power cut.
bool SyncToDisk(QFile& file);

// Reads an open file at any place, for several threads at once. The file stays open meanwhile.
class FileReader {
 public:
  explicit FileReader(QFile& file);
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  // How many bytes it has put at `data`: fewer than `size` only at the end of the file or on an
  // error.
  qint64 ReadAt(qint64 offset, char* data, qint64 size) const;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

// How many processors the program may run on: those that its affinity allows, which may be fewer
// than the computer has. At least one.
int UsableProcessors();

// Puts the closed file `from` in the place of `to` at one stroke, replacing it if it is there.
// Both lie in one folder. Once it has returned true, a power cut keeps the new file in place, as
// far as the file system can promise it.
bool MoveOver(const QString& from, const QString& to);

// What tells one version of a file from another without reading it. Every write changes the time,
// which the system keeps to a fraction of a microsecond; a save puts a new file in place, which
// the system numbers apart from the old one where its file system numbers files.
struct FileStamp {
  quint64 volume = 0;  // Where the file system numbers its files: which file system, which file.
  quint64 file = 0;
  qint64 size = 0;
  qint64 modified = 0;  // Nanoseconds since 1970, as finely as the system keeps them.

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Of the file at the path, a link followed; nothing if there is none or it cannot be looked at.
std::optional<FileStamp> StampOfFile(const QString& path);

// How long the name of a file in that folder may be, and how long a name is, both as the system
// counts: Linux in bytes of UTF-8, Windows in UTF-16 units.
qsizetype LongestFileName(const QString& folder);
qsizetype FileNameLength(QStringView name);

// In the order of the Ukrainian alphabet, equals kept in their order. Blanks and punctuation count.
// A text that the system cannot key sorts after the others, in the order given, and is warned of.
QStringList SortedByUkrainianCollation(const QStringList& texts);

// Whether the system orders Ukrainian texts; the program says so at its start when it does not.
Status CheckUkrainianCollation();

// The data folder of a start with none named on the command line, if this system has one for this
// copy: on Windows, an installed copy (one with the files of a new data folder beside it) works in
// a folder under the user's documents. Linux has none: the program works in the current folder.
std::optional<QString> DefaultDataFolder();

}  // namespace keron
