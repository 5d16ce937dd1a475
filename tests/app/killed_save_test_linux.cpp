// A save or a new year that fails or is killed midway leaves the old files whole. Windows has
// neither the file size limit nor the signals that these tests stop a save with, so they are built
// for Linux only.
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "app/running_program.h"
#include "base/files.h"
#include "journal/data/data_folder.h"
#include "journal/data/lists_file.h"
#include "journal/data/school_years.h"
#include "journal/lists/rollover.h"

// Every change to a file goes through these (Qt gives a new file its name by linking it), so that a
// test can count the changes and kill the process at any one of them.
namespace {

struct FileChanges {
  bool counting = false;
  int count = 0;
  int fatal = 0;  // None while 0.
  bool halfway = false;
};
FileChanges file_changes;

// Whether this change is the fatal one.
bool CountFileChange() {
  if (file_changes.counting) ++file_changes.count;
  return file_changes.fatal > 0 && --file_changes.fatal == 0;
}

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static auto* real = Real<ssize_t(int, const void*, size_t)>("write");
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && CountFileChange()) {
    if (file_changes.halfway) real(fd, data, size / 2);
    std::raise(SIGKILL);
  }
  return real(fd, data, size);
}

extern "C" int rename(const char* from, const char* to) {
  static auto* real = Real<int(const char*, const char*)>("rename");
  if (CountFileChange()) std::raise(SIGKILL);
  return real(from, to);
}

extern "C" int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  static auto* real = Real<int(int, const char*, int, const char*, int)>("linkat");
  if (CountFileChange()) std::raise(SIGKILL);
  return real(from_dir, from, to_dir, to, flags);
}

extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to,
                         unsigned flags) {
  static auto* real = Real<int(int, const char*, int, const char*, unsigned)>("renameat2");
  if (CountFileChange()) std::raise(SIGKILL);
  return real(from_dir, from, to_dir, to, flags);
}

