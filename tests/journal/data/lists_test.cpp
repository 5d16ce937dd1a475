#include "base/files.h"
#include "journal/data/data_folder.h"
#include "journal/data/lists_file.h"
#include "journal/data/notice_texts.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr const char* kListFile = "2025-26/School_KX-3.dbs";

TEST(Lists, TheSampleIsReadWithItsSettings) {
  const ListsTable lists = LoadSample(kOneSchool).lists;
  EXPECT_EQ(lists.Last<TeacherList>()->admin_password, "1357");
  EXPECT_EQ(lists.GetSchoolNameSlashed("KX-3"), "/Ліцей № 3/");
  EXPECT_EQ(lists.FindTeacher("KX-3", "Гайдай А.А.")->code.Pin(), "9040");
  EXPECT_EQ(lists.FindTeacher("KX-3", "Андрієнко Н.Є.")->code.Pin(), "");
  EXPECT_EQ(lists.FindClass("KX-3", ClassKey::FromTexts(" 9", " ", " "))->pupils.size(), 8);
  EXPECT_EQ(lists.FindClass("KX-7", {9}), nullptr);

  const ClassChoices choices = lists.ChoicesOf("KX-3");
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

TEST(DataFolder, ADamagedFileKeepsItsWholeListsAndIsCopiedBeforeARewrite) {
  const ScratchFolder folder(kOneSchool);
  const QString path = folder.filePath(kListFile);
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
  const ScratchFolder folder(kOneSchool);
  DataFolder data(folder.path(), {}, SampleToday);
  ASSERT_EQ(data.OpenNewestYear().size(), 0);
  ListsTable changed = data.lists();
  changed.RemoveClass("KX-3", {9});
  {
    const FullDisk disk(100);
    EXPECT_FALSE(data.SaveLists("KX-3", changed).ok());
  }
  EXPECT_NE(data.lists().FindClass("KX-3", {9}), nullptr);
}

TEST(DataFolder, OpensTheLatestYearOrMakesTheFirst) {
  const ScratchFolder folder;
  const QDir root(folder.path());
  DataFolder data(folder.path(), {}, SampleToday);
  root.mkdir("Backup");
  EXPECT_EQ(data.OpenNewestYear().size(), 0);
  EXPECT_TRUE(root.exists("2026-27"));

  root.mkdir("2099-00");
  EXPECT_EQ(data.OpenNewestYear().size(), 0);
  EXPECT_EQ(data.year(), "2099-00");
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
