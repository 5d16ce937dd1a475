#include "journal/data/journal_file.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "base/cp1251.h"
#include "base/files.h"
#include "base/parallel.h"
#include "journal/data/file_fields.h"
#include "journal/data/names.h"
#include "journal/data/possible_values.h"

namespace keron {
namespace {

constexpr int kBlockSize = 212;
constexpr TextField kSchool{0, kSchoolCodeLength};
constexpr TextField kSubject{7, kNameLength};
constexpr IntField kClassNumber{36};
constexpr TextField kLetter{40, 1};
constexpr TextField kSubgroup{42, 1};
constexpr TextField kTeacher{44, kNameLength};
constexpr TextField kKind{70, kKindLength};
constexpr TextField kDate{91, 8};
constexpr TextField kTopic{100, kTopicLength};
constexpr TextField kCode{171, TeacherCode::kLength};
constexpr IntField kPupilCount{180};
constexpr TextField kPupil{184, kNameLength};
constexpr int kMarkOffset = 210;

// A year's file is over a hundred megabytes, nearly all zeros, so it is never held whole. It is
// read in batches of whole records, and other threads make the records of one batch while the next
// is read.
constexpr int kChunkSize = 1024 * kBlockSize;
constexpr qint64 kBatchSize = kChunkSize;

// How many blocks a record takes, by the count in its header.
qint64 RecordBlocks(QByteArrayView header) {
  return 1 + 2 * static_cast<qint64>(BlockReader(header).Int(kPupilCount));
}

// Cuts the file into batches of whole records, in their order.
class BatchReader {
 public:
  explicit BatchReader(QFile& file) : file_(file), unread_(file.size()) {}

  // The whole records of about a batch's bytes; nothing once the records end: at the end of the
  // file, or where the rest cannot be reached.
  QByteArray Next() {
    ReadUpTo(kBatchSize);
    qint64 walked = 0;
    while (!stopped_) {
      const qint64 held = unsplit_.size() - walked;
      const qint64 blocks_left = (held + unread_) / kBlockSize;
      if (blocks_left == 0) break;
      qint64 needed = kBlockSize;
      if (held >= kBlockSize) {
        const qint64 blocks = RecordBlocks(QByteArrayView(unsplit_).sliced(walked, kBlockSize));
        if (blocks < 1 || blocks > blocks_left) break;
        needed = blocks * kBlockSize;
        if (held >= needed) {
          walked += needed;
          continue;
        }
      }
      // The record that the bytes read so far cut off begins the next batch.
      if (walked > 0) return TakeBatch(walked);
      if (!ReadUpTo(needed)) break;
    }
    stopped_ = true;
    return TakeBatch(walked);
  }

  // Whether every byte of the file was in a record of a batch.
  bool reached_end() const { return stopped_ && !failed_ && unread_ == 0 && unsplit_.isEmpty(); }

  // The bytes of a batch whose records have been made, to be read into again.
  void Recycle(QByteArray batch) {
    batch.truncate(0);
    spare_.push_back(std::move(batch));
  }

 private:
  // Reads until `unsplit_` holds `size` bytes; false when the file has not so many.
  bool ReadUpTo(qint64 size) {
    const qint64 wanted = std::min(size - unsplit_.size(), unread_);
    if (wanted > 0) {
      const qint64 old_size = unsplit_.size();
      unsplit_.resize(old_size + wanted);
      const qint64 got = std::max<qint64>(file_.read(unsplit_.data() + old_size, wanted), 0);
      unsplit_.resize(old_size + got);
      unread_ -= got;
      if (got < wanted) {
        failed_ = true;
        unread_ = 0;
      }
    }
    return unsplit_.size() >= size;
  }

  // The batch keeps the bytes where they were read; only the start of the next record moves.
  QByteArray TakeBatch(qint64 size) {
    QByteArray rest;
    if (!spare_.empty()) {
      rest = std::move(spare_.back());
      spare_.pop_back();
    }
    rest.reserve(kBatchSize);
    rest.append(QByteArrayView(unsplit_).sliced(size));
    unsplit_.truncate(size);
    return std::exchange(unsplit_, std::move(rest));
  }

