/*
 * Runs the file commands of the main window on files in the program's folder and checks the
 * records shown, the records saved, and whether Save is offered. The fixture starts each of its
 * tests with the sample journal of 37 records open; TwoComputers sets up two programs on one
 * folder, where the second has already saved a change. Modal dialogs are answered from a queue
 * that is filled before the command is chosen.
 */
#include <QRandomGenerator>
#include <QTest>
#include <numeric>

#include "app/running_program.h"
#include "base/files.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr const char* kQuestion = "Зберегти зміни у журналі?";
constexpr int kSampleRecords = 37;

class FileCommandsTest : public testing::Test, public RunningProgram {
 protected:
  FileCommandsTest() : RunningProgram(kOneSchool) { Open(); }

  // The part of the title after its second slash: "a/b/  (journal.dbn)" gives "  (journal.dbn)".
  QString CaptionEnding() const { return window().windowTitle().section('/', 2); }

  void DeleteFirstRecord() const {
    SelectRecord(1);
    Choose("Правка", "Вилучити запис");
  }

  // File names are taken from the program's folder. An empty list stands for a dialog closed
  // without a choice.
  void ChooseWithFiles(const QString& item, QStringList files) const {
    for (QString& file : files) file = Path(file);
    ModalAnswers answers;
    answers.ExpectFileDialog(files);
    Choose("Файл", item);
  }

  void WriteOneRecord(const QString& file) const {
    ASSERT_TRUE(IsOk(MakeFolder(QFileInfo(Path(file)).path())));
    ASSERT_TRUE(IsOk(SaveJournalFile(Path(file), {RecordWithMarks({5})})));
  }
};

TEST(OpenedJournal, IsShownAndExportedCellForCell) {
  for (const char* sample : kSamples) {
    const RunningProgram program(sample);
    program.Open();
    program.Choose("Обробка", "Середні показники");
    program.Choose("Обробка", "Експорт  в  MS  EXCEL");

    const ExpectedCells expected = ExpectedTable(sample, "journal-averages");
    EXPECT_TRUE(SameCells(program.exporter().LastTable(expected), expected));
    EXPECT_TRUE(SameCells(program.list().ToTable(),
                          TableBlock(expected, CellTable(program.list().shape()), 1)));
  }
}

// As wide as the widest text of any of their cells, as the list draws it, with the totals and
// without; the list looks for it among a few texts only. A journal of records of every size and
// mark has figures of every length.
TEST(OpenedJournal, ColumnsAreAsWideAsTheirWidestTexts) {
  QRandomGenerator random(28);
  Journal varied;
  for (int day = 0; day < 300; ++day) {
    // From 1 to 30 marks, as bounded() leaves out its upper end; the fixed seed gives the same
    // journal on each run.
    std::vector<int> marks(random.bounded(1, 31));
    for (int& mark : marks) mark = random.bounded(kHighestMark + 1);
    varied.push_back(RecordWithMarks(marks));
    varied.back().date = varied.back().date.addDays(day);
  }
  const TextRuler ruler(Font(9, kBold));
  for (const char* sample : kSamples) {
    const RunningProgram program(sample);
    ASSERT_TRUE(IsOk(SaveJournalFile(program.Path("varied.dbn"), varied)));
    for (const QString& journal : {QString(kSampleJournal), QString("varied.dbn")}) {
      program.Open(journal);
      for (const bool averaged : {false, true}) {
        if (averaged) program.Choose("Обробка", "Середні показники");
        const Grid& list = program.list();
        std::vector<int> widths(list.shape().columns);
        for (int column = 0; column < list.shape().columns; ++column) {
          for (int row = 0; row < list.shape().rows; ++row) {
            widths[column] = std::max(widths[column], ruler.Width(list.Text(column, row)) + 5);
          }
        }
        // Summed before the widening, which depends on it: a sum of 650 adds 3 + 1 - 1 = 3 to each
        // column, 700 adds 0, and 800 takes 1 away.
        const int sum = std::accumulate(widths.begin(), widths.end(), 0);
        // Less the rule that the grid adds.
        for (int& width : widths) width += (sum < 670 ? 3 : 0) + (sum < 720 ? 1 : 0) - 1;
        EXPECT_EQ(ColumnWidths(list), widths) << sample << " " << journal << " " << averaged;
      }
    }
  }
}

