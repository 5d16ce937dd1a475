/*
 * Checks how school lists are read, written and guarded against loss. WriteSchoolFile and
 * ReadSchoolFile are tried directly on one school's file, with single bytes damaged to see which
 * list drops out. The DataFolder tests go one level up: OpenNewestYear must come first, as it
 * reads the lists and returns the problems found, and SaveLists then writes one school, first
 * asking if the file has changed since it was read. The last test lays announcements out on
 * pictures.
 */
#include "base/files.h"
#include "journal/data/data_folder.h"
#include "journal/data/lists_file.h"
#include "journal/data/notice_texts.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::ElementsAre;

// Must agree with kSampleYear and the school KX-3, because tests write through those two and read
// the result back by this path.
constexpr const char* kListFile = "2025-26/School_KX-3.dbs";

TEST(Lists, TheSampleIsReadWithItsSettings) {
  const ListsTable lists = LoadSample(kOneSchool).lists;
  EXPECT_EQ(lists.Last<TeacherList>()->admin_password, "1357");
  EXPECT_EQ(lists.GetSchoolNameSlashed("KX-3"), "/Ліцей № 3/");
  EXPECT_EQ(lists.FindTeacher("KX-3", "Гайдай А.А.")->code.Pin(), "9040");
  EXPECT_EQ(lists.FindTeacher("KX-3", "Андрієнко Н.Є.")->code.Pin(), "");
  // A padded number and blank letter and subgroup texts must give the same key as {9}. The result
  // is dereferenced at once, so a class not found would crash here instead of failing.
  EXPECT_EQ(lists.FindClass("KX-3", ClassKey::FromTexts(" 9", " ", " "))->pupils.size(), 8);
  EXPECT_EQ(lists.FindClass("KX-7", {9}), nullptr);

  const ClassChoices choices = lists.ChoicesOf("KX-3");
  // Numbers are padded to two characters, which puts " 9" before "10" in text order; a lone space
  // stands for no letter or no subgroup.
  EXPECT_THAT(choices.numbers, ElementsAre(" 5", " 9", "10"));
  EXPECT_THAT(choices.letters, ElementsAre(" ", "А", "Б"));
  EXPECT_THAT(choices.subgroups, ElementsAre(" ", "1", "2"));
}

TEST(Lists, EachSchoolsFileIsWrittenBackByteForByte) {
  const ListsTable lists = LoadSample(kTwoSchools).lists;
  const ScratchFolder folder;
  ASSERT_TRUE(IsOk(WriteSchoolFile(folder.filePath(kSampleYear), "KX-3", lists)));
  EXPECT_TRUE(*ReadWholeFile(folder.filePath(kListFile)) ==
              *ReadWholeFile(ProjectPath("examples/two-schools/") + kListFile));
}

