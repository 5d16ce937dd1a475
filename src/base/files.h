// Finding, reading and safely replacing files.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "base/result.h"

namespace keron {

// Adds bytes to the file being made. It is not buffered: hand it large pieces.
using WriteBytes = std::function<void(QByteArrayView)>;

// Replaces the file, or creates it, with what `fill` writes. Whatever fails, and whenever the
// program is killed, the file is afterwards wholly old or wholly new. The writes are checked here;
// `fill` returns an error only to give up for a reason of its own.
Status ReplaceFile(const QString& path, const std::function<Status(const WriteBytes&)>& fill);
Status ReplaceFile(const QString& path, const QByteArray& contents);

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
