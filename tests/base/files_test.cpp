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
    EXPECT_TRUE(status.error().message.contains("забракло місця")) << status.error().message;
    EXPECT_EQ(*ReadWholeFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"data"});
  }

  EXPECT_TRUE(IsOk(ReplaceFile(path, contents)));
  EXPECT_EQ(*ReadWholeFile(path), contents);
}

// The files of the user's own beside a journal, and what a killed save of it may have left.
TEST(ReplaceFile, RemovesOnlyTheCopiesThatItsOwnKilledSavesLeft) {
  const QTemporaryDir folder;
  const QDir dir(folder.path());
  const QStringList own = {"journal.dbn.backup",
                           "journal.dbn.stare1",
                           "journal.dbn.AbCdEf",
                           ".journal.dbn.AbCdEf",
                           ".journal.dbn.keron-AbCdE",
                           ".journal.dbn.keron-AbCdEfG",
                           ".journal.dbn.keron-AbCd-f",
                           ".journal.dbn.keron-AbCdЖf",
                           ".other.dbn.keron-AbCdEf",
                           "journal.dbn.keron-AbCdEf",
                           "journal.dbn~"};
  const QStringList leftovers = {".journal.dbn.keron-AbCdEf", ".journal.dbn.keron-0a9Z7x"};
  for (const QString& name : own + leftovers) {
    ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath(name), name.toUtf8())));
  }
  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath("journal.dbn"), "new")));

  QStringList expected = own + QStringList{"journal.dbn"},
              found = dir.entryList(QDir::Files | QDir::Hidden);
  expected.sort();
  found.sort();
  EXPECT_EQ(found, expected);
  for (const QString& name : own) EXPECT_EQ(*ReadWholeFile(dir.filePath(name)), name.toUtf8());

  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath(".журнал [9-А].dbn.keron-AbCdEf"), "")));
  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath("журнал [9-А].dbn"), "new")));
  EXPECT_FALSE(dir.exists(".журнал [9-А].dbn.keron-AbCdEf"));
}

// The system's own messages are English; a user of the program reads Ukrainian.
TEST(ReplaceFile, SaysInUkrainianWhyItFailed) {
  const QTemporaryDir folder;
  const QDir dir(folder.path());
  ASSERT_TRUE(dir.mkdir("folder.dbn"));
  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath("file"), "")));
  const std::pair<const char*, const char*> failures[] = {
      {"absent/journal.dbn", "Такої папки немає."},
      {"file/journal.dbn", "Такої папки немає."},
      {"folder.dbn", "Під цією назвою вже є папка."},
  };
  for (const auto& [name, reason] : failures) {
    const Status status = ReplaceFile(dir.filePath(name), "new");
    ASSERT_FALSE(status.ok()) << name;
    EXPECT_EQ(status.error().message,
              QString("Не вдалося записати файл \"%1\".\n%2")
                  .arg(QDir::toNativeSeparators(dir.filePath(name)), reason))
        << name;
  }
}

TEST(ReplaceFile, FollowsALinkAndKeepsTheFilesPermissions) {
  SKIP_WITHOUT(kSymbolicLinks);
  const QTemporaryDir folder;
  const QDir dir(folder.path());
  ASSERT_TRUE(dir.mkdir("year"));
  const QString file = dir.filePath("year/journal.dbn"), link = dir.filePath("journal.dbn");
  ASSERT_TRUE(IsOk(ReplaceFile(file, "old")));
  const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                           QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup;
  ASSERT_TRUE(QFile::setPermissions(file, permissions));
  ASSERT_TRUE(QFile::link(file, link));

  ASSERT_TRUE(IsOk(ReplaceFile(link, "new")));
  EXPECT_TRUE(QFileInfo(link).isSymbolicLink());
  EXPECT_EQ(*ReadWholeFile(file), "new");
  EXPECT_EQ(QFile::permissions(file), permissions);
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
