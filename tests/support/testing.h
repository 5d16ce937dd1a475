// What every test includes: GoogleTest, printers for our types, and the project's own files.
#pragma once

#include <gmock/gmock.h>

#include <QStringList>
#include <chrono>
#include <ostream>

#include "base/cell_table.h"
#include "base/fixed.h"

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);
QT_END_NAMESPACE

namespace keron {

template <int Decimals>
void PrintTo(const Fixed<Decimals>& number, std::ostream* out) {
  *out << number.ToText();
}

// For a Status or a Result: EXPECT_TRUE(IsOk(ReplaceFile(...))).
template <typename Outcome>
testing::AssertionResult IsOk(const Outcome& outcome) {
  if (outcome.ok()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << outcome.error().message;
}

// The path of a file of the repository, such as "examples/one-school".
QString ProjectPath(const QString& relative_path);

// The cells of an expected table, and the file that holds them.
struct ExpectedCells : CellTable {
  QString path;
};

// The cells of tests/expected/<sample>/<name>.tsv.
ExpectedCells ExpectedTable(const QString& sample, const QString& name);

// Compares the texts only, and names the first rows that differ.
testing::AssertionResult SameCells(const CellTable& actual, const CellTable& expected);

// The same for an expected table as read. With KERON_WRITE_EXPECTED=1 in the environment it
// writes the actual cells into the table's file instead, and succeeds: the update mode, to write
// the tables anew after a change that is meant to change them (then read `git diff
// tests/expected`).
testing::AssertionResult SameCells(const CellTable& actual, const ExpectedCells& expected);

// What a test may need of the system that it runs on, beyond what the program itself needs.
enum class Need {
  kFileSizeLimit,         // FullDisk
  kLocaleMaker,           // glibc's localedef, to make a Ukrainian locale
  kOpenerStandIn,         // a shell script in place of the program that opens workbooks
  kPermissionBits,        // privacy shown in the permission bits that Qt reads
  kReferenceCodecs,       // Qt's own codecs, as a reference for ours
  kCaseSensitiveNames,    // names that differ only in case name different files
  kSystemFontsOffscreen,  // the offscreen platform measuring text with the installed fonts
  kSymbolicLinks,         // links to files, and the permission bits of the files
};

// Why this system cannot give what a test needs; empty where it can. Each system's source in
// tests/support gives its reasons.
QString WhyLacking(Need need);

// The first line of a test that needs it: skips the test, saying why, where the system lacks it.
#define SKIP_WITHOUT(need)                                                  \
  if (const QString why_lacking = ::keron::WhyLacking(::keron::Need::need); \
      !why_lacking.isEmpty())                                               \
  GTEST_SKIP() << why_lacking.toStdString()

// Gives the file the modification time it would have if nothing had written to it for that long.
void Backdate(const QString& path, std::chrono::seconds age);

// While it lives, every write that would take a file past `bytes` fails, as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(qint64 bytes);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  quint64 previous_limit_;
};

}  // namespace keron
