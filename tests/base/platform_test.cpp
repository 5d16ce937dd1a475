/*
 * Checks that a library which takes narrow file names can read and write files with Cyrillic ones.
 * LibraryPath supplies a name for such a library, the C functions below stand in for the library,
 * and Commit completes a write.
 */
#include "base/platform.h"

#include <QTemporaryDir>
#include <cstdio>

#include "base/files.h"
#include "support/testing.h"

namespace keron {
namespace {

// What a C library does with a narrow path.
QByteArray ReadThroughC(const QByteArray& name) {
  FILE* file = std::fopen(name.constData(), "rb");
  // The text differs from the expected contents, so a failed opening shows in the comparison.
  if (!file) return "(cannot open)";
  char buffer[64] = {};
  const size_t size = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  return QByteArray(buffer, static_cast<qsizetype>(size));
}

bool WriteThroughC(const QByteArray& name, const char* contents) {
  FILE* file = std::fopen(name.constData(), "wb");
  if (!file) return false;
  const bool written = std::fputs(contents, file) >= 0;
  // The file is closed first, so that it is closed even after a failed write. Buffered text may
  // reach the disk only now, so the result of closing counts too.
  return std::fclose(file) == 0 && written;
}

// On Windows the Cyrillic names lie outside the ANSI code page of most systems, Wine's included.
TEST(LibraryPath, ALibraryReadsAndWritesFilesWhateverTheirNames) {
  // The folder's name is Cyrillic as well, so the whole path is put to the test and not just its
  // last part.
  const QTemporaryDir folder(QDir::tempPath() + "/КЕРОН-XXXXXX");
  const QString template_path = folder.filePath("Протокол.xls");
  ASSERT_TRUE(IsOk(ReplaceFile(template_path, "template")));
  {
    const LibraryPath file(template_path, LibraryPath::Use::kRead);
    ASSERT_FALSE(file.name().isEmpty());
    EXPECT_EQ(ReadThroughC(file.name()), "template");
  }

  const QString export_path = folder.filePath("Протокол 2026-03-20.xlsx");
  ASSERT_TRUE(IsOk(ReplaceFile(export_path, "")));
  {
    LibraryPath file(export_path, LibraryPath::Use::kWrite);
    ASSERT_FALSE(file.name().isEmpty());
    ASSERT_TRUE(WriteThroughC(file.name(), "workbook"));
    EXPECT_TRUE(file.Commit());
  }
  EXPECT_EQ(*ReadWholeFile(export_path), "workbook");
  // Just the two files remain, so nothing made for the library's sake stays in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
            QStringList({"Протокол 2026-03-20.xlsx", "Протокол.xls"}));
}

}  // namespace
}  // namespace keron
