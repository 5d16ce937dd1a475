#include "journal/data/journal_pieces.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/cp1251.h"
#include "base/parallel.h"
#include "base/platform.h"
#include "journal/data/journal_blocks.h"
#include "journal/data/names.h"
#include "journal/data/possible_values.h"

namespace keron {
namespace {

using namespace journal_blocks;

// A year's file is over a hundred megabytes, nearly all zeros, so it is never held whole: each
// thread reads its part of it a piece at a time.
constexpr qint64 kPieceSize = 256 * 1024;

// The same few names fill the whole file; each is converted and checked once and then shared. Each
// thread that makes records has its own pools: the counts of texts shared among threads would be
// kept in step between their cores at every record.
template <typename Value>
class Pool {
 public:
  struct Text {
    Value text;
    bool is_possible;
  };
  // The bytes and what they have become.
  using Entry = std::pair<const std::string, Text>;

  explicit Pool(QString (*tidy)(const QString&) = nullptr) : tidy_(tidy) {}

  // `last` is the entry of the same field in the record before, which a field mostly repeats.
  const Text& Get(QByteArrayView bytes, Entry*& last) {
    if (!last || last->first != std::string_view(bytes.data(), bytes.size())) last = &Find(bytes);
    return last->second;
  }

  // Stays where it is for the life of the pool.
  Entry& Find(QByteArrayView bytes) {
    const std::string_view key(bytes.data(), bytes.size());
    if (const auto found = texts_.find(key); found != texts_.end()) return *found;
    const QString text = tidy_ ? tidy_(DecodeCp1251(bytes)) : DecodeCp1251(bytes);
    return *texts_.emplace(key, Text{Value(text), IsPossibleText(text)}).first;
  }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  QString (*tidy_)(const QString&);
  std::unordered_map<std::string, Text, Hash, std::equal_to<>> texts_;
};

// A pupil's name joins the names that the program keeps with the first record that the load takes
// and that holds it: a record that is damaged, refused or never reached leaves no trace there.
class NameToKeep {
 public:
  explicit NameToKeep(const QString& text) : text_(text) {}

  PupilName Kept() {
    if (!kept_) kept_.emplace(text_);
    return *kept_;
  }

 private:
  QString text_;
  std::optional<PupilName> kept_;
};

using TextPool = Pool<QString>;
using NamePool = Pool<NameToKeep>;

// A class's records list the same pupils again and again. A name whose bytes are those at the same
// place in the previous record of its class is taken from there, without a search of the pool.
class PupilNames {
 public:
  explicit PupilNames(NamePool& pool) : pool_(pool) {}

  // Of the class that the header names, by the bytes that it holds for the school and the class.
  void StartRecord(QByteArrayView header) {
    const std::array<QByteArrayView, 2> parts = {header.first(kSchoolBytes),
                                                 header.sliced(kClassOffset, kClassBytes)};
    key_.clear();
    for (const QByteArrayView part : parts) key_.append(part.data(), part.size());
    previous_ = &by_class_[key_];
  }

  NamePool::Text& Get(size_t place, QByteArrayView bytes) {
    std::vector<NamePool::Entry*>& names = *previous_;
    if (place < names.size() &&
        names[place]->first == std::string_view(bytes.data(), bytes.size())) {
      return names[place]->second;
    }
    NamePool::Entry& entry = pool_.Find(bytes);
    if (place >= names.size()) names.resize(place + 1);
    names[place] = &entry;
    return entry.second;
  }

 private:
  // The school code, then the class number, its letter and its subgroup.
  static constexpr int kSchoolBytes = kSchool.offset + 1 + kSchool.capacity;
  static constexpr int kClassOffset = kClassNumber.offset;
  static constexpr int kClassBytes = kSubgroup.offset + 1 + kSubgroup.capacity - kClassOffset;

  NamePool& pool_;
  std::unordered_map<std::string, std::vector<NamePool::Entry*>> by_class_;
  std::string key_;
  std::vector<NamePool::Entry*>* previous_ = nullptr;
};

// Makes records from their blocks. Each thread has its own, with its own pools of texts.
class RecordMaker {
 public:
  explicit RecordMaker(const RecordFilter& accepts) : accepts_(accepts) {}
  RecordMaker(const RecordMaker&) = delete;
  RecordMaker& operator=(const RecordMaker&) = delete;

