// Finding, reading and safely replacing files.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "base/platform.h"
#include "base/result.h"

namespace keron {

// A file as this program last read or wrote it, so that a save over it can tell whether another
// program or computer has put something else there since. Taken before a file is read, so that a
// change made while it is being read counts as a change.
class FileVersion {
 public:
  // Of no file: any file found at the path later is another's.
  FileVersion() = default;
  explicit FileVersion(std::optional<FileStamp> stamp) : stamp_(stamp) {}
  static FileVersion Of(const QString& path);

  // Whether the path now leads to a file that is not this version. A file that is gone has lost
  // nothing that a save could keep.
  bool IsChangedAt(const QString& path) const;

 private:
  std::optional<FileStamp> stamp_;
};

// Adds bytes to the file being made. It is not buffered: hand it large pieces.
using WriteBytes = std::function<void(QByteArrayView)>;

// Replaces the file, or creates it, with what `fill` writes. Whatever fails, and whenever the
// program is killed, the file is afterwards wholly old or wholly new. The writes are checked here;
// `fill` returns an error only to give up for a reason of its own.
// With a `version`, the file is replaced only if it is still that version at the moment before, and
// `version` then becomes the file written.
Status ReplaceFile(const QString& path, const std::function<Status(const WriteBytes&)>& fill,
                   FileVersion* version = nullptr);
Status ReplaceFile(const QString& path, const QByteArray& contents, FileVersion* version = nullptr);

Result<QByteArray> ReadWholeFile(const QString& path);

// Whether both paths lead to one file, which need not exist.
bool IsSameFile(const QString& a, const QString& b);

Status RemoveFile(const QString& path);

// Succeeds also when the folder is there already.
Status MakeFolder(const QString& path);

// Copies a damaged file to a free name beside it, so that rewriting it destroys nothing.
Status KeepCopyOfDamagedFile(const QString& path);

// The path of `name` in `folder`, spelled as the file that is there; as given if there is none.
QString PathIgnoringCase(const QString& folder, const QString& name);

// A name from the lists made fit to propose in a save dialog: it can name no other folder.
QString ToFileName(QString name);

}  // namespace keron