  QFile& file_;
  qint64 unread_;
  QByteArray unsplit_;  // Read, and not yet given out in a batch.
  std::vector<QByteArray> spare_;
  bool stopped_ = false;
  bool failed_ = false;
};

// The same few names fill the whole file; each is converted and checked once and then shared by all
// the records of a load, whichever thread makes them.
class SharedTexts {
 public:
  struct Text {
    QString text;
    bool is_possible;
  };
  // The bytes and what they have become. Stays where it is for the life of the texts.
  using Entry = std::pair<const std::string, Text>;

  explicit SharedTexts(QString (*tidy)(const QString&) = nullptr) : tidy_(tidy) {}

  const Entry& Find(QByteArrayView bytes) {
    const std::string_view key(bytes.data(), bytes.size());
    const std::scoped_lock lock(mutex_);
    if (const auto found = texts_.find(key); found != texts_.end()) return *found;
    const QString text = tidy_ ? tidy_(DecodeCp1251(bytes)) : DecodeCp1251(bytes);
    return *texts_.emplace(key, Text{text, IsPossibleText(text)}).first;
  }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  QString (*tidy_)(const QString&);
  std::mutex mutex_;
  std::unordered_map<std::string, Text, Hash, std::equal_to<>> texts_;
};

// What one thread has met of the shared texts, so that it takes their lock only for a text that is
// new to it.
class TextPool {
 public:
  using Text = SharedTexts::Text;
  using Entry = SharedTexts::Entry;

  explicit TextPool(SharedTexts& shared) : shared_(shared) {}

  const Text& Get(QByteArrayView bytes) { return Find(bytes).second; }

  const Entry& Find(QByteArrayView bytes) {
    const std::string_view key(bytes.data(), bytes.size());
    if (const auto found = met_.find(key); found != met_.end()) return *found->second;
    const Entry& entry = shared_.Find(bytes);
    met_.emplace(entry.first, &entry);
    return entry;
  }

 private:
  SharedTexts& shared_;
  std::unordered_map<std::string_view, const Entry*> met_;  // By the shared entry's bytes.
};

// The texts of the records' fields, of the teachers' codes and of the pupils' names.
struct LoadTexts {
  SharedTexts fields;
  SharedTexts codes{UnscrambleCodeText};
  SharedTexts pupils{NormalizeName};
};

// A class's records list the same pupils again and again. A name whose bytes are those at the same
// place in the previous record of its class is taken from there, without a search of the pool.
class PupilNames {
 public:
  explicit PupilNames(TextPool& pool) : pool_(pool) {}

  // Of the class that the header names, by the bytes that it holds for the school and the class.
  void StartRecord(QByteArrayView header) {
    const std::array<QByteArrayView, 2> parts = {header.first(kSchoolBytes),
                                                 header.sliced(kClassOffset, kClassBytes)};
    key_.clear();
    for (const QByteArrayView part : parts) key_.append(part.data(), part.size());
    previous_ = &by_class_[key_];
  }

  const TextPool::Text& Get(size_t place, QByteArrayView bytes) {
    std::vector<const TextPool::Entry*>& names = *previous_;
    if (place < names.size() &&
        names[place]->first == std::string_view(bytes.data(), bytes.size())) {
      return names[place]->second;
    }
    const TextPool::Entry& entry = pool_.Find(bytes);
    if (place >= names.size()) names.resize(place + 1);
    names[place] = &entry;
    return entry.second;
  }

 private:
  // The school code, then the class number, its letter and its subgroup.
  static constexpr int kSchoolBytes = kSchool.offset + 1 + kSchool.capacity;
  static constexpr int kClassOffset = kClassNumber.offset;
  static constexpr int kClassBytes = kSubgroup.offset + 1 + kSubgroup.capacity - kClassOffset;

