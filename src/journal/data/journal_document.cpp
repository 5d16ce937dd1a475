/*
 * Holds the open journal and keeps its values, totals, file name and current row in step with the
 * records, signalling once they agree. Loads end in NoteLoad, which leaves the journal unnamed, so
 * SetFileName has to come after Open. Stored and removed records pass through NoteEdit, which
 * drops the totals until they are asked for again. Saving carries the file's version along, to
 * notice a change made by another program.
 */
#include "journal/data/journal_document.h"

#include <QFileInfo>
#include <algorithm>

#include "base/files.h"

namespace keron {

QStringList LoadJournalFiles(const QStringList& paths, Journal& journal,
                             const RecordFilter& accepts) {
  QStringList problems;
  for (const QString& path : paths) {
    // A damaged file does not stop the loop, and its sound records stay in the journal.
    const Status loaded = LoadJournalFile(path, journal, accepts);
    if (!loaded.ok()) problems.append(loaded.error().message);
  }
  return problems;
}

void JournalDocument::CalcTotals() {
  totals_ = CalcJournalAverages(journal_);
  emit Changed();
}

void JournalDocument::Select(JournalRow row) {
  Q_ASSERT(!row || (*row >= 0 && *row < std::ssize(journal_)));
  if (std::exchange(current_, row) != row) emit CurrentChanged();
}

void JournalDocument::ClearJournal() {
  journal_ = {};
  values_ = {};
  file_name_.clear();
  file_version_ = {};
  modified_ = in_use_ = false;
  totals_.reset();
  current_ = kEntryRow;
  emit Changed();
  emit CurrentChanged();
}

void JournalDocument::Open(Journal loaded) {
  journal_ = std::move(loaded);
  // Reset before NoteLoad, which marks the journal as in use again only if it holds records.
  modified_ = in_use_ = false;
  NoteLoad();
}

QStringList JournalDocument::Append(const QStringList& paths, const RecordFilter& accepts) {
  // Set before NoteLoad sends Changed, and even when no record is accepted.
  modified_ = true;
  QStringList problems = LoadJournalFiles(paths, journal_, accepts);
  NoteLoad();
  return problems;
}

void JournalDocument::NoteLoad() {
  KeepRoomForNewRecords();
  values_ = JournalValues(journal_);
  file_name_.clear();
  file_version_ = {};
  in_use_ = in_use_ || !journal_.empty();
  totals_.reset();
  current_ = kEntryRow;
  emit Changed();
  emit CurrentChanged();
  emit Loaded();
}

void JournalDocument::SetFileName(const QString& path, FileVersion as_read) {
  file_name_ = path;
  file_version_ = as_read;
  emit Changed();
}

bool JournalDocument::IsOwnFile(const QString& path) const {
  return !file_name_.isEmpty() && IsSameFile(path, file_name_);
}

std::optional<FileVersion> JournalDocument::ChangedOwnFile(const QString& path) const {
  if (!IsOwnFile(path) || !file_version_.IsChangedAt(path)) return std::nullopt;
  return FileVersion::Of(path);
}

Status JournalDocument::SaveTo(const QString& path, const std::optional<FileVersion>& changed) {
  const bool is_own = IsOwnFile(path);
  if (!is_own && QFileInfo::exists(path)) return AddTo(path);
  // A new file must still be new when it is put in place.
  FileVersion version = changed.value_or(is_own ? file_version_ : FileVersion());
  // Works on a copy of the version, so a failed save leaves the journal's name, version and
  // modified state as they were.
  if (Status saved = SaveJournalFile(path, journal_, &version); !saved.ok()) return saved;
  modified_ = false;
  SetFileName(path, version);
  return {};
}

Status JournalDocument::AddTo(const QString& path) {
  if (Status saved = AppendToJournalFile(path, journal_); !saved.ok()) return saved;
  modified_ = false;
  SetFileName({}, {});
  return {};
}

// So much room and no more: a journal grown by edits, then appended to, may have room for nearly as
// many again. A load leaves just as much, unless the journal had grown before.
void JournalDocument::KeepRoomForNewRecords() {
  const size_t capacity = journal_.size() + kRoomForNewRecords;
  if (journal_.capacity() == capacity) return;
  // reserve never shrinks a vector, so the records move to a new one: 3000 records get room for
  // 4024.
  Journal kept;
  kept.reserve(capacity);
  std::ranges::move(journal_, std::back_inserter(kept));
  journal_ = std::move(kept);
}

void JournalDocument::Store(Record record, JournalRow row) {
  // The values are updated before the records move: the new record is given up by its move, and
  // the old one is overwritten.
  values_.Add(record);
  if (row) {
    values_.Remove(journal_[*row]);
    journal_[*row] = std::move(record);
  } else {
    journal_.push_back(std::move(record));
  }
  in_use_ = true;
  NoteEdit();
}

void JournalDocument::Receive(Record record) {
  const JournalRow row = FindDuplicateRecord(journal_, record);
  Store(std::move(record), row);
  emit Received();
}

void JournalDocument::RemoveCurrent() {
  if (!current_) {
    totals_.reset();
    emit Changed();
  } else {
    values_.Remove(journal_[*current_]);
    journal_.erase(journal_.begin() + *current_);
    // The record after the removed one slides into its row and becomes current; when the last was
    // removed, the entry row does.
    if (*current_ == std::ssize(journal_)) current_ = kEntryRow;
    NoteEdit();
  }
  emit CurrentChanged();
}

void JournalDocument::SortByDate() {
  // A journal already in order is not marked as modified.
  if (std::ranges::is_sorted(journal_, {}, &Record::date)) return;
  keron::SortByDate(journal_);
  modified_ = true;
  emit Changed();
  // The row number stays, though another record may now stand there.
  if (current_) emit CurrentChanged();
}

void JournalDocument::NoteEdit() {
  modified_ = true;
  totals_.reset();
  emit Changed();
}

}  // namespace keron
