// What Linux and Windows do differently, for the few places that care. CMake builds one of
// platform_posix.cpp and platform_windows.cpp.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <memory>

#include "base/result.h"

namespace keron {

// While it lives, the C library formats numbers with a decimal point on this thread, as the file
// formats of the libraries want, whatever the user's locale.
class ClassicNumbers {
 public:
  ClassicNumbers();
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;
  ~ClassicNumbers();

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

// Puts the closed file `from` in the place of `to` at one stroke, replacing it if it is there.
// Both lie in one folder.
bool MoveOver(const QString& from, const QString& to);

// In the order of the Ukrainian alphabet, equals kept in their order. Blanks and punctuation count.
QStringList SortedByUkrainianCollation(const QStringList& texts);

// The folder that the program works in, from its command line. Linux: the current folder.
// Windows: the folder named on the command line; else, for an installed copy, one under the
// user's documents; else the current folder. A folder other than the current one is created and
// given the files of a new data folder that it lacks, and made current.
Result<QString> StartingDataRoot(const QStringList& arguments);

}  // namespace keron
