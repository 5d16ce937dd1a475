#include "journal/data/journal_file.h"

#include <mutex>

#include "base/cp1251.h"
#include "base/files.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr int kBlock = 212;

class JournalFileTest : public testing::Test {
 protected:
  Journal Load() {
    Journal journal;
    status_ = LoadJournalFile(path_, journal);
    return journal;
  }

  // The empty name among them, which is kept from its first use on.
  static size_t KeptNames() {
    const PupilName none;
    return PupilName::KeptCount();
  }

  static Record OnDay(int day) {
    Record record = RecordWithMarks({day, kNoMark});
    record.date = QDate(2025, 10, day);
    return record;
  }

  ScratchFolder folder_;
  const QString path_ = folder_.filePath("journal.dbn");
  Status status_;
};

TEST_F(JournalFileTest, TheSamplesAreWrittenBackByteForByte) {
  for (const QString name : kSamples) {
    ASSERT_TRUE(IsOk(SaveJournalFile(path_, LoadSample(name).journal)));
    const QString original = ProjectPath("examples/" + name + "/" + kSampleJournal);
    EXPECT_TRUE(*ReadWholeFile(path_) == *ReadWholeFile(original)) << name;
  }
}

TEST_F(JournalFileTest, ALargeClassAndALongFileSurvive) {
  const Journal saved = {OnDay(2), RecordWithMarks(std::vector(1500, 7)), OnDay(3)};
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  EXPECT_EQ(Load(), saved);
}

// Names are shared with the class's previous record where they stand at the same place.
TEST_F(JournalFileTest, EveryRecordKeepsItsOwnListOfPupils) {
  const struct {
    ClassKey class_key;
    QStringList pupils;
  } lists[] = {
      {{5, "А"}, {"Бондар Ігор", "Мороз Юлія"}},
      {{5, "А"}, {"Бондар Ігор", "Мороз Юлія", "Ткачук Олег"}},
      {{5, "А"}, {"Мороз Юлія", "Бондар Ігор"}},
      {{5, "Б"}, {"Бондар Ігор", "Ткачук Олег"}},
      {{5, "А", "1"}, {"Бондар Ігор"}},
      {{5, "А"}, {"Бондар Ігор", "Мороз Юлія"}},
  };
  Journal saved;
  for (const auto& [class_key, pupils] : lists) {
    Record& record = saved.emplace_back(OnDay(static_cast<int>(saved.size()) + 1));
    record.class_key = class_key;
    record.marks = {};
    for (const QString& pupil : pupils) record.marks.push_back({PupilName(pupil), 8});
  }
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  EXPECT_EQ(Load(), saved);
}

// A file of many batches of records, which several threads read at once: every record as it was
// saved, in its order, and each later copy of a monitoring in the place of the first.
class LongJournalFileTest : public JournalFileTest {
 protected:
  static constexpr int kRecords = 600;
  static constexpr int kPupils = 30;
  static constexpr int kRecordBytes = (1 + 2 * kPupils) * kBlock;

  LongJournalFileTest() {
    int course = 0;
    for (int index = 0; index < kRecords; ++index) {
      // In the second half, every fiftieth record is a later copy of one made 300 before. Each
      // fiftieth record from the 50th on is of the course and day of the one before it, but of
      // another kind: it is no copy, yet it looks the same to the index of duplicates.
      const bool other_kind = index % 50 == 0 && index > 0;
      if (!other_kind) course = index >= 300 && index % 50 == 49 ? index - 300 : index;
      Record& record = saved_.emplace_back(RecordWithMarks({}));
      record.class_key = {5 + course % 6, "Б"};
      record.date = QDate(2025, 9, 1).addDays(course / 6);
      if (other_kind) record.kind = "Поточний";
      for (int pupil = 0; pupil < kPupils; ++pupil) {
        const QString name = QString("Учень %1-%2").arg(record.class_key.number).arg(pupil);
        record.marks.push_back({PupilName(name), 1 + (index + pupil) % 12});
      }
    }
    EXPECT_TRUE(IsOk(SaveJournalFile(path_, saved_)));
  }

  // What a load makes of the records, one after another.
  static Journal Stored(const Journal& records) {
    Journal journal;
    for (const Record& record : records) {
      if (const std::optional<int> earlier = FindDuplicateRecord(journal, record)) {
        journal[*earlier] = record;
      } else {
        journal.push_back(record);
      }
    }
    return journal;
  }

  Journal saved_;
};

