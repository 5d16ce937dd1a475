/*
 * Checks that saving a file either puts the whole new contents in place or leaves the old file,
 * with no copy of its own left behind. ReplaceFile writes to a hidden copy beside the file, so the
 * tests list hidden files too. FileVersion goes with it: a caller takes a version, passes it to
 * the save, and the save refuses if the file has changed since. Full disks, killed saves, rival
 * saves, long names and links are acted out in temporary folders.
 */
#include "base/files.h"

#include <QTemporaryDir>
#include <thread>

#include "support/testing.h"

namespace keron {
namespace {

TEST(ReplaceFile, AFailureAtAnyByteLeavesTheOldFileAndNothingElse) {
  SKIP_WITHOUT(kFileSizeLimit);
  const QTemporaryDir folder;
  const QString path = folder.filePath("data");
  ASSERT_TRUE(IsOk(ReplaceFile(path, "old")));

  const QByteArray contents(20'000, 'n');
  // The rooms run from nothing to one byte short of the 20,000 needed, so the write breaks at the
  // start, in the middle and at the very last byte.
  for (const qint64 room : {0, 1, 10'000, 19'999}) {
    const Status status = [&] {
      // The limit lasts only as long as this object, so the checks after the lambda run with the
      // disk as usual.
      const FullDisk disk(room);
      return ReplaceFile(path, contents);
    }();
    EXPECT_FALSE(status.ok()) << room;
    EXPECT_TRUE(status.error().message.contains("забракло місця")) << status.error().message;
    EXPECT_EQ(*ReadWholeFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"data"});
  }

  // The same contents go through once the limit is gone, which shows that the limit was what
  // stopped them.
  EXPECT_TRUE(IsOk(ReplaceFile(path, contents)));
  EXPECT_EQ(*ReadWholeFile(path), contents);
}

// An age at which a copy counts as abandoned. A copy that was not backdated counts as still in
// use.
constexpr std::chrono::minutes kLongAgo(11);

// The files of the user's own beside a journal, and what a killed save of it may have left.
TEST(ReplaceFile, RemovesOnlyTheCopiesThatItsOwnKilledSavesLeft) {
  const QTemporaryDir folder;
  const QDir dir(folder.path());
  // Most of these names miss the pattern of a copy at a single point: no leading dot, five or
  // seven characters at the end in place of six, a hyphen or a Cyrillic letter among them, or
  // another journal's name. A looser match would delete a user's file.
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
  // Another computer may be writing it at this moment.
  const QString being_written = ".journal.dbn.keron-NowNow";
  for (const QString& name : own + leftovers + QStringList{being_written}) {
    ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath(name), name.toUtf8())));
    if (name != being_written) Backdate(dir.filePath(name), kLongAgo);
  }
  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath("journal.dbn"), "new")));

  QStringList expected = own + QStringList{being_written, "journal.dbn"},
              found = dir.entryList(QDir::Files | QDir::Hidden);
  // The folder's own order need not be that of QStringList, so both lists are sorted before they
  // are compared.
  expected.sort();
  found.sort();
  EXPECT_EQ(found, expected);
  // Each file was filled with its own name, so one that was overwritten or swapped would show
  // here.
  for (const QString& name : own) EXPECT_EQ(*ReadWholeFile(dir.filePath(name)), name.toUtf8());

  // In a wildcard pattern the brackets stand for a set of characters. A search that took the
  // journal's name as a pattern would not find this copy.
  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath(".журнал [9-А].dbn.keron-AbCdEf"), "")));
  Backdate(dir.filePath(".журнал [9-А].dbn.keron-AbCdEf"), kLongAgo);
  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath("журнал [9-А].dbn"), "new")));
  EXPECT_FALSE(dir.exists(".журнал [9-А].dbn.keron-AbCdEf"));
}

// Two computers saving one file at once: one save runs while the other writes its copy.
TEST(ReplaceFile, TwoSavesOfOneFileAtOnceEndWithAWholeFileAndTrueMessages) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("journal.dbn");
  for (const bool checks_version : {false, true}) {
    SCOPED_TRACE(checks_version ? "checking the version" : "not checking it");
    ASSERT_TRUE(IsOk(ReplaceFile(path, "old")));
    // Both savers start from the same version, that of "old", as two computers that opened the
    // file together.
    FileVersion first = FileVersion::Of(path), second = first;
    Status inner;
    const Status outer = ReplaceFile(
        path,
        [&](const WriteBytes& write) {
          write("outer, ");
          // The inner save begins and ends while the outer copy is half written, so the outer one
          // is the last to put its file in place. Without versions the last one wins. With them
          // the outer save finds that the file is no longer the one it knew, and "inner" stays.
          inner = ReplaceFile(path, "inner", checks_version ? &second : nullptr);
          write("written whole");
          return Status();
        },
        checks_version ? &first : nullptr);

    EXPECT_TRUE(IsOk(inner));
    if (checks_version) {
      ASSERT_FALSE(outer.ok());
      EXPECT_TRUE(outer.error().message.contains("Тим часом файл змінила інша програма"))
          << outer.error().message;
      EXPECT_EQ(*ReadWholeFile(path), "inner");
      // The refused save left its caller's version as it was, so a repeated attempt would be
      // refused as well. The save that succeeded moved its version on to the file it wrote.
      EXPECT_TRUE(first.IsChangedAt(path));
      EXPECT_FALSE(second.IsChangedAt(path)) << "The version written is the one there";
    } else {
      EXPECT_TRUE(IsOk(outer));
      EXPECT_EQ(*ReadWholeFile(path), "outer, written whole");
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"journal.dbn"});
  }
}

