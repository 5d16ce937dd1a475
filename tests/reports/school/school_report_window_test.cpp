/*
 * Drives the window of the school report through its tabs, menu, grids, chart and exports. Each
 * test opens the window over a ready report, mostly one of a sample school, and reaches a table
 * with Show, which returns the grid for further clicks. Tables on the screen are compared with the
 * expected tables of the samples, and exported ones are read back from the recording exporter. In
 * an exported sheet the heading of a table stands in row 5, so row 0 of a grid is row 5 there and
 * row 2 is row 7.
 */
#include "reports/school/school_report_window.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "support/grids.h"
#include "support/pdf_printer.h"
#include "support/samples.h"
#include "support/workbooks.h"
#include "ui/chart/chart_view.h"

namespace keron {
namespace {

constexpr char kMenu[] = "Команди";
constexpr char kExport[] = " Експорт у MS EXCEL";
constexpr char kAbbreviate[] = "Скорочені назви";
constexpr char kRate[] = "Загальний рейтинг";

constexpr char kByList[] = "За алфавітом, покласно";
constexpr char kByClass[] = "За середнім балом, покласно";
constexpr char kOneList[] = "За середнім балом, одним списком";

class SchoolReportWindowTest : public testing::Test {
 protected:
  // Needs a sample for which a report can be built, as the result is dereferenced unchecked. A
  // second call replaces the previous window, so pointers to its widgets must not be used
  // afterwards.
  void Open(const Sample& sample) {
    window_ = std::make_unique<SchoolReportWindow>(
        nullptr, *BuildSchoolReport(sample.journal, sample.lists), exporter_,
        ChartOutput{PdfPrinter(folder_.filePath("page.pdf")), folder_.path()});
    window_->show();
  }

  // Goes to a tab, or to a view of the first tab.
  Grid* Show(const QString& name) {
    auto* tabs = Find<QTabBar>(*window_);
    // Searches from the last tab down. A name that is on no tab ends at tab 0 and is taken for one
    // of its views, which is then clicked by that name.
    int tab = tabs->count() - 1;
    while (tab > 0 && tabs->tabText(tab) != name) --tab;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    if (tab == 0) Click(*window_, name);

    Grid* grid = Find<Grid>(*window_, name);
    EXPECT_TRUE(grid->isVisible()) << name;
    return grid;
  }

  void Choose(const QString& item) { ChooseMenuItem(*window_, kMenu, item); }
  bool IsEnabled(const QString& item) { return MenuItem(*window_, kMenu, item)->isEnabled(); }

