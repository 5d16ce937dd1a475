#include "journal/data/journal_pieces.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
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

// A year's file is over a hundred megabytes, nearly all zeros, so it is never held whole. The
// helper threads read it in pieces, several at once, and make the records of each piece, while
// the thread that asked finds where the records begin and stores them in the file's order.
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

// A pupil's name joins the names that the program keeps with the first sound record that holds it:
// a damaged file leaves no trace there.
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

// Makes the records of pieces. Each thread has its own, with its own pools of texts.
class RecordMaker {
 public:
  explicit RecordMaker(const RecordFilter& accepts) : accepts_(accepts) {}

  std::vector<ReadRecord> Make(QByteArrayView batch) {
    std::vector<ReadRecord> records;
    records.reserve(CountRecords(batch));
    while (!batch.isEmpty()) {
      const qint64 size = RecordBlocks(batch.first(kBlockSize)) * kBlockSize;
      Make(batch.first(size), records.emplace_back());
      batch = batch.sliced(size);
    }
    return records;
  }

 private:
  // The entry that each field had in the record before.
  struct Recent {
    TextPool::Entry *school, *letter, *subgroup, *subject, *teacher, *kind, *date, *topic, *code;
  };

  static qint64 CountRecords(QByteArrayView batch) {
    qint64 count = 0;
    for (qint64 at = 0; at < batch.size(); at += RecordBlocks(batch.sliced(at)) * kBlockSize) {
      ++count;
    }
    return count;
  }

  void Make(QByteArrayView blocks, ReadRecord& read) {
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

    const size_t pupils = header.Int(kPupilCount);
    const auto block = [&](size_t index) { return blocks.sliced(index * kBlockSize, kBlockSize); };
    const auto mark = [&](size_t place) {
      return static_cast<uchar>(block(1 + pupils + place)[kMarkOffset]);
    };
    names_.StartRecord(blocks);
    pupils_.clear();
    for (size_t place = 0; place < pupils; ++place) {
      BlockReader name(block(1 + place));
      // The pupils' names were checked as they were read, once for the whole file.
      NamePool::Text& pupil = names_.Get(place, name.Bytes(kPupil));
      if (name.damaged() || !pupil.is_possible || !IsNameBlock(block(1 + place)) ||
          !IsMarkBlock(block(1 + pupils + place)) || !IsPossibleMark(mark(place))) {
        return;
      }
      pupils_.push_back(&pupil.text);
    }
    read.is_sound = true;
    std::vector<PupilMark>& marks = read.record.marks;
    marks.reserve(pupils);
    for (size_t place = 0; place < pupils; ++place) {
      marks.push_back({pupils_[place]->Kept(), mark(place)});
    }
  }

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
  std::vector<NameToKeep*> pupils_;  // Of the record being made.
};

// Reads the file's pieces and makes their records on the helper threads, several at once; this
// thread walks from record to record through the pieces as they are read, and stores the records
// of each piece in the file's order. A piece whose last record runs on gets the rest of it from the
// pieces after, so that each record is made from bytes in one place.
class PieceLoader {
 public:
  using Store = std::function<void(std::vector<ReadRecord>&)>;

  PieceLoader(QFile& file, const RecordFilter& accepts)
      : reader_(file), size_(file.size()), accepts_(accepts) {}

  ~PieceLoader() {
    {
      const std::scoped_lock lock(mutex_);
      closing_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  PieceLoader(const PieceLoader&) = delete;
  PieceLoader& operator=(const PieceLoader&) = delete;

  // Returns whether every byte of the file was in a record that was read.
  bool LoadAll(const Store& store) {
    // A file of one piece is not worth the threads: it is read and made here.
    if (PieceCount() > 1) {
      for (int thread = 0; thread < HelperThreads(); ++thread) {
        threads_.emplace_back([this] { Work(); });
      }
    }
    const bool reached_end = Walk(store);
    {
      // Pieces read beyond the last record that could be reached hold nothing to store.
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return std::ranges::none_of(pieces_, &Piece::IsBusy); });
      for (Piece& piece : pieces_) {
        if (piece.state < State::kToMake) piece.state = State::kNothing;
      }
    }
    StoreMade(store, /*all=*/true);
    return reached_end;
  }

