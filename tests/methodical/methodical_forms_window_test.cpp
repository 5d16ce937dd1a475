/*
 * Drives the window of methodical forms by its menu and buttons and checks both what the grid
 * shows and what reaches the workbook, the printed page and the saved picture. The fixture opens
 * the window over a journal, clicks by caption and exports through a recording exporter, whose
 * latest workbook is then read by cell address. Grid cells are counted from zero as column and
 * row, so the first record of a score table is at row 3 of the grid but at row 8 of the workbook.
 */
#include "methodical/methodical_forms_window.h"

#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "methodical/methodical_popup.h"
#include "methodical/score_chart.h"
#include "support/grids.h"
#include "support/pdf_printer.h"
#include "support/samples.h"
#include "support/workbooks.h"

namespace keron {
namespace {

using testing::ElementsAre;

class MethodicalWindowTest : public testing::Test {
 protected:
  // The sample is gone by the time the window shows anything of it.
  void Open(const Sample& sample, const WorkbookExporter& exporter) {
    // On a second call the new window is built before the old one goes, and pointers taken from
    // the old one no longer hold.
    window_ = std::make_unique<MethodicalFormsWindow>(
        nullptr, BuildMethodicalForms(sample.journal, sample.lists), exporter,
        ChartOutput{PdfPrinter(folder_.filePath("chart.pdf")), folder_.path()});
    window_->show();
  }
  void Open(const Sample& sample) { Open(sample, exporter_); }

  Grid* grid() const { return Find<Grid>(*window_); }
  void Choose(const QString& item) { ChooseMenuItem(*window_, "Команди", item); }
  bool Offers(const QString& item) { return MenuItem(*window_, "Команди", item)->isEnabled(); }
  void Press(const QString& button) { Click(*window_, button); }
  void Export() { Choose("Експорт в MS EXCEL"); }

  QString Exported(const QStringList& addresses) {
    Export();
    QStringList texts;
    for (const QString& address : addresses) texts.append(exporter_.LastText(address));
    return texts.join('|');
  }

  // The workbook is compared from that row of the table on: it has headers of its own. The
  // classes of the records stay texts, blanks and all.
  void ExpectShownAndExported(const ExpectedCells& expected, int first_row, int first_record) {
    EXPECT_TRUE(SameCells(grid()->ToTable(), expected));
    Export();
    const CellTable exported = exporter_.LastTable(expected);
    // Blanks around numbers are dropped from both tables, so that padding in the grid makes no
    // difference; the class column is then compared as it is.
    const CellTable numbers = WithoutBlanksAroundNumbers(exported);
    const CellTable shown = WithoutBlanksAroundNumbers(expected);
    for (int row = first_row; row < expected.rows(); ++row) {
      // A failed ASSERT leaves only this helper, so the calling test goes on to its next view.
      ASSERT_EQ(numbers.Row(row).join('|'), shown.Row(row).join('|'));
    }
    for (int row = first_record; row < expected.rows(); ++row) {
      ASSERT_EQ(exported.At(kClassColumn, row), expected.At(kClassColumn, row));
    }
  }

  static constexpr int kClassColumn = 2;

