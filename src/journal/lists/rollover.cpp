#include "journal/lists/rollover.h"

#include <QDir>

#include "base/files.h"
#include "journal/data/file_fields.h"
#include "journal/data/lists_file.h"
#include "journal/data/possible_values.h"
#include "journal/data/school_years.h"

namespace keron {
namespace {

// Its classes are formed anew each year.
constexpr int kFirstSecondaryClass = 5;

Status WriteYear(const QString& path, const ListsTable& table) {
  if (Status made = MakeFolder(path); !made.ok()) return made;
  for (const QString& school : table.schools) {
    if (!table.SchoolHasLists(school)) continue;
    if (Status written = WriteSchoolFile(path, school, table); !written.ok()) return written;
  }
  return {};
}

}  // namespace

Result<YearStep> ProposeNewYear(const QString& data_root) {
  const std::optional<QString> newest = NewestYearFolder(ScanYearFolders(data_root));
  if (!newest) return Error{"Не знайдено жодної папки навчального року."};
  return YearStep{*newest, YearFolderName(ParseYearFolderName(*newest).value() + 1)};
}

ListsTable RolloverSchoolLists(ListsTable table) {
  for (SchoolList& list : table.lists) {
    if (auto* pupils = std::get_if<PupilList>(&list.content)) ++pupils->class_key.number;
    if (auto* teachers = std::get_if<TeacherList>(&list.content)) {
      for (auto& [name, code] : teachers->teachers) code = code.WithYears(code.Years() + 1);
    }
  }
  // The twelfth and later stay, as long as a class's text can hold their number.
  std::erase_if(table.lists, [](const SchoolList& list) {
    const auto* pupils = std::get_if<PupilList>(&list.content);
    return pupils && (pupils->class_key.number == kFirstSecondaryClass ||
                      !IsPossibleClassNumber(pupils->class_key.number));
  });
  return table;
}

Result<QStringList> CreateNewYear(const QString& data_root, const YearStep& step) {
  QDir root(data_root);
  if (root.exists(step.to)) return Error{QString("Папка \"%1\" вже існує.").arg(step.to)};

  const LoadedLists old = ReadYearLists(root.filePath(step.from));
  if (old.problems.contains(kCannotOpenFile)) return Error{kCannotOpenFile};

  // A half-made year would be the newest one, with no lists, and the old year's journal could no
  // longer be reached. So the year is made aside and renamed into place when it is whole; a kill
  // or a power cut before that leaves an unfinished folder that is never offered and is removed.
  RemoveUnfinishedYears(data_root);
  const QString unfinished = UnfinishedYearFolderName(step.to);
  Status written = WriteYear(root.filePath(unfinished), RolloverSchoolLists(old.table));
  if (written.ok() && !root.rename(unfinished, step.to)) {
    written = Error{QString("Не вдалося створити папку \"%1\".")
                        .arg(QDir::toNativeSeparators(root.filePath(step.to)))};
  }
  if (written.ok()) return old.problems;
  QDir(root.filePath(unfinished)).removeRecursively();
  return written.error();
}

}  // namespace keron
