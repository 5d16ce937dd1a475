/*
 * Drives the teacher report window as a user would, through its tabs, sort buttons, check box and
 * menu, and compares what the grid shows with what reaches the exporter. OpenReport loads a
 * sample, builds the report and shows the window with an exporter that records instead of starting
 * Excel. The tests then act on that one window step by step, so each expectation depends on the
 * clicks and commands before it.
 */
#include "reports/teacher/teacher_report_window.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>

#include "support/grids.h"
#include "support/samples.h"
#include "support/workbooks.h"
#include "ui/chart/chart_view.h"

namespace keron {
namespace {

constexpr const char* kWithAverages = "включити до упорядкованих списків";

// The window of a sample school, wide enough to show every sort button.
struct OpenReport {
  explicit OpenReport(const QString& name)
      : sample(LoadSample(name)),
        window(nullptr, BuildTeacherReport(sample.journal, sample.lists), exporter, {}) {
    window.resize(1200, 480);
    window.show();
  }

  Grid& grid() const { return *Find<Grid>(window); }
  void ChooseTab(int tab) const { Find<QTabBar>(window)->setCurrentIndex(tab); }
  void Run(const QString& command) const { ChooseMenuItem(window, "Команди", command); }
  bool CanRun(const QString& command) const {
    return MenuItem(window, "Команди", command)->isEnabled();
  }

