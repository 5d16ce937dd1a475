// What every test includes: GoogleTest, printers for our types, and the project's own files.
#pragma once

#include <gmock/gmock.h>

#include <QStringList>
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

// The cells of tests/expected/<sample>/<name>.tsv.
CellTable ExpectedTable(const QString& sample, const QString& name);

// Compares the texts only, and names the first rows that differ.
testing::AssertionResult SameCells(const CellTable& actual, const CellTable& expected);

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
