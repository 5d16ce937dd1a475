/*
 * Runs the class report window over sample schools and small journals, reading its grid, note,
 * grades and workbooks. Desk stands in for the program around the window: it owns the journal, the
 * data folder and a recording exporter, builds the window from them, and keeps the grades that the
 * window last signalled. The tests call ShowReport with a query, as the card would, then click
 * through the marks table, the list and the summary, going back to the marks table between the
 * other two.
 */
#include "reports/class/class_report_window.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>

#include "journal/data/data_folder.h"
#include "support/grids.h"
#include "support/pdf_printer.h"
#include "support/samples.h"
#include "support/workbooks.h"
#include "ui/pick_combo.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr char kExport[] = "Експорт  в  MS EXCEL";
constexpr char kGradesButton[] = "Обчислення середньго балу";
constexpr char kToList[] = "Список за СБ і КоУ";
constexpr char kToSummary[] = "Зведена таблиця";
constexpr char kBack[] = "Таблиця оцінок";

// The window over a sample school, and what it has sent to the card.
struct Desk {
  explicit Desk(const QString& sample, PrinterSource printer = {})
      : root(sample),
        journal(LoadSample(sample).journal),
        folder(root.path(), {}, SampleToday),
        window(journal, folder, exporter, std::move(printer)) {
    EXPECT_EQ(folder.OpenNewestYear(), QStringList());
    QObject::connect(&window, &ClassReportWindow::GradesChosen,
                     [this](const std::vector<PupilMark>& chosen) { grades = chosen; });
  }

  // As the card stands when the last record is selected.
  ClassReportQuery LastRecordQuery() const {
    const Record& last = journal.back();
    // The journal must not be empty, and its last record gives the course, the pupils and the
    // selected index alike.
    ClassReportQuery query{.course = {last.school, last.class_key, last.subject, last.teacher},
                           .selected_record = static_cast<int>(journal.size()) - 1,
                           .card_visible = true};
    for (const PupilMark& entry : last.marks) query.pupils.append(entry.pupil);
    return query;
  }

  // Writes into the very journal the window was built with, rather than making another window.
  void ShowRecords(const Journal& records) {
    journal = records;
    window.ShowReport(LastRecordQuery());
  }

  Grid* grid() const { return Find<Grid>(window); }
  QString Note() const { return Find<QPlainTextEdit>(window)->toPlainText(); }
  void Choose(const QString& item) const { ChooseMenuItem(window, "Команди", item); }
  bool CanGrade() const { return MenuItem(window, "Команди", "Середній бал")->isEnabled(); }

  CellTable GradeTable() const {
    CellTable table({.columns = 2});
    for (const auto& [pupil, mark] : grades) table.AppendRow({pupil, MarkText(mark)});
    return table;
  }

  // The order matters: folder opens the path of root, and window is built from journal, folder and
  // exporter, so these must exist before it and outlive it.
  ScratchFolder root;
  Journal journal;
  DataFolder folder;
  RecordingExporter exporter;
  ClassReportWindow window;
  std::vector<PupilMark> grades;
};

TEST(ClassReportWindow, ShowsTheSamplesInAllViews) {
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    Desk desk(sample);
    desk.window.ShowReport(desk.LastRecordQuery());
    EXPECT_TRUE(SameCells(desk.grid()->ToTable(), ExpectedTable(sample, "class-marks")));
    Click(desk.window, kGradesButton);
    EXPECT_TRUE(SameCells(desk.GradeTable(), ExpectedTable(sample, "class-grades")));

    Click(desk.window, kToList);
    EXPECT_TRUE(SameCells(desk.grid()->ToTable(), ExpectedTable(sample, "class-list")));
    Click(desk.window, kBack);
    Click(desk.window, kToSummary);
    EXPECT_TRUE(SameCells(desk.grid()->ToTable(), ExpectedTable(sample, "class-summary")));
    EXPECT_FALSE(Find<PickCombo>(desk.window, "Клас")->isVisible());
    EXPECT_FALSE(desk.window.grab().isNull());
  }
}

