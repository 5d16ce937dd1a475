/*
 * Drives the window of the pupil report as a user does, through its combo boxes, menu, grid and
 * radio buttons. OpenReport loads a sample into a scratch folder, opens the window over it and
 * chooses school, class, letter and pupil in that order. The window reads the journal when a pupil
 * is picked, so a test that edits the journal has to pick a pupil again to see the change. Exports
 * go to a recording exporter and printing goes to a PDF in the scratch folder.
 */
#include "reports/pupil/pupil_report_window.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

#include "journal/data/data_folder.h"
#include "support/grids.h"
#include "support/pdf_printer.h"
#include "support/samples.h"
#include "support/workbooks.h"
#include "ui/pick_combo.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr char kGrade[] = "Рекомендована оцінка (Р/О)";
constexpr char kRank[] = "Рейтинг з предмету (РзП)";
constexpr char kTeacher[] = "Учитель з предмета";
constexpr char kOrdering[] = "Елементи упорядкування";

// The window over a sample school, with the first pupil of class 5-А chosen.
class OpenReport {
 public:
  explicit OpenReport(const QString& sample) : root(sample), journal(LoadSample(sample).journal) {
    EXPECT_EQ(folder.OpenNewestYear(), QStringList());
    window.OpenPupilReport("KX-3");
    // With a single school there is nothing to pick: its combo box is disabled.
    if (!folder.lists().SingleSchoolMode()) Pick(window, "Школа", "KX-3");
    Pick(window, "Клас", " 5");
    Pick(window, "Літера", "А");
    PickPupil(0);
  }

  void PickPupil(int index) { Pick(pupils, pupils->itemText(index)); }
  void Run(const QString& command) const { ChooseMenuItem(window, "Команди", command); }
  bool HasCommands() const { return Find<QMenuBar>(window)->actions().first()->isEnabled(); }
  QString Description() const {
    return Find<QGroupBox>(window)->title() + "|" + Find<QLabel>(window, "Тема")->text();
  }

  // The order of these members matters. The folder needs the path of root, the window is built
  // from the journal, folder and exporter, and the last two pointers are looked up inside the
  // finished window. Destruction runs backwards, so the window goes before what it was given.
  ScratchFolder root;
  Journal journal;
  DataFolder folder{root.path(), {}, SampleToday};
  RecordingExporter exporter;
  PupilReportWindow window{journal, folder, exporter, PdfPrinter(root.filePath("pupil.pdf"))};
  PickCombo* pupils = Find<PickCombo>(window, "Учень");
  Grid* grid = Find<Grid>(window);
};

TEST(PupilReportWindow, ShowsTheSamplesInWhateverOrderTheColumnsAreAdded) {
  // The grade command alone must bring the teacher and the rank along, so all three ways end in
  // the same full table.
  const QList<QStringList> ways = {{kGrade}, {kRank, kTeacher, kGrade}, {kTeacher, kGrade}};
  for (const char* sample : kSamples) {
    OpenReport report(sample);
    for (const QStringList& commands : ways) {
      EXPECT_TRUE(SameCells(report.grid->ToTable(), ExpectedTable(sample, "pupil-plain")));
      for (const QString& command : commands) report.Run(command);
      EXPECT_TRUE(SameCells(report.grid->ToTable(), ExpectedTable(sample, "pupil-full")));
      EXPECT_FALSE(MenuItem(report.window, "Команди", kRank)->isEnabled());
      // This text ends in предмету, unlike kTeacher, which is the wording of the menu item.
      EXPECT_FALSE(Find(report.window, "Учитель з предмету")->isEnabled());

      // Picking a pupil anew drops the added columns, and the next way starts by expecting the
      // plain table.
      report.PickPupil(1);
      report.PickPupil(0);
    }
  }
}

