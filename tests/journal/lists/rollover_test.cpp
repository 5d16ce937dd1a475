/*
 * Checks the step to a new school year, first as a pure change of a ListsTable, then as folders on
 * disk, where a failed attempt must leave no trace and an existing year is not overwritten.
 */
#include "journal/lists/rollover.h"

#include <QDir>

#include "journal/data/lists_file.h"
#include "support/samples.h"

namespace keron {
namespace {

ListsTable School(const std::vector<int>& classes, const QStringList& codes) {
  ListsTable table;
  for (const int number : classes) table.Put("KX-3", PupilList{{number, "А"}, {"Жук Уляна"}});
  TeacherList list;
  for (const QString& code : codes) list.teachers.push_back({"Вовк", TeacherCode::FromText(code)});
  table.Put("KX-3", list);
  return table;
}

TEST(RolloverTest, ClassesMoveUpAndTeachersGainAYear) {
  // Class 3 becomes 4, but 4 and 99 have no successor and disappear. The letter D in a code moves
  // to E, while s stays as it is.
  EXPECT_EQ(RolloverSchoolLists(School({3, 4, 5, 9, 11, 12, 98, 99}, {"11234Dв", "05678sн"})),
            School({4, 6, 10, 12, 13, 99}, {"11234Eв", "05678sн"}))
      << "The twelfth and later stay while their number has two digits";
}

TEST(RolloverTest, ANewYearIsMadeForEverySchoolOrNotAtAll) {
  SKIP_WITHOUT(kFileSizeLimit);
  const ScratchFolder folder(kTwoSchools);
  ASSERT_TRUE(QDir(folder.path()).mkdir("Backup"));
  const YearStep step = *ProposeNewYear(folder.path());
  {
    const FullDisk full(500);
    EXPECT_FALSE(CreateNewYear(folder.path(), step).ok());
  }
  // The same year is proposed again, so the failed attempt left no folder that counts as a year,
  // and the earlier step can be reused.
  EXPECT_EQ(ProposeNewYear(folder.path())->to, "2026-27");

  EXPECT_TRUE(IsOk(CreateNewYear(folder.path(), step)));
  EXPECT_FALSE(CreateNewYear(folder.path(), step).ok()) << "A year is never made over another";
  const ListsTable old = LoadSample(kTwoSchools).lists;
  EXPECT_EQ(ReadYearLists(folder.filePath("2026-27")).table, RolloverSchoolLists(old));
  EXPECT_EQ(ReadYearLists(folder.filePath(kSampleYear)).table, old);
}

}  // namespace
}  // namespace keron