  // The order of declaration matters: members are built in this order, and the window is made from
  // the sample and the exporter.
  Sample sample;
  RecordingExporter exporter;
  TeacherReportWindow window;
};

void ExpectShownAndExported(const OpenReport& report, const ExpectedCells& shown,
                            const QString& title) {
  EXPECT_TRUE(SameCells(report.grid().ToTable(), shown));
  CellTable expected = shown;

  // The window's own title marks the indicators table, whose export differs from the grid in two
  // cells: the heading of the spread and the mark at the start of the last row.
  if (title == report.window.windowTitle()) {
    expected.Set(IndexOf(TeacherColumn::kSpread), 0, "Δ");
    expected.Set(0, expected.rows() - 1, "►");
  }
  report.Run("Експорт у  MS EXCEL");
  EXPECT_TRUE(SameCells(report.exporter.LastTable(expected), expected));
  EXPECT_EQ(report.exporter.LastText("A1"), title);
}

TEST(TeacherReportWindow, ShowsAndExportsEveryTableOfTheSamples) {
  for (const char* sample : kSamples) {
    const OpenReport report(sample);
    const auto expect = [&](const char* table, const QString& title) {
      SCOPED_TRACE(QString(sample) + " " + table);
      ExpectShownAndExported(report, ExpectedTable(sample, table), title);
    };
    expect("teacher-indicators", report.window.windowTitle());
    Click(report.window, "середній бал");
    expect("teacher-by-average", report.window.windowTitle());
    report.ChooseTab(1);
    expect("teacher-works", "Кількість моніторингових робіт");
    report.ChooseTab(2);
    expect("teacher-class-averages", "Середній бал по класах");
    report.ChooseTab(3);
    expect("teacher-control-types", "Середній бал за видом контролю");
    // The command is given while the tab of the kinds of control is open, and the rated indicators
    // must be showing afterwards.
    report.Run("Рейтинг");
    expect("teacher-rated", report.window.windowTitle());
  }
}

TEST(TeacherReportWindow, EachButtonSortsTintsAndChartsItsOwnColumn) {
  const OpenReport report(kTwoSchools);
  // The button "рейтинг" exists only once the classes of places have been worked out, so the
  // rating has to come before the loop that clicks it.
  report.Run("Рейтинг");
  const std::pair<const char*, const char*> best[] = {
      {"стаж", "37"},
      {"категорія", "вища"},
      {"кількість моніторингів", "8"},
      {"кількість робіт учнів", "42"},
      {"коефіцієнт участі", "0,94"},
      {"середній бал", "8,77"},
      {"якісний показник (IІІ-IV)", "86,4"},
      {"високий рівень", "50,0"},
      {"достаній рівень", "44,4"},
      {"середній рівень", "0,0"},
      {"початковий рівень", "0,0"},
      {"різниця між СБ за видом контролю", "0,00"},
      {"рейтинг", "1"},
  };
  // The column moves on by one with each hint, so the list above must keep the order of the
  // table's columns from the experience on.
  int column = IndexOf(TeacherColumn::kExperience);
  for (const auto& [hint, figure] : best) {
    SCOPED_TRACE(hint);
    Click(report.window, hint);
    const CellLook first = report.grid().LookOf({column, 1});
    EXPECT_EQ(first.text, figure);
    EXPECT_EQ(first.background, color::kChosenCell);
    // The neighbour on the left was the column chosen in the round before, so this also shows that
    // its tint has gone.
    EXPECT_NE(report.grid().LookOf({column - 1, 1}).background, color::kChosenCell);

    ModalAnswers answers;
    // The answer is set up before the command because the chart window opens while the command
    // runs, and it closes that window itself.
    answers.Expect([&](QWidget& chart_window) {
      const ChartPoint bar = Find<ChartView>(chart_window)->chart().points.at(0);
      EXPECT_TRUE(bar.label.startsWith(report.grid().Text(1, 1))) << bar.label;
      // A cell whose text gives no chart value is expected to have a bar of height 5.
      EXPECT_DOUBLE_EQ(bar.value, ChartValueOf(first.text).value_or(5));
      chart_window.close();
    });
    report.Run("Діаграма");
    ++column;
  }
}

TEST(TeacherReportWindow, TheAveragesRowJoinsTheSortWithItsCheckBox) {
  const OpenReport report(kOneSchool);
  auto* box = Find<QCheckBox>(report.window, kWithAverages);
  Click(box);
  Click(report.window, "середній бал");
  // Among six teachers the averages land in row 4, which has no number. Row 7, where they stand
  // when they come last, must then lose its bold type.
  EXPECT_EQ(ColumnTexts(report.grid(), 0, 1).join('|'), "1|2|3||4|5|6");
  EXPECT_TRUE(report.grid().LookOf({5, 4}).font.bold());
  EXPECT_FALSE(report.grid().LookOf({5, 7}).font.bold());
  EXPECT_TRUE(report.grid().CellRect({0, 4}).contains(box->geometry()));
  EXPECT_FALSE(box->isEnabled());

  report.Run("Експорт у  MS EXCEL");
  // Grid row 4 is sheet row 9, since the heading, row 0, is written to row 5.
  EXPECT_EQ(report.exporter.LastText("A9"), "✓");

  Click(report.window, "за алфавитом");
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(SameCells(report.grid().ToTable(), ExpectedTable(kOneSchool, "teacher-indicators")));
}

TEST(TeacherReportWindow, CommandsAreOfferedOnlyWhenTheyApply) {
  const OpenReport report(kOneSchool);
  EXPECT_FALSE(report.CanRun("Діаграма"));
  EXPECT_THROW(Find<QRadioButton>(report.window, "рейтинг"), std::runtime_error);

  Click(report.window, "стаж");
  // Tab 0 comes last so that the indicators are open again for the commands below.
  for (const int tab : {1, 2, 3, 0}) {
    report.ChooseTab(tab);
    EXPECT_EQ(report.CanRun("Діаграма"), tab == 0 || tab == 3) << tab;
  }

  report.Run("Скорочені назви");
  report.Run("Рейтинг");
  EXPECT_EQ(report.grid().Text(IndexOf(TeacherColumn::kSubjects), 2), "Люд.і світ,Муз.мист");
  // Rating has ended the sort by experience, so there is no chosen column to chart. The other two
  // commands are not offered a second time.
  for (const char* command : {"Діаграма", "Рейтинг", "Скорочені назви"}) {
    EXPECT_FALSE(report.CanRun(command)) << command;
  }
}

}  // namespace
}  // namespace keron
