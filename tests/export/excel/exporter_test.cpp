/*
 * Exports small sheets to temporary folders and reads the finished workbooks back, as cells and as
 * raw XML. The fixture puts a template in one folder and sends exports to another, and its own
 * callback collects the path of a finished workbook instead of opening it. Checks of content look
 * at the first collected path, while the test of failures expects that list to stay empty. The
 * tests that change the locale or the search path change them for the whole process, and put them
 * back at their end.
 */
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <clocale>

#include "base/files.h"
#include "export/excel/export_folder.h"
#include "export/excel/report_frame.h"
#include "export/excel/workbook_template.h"
#include "support/widgets.h"
#include "support/workbooks.h"

namespace keron {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The title lands in A1 and the row in A5:B5, where the test of the filled template finds them.
Sheet SmallSheet() {
  CellTable table({.columns = 2});
  table.AppendRow({"7,50", ""});
  return ReportSheet(table, {"Назва"});
}

class Exporting : public testing::Test {
 protected:
  Exporting() { PutTemplate(*ReadWholeFile(ProjectPath("data/Протокол.xls"))); }

  // ASSERT_TRUE returns a void expression, which a constructor may not do, so the writing needs a
  // void method of its own.
  void PutTemplate(const QByteArray& bytes) {
    ASSERT_TRUE(IsOk(ReplaceFile(root_.filePath("протокол.XLS"), bytes)));
  }

  // The override cursor must be set while the sheet is built and gone once the export returns.
  // Failing exports pass through here too, so this holds for them as well.
  void Export(const Sheet& sheet = SmallSheet()) {
    const auto note = [this](const QString& path, const auto&) { opened_.append(path); };
    WorkbookExporter(root_.path(), folder_, note).Export(nullptr, [&] {
      EXPECT_TRUE(QApplication::overrideCursor());
      return sheet;
    });
    EXPECT_FALSE(QApplication::overrideCursor());
  }

  std::string Member(const QString& name) const {
    // With no workbook collected, value(0) gives an empty path, where an index would be out of
    // range.
    return WorkbookMember(opened_.value(0), name).toStdString();
  }