  // Declared before the window, so that the folder and the exporter outlive it.
  ScratchFolder folder_;
  RecordingExporter exporter_;
  std::unique_ptr<SchoolReportWindow> window_;
};

QColor Tint(const Grid* grid, Cell cell) { return grid->LookOf(cell).background; }

TEST_F(SchoolReportWindowTest, ShowsAndExportsTheTablesOfTheSamples) {
  const struct {
    const char* name;
    const char* table;
    const char* title;
    int last_text_column;  // Names, classes and schools stay texts, blanks and all.
  } cases[] = {
      {kByList, "school-averages", "Табель успішності навчального закладу:", 1},
      {kByClass, "school-ranking-by-class", "Рейтинг учнів по класах:", 1},
      {kOneList, "school-ranking-one-list", "Рейтинг учнів навчальн", 2},
      {"Кількість робіт", "school-works", "Кількість моніторингових робіт:", 1},
      {"Оцінки", "school-marks", "Навчальні досягнення учнів:", 1},
      {"Види контролю", "school-control-types", "Табель успішності за видами моніторингів:", 1},
  };
  for (const char* sample : kSamples) {
    Open(LoadSample(sample));
    const QString school = sample == kOneSchool ? "Ліцей № 3" : "";
    EXPECT_EQ(window_->windowTitle(),
              "Табель успішності" + (school.isEmpty() ? "" : ": " + school));

    for (const auto& [name, table, title, last_text_column] : cases) {
      SCOPED_TRACE(QString("%1 %2").arg(sample, table));
      const ExpectedCells expected = ExpectedTable(sample, table);
      EXPECT_TRUE(SameCells(Show(name)->ToTable(), expected));

      Choose(kExport);
      EXPECT_TRUE(exporter_.LastText("A1").startsWith(title));
      EXPECT_EQ(exporter_.LastText("A2"), school);
      // The workbook spells out the signs and the unit that the screen leaves to be understood.
      CellTable exported = exporter_.LastTable(expected);
      for (int column = 0; column < exported.columns(); ++column) {
        QString heading = exported.At(column, 0);
        // Only the headings lose these signs. The other cells have to agree as they are, apart
        // from blanks around numbers.
        exported.Set(column, 0, heading.remove(" (%)").remove(" Σ").remove(" Δ"));
      }
      EXPECT_TRUE(
          SameCells(WithoutBlanksAroundNumbers(exported), WithoutBlanksAroundNumbers(expected)));
      // The comparison above ignores blanks around numbers, so a name or class that was turned
      // into a number could slip through it. These columns are therefore compared once more with
      // their blanks.
      for (int row = 1; row < expected.rows(); ++row) {
        EXPECT_EQ(exported.Row(row).mid(1, last_text_column),
                  expected.Row(row).mid(1, last_text_column));
      }
    }
  }
}

TEST_F(SchoolReportWindowTest, TintsClassesInTheListsAndPupilsInTheRankings) {
  Open(LoadSample(kOneSchool));
  Grid* grid = Show(kByList);
  // Row 2 is a class and row 3 its first pupil. The list tints the class and the ranking the
  // pupil. The column moves from 3 to 4 to 5 because each ranking has more fixed columns before
  // the first subject.
  EXPECT_EQ(Tint(grid, {3, 2}), color::LevelTint(kSufficient));
  EXPECT_EQ(Tint(grid, {3, 3}), color::kPlainCell);
  grid = Show(kByClass);
  EXPECT_EQ(Tint(grid, {4, 2}), color::kPlainCell);
  EXPECT_EQ(Tint(grid, {4, 3}), color::LevelTint(kHigh));
  grid = Show(kOneList);
  EXPECT_EQ(Tint(grid, {5, 32}), color::LevelTint(kInitial));
  EXPECT_EQ(Tint(grid, {5, 33}), color::kWhite);
}

TEST_F(SchoolReportWindowTest, ExportsFullNamesAndMovedColumnsAndLeavesTheScreenAlone) {
  Open(LoadSample(kTwoSchools));
  Choose(kAbbreviate);
  EXPECT_FALSE(IsEnabled(kAbbreviate));
  // The command does not reach the table of marks, which keeps the full names.
  EXPECT_EQ(Show("Оцінки")->Text(3, 0), "Німецька мова");

  Grid* grid = Show(kOneList);
  Choose(kExport);
  // Column G is index 6, the same column that the next check finds shortened on the screen.
  EXPECT_EQ(exporter_.LastText("G5"), "Німецька мова");
  EXPECT_EQ(grid->ToTable().Row(0).mid(5, 2), QStringList({"ЯП", "Нім.мова"}));

  grid = Show(kByList);
  // Drags the heading of column 3 onto column 5. The move must carry the figures along with the
  // name, on the screen and in the sheet.
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({3, 0}).center());
  QTest::mouseMove(grid->viewport(), grid->CellRect({5, 0}).center());
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({5, 0}).center());
  Choose(kExport);
  // Heading and totals are joined into one text, so a name that moved without its figure fails the
  // check.
  EXPECT_EQ(grid->Text(5, 0) + grid->Text(5, 1), "Нім.мова7,46");
  EXPECT_EQ(exporter_.LastText("F5") + exporter_.LastText("F6"), "Німецька мова7,46");
}