  TextPool& pool_;
  std::unordered_map<std::string, std::vector<const TextPool::Entry*>> by_class_;
  std::string key_;
  std::vector<const TextPool::Entry*>* previous_ = nullptr;
};

size_t MonitoringHash(const Record& record) {
  return qHashMulti(0, record.school, record.date, record.class_key, record.subject,
                    record.teacher);
}

// A record as its blocks hold it, before it is stored.
struct ReadRecord {
  Record record;
  size_t monitoring_hash = 0;
  bool is_refused = false;  // By the filter; its marks are not read.
  bool is_sound = false;    // Its header and all its marks.
};

// Makes the records of batches. Each thread has its own, with its own pools of texts.
class RecordMaker {
 public:
  RecordMaker(LoadTexts& texts, const RecordFilter& accepts)
      : accepts_(accepts), texts_(texts.fields), codes_(texts.codes), pupils_(texts.pupils) {}

  std::vector<ReadRecord> Make(QByteArrayView batch) {
    std::vector<ReadRecord> records;
    while (!batch.isEmpty()) {
      const qint64 size = RecordBlocks(batch.first(kBlockSize)) * kBlockSize;
      Make(batch.first(size), records.emplace_back());
      batch = batch.sliced(size);
    }
    return records;
  }

 private:
  void Make(QByteArrayView blocks, ReadRecord& read) {
    BlockReader header(blocks.first(kBlockSize));
    const TextPool::Text& stored_code = codes_.Get(header.Bytes(kCode));
    bool is_sound = stored_code.is_possible;
    read.record = ReadHeader(header, stored_code.text, is_sound);
    const bool has_sound_header = is_sound && !header.damaged() && IsPossibleHeader(read.record);
    if (has_sound_header && accepts_ && !accepts_(read.record, stored_code.text)) {
      read.is_refused = true;
      return;
    }
    read.monitoring_hash = MonitoringHash(read.record);

    std::vector<PupilMark>& marks = read.record.marks;
    marks.resize(header.Int(kPupilCount));
    names_.StartRecord(blocks);
    const auto block = [&](size_t index) { return blocks.sliced(index * kBlockSize, kBlockSize); };
    bool names_are_sound = true;
    for (size_t place = 0; place < marks.size(); ++place) {
      BlockReader name(block(1 + place));
      const TextPool::Text& pupil = names_.Get(place, name.Bytes(kPupil));
      marks[place].pupil = pupil.text;
      if (name.damaged() || !pupil.is_possible) names_are_sound = false;
    }
    for (size_t place = 0; place < marks.size(); ++place) {
      marks[place].mark = static_cast<uchar>(block(1 + marks.size() + place)[kMarkOffset]);
    }
    // The pupils' names were checked as they were read, once for the whole file.
    read.is_sound = has_sound_header && names_are_sound && ArePossibleMarks(marks);
  }

  // Clears `is_sound` for a text that no card can make.
  Record ReadHeader(BlockReader& header, const QString& stored_code, bool& is_sound) {
    const auto checked = [&](const TextPool::Text& text) -> const QString& {
      if (!text.is_possible) is_sound = false;
      return text.text;
    };
    const auto shared = [&](TextField field) { return checked(texts_.Get(header.Bytes(field))); };
    Record record{.school = shared(kSchool),
                  .class_key = {header.Int(kClassNumber), shared(kLetter).trimmed(),
                                shared(kSubgroup).trimmed()},
                  .subject = shared(kSubject),
                  .teacher = shared(kTeacher),
                  .kind = shared(kKind),
                  .date = ParseJournalDate(shared(kDate)).value_or(QDate()),
                  // The classes of one year write the same works, and so share their topics.
                  .topic = shared(kTopic),
                  .teacher_code = TeacherCode::FromText(stored_code)};
    return record;
  }

