#include "journal/data/journal_file.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "base/files.h"
#include "journal/data/journal_blocks.h"
#include "journal/data/journal_pieces.h"

namespace keron {
namespace {

using namespace journal_blocks;

constexpr int kChunkSize = 1024 * kBlockSize;  // Written at a time.

// Finds duplicates without going through the whole journal for each record loaded.
class MonitoringIndex {
 public:
  explicit MonitoringIndex(Journal& journal) {
    for (Record& record : journal) Add(&record, MonitoringHash(record));
  }

  void Add(Record* record, size_t hash) { records_.insert(hash, record); }

  Record* FindLast(const Record& record, size_t hash) const {
    // QMultiHash yields the most recently added first.
    const auto [first, last] = records_.equal_range(hash);
    const auto found = std::find_if(
        first, last, [&](const Record* known) { return IsSameMonitoring(*known, record); });
    return found == last ? nullptr : *found;
  }

 private:
  QMultiHash<size_t, Record*> records_;
};

// The records wait where they were made until the whole file is read; the journal then grows once,
// by as many as are new and the room for new records after them.
class JournalReader {
 public:
  JournalReader(QFile& file, Journal& journal) : file_(file), journal_(journal) {}

  // Returns false when the rest of the file cannot be reached.
  bool ReadAll(const RecordFilter& accepts, std::optional<int> helpers) {
    const bool reached_end = ReadRecordsInPieces(
        file_, accepts,
        [this](std::vector<ReadRecord>& records, bool of_one_thread) {
          StoreAll(records, of_one_thread);
        },
        helpers);
    journal_.reserve(journal_.size() + new_records_.size() + kRoomForNewRecords);
    for (Record* record : new_records_) journal_.push_back(std::move(*record));
    return reached_end;
  }

  int damaged_records() const { return damaged_records_; }

 private:
  void StoreAll(std::vector<ReadRecord>& records, bool of_one_thread) {
    const size_t known = new_records_.size();
    for (ReadRecord& read : records) {
      if (read.is_refused) continue;
      if (read.is_sound) {
        if (!of_one_thread) ShareTexts(read.record);
        Store(read.record, read.monitoring_hash);
      } else {
        ++damaged_records_;
      }
    }
    // Its new records stay where they are; a piece with none, refused or replacing, is let go.
    if (new_records_.size() > known) pieces_.push_back(std::move(records));
  }

  // The threads that make records each have their own copy of a text. The fields of a record get
  // the one copy that the load keeps, so that the reports that go by them compare texts that are
  // one. The pupils' names are kept once for the whole program already.
  void ShareTexts(Record& record) {
    for (QString* text : {&record.school, &record.class_key.letter, &record.class_key.subgroup,
                          &record.subject, &record.teacher, &record.kind, &record.topic}) {
      Share(*text);
    }
  }

  void Share(QString& text) {
    if (text.isEmpty()) return;
    const auto known = by_data_.constFind(text.constData());
    if (known != by_data_.constEnd()) {
      text = *known;
      return;
    }
    const QString& kept = *by_text_.insert(text);
    by_data_.insert(text.constData(), kept);
    text = kept;
  }

  void Store(Record& record, size_t hash) {
    Record* const duplicate = index_.FindLast(record, hash);
    if (record.kind == legacy_kind_) {
      const int month = record.date.month();
      record.kind = month < 3 || month > 8 ? "1-й семестр" : "2-й семестр";
    }
    if (duplicate) {
      *duplicate = std::move(record);
    } else {
      new_records_.push_back(&record);
      index_.Add(&record, hash);
    }
  }

  const QString legacy_kind_ = kLegacySemesterKind;
  QFile& file_;
  Journal& journal_;
  MonitoringIndex index_{journal_};
  std::vector<std::vector<ReadRecord>> pieces_;
  std::vector<Record*> new_records_;      // In the file's order, in `pieces_`.
  QSet<QString> by_text_;                 // The one copy of each text.
  QHash<const QChar*, QString> by_data_;  // By where a helper's copy of it lies.
  int damaged_records_ = 0;
};

void AppendRecordBlocks(const Record& record, QByteArray& bytes) {
  BlockWriter(bytes, kBlockSize)
      .Text(kSchool, record.school)
      .Text(kSubject, record.subject)
      .Int(kClassNumber, record.class_key.number)
      .Text(kLetter, record.class_key.letter)
      .Text(kSubgroup, record.class_key.subgroup)
      .Text(kTeacher, record.teacher)
      .Text(kKind, record.kind)
      .Text(kDate, JournalDateText(record.date))
      .Text(kTopic, record.topic)
      .Text(kCode, ScrambleCodeText(record.teacher_code.text()))
      .Int(kPupilCount, static_cast<int>(record.marks.size()));
  for (const auto& [pupil, mark] : record.marks)
    BlockWriter(bytes, kBlockSize).Text(kPupil, pupil.text());
  for (const auto& [pupil, mark] : record.marks) {
    BlockWriter(bytes, kBlockSize).Byte(kMarkOffset, mark);
  }
}

Status WriteRecords(const Journal& journal, const WriteBytes& write) {
  QByteArray chunk;
  for (const Record& record : journal) {
    AppendRecordBlocks(record, chunk);
    if (chunk.size() < kChunkSize) continue;
    write(chunk);
    chunk.resize(0);
  }
  write(chunk);
  return {};
}

bool CanReachEnd(QFile& file) {
  Journal unused;
  const auto keeps_none = [](const Record&, const QString&) { return false; };
  return JournalReader(file, unused).ReadAll(keeps_none, std::nullopt);
}

Error CannotAppendTo(const QString& path) {
  return {QString("Файл \"%1\" пошкоджено або недоступний, тому дописати до нього не можна.\n"
                  "Збережіть журнал під іншою назвою.")
              .arg(QDir::toNativeSeparators(path))};
}

}  // namespace

Status LoadJournalFile(const QString& path, Journal& journal, const RecordFilter& accepts,
                       std::optional<int> helpers) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return Error{kCannotOpenFile};

  JournalReader reader(file, journal);
  const bool reached_end = reader.ReadAll(accepts, helpers);
  if (reached_end && reader.damaged_records() == 0) return {};

  QString message = QString("Файл \"%1\" пошкоджено.").arg(QDir::toNativeSeparators(path));
  if (reader.damaged_records() > 0) {
    message += QString("\nПропущено записів із хибними даними: %1.").arg(reader.damaged_records());
  }
  if (!reached_end) message += "\nКінець файла прочитати не вдалося.";
  return Error{message + "\nЗавантажено лише цілі записи."};
}

Status SaveJournalFile(const QString& path, const Journal& journal, FileVersion* version) {
  return ReplaceFile(
      path, [&](const WriteBytes& write) { return WriteRecords(journal, write); }, version);
}

Status AppendToJournalFile(const QString& path, const Journal& journal) {
  FileVersion as_read = FileVersion::Of(path);
  QFile old_file(path);
  if (!old_file.exists()) return SaveJournalFile(path, journal, &as_read);

  // Records added after a broken one could never be read back.
  if (!old_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !CanReachEnd(old_file) ||
      !old_file.seek(0)) {
    return CannotAppendTo(path);
  }
  return ReplaceFile(
      path,
      [&](const WriteBytes& write) -> Status {
        while (!old_file.atEnd()) {
          const QByteArray chunk = old_file.read(kChunkSize);
          if (chunk.isEmpty()) return CannotAppendTo(path);
          write(chunk);
        }
        // Windows cannot put the new file in place of one that is still open.
        old_file.close();
        return WriteRecords(journal, write);
      },
      &as_read);
}

}  // namespace keron