  QTemporaryDir root_;
  QTemporaryDir cache_;
  // Built from cache_, so it must stay declared after it. Nothing here creates the folder: the
  // export has to.
  QString folder_ = cache_.filePath("keron/export");
  QStringList opened_;
};

TEST_F(Exporting, OnlyWholeNumbersBecomeNumbersAndNothingAFormula) {
  const QStringList numbers = {"7,50", "100", "0,0", "-1,125", " 9 ", "45,5%", "33%"};
  const QStringList texts = {"=1+1", "20.03.26", " 5А",  "5-1",   "0537",
                             "%",    "5%%",      "<a>&", "8\n0,5"};
  Sheet sheet;
  int column = kA;
  for (const QString& text : numbers + texts) sheet.Cell(column++, 1).Text(text);
  sheet.Cell(column, 1).Text("4821").AsText();
  sheet.Area("A1:A2").Merge();
  // B1 holds 100. The run of five characters is longer than the text, and a font on part of a
  // number must not turn it into a text.
  sheet.Area("B1").Characters(0, 5).Bold();
  // XML 1.0 cannot hold U+0001 or U+0002, so each is expected back as a blank.
  sheet.Area("A3").Text("a\x01z").Comment("b\x02z").Characters(1).Color(ink::kGray);
  Export(sheet);

  const CellTable cells = ReadWorkbookCells(opened_.value(0));
  QStringList shown = numbers + texts + QStringList("4821");
  shown[4] = "9";
  EXPECT_EQ(cells.Row(0), shown);
  const std::string xml = Member("xl/worksheets/sheet1.xml");
  // Eleven cells in all: the nine texts, 4821 and A3. A number stored as a text would raise the
  // count.
  EXPECT_EQ(QByteArray::fromStdString(xml).count(R"(t="s")"), texts.size() + 2);
  EXPECT_THAT(xml, HasSubstr(R"(<mergeCell ref="A1:A2"/>)"));
  // A share is stored as such, and shown in per cent.
  EXPECT_THAT(xml, HasSubstr("<v>0.455</v>"));
  EXPECT_THAT(Member("xl/styles.xml"), HasSubstr(R"(formatCode="0.0%")"));
  EXPECT_EQ(cells.At(0, 2), "a z");
  EXPECT_THAT(Member("xl/sharedStrings.xml"), HasSubstr(R"(<color rgb="FF808080"/>)"));
  EXPECT_THAT(Member("xl/comments1.xml"), HasSubstr(">b z<"));
}

TEST_F(Exporting, BlanksAroundANumberLeaveItANumberWhereverItStands) {
  const struct {
    const char* text;
    HAlign align;
    const char* shown;
    bool is_number;
    const char* written_align;
  } cases[] = {
      {"0,93 ", HAlign::kCenter, "0,93", true, "center"},
      {"  2", HAlign::kGeneral, "2", true, ""},
      {"1 ", HAlign::kLeft, "1", true, "left"},
      {" 5А ", HAlign::kRight, " 5А ", false, "right"},
      {" 9", HAlign::kGeneral, " 9", false, ""},  // A class, which the layout keeps a text.
  };
  Sheet sheet;
  int column = kA;
  for (const auto& one : cases) sheet.Cell(column++, 1).Text(one.text).Align(one.align);
  // The loop has left column one past the last case, so this marks E1, the " 9".
  sheet.Cell(column - 1, 1).AsText();
  Export(sheet);

  const CellTable cells = ReadWorkbookCells(opened_.value(0));
  column = kA;
  for (const auto& one : cases) {
    // Must come before the column++ below, or the format would be read from the next cell.
    const WrittenCell written = ReadWrittenCell(opened_.value(0), ExcelColumnLetters(column) + "1");
    EXPECT_EQ(cells.At(column++ - kA, 0), one.shown);
    EXPECT_EQ(written.is_number, one.is_number) << one.text;
    EXPECT_EQ(written.align, one.written_align) << one.text;
  }
}

TEST_F(Exporting, ARepeatedTextKeepsTheFontsOfEachCell) {
  Sheet sheet;
  for (int column = kA; column <= kC; ++column) sheet.Cell(column, 1).Text("5\n<&");
  sheet.Area("A1:B1").Characters(1).Color(ink::kGray);
  sheet.Area("C1").Characters(1).Color(ink::kNavy);
  Export(sheet);

  EXPECT_EQ(ReadWorkbookCells(opened_.value(0)).Row(0), QStringList(3, "5\n<&"));
  // A1 and B1 agree in text and colours and share one entry; C1 differs in colour and needs a
  // second. Sharing by text alone would give 1 and lose a colour.
  EXPECT_THAT(Member("xl/sharedStrings.xml"), HasSubstr(R"(uniqueCount="2")"));
}

TEST_F(Exporting, NumbersSurviveALocaleWithADecimalComma) {
  SKIP_WITHOUT(kLocaleMaker);
  // The result is negative when localedef cannot be started, so a missing tool skips the test too.
  if (QProcess::execute("localedef", {"-i", "uk_UA", "-f", "UTF-8", cache_.filePath("uk")}) != 0) {
    GTEST_SKIP() << "The package locales is not installed";
  }
  qputenv("LOCPATH", cache_.path().toLocal8Bit());
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "uk"));
  qunsetenv("LOCPATH");
  Export();
  std::setlocale(LC_NUMERIC, "C");
  // The comma of 7,50 belongs to the text; the stored number needs a point whatever the C
  // library's locale says.
  EXPECT_THAT(Member("xl/worksheets/sheet1.xml"), HasSubstr("<v>7.5</v>"));
}

TEST_F(Exporting, TheTemplateShowsWhereTheExportWritesNothing) {
  PutTemplate(*ReadWholeFile(ProjectPath("tests/export/excel/filled_template.xls")));
  Export();

  const CellTable cells = ReadWorkbookCells(opened_.value(0));
  EXPECT_THAT(cells.Row(0), ElementsAre("Назва", "", "", "", "Затверджую"));
  // SmallSheet writes nothing in row 2, so all of it comes from the template, as does "beside" in
  // C5.
  EXPECT_THAT(cells.Row(1), ElementsAre("", "7,25", "12", "0537", "20.03.2026"));
  EXPECT_THAT(cells.Row(4), ElementsAre("7,50", "", "beside", "", ""));
}