  // The marks of a sound record are given no names yet: the names of their pupils go to `pupils`,
  // one after the other, to be kept once the record is known to be taken.
  void Make(QByteArrayView blocks, ReadRecord& read, std::vector<NameToKeep*>& pupils) {
    BlockReader header(blocks.first(kBlockSize));
    const TextPool::Text& stored_code = codes_.Get(header.Bytes(kCode), recent_.code);
    bool is_sound = stored_code.is_possible;
    read.record = ReadHeader(header, stored_code.text, is_sound);
    if (!is_sound || header.damaged() || !IsPossibleHeader(read.record)) return;
    if (accepts_ && !accepts_(read.record, stored_code.text)) {
      read.is_refused = true;
      return;
    }
    read.monitoring_hash = MonitoringHash(read.record);

    const size_t count = header.Int(kPupilCount);
    const auto block = [&](size_t index) { return blocks.sliced(index * kBlockSize, kBlockSize); };
    const auto mark = [&](size_t place) {
      return static_cast<uchar>(block(1 + count + place)[kMarkOffset]);
    };
    const size_t first_pupil = pupils.size();
    names_.StartRecord(blocks);
    for (size_t place = 0; place < count; ++place) {
      BlockReader name(block(1 + place));
      // The pupils' names were checked as they were read, once for the whole file.
      NamePool::Text& pupil = names_.Get(place, name.Bytes(kPupil));
      if (name.damaged() || !pupil.is_possible || !IsNameBlock(block(1 + place)) ||
          !IsMarkBlock(block(1 + count + place)) || !IsPossibleMark(mark(place))) {
        pupils.resize(first_pupil);
        return;
      }
      pupils.push_back(&pupil.text);
    }
    read.is_sound = true;
    std::vector<PupilMark>& marks = read.record.marks;
    marks.reserve(count);
    for (size_t place = 0; place < count; ++place) marks.push_back({unnamed_, mark(place)});
  }

 private:
  // The entry that each field had in the record before.
  struct Recent {
    TextPool::Entry *school, *letter, *subgroup, *subject, *teacher, *kind, *date, *topic, *code;
  };

  // Clears `is_sound` for a text that no card can make.
  Record ReadHeader(BlockReader& header, const QString& stored_code, bool& is_sound) {
    const auto checked = [&](const TextPool::Text& text) -> const QString& {
      if (!text.is_possible) is_sound = false;
      return text.text;
    };
    const auto shared = [&](TextField field, TextPool::Entry*& last) {
      return checked(texts_.Get(header.Bytes(field), last));
    };
    Record record{.school = shared(kSchool, recent_.school),
                  .class_key = {header.Int(kClassNumber), shared(kLetter, recent_.letter).trimmed(),
                                shared(kSubgroup, recent_.subgroup).trimmed()},
                  .subject = shared(kSubject, recent_.subject),
                  .teacher = shared(kTeacher, recent_.teacher),
                  .kind = shared(kKind, recent_.kind),
                  .date = ParseJournalDate(shared(kDate, recent_.date)).value_or(QDate()),
                  // The classes of one year write the same works, and so share their topics.
                  .topic = shared(kTopic, recent_.topic),
                  .teacher_code = TeacherCode::FromText(stored_code)};
    return record;
  }

  const RecordFilter& accepts_;
  Recent recent_{};
  TextPool texts_;
  TextPool codes_{UnscrambleCodeText};
  NamePool pupil_pool_{NormalizeName};
  PupilNames names_{pupil_pool_};
  const PupilName unnamed_;
};

// The file's bytes from some place on, read a piece at a time as they are asked for.
class FileBytes {
 public:
  FileBytes(const FileReader& reader, qint64 file_size) : reader_(reader), file_size_(file_size) {
    bytes_.reserve(2 * kPieceSize);
  }

  // Those from `from` to `from + size`, or fewer where the file ends or cannot be read. They stay
  // until the next call, which asks for none before `from`.
  QByteArrayView At(qint64 from, qint64 size) {
    const qint64 end = std::min(from + size, file_size_);
    if (from < start_ || end > start_ + bytes_.size()) Read(from, end);
    const qint64 held = std::clamp<qint64>(start_ + bytes_.size() - from, 0, end - from);
    return QByteArrayView(bytes_).sliced(from - start_, held);
  }

 private:
  // Keeps what it holds from `from` on, and reads a piece more at least.
  void Read(qint64 from, qint64 end) {
    if (from >= start_ && from <= start_ + bytes_.size()) {
      bytes_.remove(0, from - start_);
    } else {
      bytes_.clear();
    }
    start_ = from;
    const qint64 held = bytes_.size();
    const qint64 wanted = std::min(std::max(end - from, held + kPieceSize), file_size_ - from);
    bytes_.resize(wanted);
    const qint64 read = reader_.ReadAt(from + held, bytes_.data() + held, wanted - held);
    bytes_.resize(held + std::max<qint64>(read, 0));
  }