TEST_F(SchoolReportWindowTest, OrdersRatesChartsAndExportsTheIndicators) {
  Open(LoadSample(kOneSchool));
  // Rating belongs to the indicators, so the command is off until their tab is shown.
  EXPECT_FALSE(IsEnabled(kRate));
  Grid* grid = Show("Показники");
  const auto classes = [&] { return grid->ToTable().Row(1).mid(3).join("").simplified(); };
  EXPECT_TRUE(SameCells(grid->ToTable(), ExpectedTable(kOneSchool, "school-indicators")));

  // The first click chooses the row of averages and the second sorts the classes by it. Row 6
  // stays marked as the chosen one.
  Click(*grid, "СБ");
  Click(*grid, "Упорядкувати");
  EXPECT_EQ(classes(), "5А 10А 9 5Б");
  EXPECT_EQ(Tint(grid, {4, 6}), color::kChosenCell);
  ModalAnswers answers;
  // The answer has to be in place before the click, because the modal chart window holds up the
  // test until it is closed.
  answers.Expect([](QWidget& chart_window) {
    EXPECT_EQ(Find<ChartView>(chart_window)->chart().points.at(2).value, 7.03);
    chart_window.close();
  });
  Click(*grid, "Діаграма");

  Choose(kRate);
  const ExpectedCells rated = ExpectedTable(kOneSchool, "school-indicators-rated");
  Click(*grid, "Упорядкувати");  // No row is chosen any more.
  EXPECT_TRUE(SameCells(grid->ToTable(), rated));
  Choose(kExport);
  const CellTable exported = exporter_.LastTable(rated);
  const CellTable numbers = WithoutBlanksAroundNumbers(exported);
  const CellTable shown = WithoutBlanksAroundNumbers(rated);
  for (int row = 0; row < rated.rows(); ++row) {
    // Compares from column 2 on, which leaves out the number and the name of each indicator.
    EXPECT_EQ(numbers.Row(row).mid(2), shown.Row(row).mid(2));
  }
  EXPECT_EQ(exported.Row(1).mid(3), rated.Row(1).mid(3)) << "The classes stay texts";

  Click(*grid, "Рейтинг");
  Click(*grid, "Упорядкувати");
  EXPECT_EQ(classes(), "5А 9 5Б 10А");
  // Leaving the tab and coming back must not offer the rating a second time.
  Show("Оцінки");
  Show("Показники");
  EXPECT_FALSE(IsEnabled(kRate));
}

TEST_F(SchoolReportWindowTest, HasNoIndicatorsForSeveralSchools) {
  Open(LoadSample(kTwoSchools));
  Grid* grid = Show("Показники");
  // The tab is still there for two schools, but its buttons and commands are off.
  EXPECT_FALSE(Find<QAbstractButton>(*grid, "Упорядкувати")->isEnabled());
  EXPECT_FALSE(IsEnabled(kRate));
  EXPECT_FALSE(IsEnabled(kExport));
}

TEST_F(SchoolReportWindowTest, HasOneGroupOfRadioButtonsOverIndicatorsAndKindsOfControl) {
  Open(LoadSample(kOneSchool));
  Grid* indicators = Show("Показники");
  Click(*indicators, "СБ");

  Grid* grid = Show("Види контролю");
  Click(*grid, "Директорський");
  // The same cell shows first the lead of the chosen kind over the others and then, after the next
  // click, the spread between the kinds.
  EXPECT_EQ(grid->Text(2, 3), "2,42");
  EXPECT_FALSE(Find<QRadioButton>(*indicators, "СБ")->isChecked());
  // It shows no text, yet its whole cell takes the click.
  auto* spread = Find<QRadioButton>(*grid, "Різниця між видами контролю");
  QTest::mouseClick(spread, Qt::LeftButton, {}, {spread->width() - 4, spread->height() / 2});
  EXPECT_EQ(grid->Text(2, 3), "4,50");

  // The arrow keys stay on the tab that is shown.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  // Both tabs share one group of buttons, so an arrow key could otherwise choose a button on the
  // hidden tab. The key is sent only after the window is active, since focus depends on that.
  spread->setFocus();
  QTest::keyClick(spread, Qt::Key_Down);
  for (const QRadioButton* radio : indicators->findChildren<QRadioButton*>()) {
    EXPECT_FALSE(radio->isChecked()) << radio->accessibleName();
  }

  Click(*Show("Показники"), "СБ");
  EXPECT_FALSE(spread->isChecked());
}

TEST_F(SchoolReportWindowTest, SwapsTheParticipationOfTheClassesForTheirTeachers) {
  Sample sample;
  sample.lists.Put("KX-3", PupilList{{5, "А"}, {"Учень 1"}});
  // One pupil has marks in two of three works, a participation of 2 / 3. The teacher without a
  // mark has to be named as well.
  for (const auto& [teacher, mark] : {std::pair{"Ткач", 7}, {"Жук", kNoMark}, {"Ткач", 9}}) {
    sample.journal.emplace_back(RecordWithMarks({mark})).teacher = teacher;
  }
  Open(sample);
  Grid* grid = Show("Оцінки");
  const auto class_row = [&] {
    return QString("%1|%2|%3").arg(grid->Text(2, 2), grid->Text(3, 2)).arg(grid->RowHeight(2));
  };
  // The overall figure is cut to 0,66 while the figure of the subject is rounded to 0,67. The last
  // number is the height of the row.
  EXPECT_EQ(class_row(), "0,66|0,67|18");
  Click(*grid, "КоУ / вчителі");
  // Each teacher is named once, in the order of the journal, and the row grows to fit two lines.
  EXPECT_EQ(class_row(), "0,66|Ткач\nЖук|27");
  Choose(kExport);
  // In the sheet a slash takes the place of the line break.
  EXPECT_EQ(exporter_.LastText("D7"), "Ткач/Жук");
  Click(*grid, "КоУ / вчителі");
  // The swap back restores the subject and the height, and the overall figure now reads 0,67 as
  // well.
  EXPECT_EQ(class_row(), "0,67|0,67|18");
}

