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

// Puts the closed file `from` in the place of `to` at one stroke, replacing it if it is there.
// Both lie in one folder.
bool MoveOver(const QString& from, const QString& to);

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
