/*
 * Runs ListsEditor against a real folder and compares what it saves with the files read anew. Each
 * test picks a mode, and for pupils also a class, then edits the draft or the ticks and calls
 * Save. The editor writes through the DataFolder it was given, so a failed save must leave disk,
 * folder and draft consistent.
 */
#include "journal/lists/lists_editor.h"

#include "journal/data/lists_file.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::ElementsAre;

class ListsEditorTest : public testing::Test {
 protected:
  ListsEditorTest() {
    EXPECT_THAT(data_.OpenNewestYear(), testing::IsEmpty());
    editor_.Unlock("1357");
  }

  ListsTable OnDisk() const { return ReadYearLists(data_.YearPath()).table; }

  // A digit for each pupil: 0 unticked, 1 in another subgroup, 2 ticked.
  QString Ticks() const {
    QString states;
    for (const PupilTick& tick : editor_.ticks()) states += QString::number(tick.state);
    return states;
  }

  // The order of these members matters: the data folder needs the path of the scratch folder, and
  // the editor refers to the data folder.
  ScratchFolder folder_{kOneSchool};
  DataFolder data_{folder_.path(), {}, SampleToday};
  ListsEditor editor_{data_};
};

TEST_F(ListsEditorTest, SavingUntouchedListsChangesNothing) {
  const ListsTable before = OnDisk();
  for (const ListMode mode : {ListMode::kTeachers, ListMode::kSubjects}) {
    editor_.ChooseMode(mode);
    EXPECT_TRUE(IsOk(editor_.Save()));
  }
  editor_.ChooseMode(ListMode::kPupils);
  for (const PupilList* list : before.All<PupilList>()) {
    editor_.ChooseClass(list->class_key);
    EXPECT_TRUE(IsOk(editor_.Save()));
  }
  EXPECT_EQ(OnDisk(), before);
}

TEST_F(ListsEditorTest, ASubgroupIsComposedFromTheClassAsItNowStands) {
  editor_.ChooseMode(ListMode::kPupils);
  editor_.ChooseClass({5, "А"});
  editor_.draft().Resize(11);
  editor_.draft().SetText(ListDraft::kNameColumn, 11, "  Бойко  Ян");
  ASSERT_TRUE(IsOk(editor_.Save()));

  editor_.ChooseClass({5, "А", "2"});
  // The new pupil is sorted to the front and is not ticked. Ticks 2, 4, 6 and 8 are the subgroup
  // as saved.
  EXPECT_EQ(Ticks(), "0020202020");
  editor_.Paste("Не вставляється");
  EXPECT_EQ(Ticks(), "0121212121");
  // From "0121212121", ticking 0 and unticking 2 leaves 0, 4, 6 and 8, the four names expected
  // below.
  editor_.SetTick(0, Qt::Checked);
  editor_.SetTick(2, Qt::Unchecked);
  ASSERT_TRUE(IsOk(editor_.Save()));
  EXPECT_THAT(OnDisk().FindClass("KX-3", {5, "А", "2"})->pupils,
              ElementsAre("Бойко Ян", "Коваль Назар", "Мороз Віра", "Яремчук Леся"));
}

TEST_F(ListsEditorTest, AClassIsDeletedOnlyAfterItsSubgroups) {
  EXPECT_THAT(ClassListItems(OnDisk(), "KX-3"),
              ElementsAre(" 5-А", " 5-А(1)", " 5-А(2)", " 5-Б", " 9", "10-А"));
  editor_.ChooseMode(ListMode::kPupils);
  // The whole class comes last: it may be deleted only in the third round, once both subgroups are
  // gone.
  for (const char* subgroup : {"1", "2", ""}) {
    editor_.ChooseClass({5, "А"});
    EXPECT_EQ(editor_.Abilities().delete_class, QString(subgroup).isEmpty());
    editor_.ChooseClass({5, "А", subgroup});
    ASSERT_TRUE(IsOk(editor_.DeleteClass()));
  }
  EXPECT_THAT(ClassListItems(OnDisk(), "KX-3"), ElementsAre(" 5-Б", " 9", "10-А"));
}

TEST_F(ListsEditorTest, AFailedSaveKeepsTheListsAndTheDraft) {
  SKIP_WITHOUT(kFileSizeLimit);
  const ListsTable before = OnDisk();
  editor_.ChooseMode(ListMode::kSubjects);
  editor_.draft().SetText(ListDraft::kNameColumn, 1, "Логіка");
  {
    // The limit holds only inside this block, so the checks after it run on a normal disk.
    const FullDisk full(500);
    EXPECT_FALSE(editor_.Save().ok());
  }
  EXPECT_EQ(OnDisk(), before);
  EXPECT_EQ(data_.lists(), before);
  EXPECT_EQ(editor_.draft().Names().first(), "Логіка");
}

}  // namespace
}  // namespace keron