  const FileReader& reader_;
  const qint64 file_size_;
  QByteArray bytes_;
  qint64 start_ = 0;  // Where `bytes_` lie in the file.
};

// A part of the file, and the records that begin in it.
struct Stretch {
  qint64 from = 0;
  qint64 to = 0;
  // Where its first record begins, when one was found, and where the record after its last
  // begins, or one that cannot be read whole, after which the file cannot be read.
  std::optional<qint64> first;
  qint64 next = 0;
  bool is_cut_short = false;
  std::vector<ReadRecord> records;
  std::vector<NameToKeep*> pupils;  // Of its sound records, one after the other.
};

// Goes from record to record, from the stretch's start or, when it is to guess, from its first
// block that can begin a record: the first byte of a name or mark block is zero, and that of a
// header is the length of a school's code, which is never empty.
void ReadStretch(Stretch& stretch, bool guess, FileBytes& bytes, qint64 file_size,
                 RecordMaker& maker) {
  qint64 position = stretch.from;
  for (; guess && position < stretch.to; position += kBlockSize) {
    const QByteArrayView block = bytes.At(position, kBlockSize);
    if (block.isEmpty() || block[0] != 0) break;
  }
  if (position >= stretch.to && guess) return;
  stretch.first = position;
  while (position < stretch.to) {
    const QByteArrayView header = bytes.At(position, kBlockSize);
    const qint64 size = header.size() < kBlockSize ? 0 : RecordBlocks(header) * kBlockSize;
    const QByteArrayView record =
        size > 0 && size <= file_size - position ? bytes.At(position, size) : QByteArrayView();
    if (record.isEmpty() || record.size() < size) {
      stretch.is_cut_short = true;
      break;
    }
    // Room for as many as there would be of records like the first: what is not used is not
    // touched.
    if (stretch.records.empty()) stretch.records.reserve((stretch.to - stretch.from) / size + 16);
    maker.Make(record, stretch.records.emplace_back(), stretch.pupils);
    position += size;
  }
  stretch.next = position;
}

// Gives the pupils of the stretch's sound records the names that the program keeps.
void KeepNames(Stretch& stretch) {
  auto pupil = stretch.pupils.begin();
  for (ReadRecord& read : stretch.records) {
    if (!read.is_sound) continue;
    for (PupilMark& entry : read.record.marks) entry.pupil = (*pupil++)->Kept();
  }
  stretch.pupils = {};
}

// Several stretches for each thread, so that one that is held up leaves the others work.
std::vector<Stretch> Stretches(qint64 file_size, int threads) {
  constexpr qint64 kLeastSize = kPieceSize;
  constexpr qint64 kForEachThread = 8;
  const qint64 blocks = (file_size + kBlockSize - 1) / kBlockSize;
  const qint64 count =
      threads == 1 ? 1 : std::clamp(file_size / kLeastSize, 1LL, kForEachThread * threads);
  std::vector<Stretch> stretches(count);
  for (qint64 index = 0; index < count; ++index) {
    stretches[index].from = blocks * index / count * kBlockSize;
    stretches[index].to =
        index + 1 == count ? file_size : blocks * (index + 1) / count * kBlockSize;
  }
  return stretches;
}

}  // namespace

size_t MonitoringHash(const Record& record) {
  return qHashMulti(0, record.school, record.date, record.class_key, record.subject,
                    record.teacher);
}

// The stretches are read side by side, each but the first from a guess of where its first record
// begins. The records of the file are then those of the stretches in turn, as long as each
// stretch begins its records where those before end, as it does in a sound file; where it does
// not, its records are made again here, from there.
bool ReadRecordsInPieces(QFile& file, const RecordFilter& accepts,
                         const std::function<void(std::vector<ReadRecord>&, bool)>& store,
                         std::optional<int> helpers) {
  const FileReader reader(file);
  const qint64 file_size = file.size();
  // Each thread first makes its own texts, which costs it about as much as to read a few megabytes
  // of the file: a thread pays for itself only with tens of them. A load runs beside the user's
  // thread, which meanwhile mostly waits for the disk, so it may take one thread more than there
  // are helpers.
  constexpr qint64 kBytesForEachThread = 40 * 1024 * 1024;
  const int most = HelperThreads() + 1;
  const int wanted =
      helpers ? *helpers + 1
              : static_cast<int>(std::clamp<qint64>(file_size / kBytesForEachThread, 1, most));
  std::vector<Stretch> stretches = Stretches(file_size, wanted);
  const int threads = std::min<int>(wanted, std::ssize(stretches));
  std::deque<RecordMaker> makers;
  for (int thread = 0; thread < threads; ++thread) makers.emplace_back(accepts);

  std::atomic<size_t> next_stretch = 0;
  ForEachInParallel(
      threads,
      [&](int thread) {
        FileBytes bytes(reader, file_size);
        for (size_t index = next_stretch++; index < stretches.size(); index = next_stretch++) {
          ReadStretch(stretches[index], index > 0, bytes, file_size, makers[thread]);
        }
      },
      threads - 1);

  FileBytes bytes(reader, file_size);
  qint64 position = 0;
  bool is_cut_short = false;
  size_t taken = 0;
  for (; taken < stretches.size() && !is_cut_short; ++taken) {
    Stretch& stretch = stretches[taken];
    if (stretch.first != position) {
      // A guess that a damaged file led astray, or a stretch that a record runs over whole.
      stretch = Stretch{.from = position, .to = stretch.to};
      ReadStretch(stretch, /*guess=*/false, bytes, file_size, makers.front());
    }
    position = stretch.next;
    is_cut_short = stretch.is_cut_short;
  }
  stretches.resize(taken);  // The file cannot be read on to those after.

  // The helpers are done with their pools. A name is kept once for each pool that met it, and then
  // copied, which is quicker on one thread than the start of more.
  for (Stretch& stretch : stretches) {
    KeepNames(stretch);
    store(stretch.records, threads == 1);
  }
  return position == file_size && !is_cut_short;
}

}  // namespace keron
