// List files, "School_<code>.dbs": for each list a header block and a block for each item.
#pragma once

#include <QHash>

#include "base/files.h"
#include "base/result.h"
#include "journal/data/lists_table.h"

namespace keron {

// Adds the file's lists. When it is damaged, its whole lists are still added and an error says so.
Status ReadSchoolFile(const QString& path, std::vector<SchoolList>& lists);

struct LoadedLists {
  ListsTable table;
  QStringList problems;  // One for each file that could not be read whole.
  // By their paths, the files as they were before they were read.
  QHash<QString, FileVersion> versions;
};

// The names of the list files in a school-year folder.
QStringList ListFileNames(const QString& year_path);

// Reads every list file of a school-year folder.
LoadedLists ReadYearLists(const QString& year_path);

// The path of the school's file in that folder.
QString SchoolFilePath(const QString& year_path, const QString& school);

// Replaces the school's file in that folder, which is made if need be, with the school's lists.
// A file that is damaged is first copied aside. With a `version`, only that version of the file is
// replaced (ReplaceFile).
Status WriteSchoolFile(const QString& year_path, const QString& school, const ListsTable& table,
                       FileVersion* version = nullptr);

}  // namespace keron
