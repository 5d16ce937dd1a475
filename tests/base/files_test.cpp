#include "base/files.h"

#include <QTemporaryDir>

#include "support/testing.h"

namespace keron {
namespace {

TEST(ReplaceFile, AFailureAtAnyByteLeavesTheOldFileAndNothingElse) {
  SKIP_WITHOUT(kFileSizeLimit);
  const QTemporaryDir folder;
  const QString path = folder.filePath("data");
  ASSERT_TRUE(IsOk(ReplaceFile(path, "old")));

  const QByteArray contents(20'000, 'n');
  for (const qint64 room : {0, 1, 10'000, 19'999}) {
    const Status status = [&] {
      const FullDisk disk(room);
      return ReplaceFile(path, contents);
    }();
    EXPECT_FALSE(status.ok()) << room;
    EXPECT_EQ(*ReadWholeFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"data"});
  }

  EXPECT_TRUE(IsOk(ReplaceFile(path, contents)));
  EXPECT_EQ(*ReadWholeFile(path), contents);
}

TEST(Files, FixedNamesAreFoundInAnyCase) {
  SKIP_WITHOUT(kCaseSensitiveNames);
  const QTemporaryDir folder;
  ASSERT_TRUE(IsOk(ReplaceFile(folder.filePath("ПРОТОКОЛ.XLS"), "")));
  EXPECT_EQ(PathIgnoringCase(folder.path(), "Протокол.xls"), folder.filePath("ПРОТОКОЛ.XLS"));
  EXPECT_EQ(PathIgnoringCase(folder.path(), "Інший"), folder.filePath("Інший"));
}

TEST(Files, AProposedNameCannotLeaveItsFolder) {
  EXPECT_EQ(ToFileName("../Жук\\Уляна"), "_._Жук_Уляна");
  EXPECT_EQ(ToFileName("Гайдай А.А."), "Гайдай А.А.");
}

}  // namespace
}  // namespace keron