TEST_F(FileCommandsTest, SaveIsOfferedOnlyForANamedJournalWithChanges) {
  EXPECT_EQ(CaptionEnding(), "  (journal.dbn)");
  EXPECT_FALSE(IsEnabled("Файл", "Зберегти"));
  DeleteFirstRecord();
  Choose("Файл", "Зберегти");
  EXPECT_FALSE(IsEnabled("Файл", "Зберегти"));

  WriteOneRecord("other.dbn");
  ChooseWithFiles("Доповнити", {"other.dbn"});
  // One record deleted and one added make 37 again. The journal is now a mixture with no file of
  // its own, so Save stays off although there are changes.
  EXPECT_EQ(RecordCount(), kSampleRecords);
  EXPECT_EQ(CaptionEnding(), "  (*.dbn)");
  EXPECT_FALSE(IsEnabled("Файл", "Зберегти"));
}

TEST_F(FileCommandsTest, SaveAsReplacesItsOwnFileButAddsToAnother) {
  DeleteFirstRecord();
  // Without an ending the name still means journal.dbn, the open file, which is replaced: 36
  // records. The other file below holds 1 record and gets the 36 added, which makes 37.
  ChooseWithFiles("Зберегти, як", {"2025-26/journal"});
  EXPECT_EQ(SavedJournal().size(), kSampleRecords - 1);

  WriteOneRecord("other.dbn");
  ChooseWithFiles("Зберегти, як", {"other.dbn"});
  EXPECT_EQ(SavedJournal("other.dbn").size(), kSampleRecords);
  DeleteFirstRecord();
  EXPECT_FALSE(IsEnabled("Файл", "Зберегти"));
}

TEST_F(FileCommandsTest, CloseOntoItsOwnFileDoesNotBringDeletedRecordsBack) {
  DeleteFirstRecord();
  ChooseWithFiles("Закрити", {});
  EXPECT_EQ(RecordCount(), kSampleRecords - 1);
  // Adding to the file would have brought the deleted record back; it must hold 36.
  ChooseWithFiles("Закрити", {kSampleJournal});
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(SavedJournal().size(), kSampleRecords - 1);
}

TEST_F(FileCommandsTest, NothingDropsUnsavedChangesWithoutAsking) {
  WriteOneRecord("other.dbn");
  DeleteFirstRecord();
  ModalAnswers answers;
  for (const auto& [menu, item] :
       {std::pair{"Файл", "Новий"}, {"Файл", "Відкрити"}, {"?", "Вихід"}}) {
    answers.ExpectMessage(kQuestion, "Скасувати");
    Choose(menu, item);
  }
  // Here the file to delete is picked before the question is asked, so cancelling must also spare
  // that file.
  answers.ExpectFileDialog({Path("other.dbn")}).ExpectMessage(kQuestion, "Скасувати");
  Choose("Файл", "Вилучити");
  EXPECT_TRUE(QFile::exists(Path("other.dbn")));
  EXPECT_EQ(RecordCount(), kSampleRecords - 1);

  answers.ExpectMessage(kQuestion, "Так");
  EXPECT_TRUE(window().close());
  EXPECT_EQ(SavedJournal().size(), kSampleRecords - 1);
}

TEST_F(FileCommandsTest, AJournalWhoseFileIsGoneIsSavedUnderANameThatOpens) {
  ASSERT_TRUE(QFile::remove(Path(kSampleJournal)));
  ChooseWithFiles("Зберегти, як", {"copy"});
  EXPECT_EQ(SavedJournal("copy.dbn").size(), kSampleRecords);
}