 private:
  enum class State { kToRead, kReading, kRead, kToMake, kMaking, kMade, kNothing };

  struct Piece {
    State state = State::kToRead;
    // As read, then with the rest of the record that it cuts off.
    QByteArray bytes;
    qint64 first_record = 0;  // Where the records that begin in it begin and end, in `bytes`.
    qint64 records_end = 0;
    std::vector<ReadRecord> records;

    bool IsBusy() const { return state == State::kReading || state == State::kMaking; }
  };

  static constexpr qint64 kMostPieces = 8;  // Not yet stored, once the walk has passed them.

  qint64 PieceCount() const { return (size_ + kPieceSize - 1) / kPieceSize; }
  qint64 PieceLength(qint64 index) const {
    return std::min(kPieceSize, size_ - index * kPieceSize);
  }

  // Goes from record to record to the end of the file, or as far as the records can be reached.
  bool Walk(const Store& store) {
    qint64 position = 0;  // Where the next record begins in the file.
    while (position < size_) {
      const qint64 index = position / kPieceSize;
      StoreMade(store, /*all=*/false, index);
      Piece& piece = WaitUntilRead(index);
      piece.first_record = piece.records_end = position - index * kPieceSize;
      bool reachable = true;
      while (piece.records_end < PieceLength(index)) {
        const qint64 blocks_left = (size_ - position) / kBlockSize;
        reachable = blocks_left > 0 && Hold(piece, index, piece.records_end + kBlockSize);
        if (!reachable) break;
        const qint64 blocks =
            RecordBlocks(QByteArrayView(piece.bytes).sliced(piece.records_end, kBlockSize));
        reachable = blocks >= 1 && blocks <= blocks_left &&
                    Hold(piece, index, piece.records_end + blocks * kBlockSize);
        if (!reachable) break;
        piece.records_end += blocks * kBlockSize;
        position += blocks * kBlockSize;
      }
      QueueMaking(piece);
      if (!reachable) break;
    }
    return position == size_;
  }

  // Makes `piece` hold the file's bytes up to `end`, taking them from the pieces after it; false
  // when the file has not so many.
  bool Hold(Piece& piece, qint64 index, qint64 end) {
    while (piece.bytes.size() < end) {
      if (piece.bytes.size() < PieceLength(index)) return false;  // It could not be read whole.
      const qint64 next = index + piece.bytes.size() / kPieceSize;
      const qint64 from = piece.bytes.size() % kPieceSize;
      if (next >= PieceCount()) return false;
      Piece& after = WaitUntilRead(next);
      const qint64 taken = std::min(end - piece.bytes.size(), after.bytes.size() - from);
      if (taken <= 0) return false;
      piece.bytes.append(QByteArrayView(after.bytes).sliced(from, taken));
      // No record begins in a piece that a record fills to its end.
      if (from + taken == PieceLength(next)) {
        const std::scoped_lock lock(mutex_);
        after.state = State::kNothing;
        Recycle(after.bytes);
      }
    }
    return true;
  }

  // Reads it here when there are no helpers. The pieces after it are queued for reading, a few.
  Piece& WaitUntilRead(qint64 index) {
    std::unique_lock lock(mutex_);
    const qint64 ahead = std::ssize(threads_);
    while (first_piece_ + std::ssize(pieces_) <= std::min(index + ahead, PieceCount() - 1)) {
      pieces_.emplace_back();
    }
    queued_.notify_all();
    Piece& piece = pieces_[index - first_piece_];
    if (piece.state == State::kToRead && threads_.empty()) {
      piece.state = State::kReading;
      lock.unlock();
      Read(index, piece);
      lock.lock();
    }
    changed_.wait(lock, [&] { return piece.state >= State::kRead; });
    return piece;
  }

  void QueueMaking(Piece& piece) {
    std::unique_lock lock(mutex_);
    if (threads_.empty()) {
      piece.state = State::kMaking;
      lock.unlock();
      RecordMaker maker(accepts_);
      Make(maker, piece);
      return;
    }
    piece.state = State::kToMake;
    queued_.notify_all();
  }