TEST(PupilReportWindow, AMarkKeepsItsTopicThroughAddedColumnsAndSorting) {
  OpenReport report(kOneSchool);
  report.journal = {RecordWithMarks({}), RecordWithMarks({}), RecordWithMarks({})};
  const QStringList subjects = report.folder.lists().SubjectOrder();
  for (int i = 0; i < 3; ++i) {
    // i / 2 puts works 0 and 1, with marks 5 and 6, into the first subject and work 2, with mark
    // 7, into the second.
    report.journal[i].subject = subjects[i / 2];
    report.journal[i].topic = QString("<b>%1").arg(i);
    report.journal[i].marks = {{PupilName(report.pupils->itemText(1)), 5 + i}};
  }
  report.PickPupil(1);
  // From here on the window has to manage with what it took from the journal when the pupil was
  // picked.
  report.journal.clear();

  // Cells are given as column, then row. The marks start at column 4 in the plain table and at
  // column 7 once teacher, grade and rank are added, so {7, 2} below is this same mark.
  ClickCell(report.grid, {4, 2});
  EXPECT_EQ(report.Description(), "Вид контролю: Тематичний|Тема: <b>0");
  Click(report.window, kOrdering);
  EXPECT_EQ(report.window.findChildren<QRadioButton*>().size(), 2);
  report.Run(kGrade);
  EXPECT_EQ(report.window.findChildren<QRadioButton*>().size(), 4);
  EXPECT_EQ(report.grid->LookOf({7, 2}).background, QColor(240, 240, 128));

  // Sorting clears the choice and lifts the second subject to row 2, as its 7,00 beats (5 + 6) / 2
  // = 5,50.
  Click(report.window, "Упорядкувати: Середній бал");
  EXPECT_EQ(report.Description(), "Вид контролю:|");
  ClickCell(report.grid, {7, 2});
  EXPECT_EQ(report.Description(), "Вид контролю: Тематичний|Тема: <b>2");
  // The second subject has only one work, so this cell is blank. The captions then end in a space,
  // unlike those shown when no cell is chosen.
  ClickCell(report.grid, {8, 2});
  EXPECT_EQ(report.Description(), "Вид контролю: |Тема: ");

  report.PickPupil(0);
  EXPECT_EQ(report.Description(), "Вид контролю:|Тема:");
  EXPECT_TRUE(report.window.findChildren<QRadioButton*>().isEmpty());
}

TEST(PupilReportWindow, CommandsNeedAPupilWhoIsStillInTheLists) {
  OpenReport report(kOneSchool);
  const CellTable shown = report.grid->ToTable();
  for (PickCombo* combo : report.window.findChildren<PickCombo*>()) PressSteppingKeys(combo);
  EXPECT_TRUE(SameCells(report.grid->ToTable(), shown)) << "Keys choose no other pupil";
  EXPECT_EQ(report.pupils->text(), report.pupils->itemText(0));

  EXPECT_FALSE(Find<PickCombo>(report.window, "Школа")->isEnabled());
  Pick(report.window, "Літера", " ");
  EXPECT_FALSE(report.HasCommands());
  Pick(report.window, "Літера", "А");
  report.PickPupil(0);
  EXPECT_TRUE(report.HasCommands());

  // A changed copy of the lists is saved through the folder. The window has to notice that by
  // itself: the pupil it shows is gone, so the commands go too.
  ListsTable lists = report.folder.lists();
  lists.Put("KX-3", PupilList{{5, "А"}, {"Новенький"}});
  ASSERT_TRUE(IsOk(report.folder.SaveLists("KX-3", lists)));
  EXPECT_FALSE(report.HasCommands());
  EXPECT_THAT(report.pupils->Items(), ElementsAre("Новенький"));
  EXPECT_NO_THROW(Find<QLabel>(report.window, "Клас (1)"));

  report.journal.clear();
  report.window.OpenPupilReport("KX-3");
  EXPECT_FALSE(Find<PickCombo>(report.window, "Клас")->isEnabled());
  EXPECT_THAT(ColumnTexts(*report.grid, 1), ElementsAre("Навчальний предмет", "", ""));
}

TEST(PupilReportWindow, ExportsAndPrintsWhatItShows) {
  OpenReport report(kOneSchool);
  const QString command = "Експорт  в  MS  EXCEL";
  report.Run(kGrade);
  report.Run(command);

  CellTable expected = ExpectedTable(kOneSchool, "pupil-full");
  // The export differs from the screen table in two ways: the marks get a common heading, and the
  // totals row numbers the works 1 to 3 in columns 7 to 9.
  expected.Set(7, 0, "Моніторинг");
  for (int number = 1; number <= 3; ++number) expected.Set(6 + number, 1, QString::number(number));
  EXPECT_TRUE(SameCells(report.exporter.LastTable(expected), expected));
  EXPECT_EQ(report.exporter.LastText("A1"), "Табель успішності учня   5-А класу  " +
                                                report.folder.lists().GetSchoolNameSlashed("KX-3"));
  EXPECT_EQ(report.exporter.LastText("A2"), report.pupils->text());

  report.Run("Дати робіт");
  report.Run(command);
  EXPECT_THAT(report.exporter.LastText("I7").toStdString(),
              // A date, in a pattern that GoogleTest's simple syntax on Windows reads too.
              testing::MatchesRegex("10\n..\\...\\.2."));
  EXPECT_THAT(WorkbookMember(report.exporter.opened().last(), "xl/comments1.xml").toStdString(),
              testing::AllOf(testing::HasSubstr("ВК:"), testing::HasSubstr("Рейтинг з предмету")));

  report.Run("Друк");
  EXPECT_GT(QFileInfo(report.root.filePath("pupil.pdf")).size(), 0);
}

}  // namespace
}  // namespace keron
