// A save whose copy cannot take the old file's permissions. Linux only: Windows keeps no such
// permissions, and Qt there changes only the read-only attribute.
#include <dlfcn.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cerrno>

#include "base/files.h"
#include "support/testing.h"

namespace {

bool is_refusing_permissions = false;

}  // namespace

// As a disk does that keeps no permissions of its own files.
extern "C" int fchmod(int fd, mode_t mode) {
  static auto* real = reinterpret_cast<int (*)(int, mode_t)>(dlsym(RTLD_NEXT, "fchmod"));
  if (!is_refusing_permissions) return real(fd, mode);
  errno = EPERM;
  return -1;
}

namespace keron {
namespace {

// The new file has the old one's permissions, or the save fails and leaves the old file.
TEST(ReplaceFile, NeverGivesTheNewFileOtherPermissions) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("journal.dbn");
  ASSERT_TRUE(IsOk(ReplaceFile(path, "old")));
  const QFile::Permissions usual = QFile::permissions(path);
  const QFile::Permissions owner_only =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
  ASSERT_NE(usual, owner_only);

  is_refusing_permissions = true;
  EXPECT_TRUE(IsOk(ReplaceFile(path, "new")));
  EXPECT_EQ(QFile::permissions(path), usual);

  is_refusing_permissions = false;
  ASSERT_TRUE(QFile::setPermissions(path, owner_only));
  is_refusing_permissions = true;
  const Status refused = ReplaceFile(path, "newer");
  is_refusing_permissions = false;
  ASSERT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error().message.contains("права доступу")) << refused.error().message;
  EXPECT_EQ(*ReadWholeFile(path), "new");
  EXPECT_EQ(QFile::permissions(path), owner_only);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"journal.dbn"});
}

}  // namespace
}  // namespace keron