  // Stores the records of the oldest pieces that are made: of all of them, or, while the walk is
  // at piece `walking`, of those made so far, waiting only while too many that it has passed wait.
  void StoreMade(const Store& store, bool all, qint64 walking = 0) {
    while (true) {
      std::unique_lock lock(mutex_);
      if (pieces_.empty()) return;
      const auto is_done = [&] {
        return pieces_.front().state == State::kMade || pieces_.front().state == State::kNothing;
      };
      // The oldest piece is then one that the walk has passed, and so it gets made. The pieces
      // read ahead do not count: the walk has yet to queue them.
      if (all || walking - first_piece_ >= kMostPieces) {
        changed_.wait(lock, is_done);
      } else if (!is_done()) {
        return;
      }
      std::vector<ReadRecord> records = std::move(pieces_.front().records);
      Recycle(pieces_.front().bytes);
      pieces_.pop_front();
      ++first_piece_;
      lock.unlock();
      store(records);
    }
  }

  void Work() {
    RecordMaker maker(accepts_);
    std::unique_lock lock(mutex_);
    while (true) {
      Piece* piece = nullptr;
      qint64 index = 0;
      queued_.wait(lock, [&] {
        // Reading comes first, so that the walk seldom waits.
        for (const State wanted : {State::kToRead, State::kToMake}) {
          for (qint64 place = 0; place < std::ssize(pieces_) && !piece; ++place) {
            if (pieces_[place].state != wanted) continue;
            piece = &pieces_[place];
            index = first_piece_ + place;
          }
        }
        return closing_ || piece;
      });
      if (!piece) return;
      const bool is_to_read = piece->state == State::kToRead;
      piece->state = is_to_read ? State::kReading : State::kMaking;
      lock.unlock();
      if (is_to_read) {
        Read(index, *piece);
      } else {
        Make(maker, *piece);
      }
      lock.lock();
    }
  }

  // Without the lock: a piece that is being read or made is the thread's own.
  void Read(qint64 index, Piece& piece) {
    QByteArray bytes;
    {
      const std::scoped_lock lock(mutex_);
      if (!spare_.empty()) {
        bytes = std::move(spare_.back());
        spare_.pop_back();
      }
    }
    const qint64 length = PieceLength(index);
    bytes.reserve(kPieceSize + kPieceSize / 8);  // Room for the rest of a record that it cuts off.
    bytes.resize(length);
    bytes.resize(std::max<qint64>(reader_.ReadAt(index * kPieceSize, bytes.data(), length), 0));
    const std::scoped_lock lock(mutex_);
    piece.bytes = std::move(bytes);
    piece.state = State::kRead;
    changed_.notify_all();
  }

  void Make(RecordMaker& maker, Piece& piece) {
    std::vector<ReadRecord> records =
        maker.Make(QByteArrayView(piece.bytes)
                       .sliced(piece.first_record, piece.records_end - piece.first_record));
    const std::scoped_lock lock(mutex_);
    piece.records = std::move(records);
    Recycle(piece.bytes);
    piece.state = State::kMade;
    changed_.notify_all();
  }

  // With the lock held.
  void Recycle(QByteArray& bytes) {
    if (bytes.capacity() == 0) return;
    bytes.truncate(0);
    spare_.push_back(std::move(bytes));
    bytes = QByteArray();
  }

  const FileReader reader_;
  const qint64 size_;
  const RecordFilter& accepts_;
  std::mutex mutex_;
  std::condition_variable queued_;   // A piece is there to be read or made.
  std::condition_variable changed_;  // A piece has been read or made.
  std::deque<Piece> pieces_;         // In the file's order, from the oldest not yet stored.
  qint64 first_piece_ = 0;
  std::vector<QByteArray> spare_;  // The bytes of pieces made, to be read into again.
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

size_t MonitoringHash(const Record& record) {
  return qHashMulti(0, record.school, record.date, record.class_key, record.subject,
                    record.teacher);
}

bool ReadRecordsInPieces(QFile& file, const RecordFilter& accepts,
                         const std::function<void(std::vector<ReadRecord>&)>& store) {
  return PieceLoader(file, accepts).LoadAll(store);
}

}  // namespace keron