TEST(Lists, AListWithImpossibleValuesIsLeftOutAndSaid) {
  ListsTable table;
  table.Put("KX-3", PupilList{{12, "А"}, {"Жук Уляна", "Коваль Іван"}});
  table.Put("KX-3", PupilList{{5, "Б"}, {"Бойко Олег", "Вовк Яна"}});
  table.Put("KX-3", TeacherList{.admin_password = "1357", .teachers = {{"Вовк І.І."}}});
  table.Put("KX-3", SubjectList{.subjects = {"Алгебра"}});
  table.Put("KX-3", AnnouncementList{{"Увага"}});
  const ScratchFolder folder;
  ASSERT_TRUE(IsOk(WriteSchoolFile(folder.filePath(kSampleYear), "KX-3", table)));
  const QString path = folder.filePath(kListFile);
  const QByteArray sound = *ReadWholeFile(path);

  // A damaged byte lies at block * 92 + offset, so block 5 with offset 65 is byte 525. Blocks 0 to
  // 2 belong to the first class, block 3 opens class 5-Б, and blocks 4 and 5 hold its two pupils.
  // The class number is stored low byte first: putting 3 into offset 13 turns 5 into 5 + 3 * 256 =
  // 773.
  constexpr int kBlock = 92;
  // Counted after the table is filled, and the table outlives the check below, so its own names
  // are in both counts. A difference could come only from names that the reads left behind.
  const size_t kept_names = PupilName::KeptCount();
  const struct {
    const char* what;
    int block;
    int offset;
    char byte;
    int list_left_out;
  } cases[] = {
      {"class 100", 3, 12, 100, 1},
      {"class 773", 3, 13, 3, 1},
      {"letter Z", 3, 17, 'Z', 1},
      {"no pupil's name", 4, 64, 0, 1},
      {"control character in a pupil's name", 5, 65, 1, 1},
      {"control character in a teacher's name", 7, 66, '\x1f', 2},
      {"no subject's name", 11, 64, 0, 3},
      {"control character in an announcement", 13, 65, '\x7f', 4},
  };
  for (const auto& [what, block, offset, byte, list_left_out] : cases) {
    // The byte is replaced in a fresh copy of the sound file, so damage does not add up from case
    // to case.
    ASSERT_TRUE(
        IsOk(ReplaceFile(path, QByteArray(sound).replace(block * kBlock + offset, 1, &byte, 1))));
    std::vector<SchoolList> read;
    // Reading both fills the vector and returns an error: the lists that are whole arrive although
    // the status is not ok.
    const Status status = ReadSchoolFile(path, read);
    std::vector<SchoolList> expected = table.lists;
    expected.erase(expected.begin() + list_left_out);
    EXPECT_EQ(read, expected) << what;
    EXPECT_TRUE(!status.ok() && status.error().message.contains("Пропущено списків")) << what;
  }
  EXPECT_EQ(PupilName::KeptCount(), kept_names) << "A list left out leaves no name behind";
  ASSERT_TRUE(IsOk(ReplaceFile(path, sound)));
  std::vector<SchoolList> read;
  EXPECT_TRUE(IsOk(ReadSchoolFile(path, read)));
  EXPECT_EQ(read, table.lists) << "A twelfth class is what a new year makes of an eleventh";
}

TEST(DataFolder, ADamagedFileKeepsItsWholeListsAndIsCopiedBeforeARewrite) {
  const ScratchFolder folder(kOneSchool);
  const QString path = folder.filePath(kListFile);
  // Cutting 100 bytes removes more than one 92-byte block, so the last list is incomplete and the
  // others stay whole.
  const QByteArray damaged = ReadWholeFile(path)->chopped(100);
  ASSERT_TRUE(IsOk(ReplaceFile(path, damaged)));

  DataFolder data(folder.path(), {}, SampleToday);
  EXPECT_EQ(data.OpenNewestYear().size(), 1);
  EXPECT_EQ(data.lists().lists.size(), LoadSample(kOneSchool).lists.lists.size() - 1);

  ASSERT_TRUE(IsOk(data.SaveLists("KX-3", data.lists())));
  EXPECT_TRUE(*ReadWholeFile(path + ".damaged") == damaged);
  EXPECT_EQ(data.OpenNewestYear().size(), 0);
}

TEST(DataFolder, AFailedSaveLeavesTheListsAsTheyWere) {
  SKIP_WITHOUT(kFileSizeLimit);
  const ScratchFolder folder(kOneSchool);
  DataFolder data(folder.path(), {}, SampleToday);
  ASSERT_EQ(data.OpenNewestYear().size(), 0);
  // A copy, so removing the class here does not touch what the folder holds; only a successful
  // save may do that.
  ListsTable changed = data.lists();
  changed.RemoveClass("KX-3", {9});
  {
    const FullDisk disk(100);
    EXPECT_FALSE(data.SaveLists("KX-3", changed).ok());
  }
  EXPECT_NE(data.lists().FindClass("KX-3", {9}), nullptr);
}