  const RecordFilter& accepts_;
  TextPool texts_;
  TextPool codes_;
  TextPool pupils_;
  PupilNames names_{pupils_};
};

// Makes the records of batches on threads of its own, and gives them back in the batches' order.
class RecordMakers {
 public:
  RecordMakers(LoadTexts& texts, const RecordFilter& accepts) : texts_(texts), accepts_(accepts) {
    for (int thread = 0; thread < HelperThreads(); ++thread) {
      threads_.emplace_back([this] { Work(); });
    }
  }

  ~RecordMakers() {
    {
      const std::scoped_lock lock(mutex_);
      closing_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  RecordMakers(const RecordMakers&) = delete;
  RecordMakers& operator=(const RecordMakers&) = delete;

  // Once it is full, the oldest batch has to be taken before another is added.
  bool IsFull() {
    const std::scoped_lock lock(mutex_);
    return std::ssize(jobs_) >= kMostQueued * std::ssize(threads_);
  }

  void Add(QByteArray batch) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::make_unique<Job>(Job{.batch = std::move(batch)}));
    queued_.notify_one();
  }

  bool HasFinishedOldest() {
    const std::scoped_lock lock(mutex_);
    return !jobs_.empty() && jobs_.front()->is_done;
  }

  struct Made {
    std::vector<ReadRecord> records;
    QByteArray batch;  // Of no more use.
  };

  // Of the oldest batch, when it is done; nothing when there is none.
  std::optional<Made> TakeOldest() {
    std::unique_lock lock(mutex_);
    if (jobs_.empty()) return std::nullopt;
    done_.wait(lock, [&] { return jobs_.front()->is_done; });
    Made made{std::move(jobs_.front()->records), std::move(jobs_.front()->batch)};
    jobs_.pop_front();
    return made;
  }

 private:
  static constexpr int kMostQueued = 2;  // Batches for each thread.

  struct Job {
    QByteArray batch;
    std::vector<ReadRecord> records;
    bool is_taken = false;
    bool is_done = false;
  };

