// What the tests cannot do on Windows, and why.
#include "support/testing.h"

namespace keron {

// A test asks this before it relies on something the system may lack. An empty answer means that
// nothing stands in the way, which is what the Linux counterpart returns for every need. The
// switch has no default, so a compiler can point out a need added without its reason.
QString WhyLacking(Need need) {
  switch (need) {
    case Need::kFileSizeLimit:
      return "a full disk is simulated with a file size limit (RLIMIT_FSIZE), which Windows lacks";
    case Need::kLocaleMaker:
      return "a Ukrainian locale is made with glibc's localedef";
    case Need::kOpenerStandIn:
      return "a shell script stands in for xdg-open; the installer's smoke test opens a workbook "
             "through the Windows association instead";
    case Need::kPermissionBits:
      return "Windows keeps the folder private with access lists, which Qt's permission bits do "
             "not show";
    case Need::kReferenceCodecs:
      return "the reference, Qt's windows-1251 codec, needs ICU, which this Qt for Windows is "
             "built without";
    case Need::kCaseSensitiveNames:
      return "Windows itself finds a file by a name in any case, so the name comes back as asked";
    case Need::kSymbolicLinks:
      return "Windows makes a shortcut for a link, and Qt's permission bits there show only the "
             "read-only mark";
    case Need::kSystemFontsOffscreen:
      return "the offscreen platform on Windows measures text with FreeType faces from a folder, "
             "not with the system's fonts, and under Wine its text comes out otherwise";
  }
  return {};
}

// Windows limits no file's size; the tests that need it skip themselves.
FullDisk::FullDisk(qint64 /*bytes*/) : previous_limit_(0) {
  // This records a failure without leaving the constructor, so a test that gets here fails even if
  // its own checks pass.
  ADD_FAILURE() << "A full disk cannot be simulated on Windows";
}

// The constructor changed no limit, so there is none to put back.
FullDisk::~FullDisk() = default;

}  // namespace keron
