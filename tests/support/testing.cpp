/*
 * Prints Qt strings in test messages, ages files and checks tables against stored ones.
 * ExpectedTable reads a tab-separated file into cells and keeps its path beside them. SameCells
 * then compares the actual cells with those or, in update mode, writes the actual cells to that
 * path in the same format.
 */
#include "support/testing.h"

#include <QDateTime>
#include <QFile>

#include "base/files.h"

// GoogleTest finds a printer through the namespace of the argument's type, so these must stand in
// QString's own, which Qt can be built to rename.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text << '"'; }
std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}
QT_END_NAMESPACE

namespace keron {

QString ProjectPath(const QString& relative_path) { return KERON_SOURCE_DIR "/" + relative_path; }

void Backdate(const QString& path, std::chrono::seconds age) {
  QFile file(path);
  // Setting the time needs an open file, and ReadWrite opens it without emptying it.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()),
                               QFileDevice::FileModificationTime));
}

ExpectedCells ExpectedTable(const QString& sample, const QString& name) {
  const QString path = ProjectPath("tests/expected/" + sample + "/" + name + ".tsv");
  const Result<QByteArray> bytes = ReadWholeFile(path);
  EXPECT_TRUE(IsOk(bytes));
  if (!bytes.ok()) return {{}, path};

  QStringList lines = QString::fromUtf8(*bytes).split('\n');
  // The text ends in a newline, so splitting it leaves an empty last piece that is not a row.
  lines.removeLast();
  // The first line sets the width: two tabs make three columns.
  CellTable table({.columns = static_cast<int>(lines.first().count('\t')) + 1});
  for (const QString& line : lines) table.AppendRow(line.split('\t'));
  return {table, path};
}

testing::AssertionResult SameCells(const CellTable& actual, const CellTable& expected) {
  constexpr int kMostRowsShown = 5;

  QStringList differences;
  if (actual.columns() != expected.columns() || actual.rows() != expected.rows()) {
    differences.append(QString("%1 x %2 cells, expected %3 x %4")
                           .arg(actual.columns())
                           .arg(actual.rows())
                           .arg(expected.columns())
                           .arg(expected.rows()));
  }
  // Tables of different heights are compared over the rows they share. A difference in size
  // already takes one of the five places in the message.
  const int rows = std::min(actual.rows(), expected.rows());
  for (int row = 0; row < rows && differences.size() < kMostRowsShown; ++row) {
    if (actual.Row(row) == expected.Row(row)) continue;
    differences.append(
        QString("row %1\n  actual:   %2\n  expected: %3")
            .arg(QString::number(row), actual.Row(row).join('|'), expected.Row(row).join('|')));
  }
  if (differences.isEmpty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\n" << differences.join('\n');
}

testing::AssertionResult SameCells(const CellTable& actual, const ExpectedCells& expected) {
  if (qEnvironmentVariableIntValue("KERON_WRITE_EXPECTED") != 1) {
    // Without the cast this call would choose the same overload again and recurse without end.
    return SameCells(actual, static_cast<const CellTable&>(expected));
  }
  QByteArray text;
  for (int row = 0; row < actual.rows(); ++row) text += actual.Row(row).join('\t').toUtf8() + '\n';
  const Status written = ReplaceFile(expected.path, text);
  if (!written.ok()) return testing::AssertionFailure() << written.error().message;
  return testing::AssertionSuccess();
}

}  // namespace keron
