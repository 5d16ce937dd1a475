// The folder in which a school's data lives, with the open school year and that year's lists.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

#include "base/files.h"
#include "base/result.h"
#include "base/settings.h"
#include "journal/data/journal.h"
#include "journal/data/lists_table.h"

namespace keron {

// Whatever offers a choice of school, class, subject or teacher refills itself on ListsChanged.
class DataFolder : public QObject {
  Q_OBJECT

 public:
  DataFolder(QString root, Settings settings, Calendar calendar);

  const QString& root() const { return root_; }
  const Settings& settings() const { return settings_; }
  QDate Today() const { return calendar_(); }

  const QString& year() const { return year_; }
  QString YearPath() const { return PathOfYear(year_); }
  QString PathOfYear(const QString& year) const;

  const ListsTable& lists() const { return lists_; }
  // Whether every list file of the year was read without a problem the last time.
  bool lists_are_whole() const { return lists_are_whole_; }
  // The codes of the year's list files that begin with our own prefix.
  QStringList OwnListFiles() const;

  // Both read the year's lists and return what the user should be told about them. The newest
  // year is made, from today's date, when there is none; when it has no lists but an older year
  // has, the user is told how to go back to them.
  [[nodiscard]] QStringList OpenNewestYear();
  [[nodiscard]] QStringList OpenYear(const QString& year);

  // Takes up list files that have been copied in or saved by someone else since they were read.
  // Lists in memory are not given up for a file that has since been damaged or deleted.
  void RereadLists();

  // Writes the school's lists out of `changed`, which becomes the table only if that succeeds. A
  // file that another program or computer has changed since it was read or written here is
  // replaced only if the question says so.
  Status SaveLists(const QString& school, ListsTable changed);

  // Asked with the file's path; without one, such a file is never replaced.
  using ReplaceQuestion = std::function<bool(const QString& path)>;
  void AskBeforeReplacingChanges(ReplaceQuestion question) { may_replace_ = std::move(question); }

 signals:
  // The lists have been read anew or saved.
  void ListsChanged();
  // Follows ListsChanged when they have been read anew.
  void YearOpened();

 private:
  QString root_;
  Settings settings_;
  Calendar calendar_;
  QString year_;
  ListsTable lists_;
  bool lists_are_whole_ = true;
  // By their paths, the list files as they were read or written last.
  QHash<QString, FileVersion> versions_;
  ReplaceQuestion may_replace_;
};

}  // namespace keron
