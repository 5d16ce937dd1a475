/*
 * Chooses the year folder, holds its lists in memory and tells listeners when they change.
 * `versions_` remembers the state of the files that the lists in memory came from; SaveLists
 * checks it to notice a file written by someone else, so it must move on together with `lists_`.
 */
#include "journal/data/data_folder.h"

#include <QDir>

#include "base/files.h"
#include "journal/data/lists_file.h"
#include "journal/data/school_years.h"

namespace keron {
namespace {

std::optional<QString> LatestYearWithLists(const QDir& root, QStringList folders) {
  folders.removeIf(
      [&](const QString& name) { return ListFileNames(root.filePath(name)).isEmpty(); });
  return NewestYearFolder(folders);
}

QString YearWithoutListsMessage(const QDir& root, const QString& year, const QString& older) {
  return QString(
             "У папці навчального року \"%1\" немає жодного файла списків, тому журналом "
             "користуватися не можна.\n"
             "Списки є в році \"%2\". Щоб працювати з ними, перейменуйте папку\n%3\n"
             "(наприклад, на \"%1 без списків\") і запустіть програму знову.")
      .arg(year, older, QDir::toNativeSeparators(root.filePath(year)));
}

}  // namespace

DataFolder::DataFolder(QString root, Settings settings, Calendar calendar)
    : root_(std::move(root)), settings_(std::move(settings)), calendar_(std::move(calendar)) {}

QString DataFolder::PathOfYear(const QString& year) const { return QDir(root_).filePath(year); }

QStringList DataFolder::OwnListFiles() const {
  QStringList codes = lists_.schools;
  codes.removeIf([this](const QString& code) {
    // The dash belongs to the comparison: prefix "12" takes "12-3" but not "123-1".
    return !code.startsWith(settings_.prefix + "-", Qt::CaseInsensitive);
  });
  return codes;
}

QStringList DataFolder::OpenNewestYear() {
  // Unfinished years go before the scan, so that none is picked as the newest.
  RemoveUnfinishedYears(root_);
  const QStringList folders = ScanYearFolders(root_);
  // Without any year folder, the name comes from today's year.
  const QString year = NewestYearFolder(folders).value_or(YearFolderName(Today().year()));
  const Status made = MakeFolder(PathOfYear(year));
  // The year is opened even if its folder could not be made; that error is then put first.
  QStringList problems = OpenYear(year);
  if (!made.ok()) problems.prepend(made.error().message);
  if (const std::optional<QString> older = LatestYearWithLists(root_, folders)) {
    // If the opened year has lists, it is itself the latest with lists, and no message is added.
    if (*older != year) problems.append(YearWithoutListsMessage(root_, year, *older));
  }
  return problems;
}

QStringList DataFolder::OpenYear(const QString& year) {
  year_ = year;
  LoadedLists loaded = ReadYearLists(YearPath());
  lists_ = std::move(loaded.table);
  lists_are_whole_ = loaded.problems.isEmpty();
  versions_ = std::move(loaded.versions);
  // Sent after all the members are set, so listeners see one consistent year.
  emit ListsChanged();
  emit YearOpened();
  return loaded.problems;
}

void DataFolder::RereadLists() {
  LoadedLists loaded = ReadYearLists(YearPath());
  const bool is_whole = loaded.problems.isEmpty() && !loaded.table.lists.empty();
  // An incomplete or empty reading does not replace lists already in memory. `versions_` also
  // stays old, so a later save still notices the changed file.
  if (!is_whole && !lists_.lists.empty() && loaded.table != lists_) return;
  // The files now hold what is in memory.
  versions_ = std::move(loaded.versions);
  if (loaded.table == lists_) return;
  lists_ = std::move(loaded.table);
  lists_are_whole_ = loaded.problems.isEmpty();
  emit ListsChanged();
}

Status DataFolder::SaveLists(const QString& school, ListsTable changed) {
  const QString path = SchoolFilePath(YearPath(), school);
  // A file that was not there when the lists were read is another's if it is there now.
  FileVersion version = versions_.value(path);
  if (version.IsChangedAt(path)) {
    // Without a handler to ask, a changed file is not replaced.
    if (!may_replace_ || !may_replace_(path)) {
      return Error{QString("Списки не збережено: файл \"%1\" лишився таким, яким його записала "
                           "інша програма або інший комп'ютер.\n"
                           "Щоб побачити, що в ньому тепер, закрийте списки й відкрийте їх знову.")
                       .arg(QDir::toNativeSeparators(path))};
    }
    // Replacing was agreed to, so the write starts from the file as it is now.
    version = FileVersion::Of(path);
  }
  // `version` is a local copy; on failure, the lists and versions in memory stay as they were.
  if (Status written = WriteSchoolFile(YearPath(), school, changed, &version); !written.ok()) {
    return written;
  }
  versions_.insert(path, version);
  lists_ = std::move(changed);
  if (!lists_.schools.contains(school)) lists_.schools.append(school);
  emit ListsChanged();
  return {};
}

}  // namespace keron