// Two computers of a school with the lists of the shared folder read, and the second has saved.
TEST(DataFolder, ListsThatAnotherComputerSavedAreReplacedOnlyIfTheQuestionSaysSo) {
  for (const bool replaces : {false, true}) {
    SCOPED_TRACE(replaces ? "replaced" : "kept");
    const ScratchFolder folder(kOneSchool);
    DataFolder first(folder.path(), {}, SampleToday), second(folder.path(), {}, SampleToday);
    ASSERT_THAT(first.OpenNewestYear(), testing::IsEmpty());
    ASSERT_THAT(second.OpenNewestYear(), testing::IsEmpty());
    ListsTable theirs = second.lists(), ours = first.lists();
    theirs.Put("KX-3", PupilList{{1}, {"Гончар Ян"}});
    ours.Put("KX-3", PupilList{{2}, {"Бойко Ян"}});
    // Both folders have read the same file by now. This save makes the file differ from what the
    // first one read, which is what its own save must notice.
    ASSERT_TRUE(IsOk(second.SaveLists("KX-3", theirs)));

    QStringList asked;
    first.AskBeforeReplacingChanges([&](const QString& path) {
      asked.append(path);
      return replaces;
    });
    const Status saved = first.SaveLists("KX-3", ours);
    EXPECT_THAT(asked, ElementsAre(folder.filePath(kListFile)));
    // The answer decides about the whole file, and nothing is merged: after a yes, the class added
    // by the other computer is gone.
    EXPECT_EQ(ReadYearLists(folder.filePath(kSampleYear)).table, replaces ? ours : theirs);
    if (!replaces) {
      ASSERT_FALSE(saved.ok());
      EXPECT_TRUE(saved.error().message.startsWith("Списки не збережено")) << saved.error().message;
      EXPECT_EQ(first.lists().FindClass("KX-3", {2}), nullptr);
      first.RereadLists();
      EXPECT_EQ(first.lists(), theirs);
    }
    // Neither branch may ask again. After a yes the file is the first folder's own save, and after
    // a no RereadLists has taken in the other's version.
    asked.clear();
    ASSERT_TRUE(IsOk(first.SaveLists("KX-3", first.lists())));
    EXPECT_THAT(asked, testing::IsEmpty()) << "Its own last save, or the file reread";
  }
}

TEST(DataFolder, AListFileThatAnotherComputerHasMadeSinceIsAskedAbout) {
  const ScratchFolder folder(kOneSchool);
  DataFolder data(folder.path(), {}, SampleToday);
  ASSERT_THAT(data.OpenNewestYear(), testing::IsEmpty());
  ListsTable lists = data.lists();
  lists.Put("KX-4", PupilList{{1}, {"Гончар Ян"}});
  ASSERT_TRUE(IsOk(WriteSchoolFile(folder.filePath(kSampleYear), "KX-4", lists)));

  EXPECT_FALSE(data.SaveLists("KX-4", lists).ok()) << "Nobody to ask";
  bool asked = false;
  // The assignment is also the return value, so the callback notes the question and agrees to it.
  data.AskBeforeReplacingChanges([&](const QString&) { return asked = true; });
  EXPECT_TRUE(IsOk(data.SaveLists("KX-4", lists)));
  EXPECT_TRUE(asked);
}

TEST(DataFolder, OpensTheLatestYearOrMakesTheFirst) {
  const ScratchFolder folder;
  const QDir root(folder.path());
  DataFolder data(folder.path(), {}, SampleToday);
  root.mkdir("Backup");
  EXPECT_EQ(data.OpenNewestYear().size(), 0);
  EXPECT_TRUE(root.exists("2026-27"));

  // The year 2099-00 crosses a century, and it must still count as later than 2026-27.
  root.mkdir("2099-00");
  EXPECT_EQ(data.OpenNewestYear().size(), 0);
  EXPECT_EQ(data.year(), "2099-00");
}

TEST(DataFolder, ANewestYearWithoutListsSaysWhereTheyAre) {
  const ScratchFolder folder(kOneSchool);
  ASSERT_TRUE(QDir(folder.path()).mkdir("2026-27"));
  DataFolder data(folder.path(), {}, SampleToday);
  const QStringList problems = data.OpenNewestYear();
  EXPECT_EQ(data.year(), "2026-27");
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains("\"2026-27\"") && problems[0].contains("\"2025-26\""))
      << problems[0];
}

TEST(NoticeTexts, AnnouncementsFillTheFivePicturesAndNoMore) {
  AnnouncementList list;
  for (int line = 1; line <= 29; ++line) list.lines.append(line % 6 ? QString::number(line) : "");
  const ListsTable lists{.lists = {{"KX-3", list}, {"KX-7", AnnouncementList{{"зайве", "зайве"}}}}};

  const NoticeTexts texts({}, lists);
  EXPECT_THAT(texts.Picture(4), ElementsAre("7", "8", "9", "10", "11"));
  EXPECT_EQ(texts.AnnouncementLines(), list.lines);
}

}  // namespace
}  // namespace keron