  ScratchFolder folder_;
  RecordingExporter exporter_;
  std::unique_ptr<MethodicalFormsWindow> window_;
};

TEST_F(MethodicalWindowTest, ShowsAndExportsTheSamples) {
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    Open(LoadSample(sample));
    ExpectShownAndExported(ExpectedTable(sample, "methodical-counts"), 2, 3);
    Choose("Дані у відсотках");
    ExpectShownAndExported(ExpectedTable(sample, "methodical-percent"), 2, 3);
    Choose("Зведена форма");
    ExpectShownAndExported(ExpectedTable(sample, "methodical-summary"), 0, 2);
    Choose("Списки за шкалою");
    ExpectShownAndExported(ExpectedTable(sample, "methodical-lists-by-record"), 0, 2);

    Press("Списки за всіма моніторингами");
    const ExpectedCells shown = ExpectedTable(sample, "methodical-lists-by-mark");
    EXPECT_TRUE(SameCells(grid()->ToTable(), shown));
    // Column 1 holds the sources: two are checked by address in the workbook, and then the column
    // is blanked so that the rest can be compared.
    CellTable by_mark = shown;
    // In the workbook the sources stand above the table.
    EXPECT_EQ(Exported({"B3", "B6"}), by_mark.At(1, 2) + "|" + by_mark.At(1, 5));
    for (int row = 0; row < by_mark.rows(); ++row) by_mark.Set(1, row, {});
    EXPECT_TRUE(SameCells(exporter_.LastTable(by_mark, 8), by_mark));
  }
}

TEST_F(MethodicalWindowTest, EveryViewCopesWithAnEmptyJournal) {
  Open({});
  for (const auto& [item, button] : {std::pair{"Абсолютні дані", "Повна інформація"},
                                     {"Списки за шкалою", "Списки за всіма моніторингами"},
                                     {"Зведена форма", "Контроль і зміст"}}) {
    Choose(item);
    Export();
    Press(button);
    // Painting is forced here, so that drawing a table without records is tried as well.
    window_->grab();
    Export();
  }
  Choose("Дані у відсотках");
  Press("Діаграма");
  Press("друк");
  // Three views with two exports each; the percent view adds a chart and a print but no workbook.
  EXPECT_EQ(exporter_.opened().size(), 6);
}

TEST_F(MethodicalWindowTest, TheButtonAlternatesBetweenAllNamesAndEachOnce) {
  Open({.journal = Journal(3, RecordWithMarks({7}))});
  Choose("Списки за шкалою");
  for (const char* sevens : {"3", "1", "3"}) {
    Press("Списки за всіма моніторингами");
    // Column 8 is mark 7, and row 1 counts its names: three records of one pupil give 3, or 1 when
    // the pupil is named once.
    EXPECT_EQ(grid()->Text(8, 1), sevens);
  }
}

TEST_F(MethodicalWindowTest, NamesTheFormulaInForce) {
  for (const auto& [sample, name] : {std::pair<QString, QString>{kOneSchool, "ПЯН"},
                                     std::pair<QString, QString>{kTwoSchools, "ЯП"}}) {
    Open(LoadSample(sample));
    Press("Повна інформація");
    EXPECT_EQ(Exported({"H5"}), "CБ\n" + name + "%");
    Choose("Дані у відсотках");
    EXPECT_TRUE(Exported({"G5", "A3"}).startsWith(name + "|" + name + ":"));

    Choose("Зведена форма");
    // With ПЯН in force the header goes from ПЯН to ЯП and back; with ЯП in force both presses
    // leave the same header.
    Press(name);
    EXPECT_TRUE(Exported({"I5", "A3"}).startsWith("ЯП|ЯП (%)"));
    Press("ЯП");
    EXPECT_EQ(grid()->Text(8, 0).trimmed(), name);
    EXPECT_TRUE(Exported({"A3"}).startsWith(name + " (%)"));
  }
}

TEST_F(MethodicalWindowTest, TheSummaryOpensWithItsSwitchesOff) {
  Open(LoadSample(kOneSchool));
  Choose("Зведена форма");
  Press("УЧАСТЬ");
  Press("ПЯН");
  Press("Контроль і зміст");
  EXPECT_EQ(Exported({"A4", "G7", "I7", "AQ5"}), "КоУ:коефіцієнт участі|0,89|62,5|З м і с т");
  Choose("Зведена форма");
  EXPECT_TRUE(SameCells(grid()->ToTable(), ExpectedTable(kOneSchool, "methodical-summary")));
}

TEST_F(MethodicalWindowTest, SortingReachesEveryViewAndMarksTheWorkbook) {
  Open({.journal = {RecordWithMarks({1}), RecordWithMarks({4, 4})}});
  Choose("Упорядкування");
  EXPECT_TRUE(Offers("Списки за шкалою"));
  // The arrow stands over column M, the one for mark 4, and the second record moves up as number 1
  // with its two fours.
  Press("Упорядкувати: 4");
  EXPECT_FALSE(Offers("Списки за шкалою"));
  EXPECT_EQ(Exported({"M4", "A8", "M8"}), "▼|1|2");
  EXPECT_EQ(ReadWrittenCell(exporter_.opened().last(), "M4").font_size, 18);
  Choose("Дані у відсотках");
  EXPECT_EQ(Exported({"M4", "M8"}), "▼|100,0");

  Press("Упорядкувати: CБ");
  EXPECT_EQ(Exported({"H4", "M4"}), "▼|");
  Choose("Абсолютні дані");
  // The arrow over a mark survived the change from numbers to percent, but the one over the
  // average, set in the percent view, does not come along to the numbers.
  EXPECT_EQ(Exported({"H4"}), "");
  Press("Упорядкувати: Клас");
  EXPECT_EQ(Exported({"C4", "H8"}), "|1,00");

  Press("Упорядкувати: 4");
  Choose("Зведена форма");
  EXPECT_THAT(ColumnTexts(*grid(), 7, 2), ElementsAre("4,00", "1,00"));
  EXPECT_FALSE(Offers("Упорядкування"));
  Choose("Абсолютні дані");
  EXPECT_FALSE(Find<QRadioButton>(*window_)->isVisible());
  EXPECT_EQ(Exported({"M4"}), "");
}

TEST_F(MethodicalWindowTest, ThePopupOpensBesideCellsOfTheFullInformation) {
  Open({.journal = {RecordWithMarks({5, 4, 5})}});
  window_->setGeometry(30, 300, 750, 300);
  const auto* popup = Find<MethodicalPopup>(*window_);
  const auto title_at = [&](int column) {
    ClickCell(grid(), {column, 3});
    return popup->isVisible() ? popup->windowTitle() : "none";
  };
  EXPECT_EQ(title_at(1), "none");

  Press("Повна інформація");
  // There is no popup for a cell without pupils: nobody has a 1 in column 8 or a low mark for the
  // level total in column 11. Column 13 is mark 5 and column 15 the middle level.
  for (const auto& [column, title] : {std::pair{1, "1)     Тема:"},
                                      {4, "none"},
                                      {8, "none"},
                                      {11, "none"},
                                      {13, "1) учнів-2; оцінка - 5"},
                                      {15, "1) учнів-3,середній рівень"}}) {
    EXPECT_EQ(title_at(column), title);
  }
  // The last click was on the level of 4 to 6, whose list starts with the lowest mark: pupil 2 has
  // the 4.
  EXPECT_EQ(Find<QListWidget>(*popup)->item(0)->text(), "Учень 2");
  EXPECT_EQ(popup->y(), grid()->viewport()->mapToGlobal(grid()->CellRect({15, 3}).topLeft()).y());

  // Closing has to come last, since the popup is opened anew before each way of dismissing it.
  const std::function<void()> dismissals[] = {
      [&] { Type(grid(), " "); }, [&] { Offers("Абсолютні дані"); }, [&] { window_->move(40, 40); },
      [&] { window_->close(); }};
  for (const auto& dismiss : dismissals) {
    ASSERT_NE(title_at(1), "none");
    dismiss();
    EXPECT_FALSE(popup->isVisible());
  }
}

TEST_F(MethodicalWindowTest, EscapeClosesThePopupAndThenTheWindow) {
  Open({.journal = {RecordWithMarks({5})}});
  Press("Повна інформація");
  ClickCell(grid(), {1, 3});
  for (const bool stays : {true, false}) {
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_FALSE(Find<MethodicalPopup>(*window_)->isVisible());
    EXPECT_EQ(window_->isVisible(), stays);
  }
}

TEST_F(MethodicalWindowTest, TheChartFollowsTheChosenRow) {
  Open({.journal = {RecordWithMarks({12}), RecordWithMarks({1, 1, 2})}});
  Choose("Дані у відсотках");
  Press("Діаграма");
  // Taken once and read again after the clicks, so the view has to change its chart in place.
  const Chart& chart = Find<ChartView>(*window_)->chart();
  const auto is_marked = [&](Cell cell) {
    return grid()->LookOf(cell).background == color::kMaroon;
  };
  // No row is chosen yet, so the chart shows the totals: three of the four marks are low, and the
  // point after marks 1, 2 and 3 is their level with 75 %.
  EXPECT_EQ(chart.points[3].value, 75);
  EXPECT_TRUE(is_marked({8, 2}));

  ClickCell(grid(), {1, 3});
  EXPECT_FALSE(Offers("Зведена форма"));
  EXPECT_THAT(chart.title.lines, ElementsAre("      Тема:  (Тематичний)"));
  EXPECT_EQ(chart.maximum, 110);
  EXPECT_TRUE(is_marked({1, 3}));
  EXPECT_FALSE(is_marked({8, 2}));

  Press("друк");
  EXPECT_GT(QFileInfo(folder_.filePath("chart.pdf")).size(), 0);
  // A row can be printed once; choosing another row enables the button again.
  EXPECT_FALSE(Find(*window_, "друк")->isEnabled());
  ClickCell(grid(), {1, 4});
  EXPECT_TRUE(Find(*window_, "друк")->isEnabled());

  ModalAnswers answers;
  answers.ExpectFileDialog({folder_.filePath("row")});
  Press("зберегти");
  EXPECT_EQ(QImage(folder_.filePath("row.bmp")).height(), Find<ChartView>(*window_)->height());
  EXPECT_TRUE(chart.foot.lines.isEmpty());

  Press("закрити");
  EXPECT_FALSE(is_marked({1, 4}));
  EXPECT_TRUE(Offers("Зведена форма"));
}

TEST(ScoreChart, TheFooterDescribesARecordOrWhatAllOfThemShare) {
  Journal journal = {RecordWithMarks({12, kNoMark}), RecordWithMarks({4})};
  journal[1].subject = "Хімія";
  const MethodicalForms forms = BuildMethodicalForms(journal, {});
  EXPECT_THAT(ScoreChartFooter(forms, 4),
              ElementsAre("Показники: КоУ= 1,00; ПЯН = 36,0; СБ= 4,00; KРУ= 1",
                          "Клас: \"  5-А\";  Предмет: Хімія;  Учитель: Андрієнко Н.Є."));
  // The totals take the mean of the two marks, 12 and 4, and of their ПЯН, 100 and 36. The
  // subjects differ, so their number stands in place of a name.
  EXPECT_THAT(ScoreChartFooter(forms, ScoreTable::kTotalsRow),
              ElementsAre("Показники: КоУ= 0,67; ПЯН = 68,0; СБ= 8,00; KM= 2",
                          "Клас: \"  5-А\";  Предмет:    2;  Учитель: Андрієнко Н.Є."));
}

TEST_F(MethodicalWindowTest, TheFullWorkbookNamesThePupilsOfAShortJournalOnly) {
  // With 51 records the comments still name the pupils; with 52 there is a comment with the topic
  // for every record, but that list of names is left out.
  for (const int records : {51, 52}) {
    Open({.journal = Journal(records, RecordWithMarks({1, 1, 2, kNoMark}))});
    Press("Повна інформація");
    // Three of four pupils have marks, hence 0,75; the average of 1, 1 and 2 is 1,33, and the two
    // ones are 66,7 % of the marks.
    EXPECT_EQ(Exported({"D8", "E8", "G8", "H8", "I8"}),
              "Алгебра\nТематичний|Андрієнко Н.Є.\n01.10.25|3\n0,75|1,33\n16,0|2\n66,7");
    const QString comments = WorkbookMember(exporter_.opened().last(), "xl/comments1.xml");
    EXPECT_EQ(comments.count("Тема: "), records);
    EXPECT_EQ(comments.contains("Учень 1\nУчень 2\nУчень 3"), records == 51);
  }
}

TEST_F(MethodicalWindowTest, AFailedExportTakesTheWaitingCaptionDown) {
  Open(LoadSample(kOneSchool), WorkbookExporter(folder_.path(), folder_.path(), {}));
  ModalAnswers answers;
  answers.ExpectMessage("Протокол.xls");
  Export();
  EXPECT_EQ(window_->windowTitle(), "Методична форма");
}

}  // namespace
}  // namespace keron