TEST_F(FileCommandsTest, ASaveAsThatFailsSaysWhyInUkrainian) {
  {
    ModalAnswers answers;
    // The folder does not exist. The message names copy.dbn, with the ending that the user left
    // out.
    answers.ExpectFileDialog({Path("gone/copy")}).ExpectMessage("copy.dbn\".\nТакої папки немає.");
    Choose("Файл", "Зберегти, як");
  }
  EXPECT_EQ(CaptionEnding(), "  (journal.dbn)");
}

TEST_F(FileCommandsTest, AFileIsNotDeletedWithTheChangesJustSavedIntoIt) {
  WriteOneRecord("other.dbn");
  ChooseWithFiles("Доповнити", {"other.dbn"});
  ModalAnswers answers;
  // The merged journal has no file, so saving it asks for a name, and the user picks the very file
  // to be deleted. It now holds the changes and must stay, with 37 + 1 records.
  answers.ExpectFileDialog({Path("other.dbn")}).ExpectMessage(kQuestion, "Так");
  answers.ExpectFileDialog({Path("other.dbn")}).ExpectMessage("не вилучено");
  Choose("Файл", "Вилучити");
  EXPECT_EQ(SavedJournal("other.dbn").size(), kSampleRecords + 1);
}

TEST_F(FileCommandsTest, AFailedSaveKeepsTheOldFileAndTheWindowOpen) {
  SKIP_WITHOUT(kFileSizeLimit);
  DeleteFirstRecord();
  {
    ModalAnswers answers;
    answers.ExpectMessage(kQuestion, "Так").ExpectMessage("Не вдалося записати файл");
    // Too little for the journal, so the write fails; closing must be refused and the old 37
    // records must survive.
    const FullDisk disk(50'000);
    EXPECT_FALSE(window().close());
  }
  EXPECT_EQ(SavedJournal().size(), kSampleRecords);
  EXPECT_TRUE(IsEnabled("Файл", "Зберегти"));
}

TEST_F(FileCommandsTest, ADamagedFileIsLoadedButCannotBeSavedOver) {
  const QString path = Path(kSampleJournal);
  // Ten bytes off the end cost one record, hence 36 below. The deletion after it makes a change,
  // so Save is off because of the damage and not for want of something to save.
  ASSERT_TRUE(IsOk(ReplaceFile(path, ReadWholeFile(path)->chopped(10))));
  {
    ModalAnswers answers;
    answers.ExpectFileDialog({path}).ExpectMessage("пошкоджено");
    Choose("Файл", "Відкрити");
  }
  EXPECT_EQ(RecordCount(), kSampleRecords - 1);
  DeleteFirstRecord();
  EXPECT_FALSE(IsEnabled("Файл", "Зберегти"));
}

TEST_F(FileCommandsTest, OnlyAJournalOfOneOfOurYearsSwitchesTheYear) {
  // A loose file and one in a year's folder elsewhere both leave the program's year alone, so a
  // new record can still be entered.
  for (const char* file : {"stick/a.dbn", "stick/2019-20/a.dbn"}) {
    WriteOneRecord(file);
    Open(file);
    EXPECT_TRUE(IsEnabled("Файл", "Новий")) << file;
  }
  WriteOneRecord("2024-25/a.dbn");
  Open("2024-25/a.dbn");
  EXPECT_FALSE(IsEnabled("Файл", "Новий")) << "That year has no lists";
  EXPECT_FALSE(IsEnabled("Файл", "Зберегти, як"));

  Restart();
  Open();
  // Added to the open sample instead of being opened, the file still turns off new records, but
  // now there are unsaved changes, and a way to save them must remain.
  ChooseWithFiles("Доповнити", {"2024-25/a.dbn"});
  EXPECT_FALSE(IsEnabled("Файл", "Новий"));
  EXPECT_TRUE(IsEnabled("Файл", "Зберегти, як")) << "Changes can be saved in any year";
}

// Two computers of a school with the journal of the shared folder open: the second has saved a
// record of its own, and the first has just added one.
struct TwoComputers {
  // The order makes the conflict: both read the same file, the second then saves, and the first
  // has a change of its own but still knows the file as it was.
  TwoComputers() {
    first.Open();
    second->Open();
    second->AddRecord({.kind = "Іспит"});
    second->Choose("Файл", "Зберегти");
    first.AddRecord({});
  }

  int InFile(const QString& kind) const {
    return static_cast<int>(std::ranges::count(first.SavedJournal(), kind, &Record::kind));
  }

  // Declared before `second`, which is made from it; members are set up in this order.
  const RunningProgram first{kOneSchool};
  const std::unique_ptr<RunningProgram> second = first.AnotherCopy();
  const Journal sample = LoadSample(kOneSchool).journal;
  const int exams = static_cast<int>(std::ranges::count(sample, "Іспит", &Record::kind));
  const int thematic = static_cast<int>(std::ranges::count(sample, "Тематичний", &Record::kind));
};

TEST(TwoComputers, ASaveOverTheOthersChangesAsksAndDoesWhatTheAnswerSays) {
  const auto escape = [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); };
  const auto press = [](const char* button) {
    return [button](QWidget& box) { Click(Find<QAbstractButton>(box, button)); };
  };
  struct Case {
    const char* answer;
    std::function<void(QWidget&)> press;
    bool keeps_others, keeps_own, stays_named;
  };
  // Adding keeps both records but leaves the journal without its file name; replacing drops the
  // other's record; cancelling and Escape leave the file as the second computer saved it.
  const Case cases[] = {{"Додати", press("Додати"), true, true, false},
                        {"Замінити", press("Замінити"), false, true, true},
                        {"Скасувати", press("Скасувати"), true, false, true},
                        {"Escape", escape, true, false, true}};
  for (const Case& one : cases) {
    SCOPED_TRACE(one.answer);
    const TwoComputers school;
    const QString path = school.first.Path(kSampleJournal);
    {
      ModalAnswers answers;
      answers.Expect([&](QWidget& box) {
        EXPECT_TRUE(box.property("text").toString().startsWith(
            QString("Файл \"%1\" змінила інша програма або інший комп'ютер")
                .arg(QDir::toNativeSeparators(path))));
        one.press(box);
      });
      school.first.Choose("Файл", "Зберегти");
    }
    EXPECT_EQ(school.InFile("Іспит"), school.exams + int{one.keeps_others});
    EXPECT_EQ(school.InFile("Тематичний"), school.thematic + int{one.keeps_own});
    EXPECT_EQ(school.first.window().windowTitle().endsWith("(journal.dbn)"), one.stays_named);
    // Save stays on exactly when the first computer's record has not reached the file.
    EXPECT_EQ(school.first.IsEnabled("Файл", "Зберегти"), !one.keeps_own) << "Not saved yet";

    // True for the replacing answer alone. A second save must then pass without a question.
    if (one.keeps_own && one.stays_named) {
      school.first.AddRecord({.kind = "Річний"});
      const ModalAnswers none;
      school.first.Choose("Файл", "Зберегти");
      EXPECT_EQ(school.InFile("Річний"),
                1 + static_cast<int>(std::ranges::count(school.sample, "Річний", &Record::kind)))
          << "Its own save is not taken for another's";
    }
  }
}

TEST(TwoComputers, AnExitWhoseSaveIsCancelledKeepsTheWindowAndTheOthersFile) {
  const TwoComputers school;
  ModalAnswers answers;
  answers.ExpectMessage(kQuestion, "Так").ExpectMessage("змінила інша програма", "Скасувати");
  // Two questions in a row: yes to saving, then cancel at the conflict, which must call off the
  // exit as well.
  EXPECT_FALSE(school.first.window().close());
  EXPECT_EQ(school.InFile("Іспит"), school.exams + 1);
  EXPECT_EQ(school.InFile("Тематичний"), school.thematic);
}

}  // namespace
}  // namespace keron