TEST_F(SchoolReportWindowTest, ChartsAPupilsMarksUntilTheUserTurnsElsewhere) {
  Open(LoadSample(kOneSchool));
  Grid* grid = Show("Оцінки");
  const Cell marks{3, 4};  // "3 ;4 ;н ;"
  ClickCell(grid, marks);
  auto* view = Find<ChartView>(*window_);
  const auto bar = [&](int index) { return view->chart().points.at(index); };
  EXPECT_EQ(Tint(grid, marks), color::kChosenCell);
  EXPECT_EQ(bar(1).value, 4);
  // The third work is an absence, and its bar is told apart by colour.
  EXPECT_EQ(bar(2).color, color::kRed);

  const QString date = bar(0).label;
  Click(*view, "Більше стовпців");
  // With more bars on a page the label keeps only the first five characters of the date. Fewer
  // bars bring the full date back.
  EXPECT_EQ(bar(0).label + date.mid(5), date);
  for (int click = 0; click < 2; ++click) Click(*view, "Менше стовпців");
  EXPECT_EQ(view->chart().points_per_page, 4);
  EXPECT_EQ(bar(0).label, date);

  auto* caption = Find<QLabel>(*window_, " Дем'яненко Оксана");
  const QPoint before = view->mapTo(window_.get(), QPoint());
  // Dragging the caption moves the chart by 0 - 10 and 40 - 10. The release is again at {10, 10}
  // because positions are relative to the caption, which has moved along with the pointer.
  QTest::mousePress(caption, Qt::LeftButton, {}, {10, 10});
  QTest::mouseMove(caption, {0, 40});
  QTest::mouseRelease(caption, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(view->mapTo(window_.get(), QPoint()) - before, QPoint(-10, 30));

  // Pairs each action with whether the chart is still visible after it. The cell {3, 2} lies in
  // the row of the class, and {1, 4} is the name of the same pupil.
  const std::pair<bool, std::function<void()>> stays_after[] = {
      {true, [&] { Show("Показники"); }},
      {false, [&] { Show("Кількість робіт"); }},
      {false,
       [&] {
         ClickCell(grid, {3, 2});
       }},
      {false,
       [&] {
         ClickCell(grid, {1, 4});
       }},
      {false, [&] { QTest::keyClick(grid, Qt::Key_Down); }},
      {false, [&] { QTest::keyClick(grid, Qt::Key_Escape); }},
      {false, [&] { Click(*window_, "Закрити"); }},
  };
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  for (const auto& [stays, action] : stays_after) {
    // Opens the chart afresh for each action, so that no case depends on the one before.
    ClickCell(Show("Оцінки"), marks);
    ASSERT_TRUE(view->isVisible());
    action();
    EXPECT_EQ(view->isVisible(), stays);
    // Escape and the close button may close only the chart and have to leave the window open.
    ASSERT_TRUE(window_->isVisible());
  }
}

TEST_F(SchoolReportWindowTest, PrintsAndSavesAChartOnceAndOnlyIntoItsFolder) {
  Sample sample{{RecordWithMarks({7})}};
  // The list and the record need the same name, or the pupil would have no marks to chart.
  sample.journal[0].marks[0].pupil = PupilName("../Учень");
  sample.lists.Put("KX-3", PupilList{{5, "А"}, {"../Учень"}});
  Open(sample);
  ClickCell(Show("Оцінки"), {3, 3});

  ModalAnswers answers;
  answers.Expect([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
  for (const char* button : {"друк", "зберегти, як"}) {
    Click(*window_, button);
    // Each button works once for a chart and is then disabled.
    EXPECT_FALSE(Find<QAbstractButton>(*window_, button)->isEnabled());
  }
  // The slash in the name becomes an underscore, so the picture lands in the folder itself and not
  // in its parent. The list is exact: one printed page and one picture.
  EXPECT_THAT(QDir(folder_.path()).entryList(QDir::Files),
              testing::UnorderedElementsAre("page.pdf", " .._Учень ( 5А клас).bmp"));
}

}  // namespace
}  // namespace keron