namespace keron {
namespace {

constexpr const char* kListFile = "2025-26/School_KX-3.dbs";
constexpr const char* kPresetFile = "Uchitel.cfg";

// The process dies, with no chance to tidy up, at the write that would pass that size.
void DieAfterWriting(qint64 bytes) {
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Each write to a file, each link and each rename.
int CountFileChanges(const std::function<void()>& change) {
  file_changes = {.counting = true};
  change();
  return std::exchange(file_changes, {}).count;
}

// The process dies at that change: before it or, for a write, halfway through it.
void DieAtFileChange(int change, bool halfway) {
  file_changes = {.fatal = change, .halfway = halfway};
}

// What killed saves of that file have left beside it.
QStringList LeftoverCopies(const QString& path) {
  const QFileInfo file(path);
  return file.dir().entryList({'.' + file.fileName() + ".keron-??????"},
                              QDir::Files | QDir::Hidden);
}

// Files of the user's own beside that file, which no save may touch.
QStringList UsersFiles(const QString& path) {
  return {path + ".backup", path + ".stare1", path + ".AbCdEf"};
}

TEST(DataSafety, ASaveThatFailsOrIsKilledLeavesTheOldFileWhole) {
  const ScratchFolder folder(kOneSchool);
  const Sample sample = LoadSample(kTwoSchools);
  ASSERT_TRUE(IsOk(SaveTeacherConfig(folder.path(), SamplePreset(LoadSample(kOneSchool).lists))));
  const QString journal = folder.filePath(kSampleJournal);

  const std::pair<const char*, std::function<Status()>> saves[] = {
      {kSampleJournal, [&] { return SaveJournalFile(journal, sample.journal); }},
      {kSampleJournal, [&] { return AppendToJournalFile(journal, sample.journal); }},
      {kListFile,
       [&] { return WriteSchoolFile(folder.filePath(kSampleYear), "KX-3", sample.lists); }},
      {kPresetFile, [&] { return SaveTeacherConfig(folder.path(), SamplePreset(sample.lists)); }}};
  for (const auto& [name, save] : saves) {
    const QString path = folder.filePath(name);
    const QByteArray old_bytes = *ReadWholeFile(path);
    for (const QString& own : UsersFiles(path)) ASSERT_TRUE(IsOk(ReplaceFile(own, old_bytes)));
    const int changes = CountFileChanges([&] { ASSERT_TRUE(IsOk(save())); });
    const QByteArray new_bytes = *ReadWholeFile(path);
    ASSERT_TRUE(new_bytes != old_bytes) << name;
    ASSERT_TRUE(IsOk(ReplaceFile(path, old_bytes)));

    for (int change = 1; change <= changes; ++change) {
      for (const bool halfway : {false, true}) {
        EXPECT_EXIT((DieAtFileChange(change, halfway), save().ok()),
                    testing::KilledBySignal(SIGKILL), "");
        EXPECT_TRUE(*ReadWholeFile(path) == old_bytes) << name << " " << change;
      }
    }
    const QStringList leftovers = LeftoverCopies(path);
    EXPECT_THAT(leftovers, testing::Not(testing::IsEmpty()))
        << name << ": a kill before the rename leaves the whole new copy";
    ASSERT_TRUE(IsOk(save()));
    EXPECT_EQ(LeftoverCopies(path), leftovers)
        << name << ": another computer's save may still be writing a young one";
    for (const QString& leftover : leftovers) {
      Backdate(QFileInfo(path).dir().filePath(leftover), std::chrono::minutes(11));
    }
    ASSERT_TRUE(IsOk(save()));
    EXPECT_THAT(LeftoverCopies(path), testing::IsEmpty()) << name;
    for (const QString& own : UsersFiles(path)) {
      EXPECT_TRUE(*ReadWholeFile(own) == old_bytes) << own << " is the user's";
    }
    ASSERT_TRUE(IsOk(ReplaceFile(path, old_bytes)));

    for (const qint64 room : {qsizetype{0}, new_bytes.size() / 2, new_bytes.size() - 1}) {
      const bool is_saved = (FullDisk(room), save().ok());
      EXPECT_FALSE(is_saved) << name << " " << room;
      EXPECT_EXIT((DieAfterWriting(room), save().ok()), testing::KilledBySignal(SIGKILL), "");
      EXPECT_TRUE(*ReadWholeFile(path) == old_bytes) << name << " " << room;
    }
  }
  EXPECT_EQ(ReadYearLists(folder.filePath(kSampleYear)).table.schools, QStringList{"KX-3"})
      << "What a killed save leaves behind must not be taken for a school";
}

TEST(DataSafety, ANewYearKilledAtAnyChangeLeavesTheOldYearInUse) {
  const ScratchFolder folder(kTwoSchools);
  const QDir root(folder.path());
  const YearStep step = *ProposeNewYear(folder.path());
  const int changes =
      CountFileChanges([&] { ASSERT_TRUE(IsOk(CreateNewYear(root.path(), step))); });
  const ListsTable rolled_over = ReadYearLists(root.filePath(step.to)).table;
  ASSERT_EQ(rolled_over, RolloverSchoolLists(LoadSample(kTwoSchools).lists));
  ASSERT_TRUE(QDir(root.filePath(step.to)).removeRecursively());

  int unfinished_years = 0;
  for (int change = 1; change <= changes; ++change) {
    for (const bool halfway : {false, true}) {
      SCOPED_TRACE(testing::Message() << change << (halfway ? " halfway" : ""));
      EXPECT_EXIT((DieAtFileChange(change, halfway), CreateNewYear(root.path(), step).ok()),
                  testing::KilledBySignal(SIGKILL), "");
      EXPECT_THAT(ScanYearFolders(root.path()), testing::ElementsAre(kSampleYear));
      unfinished_years +=
          root.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size() - 1;

      DataFolder data(root.path(), {}, SampleToday);
      EXPECT_THAT(data.OpenNewestYear(), testing::IsEmpty());
      EXPECT_EQ(data.year(), kSampleYear);
      EXPECT_THAT(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  testing::ElementsAre(kSampleYear))
          << "What the kill left is removed at the start";
    }
  }
  EXPECT_GT(unfinished_years, 0) << "The kills came too late to leave anything";
  ASSERT_TRUE(IsOk(CreateNewYear(root.path(), step)));
  EXPECT_EQ(ReadYearLists(root.filePath(step.to)).table, rolled_over);
}

}  // namespace
}  // namespace keron