TEST(ClassReportWindow, GreyCellsMoveWithTheirPupilsAndGradesWaitForTheFirstOrder) {
  Desk desk(kOneSchool);
  Journal records = {RecordWithMarks({4, 5}), RecordWithMarks({2, 8, 11})};
  records[1].topic = "Дроби";
  desk.ShowRecords(records);
  const QColor grey(224, 224, 224);
  EXPECT_EQ(desk.grid()->LookOf({4, 5}).background, grey);

  Click(desk.window, "Упорядкувати за моніторингом 2");
  // Pupil 3 is in the second record only, which leaves a grey cell under the first monitoring. By
  // the second one 2, 8 and 11 turn round, and the grey cell moves from row 5 to row 3 with its
  // pupil.
  EXPECT_THAT(ColumnTexts(*desk.grid(), 1, 3), ElementsAre("Учень 3", "Учень 2", "Учень 1"));
  EXPECT_EQ(desk.grid()->LookOf({4, 3}).background, grey);
  EXPECT_EQ(desk.grid()->LookOf({4, 5}).background, color::kPlainCell);
  EXPECT_EQ(desk.grid()->LookOf({5, 3}).background, color::LevelTint(kHigh));
  EXPECT_EQ(desk.grid()->LookOf({5, 0}).text, "01.10.25");
  EXPECT_EQ(desk.Note(), "Дроби");
  // Grades are refused in a sorted table; going to the list and back restores the first order, and
  // with it the menu item.
  EXPECT_FALSE(desk.CanGrade());

  Click(desk.window, kToList);
  Click(desk.window, "За КоУ");
  EXPECT_EQ(desk.Note(), "Список за КоУ\n/коефіцієнтом участі/");
  Click(desk.window, "Показник моніторингів");
  Click(desk.window, kBack);
  // The switch to participation made in the list view holds in the marks table too: two marks for
  // three pupils give 0,67.
  EXPECT_EQ(desk.grid()->ToTable().Row(2).join('|'), "№ | 5-А клас||КоУ ->|0,67|1,00|");
  EXPECT_THAT(ColumnTexts(*desk.grid(), 1, 3), ElementsAre("Учень 1", "Учень 2", "Учень 3"));
  EXPECT_TRUE(desk.CanGrade());

  desk.window.SetCardVisible(false);
  EXPECT_FALSE(desk.CanGrade());
}

TEST(ClassReportWindow, HandsOverTheAveragesOfTheCheckedMonitoringsAsTheyWereBuilt) {
  Desk desk(kOneSchool);
  desk.ShowRecords({RecordWithMarks({12, 3}), RecordWithMarks({8, 0}), RecordWithMarks({9, 0})});
  // The grades below must come from the report already built, for the journal is empty from here
  // on.
  desk.journal.clear();

  desk.Choose("Середній бал");
  EXPECT_THAT(desk.grades,
              ElementsAre(PupilMark{PupilName("Учень 1"), 10}, PupilMark{PupilName("Учень 2"), 3}));
  Click(desk.window, "Враховувати моніторинг 1");
  // The click sends the grades again without the menu. Pupil 1 now has 8 and 9, an average of 8,50
  // that is given as 8; pupil 2 has only absences left.
  EXPECT_THAT(desk.grades, ElementsAre(PupilMark{PupilName("Учень 1"), 8},
                                       PupilMark{PupilName("Учень 2"), kNoMark}));
  Click(desk.window, "Враховувати моніторинг 2");
  Click(desk.window, "Враховувати моніторинг 3");
  EXPECT_THAT(desk.grades,
              ElementsAre(PupilMark{PupilName("Учень 1")}, PupilMark{PupilName("Учень 2")}));

  desk.window.ShowReport({.pupils = {"Учень 1"}, .card_visible = true});
  EXPECT_FALSE(desk.CanGrade());
}

TEST(ClassReportWindow, AsksForAnotherCourseUnlessARecordIsSelected) {
  Desk desk(kTwoSchools);
  ClassReportQuery query = desk.LastRecordQuery();
  desk.window.ShowReport(query);
  for (const PickCombo* combo : desk.window.findChildren<PickCombo*>()) {
    EXPECT_FALSE(combo->isEnabled()) << combo->accessibleName();
  }

  query.selected_record.reset();
  desk.window.ShowReport(query);
  const CellTable shown = desk.grid()->ToTable();
  const QSignalSpy chosen(&desk.window, &ClassReportWindow::CourseChosen);
  for (PickCombo* combo : desk.window.findChildren<PickCombo*>()) PressSteppingKeys(combo);
  EXPECT_EQ(chosen.size(), 0) << "Only a pick asks for another course";
  EXPECT_TRUE(SameCells(desk.grid()->ToTable(), shown));

  Record record = RecordWithMarks({9, 10});
  record.school = query.course.school == "KX-3" ? "KX-7" : "KX-3";
  record.class_key = {11, ""};
  // Added after the window was built, so the picks below work only if the window reads this
  // journal when they are made.
  desk.journal.push_back(record);
  // Plays the part of the card: it answers a picked course with a new query, here with one pupil.
  // It is connected after the keys were tried, so they could not reach it.
  QObject::connect(&desk.window, &ClassReportWindow::CourseChosen, [&](const Course& course) {
    desk.window.ShowReport({course, {"Учень 2"}});
  });

  // Picked from the widest to the narrowest, because the classes depend on the school and the
  // subjects on both.
  Pick(desk.window, "Школа", record.school);
  Pick(desk.window, "Клас", "11");
  EXPECT_NO_THROW(Find<QLabel>(desk.window, "Клас (2)"));
  Pick(desk.window, "Навчальний предмет", "Алгебра");
  EXPECT_EQ(desk.grid()->ToTable().Row(3).join('|'), "1|Учень 2|10,00|1,00|10|");
  EXPECT_EQ(Find<QLabel>(desk.window, "Учитель класу")->text(), " Андрієнко Н.Є.");
  EXPECT_EQ(desk.window.windowTitle(),
            "Табель успішності класу:  " + desk.folder.lists().GetSchoolNameSlashed(record.school));
}

