// The data folder that the program works in, chosen and prepared at its start.
#pragma once

#include <QString>
#include <QStringList>

#include "base/result.h"

namespace keron {

// The folder named first on the command line; else the system's default for this copy
// (DefaultDataFolder); else the current folder, untouched. A folder other than the current one is
// created, given the files of a new data folder that it lacks, and made current.
Result<QString> StartingDataRoot(const QStringList& arguments);

// The files of a new data folder: those of `data` beside the program. The build puts them there,
// and the installer beside keron.exe.
QString NewDataFolderFiles();

// Creates the folder if need be and copies into it each file of `new_data` that it lacks, whatever
// the case of its name there.
Status PrepareDataFolder(const QString& folder, const QString& new_data);

}  // namespace keron
