/*
 * Checks how a data folder is made ready and how the program picks it at the start. The first test
 * fills folders from a source folder of new files and looks at what was copied and what was left
 * alone. The second passes a folder as a program argument and follows the current folder of the
 * process, which it puts back at the end.
 */
#include "base/data_root.h"

#include <QDir>
#include <QTemporaryDir>

#include "base/files.h"
#include "support/testing.h"

namespace keron {
namespace {

TEST(DataRoot, ANewFolderGetsTheMissingFilesAndKeepsItsOwn) {
  const QTemporaryDir scratch;
  const QString new_data = scratch.filePath("new");
  ASSERT_TRUE(IsOk(MakeFolder(new_data)));
  ASSERT_TRUE(IsOk(ReplaceFile(new_data + "/keron.ini", "new settings")));
  ASSERT_TRUE(IsOk(ReplaceFile(new_data + "/Протокол.xls", "new template")));

  // Neither "Моніторинг" nor "2026" exists yet, so both levels have to be made.
  const QString fresh = scratch.filePath("Моніторинг/2026");
  ASSERT_TRUE(IsOk(PrepareDataFolder(fresh, new_data)));
  EXPECT_EQ(*ReadWholeFile(fresh + "/keron.ini"), "new settings");
  EXPECT_EQ(*ReadWholeFile(fresh + "/Протокол.xls"), "new template");

  // A school's own settings, and its template under a name in another case, stay.
  const QString used = scratch.filePath("used");
  ASSERT_TRUE(IsOk(MakeFolder(used)));
  ASSERT_TRUE(IsOk(ReplaceFile(used + "/keron.ini", "[school]\nnumber=5\n")));
  ASSERT_TRUE(IsOk(ReplaceFile(used + "/ПРОТОКОЛ.XLS", "own template")));
  ASSERT_TRUE(IsOk(PrepareDataFolder(used, new_data)));
  EXPECT_EQ(*ReadWholeFile(used + "/keron.ini"), "[school]\nnumber=5\n");
  // The exact list shows that no second template was added. Where names differ by case, a plain
  // search for "Протокол.xls" would miss the school's own file and copy another beside it.
  EXPECT_EQ(QDir(used).entryList(QDir::Files), QStringList({"keron.ini", "ПРОТОКОЛ.XLS"}));

  // A file where the folder should be cannot become one.
  ASSERT_TRUE(IsOk(ReplaceFile(scratch.filePath("file"), "")));
  EXPECT_FALSE(PrepareDataFolder(scratch.filePath("file"), new_data).ok());
}

TEST(DataRoot, TheFolderNamedAtTheStartBecomesCurrent) {
  const QString before = QDir::currentPath();
  const QTemporaryDir scratch;
  const QString named = scratch.filePath("Школа");
  const Result<QString> root = StartingDataRoot({"keron", named});
  ASSERT_TRUE(IsOk(root));
  EXPECT_EQ(*root, named);
  EXPECT_EQ(QDir::currentPath(), named);

  ASSERT_TRUE(IsOk(ReplaceFile(scratch.filePath("file"), "")));
  const Result<QString> refused = StartingDataRoot({"keron", scratch.filePath("file")});
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error().message.contains("file")) << refused.error().message;
  // A refused folder leaves the current one as the earlier call set it.
  EXPECT_EQ(QDir::currentPath(), named);
  QDir::setCurrent(before);
}

}  // namespace
}  // namespace keron