TEST(ClassReportWindow, ExportsTheViewThatIsShown) {
  Desk desk(kOneSchool);
  Journal records = {RecordWithMarks({8, 11, 7, 0}), RecordWithMarks({9, 12, 2, 0})};
  records[1].kind = "Річний";
  desk.ShowRecords(records);
  const QString school = "/" + desk.folder.lists().GetSchoolName("KX-3") + "/";
  // Rows are those of the workbook, from 1 and with both ends included; empty cells at the end of
  // a row are cut off with their separators.
  const auto exported = [&](int first_row, int last_row) {
    desk.Choose(kExport);
    QStringList lines;
    const CellTable cells = desk.exporter.LastCells();
    for (int row = first_row; row <= last_row; ++row) lines.append(cells.Row(row - 1).join('|'));
    return lines.replaceInStrings(QRegularExpression("\\|+$"), "");
  };

  EXPECT_THAT(exported(1, 8), ElementsAre("Табель успішності   5-А класу " + school,
                                          "Предмет: Алгебра", "Вчитель: Андрієнко Н.Є.", "",
                                          "№ |Список класу|СБ| КоУ  |01.10.25|01.10.25",
                                          "||8,17|0,75|Тематичний|Річний", "||СБ ->||8,67|7,67",
                                          "1|Учень 1|8,50|1,00|8|9"));

  // Sorting adds a column of level shares to the workbook: 11 is one of three marks, 33%, and 8
  // and 7 are the other two, 66%.
  Click(desk.window, "Упорядкувати за моніторингом 1");
  EXPECT_THAT(exported(7, 11), ElementsAre("||СБ ->||8,67||7,67", "1|Учень 2|11,50|1,00|33%|11|12",
                                           "2|Учень 1|8,50|1,00|66%|8|9",
                                           "3|Учень 3|4,50|1,00||7|2", "4|Учень 4||0,00"));

  Click(desk.window, kToList);
  EXPECT_THAT(exported(6, 8), ElementsAre("||8,17|0,75|66,7%|Т|Ч", "||СБ ->|||8,67|7,67",
                                          "1|Учень 2|11,50|1,00|33,3%|11|12"));
  EXPECT_EQ(desk.exporter.LastText("A1"), "Рейтинг успішності  5-А класу " + school);

  Click(desk.window, kBack);
  Click(desk.window, kToSummary);
  // The third figure averages a value per mark: 8, 11 and 7 give 64, 100 and 64, so 76,0; 9, 12
  // and 2 give 64, 100 and 16, so 60,0.
  EXPECT_THAT(exported(6, 8),
              ElementsAre("||8,17|0,75|Тематичний|рі Ч ний", "",
                          "||СБ/КоУ/ПЯН ->||8,67 / 0,75 / 76,0|7,67 / 0,75 / 60,0"));
}

TEST(ClassReportWindow, PrintsEveryPupilOrSaysThatThereIsNoPrinter) {
  const QTemporaryDir output;
  Desk desk(kOneSchool, PdfPrinter(output.filePath("class.pdf")));
  desk.ShowRecords({RecordWithMarks(std::vector<int>(120, 7))});
  desk.Choose("Друк");
  QFile file(output.filePath("class.pdf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The line break in the pattern keeps the /Pages node of the PDF out of the count; 120 pupils
  // need two pages.
  EXPECT_EQ(file.readAll().count("/Type /Page\n"), 2);

  Desk without_printer(kOneSchool);
  without_printer.ShowRecords({RecordWithMarks({7})});
  ModalAnswers answers;
  // Registered before the choice, because a modal message holds Choose up until it is answered.
  answers.ExpectMessage("Принтер не знайдено");
  without_printer.Choose("Друк");
}

}  // namespace
}  // namespace keron