  void Work() {
    RecordMaker maker(texts_, accepts_);
    std::unique_lock lock(mutex_);
    while (true) {
      Job* job = nullptr;
      queued_.wait(lock, [&] {
        const auto untaken =
            std::ranges::find_if(jobs_, [](const auto& job) { return !job->is_taken; });
        if (untaken != jobs_.end()) job = untaken->get();
        return closing_ || job;
      });
      if (!job) return;
      job->is_taken = true;
      lock.unlock();
      std::vector<ReadRecord> records = maker.Make(job->batch);
      lock.lock();
      job->records = std::move(records);
      job->is_done = true;
      done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;         // Waited for by the threads.
  std::condition_variable done_;           // By the thread that stores the records.
  std::deque<std::unique_ptr<Job>> jobs_;  // In the file's order.
  bool closing_ = false;
  LoadTexts& texts_;
  const RecordFilter& accepts_;
  std::vector<std::thread> threads_;
};

// Finds duplicates without going through the whole journal for each record loaded.
class MonitoringIndex {
 public:
  explicit MonitoringIndex(const Journal& journal) : journal_(journal) {
    for (int index = 0; index < std::ssize(journal); ++index) {
      Add(index, MonitoringHash(journal[index]));
    }
  }

  void Add(int index, size_t hash) { indexes_.insert(hash, index); }

  std::optional<int> FindLast(const Record& record, size_t hash) const {
    // QMultiHash yields the most recently added first.
    const auto [first, last] = indexes_.equal_range(hash);
    const auto found = std::find_if(
        first, last, [&](int index) { return IsSameMonitoring(journal_[index], record); });
    return found == last ? std::nullopt : std::optional(*found);
  }

 private:
  const Journal& journal_;
  QMultiHash<size_t, int> indexes_;
};

class JournalReader {
 public:
  JournalReader(QFile& file, Journal& journal) : batches_(file), journal_(journal) {}

  // Returns false when the rest of the file cannot be reached.
  bool ReadAll(const RecordFilter& accepts) {
    QByteArray batch = batches_.Next();
    QByteArray next = batches_.Next();
    // A small file is not worth the threads.
    if (next.isEmpty()) {
      std::vector<ReadRecord> records = RecordMaker(texts_, accepts).Make(batch);
      StoreAll(records);
      return batches_.reached_end();
    }
    RecordMakers makers(texts_, accepts);
    makers.Add(std::move(batch));
    while (!next.isEmpty()) {
      while (makers.IsFull() || makers.HasFinishedOldest()) StoreAll(*makers.TakeOldest());
      makers.Add(std::move(next));
      next = batches_.Next();
    }
    while (auto made = makers.TakeOldest()) StoreAll(std::move(*made));
    return batches_.reached_end();
  }

  int damaged_records() const { return damaged_records_; }

 private:
  void StoreAll(RecordMakers::Made made) {
    batches_.Recycle(std::move(made.batch));
    StoreAll(made.records);
  }

  void StoreAll(std::vector<ReadRecord>& records) {
    for (ReadRecord& read : records) {
      if (read.is_refused) continue;
      if (read.is_sound) {
        Store(std::move(read.record), read.monitoring_hash);
      } else {
        ++damaged_records_;
      }
    }
  }

  void Store(Record record, size_t hash) {
    const std::optional<int> duplicate = index_.FindLast(record, hash);
    if (record.kind == legacy_kind_) {
      const int month = record.date.month();
      record.kind = month < 3 || month > 8 ? "1-й семестр" : "2-й семестр";
    }
    if (duplicate) {
      journal_[*duplicate] = std::move(record);
    } else {
      journal_.push_back(std::move(record));
      index_.Add(static_cast<int>(journal_.size()) - 1, hash);
    }
  }

  const QString legacy_kind_ = kLegacySemesterKind;
  BatchReader batches_;
  LoadTexts texts_;
  Journal& journal_;
  MonitoringIndex index_{journal_};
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
  for (const auto& [pupil, mark] : record.marks) BlockWriter(bytes, kBlockSize).Text(kPupil, pupil);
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
  BatchReader batches(file);
  while (!batches.Next().isEmpty()) {
  }
  return batches.reached_end();
}

Error CannotAppendTo(const QString& path) {
  return {QString("Файл \"%1\" пошкоджено або недоступний, тому дописати до нього не можна.\n"
                  "Збережіть журнал під іншою назвою.")
              .arg(QDir::toNativeSeparators(path))};
}

}  // namespace

Status LoadJournalFile(const QString& path, Journal& journal, const RecordFilter& accepts) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return Error{kCannotOpenFile};

  JournalReader reader(file, journal);
  const bool reached_end = reader.ReadAll(accepts);
  if (reached_end && reader.damaged_records() == 0) return {};

  QString message = QString("Файл \"%1\" пошкоджено.").arg(QDir::toNativeSeparators(path));
  if (reader.damaged_records() > 0) {
    message += QString("\nПропущено записів із хибними даними: %1.").arg(reader.damaged_records());
  }
  if (!reached_end) message += "\nКінець файла прочитати не вдалося.";
  return Error{message + "\nЗавантажено лише цілі записи."};
}

Status SaveJournalFile(const QString& path, const Journal& journal) {
  return ReplaceFile(path, [&](const WriteBytes& write) { return WriteRecords(journal, write); });
}

Status AppendToJournalFile(const QString& path, const Journal& journal) {
  QFile old_file(path);
  if (!old_file.exists()) return SaveJournalFile(path, journal);

  // Records added after a broken one could never be read back.
  if (!old_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !CanReachEnd(old_file) ||
      !old_file.seek(0)) {
    return CannotAppendTo(path);
  }
  return ReplaceFile(path, [&](const WriteBytes& write) -> Status {
    while (!old_file.atEnd()) {
      const QByteArray chunk = old_file.read(kChunkSize);
      if (chunk.isEmpty()) return CannotAppendTo(path);
      write(chunk);
    }
    // Windows cannot put the new file in place of one that is still open.
    old_file.close();
    return WriteRecords(journal, write);
  });
}

}  // namespace keron