TEST_F(LongJournalFileTest, LoadsAsRecordAfterRecord) {
  const Journal loaded = Load();
  EXPECT_TRUE(status_.ok());
  // Six later copies, and five records of another kind that follow copies and so copy those
  // that followed the first records.
  ASSERT_EQ(loaded.size(), kRecords - 6 - 5);
  EXPECT_TRUE(loaded == Stored(saved_));
}

TEST_F(LongJournalFileTest, DamageFarIntoTheFileCostsOnlyWhatCannotBeReached) {
  QByteArray bytes = *ReadWholeFile(path_);
  constexpr int kDamaged = 250, kCut = 500;
  bytes[kDamaged * kRecordBytes + (1 + kPupils + 3) * kBlock + 210] = 13;
  bytes.truncate(kCut * kRecordBytes + kRecordBytes / 2);
  ASSERT_TRUE(IsOk(ReplaceFile(path_, bytes)));

  Journal reached(saved_.begin(), saved_.begin() + kCut);
  reached.erase(reached.begin() + kDamaged);
  EXPECT_TRUE(Load() == Stored(reached));
  const QString message = status_.error().message;
  EXPECT_TRUE(message.contains("Пропущено записів із хибними даними: 1.")) << message;
  EXPECT_TRUE(message.contains("Кінець файла прочитати не вдалося.")) << message;
}

// The helper threads ask it at the same time, in no set order.
TEST_F(LongJournalFileTest, TheFilterSeesEveryHeaderOnce) {
  std::mutex mutex;
  std::vector<QDate> seen;
  Journal journal;
  ASSERT_TRUE(IsOk(LoadJournalFile(path_, journal, [&](const Record& header, const QString&) {
    const std::scoped_lock lock(mutex);
    EXPECT_TRUE(header.marks.empty());
    seen.push_back(header.date);
    return header.class_key.number != 7;
  })));
  std::vector<QDate> dates;
  for (const Record& record : saved_) dates.push_back(record.date);
  std::ranges::sort(seen);
  std::ranges::sort(dates);
  EXPECT_EQ(seen, dates);
  std::erase_if(saved_, [](const Record& record) { return record.class_key.number == 7; });
  EXPECT_TRUE(journal == Stored(saved_));
}

// Whichever thread made a record, its texts are the load's one copy of each.
int MostCopiesOfAText(const Journal& journal) {
  QHash<QString, QSet<const QChar*>> copies;
  for (const Record& record : journal) {
    for (const QString* text :
         {&record.school, &record.subject, &record.teacher, &record.kind, &record.topic}) {
      copies[*text].insert(text->constData());
    }
  }
  qsizetype most = 0;
  for (const QSet<const QChar*>& each : copies) most = std::max(most, each.size());
  return static_cast<int>(most);
}

// However many threads read a file, in whatever parts, a load takes the same records in the same
// order, puts each later copy of a monitoring in the place of the first, asks the filter the same,
// says the same of the damage and stops where one thread stops.
TEST_F(JournalFileTest, AnyNumberOfHelpersLoadsTheSame) {
  Journal saved;
  std::vector<int> starts;  // Of the records, in blocks.
  int blocks = 0;
  for (int index = 0; index < 700; ++index) {
    const int pupils = index == 350 ? 3000 : index % 7 == 0 ? 1 : 30;
    Record& record = saved.emplace_back(RecordWithMarks(std::vector(pupils, 1 + index % 12)));
    const int monitoring = index % 50 == 49 ? index - 40 : index;
    record.date = QDate(2025, 9, 1).addDays(monitoring / 10);
    record.class_key = {1 + monitoring % 10, "Б"};
    starts.push_back(blocks);
    blocks += 1 + 2 * pupils;
  }
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  const QByteArray sound = *ReadWholeFile(path_);
  const auto at = [&](int record, int block) { return (starts[record] + block) * kBlock; };

  QByteArray stray_first_bytes = sound;
  for (int record = 1; record < 700; record += 3) stray_first_bytes[at(record + 1, 0) - kBlock] = 1;
  QByteArray huge_count = sound;
  huge_count[at(500, 0) + 183] = '\x7f';
  const struct {
    const char* what;
    QByteArray bytes;
    bool is_filtered = false;
  } cases[] = {
      {"sound", sound},
      {"filtered", sound, true},
      {"a mark 13", QByteArray(sound).replace(at(230, 40), 1, "\x0d")},
      {"a block missing", QByteArray(sound).remove(at(200, 7), kBlock)},
      {"stray first bytes in many records", stray_first_bytes},
      {"stray first bytes, filtered", stray_first_bytes, true},
      {"a huge count", huge_count},
      {"cut short", sound.first(at(460, 20) + 100)},
  };
  const auto load = [&](bool is_filtered, int helpers) {
    Journal journal;
    const Status status = LoadJournalFile(
        path_, journal,
        [&](const Record& header, const QString&) {
          return !is_filtered || header.class_key.number != 7;
        },
        helpers);
    return std::pair(journal, status.ok() ? QString() : status.error().message);
  };
  for (const auto& [what, bytes, is_filtered] : cases) {
    ASSERT_TRUE(IsOk(ReplaceFile(path_, bytes)));
    const auto [alone, alone_message] = load(is_filtered, 0);
    EXPECT_GT(alone.size(), 300) << what;
    EXPECT_EQ(MostCopiesOfAText(alone), 1) << what;
    for (const int helpers : {1, 2, 8, 14}) {
      const auto [journal, message] = load(is_filtered, helpers);
      EXPECT_EQ(message, alone_message) << what << ", " << helpers << " helpers";
      ASSERT_EQ(journal.size(), alone.size()) << what << ", " << helpers << " helpers";
      for (size_t index = 0; index < journal.size(); ++index) {
        ASSERT_TRUE(journal[index] == alone[index])
            << what << ", " << helpers << " helpers, record " << index;
      }
      EXPECT_EQ(MostCopiesOfAText(journal), 1) << what << ", " << helpers << " helpers";
    }
  }
}