TEST_F(Exporting, EachFailureIsToldAndLeavesNothingToOpen) {
  SKIP_WITHOUT(kFileSizeLimit);
  ModalAnswers answers;
  // The last has room for the packed workbook, but not for the sheet before it is packed.
  Sheet large = SmallSheet();
  large.Area("A1:Z100").Lines();
  for (const int room : {0, 4000, 30'000}) {
    answers.ExpectMessage("Не вдалося записати файл \"" + folder_);
    const FullDisk disk(room);
    Export(large);
  }
  EXPECT_THAT(QDir(folder_).entryList(QDir::Files), IsEmpty());

  // The parent of this folder is now the template, a file, so the folder cannot be created.
  folder_ = root_.filePath("протокол.XLS/export");
  answers.ExpectMessage(folder_);
  Export();

  const QByteArray whole = *ReadWholeFile(ProjectPath("data/Протокол.xls"));
  // No bytes, bytes that are no workbook, and a real template cut short: each is told as
  // unreadable, unlike the missing template below.
  for (const QByteArray& damaged : {QByteArray(), QByteArray(4096, 'x'), whole.first(2000)}) {
    PutTemplate(damaged);
    answers.ExpectMessage("прочитати шаблон \"" + root_.filePath("протокол.XLS"));
    Export();
  }
  ASSERT_TRUE(IsOk(RemoveFile(root_.filePath("протокол.XLS"))));
  answers.ExpectMessage("Не знайдено шаблон \"" + root_.filePath(kTemplateName));
  Export();
  EXPECT_THAT(opened_, IsEmpty());
}

TEST_F(Exporting, TheFolderIsPrivateAndLosesOnlyOldUnchangedExports) {
  SKIP_WITHOUT(kPermissionBits);
  const QDateTime now = QDateTime::currentDateTime();
  const auto add = [&](const QDateTime& when) { return *AddToExportFolder(folder_, {}, when); };
  const auto touch = [](const QString& path, const QDateTime& when) {
    QFile file(path);
    // Append creates a missing file and keeps the content of an existing one, so only the time of
    // an export changes.
    EXPECT_TRUE(file.open(QIODevice::Append) &&
                file.setFileTime(when, QFile::FileModificationTime));
    return path;
  };
  const QDateTime last_week = now.addDays(-7);
  add(last_week);
  add(last_week);
  // A braced list runs from left to right, so the folder is there before the foreign file is put
  // in it, and the recent exports come last. Kept are an old export changed a minute after it was
  // made, a file under a foreign name, and three recent exports, two of them of the same moment,
  // which need different names. The two untouched old ones must go.
  const QStringList kept = {touch(add(last_week), last_week.addSecs(60)),
                            touch(folder_ + "/Мій звіт.xlsx", last_week), add(now.addSecs(-3600)),
                            add(now), add(now)};

  QStringList left;
  const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther;
  for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files))
    left.append(file.filePath());
  EXPECT_THAT(left, UnorderedElementsAreArray(kept));
  EXPECT_FALSE(QFile::permissions(folder_) & others);
  EXPECT_FALSE(QFile::permissions(kept.last()) & others);
}

TEST_F(Exporting, AWorkbookThatNoProgramOpensIsToldWithItsPlace) {
  SKIP_WITHOUT(kOpenerStandIn);
  const QByteArray search_path = qgetenv("PATH");
  qputenv("PATH", cache_.path().toLocal8Bit());
  // Blanks, quotes, $ and ; would break the path if a shell ever read it unquoted.
  folder_ = cache_.filePath("a $b; 'c'");
  const auto export_with = [&](const QByteArray& script) {
    const QString program = cache_.filePath("xdg-open");
    ASSERT_TRUE(IsOk(ReplaceFile(program, "#!/bin/sh\n" + script)));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WorkbookExporter(root_.path(), folder_, OpenInSpreadsheetProgram).Export(nullptr, SmallSheet);
    // The program runs on after Export returns, so its exit, and any message about it, has to be
    // awaited before the next script replaces this one.
    EXPECT_TRUE(QTest::qWaitFor([] { return !qApp->findChild<QProcess*>(); }, 20'000));
  };

  ModalAnswers answers;
  // Succeeds only if the whole path arrives as one argument and names a file that is not empty, so
  // no message is expected yet.
  export_with(R"(test -s "$1")");
  answers.ExpectMessage("записано у файл \"" + folder_ + "/Протокол ");
  export_with("exit 3");
  qputenv("PATH", search_path);
}

}  // namespace
}  // namespace keron
