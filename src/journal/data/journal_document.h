// The open journal: its records, its file, its totals and its one current row.
#pragma once

#include <QObject>

#include "base/files.h"
#include "journal/data/indicators.h"
#include "journal/data/journal_file.h"
#include "journal/data/journal_view.h"

namespace keron {

// A row of the journal: a record's index, or the entry row that follows the records.
using JournalRow = std::optional<int>;
inline constexpr std::nullopt_t kEntryRow = std::nullopt;

// Reads the files into `journal` one after the other, as if they were one. Returns what the user
// should be told about them. Only reads: it may run away from the user's thread.
[[nodiscard]] QStringList LoadJournalFiles(const QStringList& paths, Journal& journal,
                                           const RecordFilter& accepts = {});

class JournalDocument : public QObject {
  Q_OBJECT

 public:
  const Journal& journal() const { return journal_; }
  // Those that the list shows, kept up to date with every change of the records.
  const JournalValues& values() const { return values_; }

  // The file that holds exactly this journal and that Save may therefore replace; empty if none.
  const QString& file_name() const { return file_name_; }
  bool modified() const { return modified_; }
  // Whether it has held a record since it was last cleared.
  bool in_use() const { return in_use_; }

  // Nothing until they are asked for, and again after every change of the records.
  const std::optional<Indicators>& totals() const { return totals_; }
  void CalcTotals();

  JournalRow current() const { return current_; }
  const Record* CurrentRecord() const { return current_ ? &journal_[*current_] : nullptr; }
  void Select(JournalRow row);

  void ClearJournal();

  // In place of the journal, unnamed: the records loaded by LoadJournalFiles. Clear the journal
  // before loading, so that its records and the new ones are not held at once.
  void Open(Journal loaded);
  // Returns what the user should be told about the files, and leaves the journal unnamed.
  [[nodiscard]] QStringList Append(const QStringList& paths, const RecordFilter& accepts = {});
  // Names the journal after the file that holds exactly it, as that file was before it was read.
  void SetFileName(const QString& path, FileVersion as_read);

  // Replaces the journal's own file or makes a new one. Any other file is added to, and the
  // journal is then left unnamed, since the next save would erase what that file held. Its own
  // file is replaced only as this journal last read or wrote it or, when another program has
  // changed it since, as ChangedOwnFile found it; else the save fails and says why.
  Status SaveTo(const QString& path, const std::optional<FileVersion>& changed = std::nullopt);
  // Adds the journal to the file, also to its own, and leaves the journal unnamed.
  Status AddTo(const QString& path);
  bool IsOwnFile(const QString& path) const;
  // The version of its own file that is there now, if another program or computer has put it
  // there since this journal read or wrote that file.
  std::optional<FileVersion> ChangedOwnFile(const QString& path) const;

  // Over the record of that row, or as a new last record. The current row stays.
  void Store(Record record, JournalRow row);
  // A record from the network: over the same monitoring if the journal holds it.
  void Receive(Record record);

  void RemoveCurrent();
  void SortByDate();

 signals:
  // The records, the totals, the file name or the modified state have changed.
  void Changed();
  // Another row is current, or the rows have moved under the current one.
  void CurrentChanged();
  void Loaded();
  void Received();

 private:
  void NoteLoad();
  void KeepRoomForNewRecords();
  void NoteEdit();

  Journal journal_;
  JournalValues values_;
  QString file_name_;
  FileVersion file_version_;
  bool modified_ = false;
  bool in_use_ = false;
  std::optional<Indicators> totals_;
  JournalRow current_;
};

}  // namespace keron