// A thread may have read on past where the file can no longer be read.
TEST_F(JournalFileTest, ARecordNeverReachedLeavesNoName) {
  Journal saved;
  for (int index = 0; index < 400; ++index) {
    saved.push_back(RecordWithMarks(std::vector(30, 5)));
    saved.back().date = QDate(2025, 9, 1).addDays(index);
  }
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  QByteArray bytes = *ReadWholeFile(path_);
  constexpr int kRecordBlocks = 61;
  bytes[100 * kRecordBlocks * kBlock + 183] = '\x7f';
  const QByteArray text = EncodeCp1251(QString("Ніде не прочитаний"));
  bytes.replace((399 * kRecordBlocks + 1) * kBlock + 184, 1 + text.size(),
                char(text.size()) + text);
  ASSERT_TRUE(IsOk(ReplaceFile(path_, bytes)));
  const size_t kept = KeptNames();
  Journal journal;
  EXPECT_FALSE(LoadJournalFile(path_, journal, {}, 8).ok());
  EXPECT_EQ(journal.size(), 100);
  EXPECT_EQ(PupilName::KeptCount(), kept);
}

// Records of all sizes meet the places where the file is cut for reading at every field.
TEST_F(JournalFileTest, ManyRecordsOfOnePupilAndOfManyLoadInTheirOrder) {
  Journal saved;
  for (int index = 0; index < 5000; ++index) {
    const int pupils = index % 500 == 0 ? 40 : 1;
    Record& record = saved.emplace_back(RecordWithMarks(std::vector(pupils, 1 + index % 12)));
    record.date = QDate(2025, 9, 1).addDays(index / 10);
    record.class_key = {1 + index % 10, "В"};
  }
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  EXPECT_TRUE(Load() == saved);
  EXPECT_TRUE(status_.ok());
}

TEST_F(JournalFileTest, ALaterCopyReplacesTheEarlierAsAWhole) {
  Record corrected = OnDay(1);
  corrected.marks = {{PupilName("Новий учень"), 12}};
  ASSERT_TRUE(IsOk(AppendToJournalFile(path_, {OnDay(1), OnDay(2)})));
  ASSERT_TRUE(IsOk(AppendToJournalFile(path_, {corrected})));
  EXPECT_THAT(Load(), ElementsAre(corrected, OnDay(2)));
  EXPECT_TRUE(IsOk(status_)) << "An appended file is a sound one";
}

TEST_F(JournalFileTest, TheOldSemesterKindIsToldApartByItsMonth) {
  Journal journal;
  for (const int month : {2, 3, 8, 9}) {
    journal.push_back(OnDay(1));
    journal.back().kind = kLegacySemesterKind;
    journal.back().date = QDate(2025, month, 1);
  }
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, journal)));
  QStringList kinds;
  for (const Record& record : Load()) kinds.append(record.kind);
  EXPECT_THAT(kinds, ElementsAre("1-й семестр", "2-й семестр", "2-й семестр", "1-й семестр"));
}

