// A save that fails or is killed midway leaves the old file whole. Windows has neither the file
// size limit nor the signals that these tests stop a save with, so they are built for Linux only.
#include <sys/resource.h>

#include <csignal>

#include "app/running_program.h"
#include "base/files.h"
#include "journal/data/lists_file.h"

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
    ASSERT_TRUE(IsOk(save()));
    const QByteArray new_bytes = *ReadWholeFile(path);
    ASSERT_TRUE(new_bytes != old_bytes) << name;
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

}  // namespace
}  // namespace keron