// A version tells apart what only its size and the time to the millisecond would not.
TEST(FileVersion, SeesEveryOtherSaveOfTheFileButNotItsOwn) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("journal.dbn");
  FileVersion none;
  // A version that was never taken from a file stands for no file.
  EXPECT_FALSE(none.IsChangedAt(path)) << "Nothing is there to lose";
  // The save stores the version it wrote through the pointer, so the next save by the same caller
  // does not take its own work for someone else's.
  ASSERT_TRUE(IsOk(ReplaceFile(path, "12345", &none)));
  const FileVersion own = none;
  EXPECT_FALSE(own.IsChangedAt(path));

  for (int save = 0; save < 20; ++save) {
    const FileVersion before = FileVersion::Of(path);
    // The size stays at five bytes, and from the second round on the contents are the same too.
    ASSERT_TRUE(IsOk(ReplaceFile(path, "54321")));
    EXPECT_TRUE(before.IsChangedAt(path)) << save;
  }
  QFile in_place(path);
  const FileVersion before = FileVersion::Of(path);
  // The disk's clock goes in steps of a few milliseconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(in_place.open(QIODevice::ReadWrite));
  // Turns "54321" into "14321": the same file with the same size, so the time of the write is what
  // gives it away. ReadWrite opens the file without cutting it.
  ASSERT_EQ(in_place.write("1"), 1);
  in_place.close();
  EXPECT_TRUE(before.IsChangedAt(path)) << "Written in place";

  ASSERT_TRUE(QFile::remove(path));
  EXPECT_FALSE(own.IsChangedAt(path)) << "A file that is gone loses nothing";
}

// The copy of a file with a long name has a name of its own within the system's limit.
TEST(ReplaceFile, SavesAFileWhoseNameNearlyFillsTheLimit) {
  const QTemporaryDir folder;
  const QDir dir(folder.path());
  // Where the limit is 255 bytes of UTF-8, the names come close to it: 122 letters of two bytes
  // and ".dbn" make 248, three more letters make 254, and 62 emoji of four bytes make 252. A
  // leading dot and ".keron-" with six characters would add 14 and pass the limit, so the copy
  // cannot simply carry the whole name.
  const QString cyrillic(122, QChar(u'ж'));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x9A").repeated(62);
  for (const QString& name : {cyrillic + ".dbn", cyrillic + "жжж.dbn", emoji + ".dbn"}) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_LE(FileNameLength(name), LongestFileName(dir.path()));
    const QString path = dir.filePath(name);
    ASSERT_TRUE(IsOk(ReplaceFile(path, "old")));
    FileVersion version = FileVersion::Of(path);
    ASSERT_TRUE(IsOk(ReplaceFile(path, "new", &version)));
    EXPECT_EQ(*ReadWholeFile(path), "new");
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList{name});
    ASSERT_TRUE(QFile::remove(path));
  }

  // 366 letters and the extension pass a limit of 255 whether it is counted in bytes or in UTF-16
  // units.
  const QString too_long = dir.filePath(cyrillic.repeated(3) + ".dbn");
  const Status status = ReplaceFile(too_long, "new");
  ASSERT_FALSE(status.ok());
  EXPECT_TRUE(status.error().message.contains("Назва файла задовга")) << status.error().message;
}

// The system's own messages are English; a user of the program reads Ukrainian.
TEST(ReplaceFile, SaysInUkrainianWhyItFailed) {
  const QTemporaryDir folder;
  const QDir dir(folder.path());
  ASSERT_TRUE(dir.mkdir("folder.dbn"));
  ASSERT_TRUE(IsOk(ReplaceFile(dir.filePath("file"), "")));
  // A path that leads through an ordinary file gets the same words as one through a folder that is
  // absent.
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
  // Writable for the group and closed to others, unlike the usual rights of a new file, so rights
  // that were not carried over would show. Qt reports the owner's rights a second time as those of
  // the current user, so both sets are named for the comparison.
  const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                           QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup;
  ASSERT_TRUE(QFile::setPermissions(file, permissions));
  ASSERT_TRUE(QFile::link(file, link));

  // Putting the new file in place under the link's own name would replace the link and leave the
  // journal in "year" old.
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
  // A name that is not there in any case comes back as it was asked for, so the path can serve to
  // create the file.
  EXPECT_EQ(PathIgnoringCase(folder.path(), "Інший"), folder.filePath("Інший"));
}

TEST(Files, AProposedNameCannotLeaveItsFolder) {
  // The first dot and both kinds of slash become underscores, while the second dot stays, as do
  // the dots in initials.
  EXPECT_EQ(ToFileName("../Жук\\Уляна"), "_._Жук_Уляна");
  EXPECT_EQ(ToFileName("Гайдай А.А."), "Гайдай А.А.");
}

}  // namespace
}  // namespace keron