TEST_F(JournalFileTest, DamageCostsOnlyWhatCannotBeReached) {
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, {OnDay(1), OnDay(2), OnDay(3)})));
  const QByteArray sound = *ReadWholeFile(path_);
  constexpr int kSecond = 5 * kBlock;
  const auto with = [&](int offset, char byte) {
    return QByteArray(sound).replace(kSecond + offset, 1, &byte, 1);
  };
  const struct {
    const char* what;
    QByteArray bytes;
    Journal loaded;
  } cases[] = {
      {"cut short", sound.chopped(1), {OnDay(1), OnDay(2)}},
      {"stray bytes", sound + "x", {OnDay(1), OnDay(2), OnDay(3)}},
      {"negative count", with(183, '\x80'), {OnDay(1)}},
      {"huge count", with(183, '\x7f'), {OnDay(1)}},
      {"long subject", with(7, 26), {OnDay(1), OnDay(3)}},
      {"long name", with(kBlock + 184, 26), {OnDay(1), OnDay(3)}},
      {"mark 13", with(3 * kBlock + 210, 13), {OnDay(1), OnDay(3)}},
      {"day 42", with(92, '4'), {OnDay(1), OnDay(3)}},
      {"class 0", with(36, 0), {OnDay(1), OnDay(3)}},
      {"class 100", with(36, 100), {OnDay(1), OnDay(3)}},
      {"letter Z", with(41, 'Z'), {OnDay(1), OnDay(3)}},
      {"subgroup 9", with(42, 1).replace(kSecond + 43, 1, "9"), {OnDay(1), OnDay(3)}},
      {"negative class", with(39, '\x80'), {OnDay(1), OnDay(3)}},
      {"no school", with(0, 0), {OnDay(1), OnDay(3)}},
      {"no subject", with(7, 0), {OnDay(1), OnDay(3)}},
      {"no teacher", with(44, 0), {OnDay(1), OnDay(3)}},
      {"no kind", with(70, 0), {OnDay(1), OnDay(3)}},
      {"control character in the topic", with(100, 1), {OnDay(1), OnDay(3)}},
      {"control character in the teacher", with(45, '\x7f'), {OnDay(1), OnDay(3)}},
      {"control character in a name", with(kBlock + 185, '\x1f'), {OnDay(1), OnDay(3)}},
      {"a byte before a name", with(kBlock + 20, 'x'), {OnDay(1), OnDay(3)}},
      {"a byte after a name", with(2 * kBlock + 211, 1), {OnDay(1), OnDay(3)}},
      {"a byte before a mark", with(3 * kBlock, 1), {OnDay(1), OnDay(3)}},
      {"a byte after a mark", with(4 * kBlock + 211, 1), {OnDay(1), OnDay(3)}},
  };
  for (const auto& [what, bytes, loaded] : cases) {
    ASSERT_TRUE(IsOk(ReplaceFile(path_, bytes)));
    EXPECT_EQ(Load(), loaded) << what;
    EXPECT_FALSE(status_.ok()) << what;
  }
}

// Were the blocks after it read in its place, a record's pupils would get the marks of others.
TEST_F(JournalFileTest, ABlockMissingAnywhereIsSaidAndShiftsNoMark) {
  Record second = RecordWithMarks({kNoMark, 3, kNoMark});
  second.date = QDate(2025, 10, 2);
  const Journal saved = {OnDay(1), second, OnDay(3)};
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  const QByteArray sound = *ReadWholeFile(path_);
  const int records_before[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
  ASSERT_EQ(std::size(records_before), sound.size() / kBlock);

  for (int block = 0; block < std::ssize(records_before); ++block) {
    ASSERT_TRUE(IsOk(ReplaceFile(path_, QByteArray(sound).remove(block * kBlock, kBlock))));
    const Journal loaded = Load();
    EXPECT_FALSE(status_.ok()) << block;
    // The records before it, then only whole records in their order.
    const int before = records_before[block];
    ASSERT_GE(loaded.size(), before) << block;
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + before, loaded.begin())) << block;
    auto next = saved.begin() + before;
    for (auto record = loaded.begin() + before; record != loaded.end(); ++record) {
      next = std::find(next, saved.end(), *record);
      ASSERT_NE(next, saved.end()) << block;
      ++next;
    }
  }
}

TEST_F(JournalFileTest, TheSampleWithBlocksCutFromARecordKeepsEveryPupilsMarks) {
  ASSERT_TRUE(IsOk(ReplaceFile(path_, SampleJournalCut())));
  const Journal loaded = Load();
  EXPECT_FALSE(status_.ok());
  // The cut record takes the first blocks of the next one, which is then lost too.
  Journal reached = LoadSample(kOneSchool).journal;
  reached.erase(reached.begin() + 2, reached.begin() + 4);
  EXPECT_TRUE(loaded == reached);
}

