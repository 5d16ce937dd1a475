#include "journal/data/journal_file.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <unordered_map>

#include "base/cp1251.h"
#include "base/files.h"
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

// A year's file is over a hundred megabytes, nearly all zeros, so it is never held whole.
constexpr int kChunkSize = 1024 * kBlockSize;

class BlockStream {
 public:
  explicit BlockStream(QFile& file) : file_(file), bytes_left_(file.size()) {}

  bool AtEnd() const { return bytes_left_ == 0; }
  qint64 BlocksLeft() const { return bytes_left_ / kBlockSize; }

  // Valid until the next call; nothing when the file ends early or cannot be read.
  std::optional<QByteArrayView> Next() {
    if (unread_.isEmpty()) {
      const qint64 size = file_.read(buffer_.data(), buffer_.size());
      unread_ = QByteArrayView(buffer_).first(std::max<qint64>(size, 0));
    }
    if (unread_.size() < kBlockSize) return std::nullopt;
    const QByteArrayView block = unread_.first(kBlockSize);
    unread_ = unread_.sliced(kBlockSize);
    bytes_left_ -= kBlockSize;
    return block;
  }

 private:
  QFile& file_;
  qint64 bytes_left_;
  QByteArray buffer_{kChunkSize, Qt::Uninitialized};
  QByteArrayView unread_;
};

// The same few names fill the whole file; each is converted and checked once and then shared.
class TextPool {
 public:
  struct Text {
    QString text;
    bool is_possible;
  };
  // The bytes and what they have become.
  using Entry = std::pair<const std::string, Text>;

  explicit TextPool(QString (*tidy)(const QString&) = nullptr) : tidy_(tidy) {}

  const Text& Get(QByteArrayView bytes) { return Find(bytes).second; }

  // Stays where it is for the life of the pool.
  const Entry& Find(QByteArrayView bytes) {
    const std::string_view key(bytes.data(), bytes.size());
    if (const auto found = texts_.find(key); found != texts_.end()) return *found;
    const QString text = tidy_ ? tidy_(DecodeCp1251(bytes)) : DecodeCp1251(bytes);
    return *texts_.emplace(key, Text{text, IsPossibleText(text)}).first;
  }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  QString (*tidy_)(const QString&);
  std::unordered_map<std::string, Text, Hash, std::equal_to<>> texts_;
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

// Finds duplicates without going through the whole journal for each record loaded.
class MonitoringIndex {
 public:
  explicit MonitoringIndex(const Journal& journal) : journal_(journal) {
    for (int index = 0; index < std::ssize(journal); ++index) Add(index);
  }

  void Add(int index) { indexes_.insert(HashOf(journal_[index]), index); }

  std::optional<int> FindLast(const Record& record) const {
    // QMultiHash yields the most recently added first.
    const auto [first, last] = indexes_.equal_range(HashOf(record));
    const auto found = std::find_if(
        first, last, [&](int index) { return IsSameMonitoring(journal_[index], record); });
    return found == last ? std::nullopt : std::optional(*found);
  }

 private:
  static size_t HashOf(const Record& record) {
    return qHashMulti(0, record.school, record.date, record.class_key, record.subject,
                      record.teacher);
  }

  const Journal& journal_;
  QMultiHash<size_t, int> indexes_;
};

class JournalReader {
 public:
  JournalReader(QFile& file, Journal& journal) : blocks_(file), journal_(journal) {}

  // Returns false when the rest of the file cannot be reached.
  bool ReadAll(const RecordFilter& accepts) {
    while (!blocks_.AtEnd()) {
      if (!ReadRecord(accepts)) return false;
    }
    return true;
  }

  int damaged_records() const { return damaged_records_; }

 private:
  bool ReadRecord(const RecordFilter& accepts) {
    const auto block = blocks_.Next();
    if (!block) return false;
    BlockReader header(*block);
    const qint64 pupils = header.Int(kPupilCount);
    if (pupils < 0 || 2 * pupils > blocks_.BlocksLeft()) return false;

    bool is_sound = true;
    const TextPool::Text& stored_code = codes_.Get(header.Bytes(kCode));
    if (!stored_code.is_possible) is_sound = false;
    Record record = ReadHeader(header, stored_code.text, is_sound);
    is_sound = is_sound && !header.damaged() && IsPossibleHeader(record);
    if (is_sound && accepts && !accepts(record, stored_code.text)) return Skip(2 * pupils);

    record.marks.resize(pupils);
    names_.StartRecord(*block);
    if (!ReadMarks(record.marks, is_sound)) return false;
    // The pupils' names were checked as they were read, once for the whole file.
    if (is_sound && ArePossibleMarks(record.marks)) {
      Store(std::move(record));
    } else {
      ++damaged_records_;
    }
    return true;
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

  bool ReadMarks(std::vector<PupilMark>& marks, bool& is_sound) {
    for (size_t place = 0; place < marks.size(); ++place) {
      PupilMark& entry = marks[place];
      const auto block = blocks_.Next();
      if (!block) return false;
      BlockReader name(*block);
      const TextPool::Text& pupil = names_.Get(place, name.Bytes(kPupil));
      entry.pupil = pupil.text;
      if (name.damaged() || !pupil.is_possible) is_sound = false;
    }
    for (PupilMark& entry : marks) {
      const auto block = blocks_.Next();
      if (!block) return false;
      entry.mark = static_cast<uchar>((*block)[kMarkOffset]);
    }
    return true;
  }

  bool Skip(qint64 count) {
    while (count > 0 && blocks_.Next()) --count;
    return count == 0;
  }

  void Store(Record record) {
    const std::optional<int> duplicate = index_.FindLast(record);
    if (record.kind == legacy_kind_) {
      const int month = record.date.month();
      record.kind = month < 3 || month > 8 ? "1-й семестр" : "2-й семестр";
    }
    if (duplicate) {
      journal_[*duplicate] = std::move(record);
    } else {
      journal_.push_back(std::move(record));
      index_.Add(static_cast<int>(journal_.size()) - 1);
    }
  }

  const QString legacy_kind_ = kLegacySemesterKind;
  BlockStream blocks_;
  Journal& journal_;
  MonitoringIndex index_{journal_};
  TextPool texts_;
  TextPool codes_{UnscrambleCodeText};
  TextPool pupils_{NormalizeName};
  PupilNames names_{pupils_};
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
  Journal unused;
  const auto keeps_none = [](const Record&, const QString&) { return false; };
  if (!old_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
      !JournalReader(old_file, unused).ReadAll(keeps_none) || !old_file.seek(0)) {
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