// Older copies of the program wrote each kind of block from one buffer for a whole save, so the
// bytes after a text's length may hold the rest of a longer text written before it.
TEST_F(JournalFileTest, TheRestOfALongerTextAfterATextIsNoDamage) {
  const Journal saved = {OnDay(1), OnDay(2)};
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  QByteArray bytes = *ReadWholeFile(path_);
  const auto fill_after_text = [&](int block, int offset, int capacity) {
    const int start = block * kBlock + offset;
    for (int at = start + 1 + static_cast<uchar>(bytes[start]); at <= start + capacity; ++at) {
      bytes[at] = '\xff';
    }
  };
  const std::pair<int, int> header_texts[] = {{0, 6},   {7, 25}, {40, 1},   {42, 1}, {44, 25},
                                              {70, 20}, {91, 8}, {100, 70}, {171, 7}};
  for (const int record : {0, 5}) {
    for (const auto& [offset, capacity] : header_texts) fill_after_text(record, offset, capacity);
    for (const int name : {1, 2}) fill_after_text(record + name, 184, 25);
  }
  ASSERT_TRUE(IsOk(ReplaceFile(path_, bytes)));
  EXPECT_EQ(Load(), saved);
  EXPECT_TRUE(IsOk(status_));
}

// A name that only a record left out holds is not kept for the rest of the run.
TEST_F(JournalFileTest, OnlyTheNamesOfRecordsLoadedAreKept) {
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, {OnDay(1), OnDay(2)})));
  QByteArray sound = *ReadWholeFile(path_);
  // Names that no record of this run has held, put in the file in place of the pupils'.
  const QStringList names = {"Новенький Антон", "Новенька Ліна", "Новенький Данило",
                             "Новенька Ірина"};
  for (const int block : {1, 2, 6, 7}) {
    const QByteArray text = EncodeCp1251(names[block / 5 * 2 + block % 5 - 1]);
    sound.replace(block * kBlock + 184, 1 + text.size(), char(text.size()) + text);
  }
  const size_t kept = KeptNames();

  ASSERT_TRUE(IsOk(ReplaceFile(path_, QByteArray(sound).replace(9 * kBlock + 210, 1, "\x0d"))));
  EXPECT_EQ(Load().size(), 1);
  EXPECT_FALSE(status_.ok());
  EXPECT_EQ(PupilName::KeptCount(), kept + 2) << "The damaged record's names are kept";

  ASSERT_TRUE(IsOk(ReplaceFile(path_, sound)));
  Journal journal;
  ASSERT_TRUE(IsOk(LoadJournalFile(path_, journal, [](const Record& header, const QString&) {
    return header.date.day() == 1;
  })));
  EXPECT_EQ(PupilName::KeptCount(), kept + 2) << "The refused record's names are kept";

  QStringList loaded;
  for (const Record& record : Load()) {
    for (const PupilMark& entry : record.marks) loaded.append(entry.pupil);
  }
  EXPECT_EQ(loaded, names);
  EXPECT_EQ(PupilName::KeptCount(), kept + 4);
}

TEST_F(JournalFileTest, AShortCodeReachesTheFilterAsStoredAndLoadsAsTheDefault) {
  Journal saved = {OnDay(1), OnDay(2), OnDay(3)};
  for (Record& record : saved) record.teacher_code = TeacherCode::FromText("09040Pв");
  ASSERT_TRUE(IsOk(SaveJournalFile(path_, saved)));
  QByteArray bytes = *ReadWholeFile(path_);
  constexpr int kCodeLength = 171;
  bytes[kCodeLength] = 0;
  bytes[5 * kBlock + kCodeLength] = 4;
  ASSERT_TRUE(IsOk(ReplaceFile(path_, bytes)));

  QStringList seen;
  Journal journal;
  ASSERT_TRUE(IsOk(LoadJournalFile(path_, journal, [&](const Record&, const QString& code) {
    seen.append(code);
    return true;
  })));
  EXPECT_THAT(seen, ElementsAre("", "0904", "09040Pв"));
  saved[0].teacher_code = saved[1].teacher_code = TeacherCode();
  EXPECT_EQ(journal, saved);
}

TEST_F(JournalFileTest, NothingIsAppendedWhereItCouldNotBeReadBack) {
  ASSERT_TRUE(IsOk(ReplaceFile(path_, "not a journal")));
  EXPECT_FALSE(AppendToJournalFile(path_, {OnDay(1)}).ok());
  EXPECT_EQ(*ReadWholeFile(path_), "not a journal");
}

TEST_F(JournalFileTest, AMissingFileGivesTheFixedMessage) {
  Load();
  EXPECT_EQ(status_.error().message, "Ошибка открытия файла БД.");
}

}  // namespace
}  // namespace keron
