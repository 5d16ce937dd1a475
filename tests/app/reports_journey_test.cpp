// A teacher's marks on their way from the record card to every report, and back into the card.
#include <QTest>

#include "app/running_program.h"
#include "methodical/methodical_forms_window.h"
#include "reports/class/class_report_window.h"
#include "reports/pupil/pupil_report_window.h"
#include "ui/chart/chart_view.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr char kTeacher[] = "Гайдай А.А.";
constexpr char kPin[] = "9040";
constexpr char kFile[] = "2025-26/algebra.dbn";

// The rows from `first` to `last`, each without its empty cells.
QStringList Lines(const Grid& grid, int first, int last) {
  const CellTable table = grid.ToTable();
  QStringList lines;
  // `last` may lie past the end of the table. As empty cells are dropped, a line does not tell in
  // which column a value stood.
  for (int row = first; row <= last && row < table.rows(); ++row) {
    QStringList cells = table.Row(row);
    for (QString& cell : cells) cell = cell.trimmed();
    cells.removeAll("");
    lines.append(cells.join('|'));
  }
  return lines;
}

QStringList ShownLines(const QWidget& window, int first, int last) {
  return Lines(*Find<Grid>(window), first, last);
}

// Three works in algebra, which only the first four of the nine pupils of 5-А have written:
//
//   Гончар Леся         7   8   7
//   Дем'яненко Оксана   7   8
//   Жук Уляна          12   9  11
//   Коваль Назар        2   3
class ReportsJourneyTest : public testing::Test, public RunningProgram {
 protected:
  ReportsJourneyTest() : RunningProgram(kOneSchool) {
    Choose("Файл", "Новий");
    // Different kinds keep the three records from being duplicates. The keys 77122 give 7, 7, 12
    // and 2, and the Enter in the last set passes over the second pupil.
    for (const auto& [kind, keys] :
         {std::pair{"Тематичний", "77122"}, {"Іспит", "8893"}, {"Річний", "7\n11"}}) {
      FillCard({.teacher = kTeacher, .kind = kind, .keys = keys});
      Commit();
    }
    ModalAnswers answers;
    // Set up before the menu item is chosen, since the modal dialog holds Choose() until it is
    // answered.
    answers.ExpectFileDialog({Path(kFile)});
    Choose("Файл", "Зберегти, як");
  }

  void Commit() const {
    Type(Find<PinField>(card()), kPin);
    Click(card(), "OK");
  }

  // For a report that holds the program until it is closed.
  void LookAt(const QString& item, const std::function<void(QWidget&)>& look) const {
    ModalAnswers answers;
    answers.Expect([&](QWidget& report) {
      look(report);
      report.close();
    });
    Choose("Обробка", item);
  }

  QString CardMarks() const {
    // Five rows are the four pupils with marks and an empty one, hence the bar at the end of the
    // expected texts.
    return ColumnTexts(*Find<Grid>(card(), "Оцінки"), 2).first(5).join('|');
  }
};

TEST_F(ReportsJourneyTest, MarksTypedOnTheCardReachEveryReport) {
  // From here the figures come from the file and not from what the entry left in memory.
  Restart();
  Open(kFile);

  Choose("Обробка", "Середні показники");
  // Ten marks out of a possible 27, nine pupils by three works, give 0,37, and their sum of 74
  // gives 7,40. The marks 2 and 3 make the first 20 per cent, six marks from 7 to 9 the 60, and 11
  // and 12 the last 20.
  EXPECT_THAT(Lines(list(), 1, 1), ElementsAre("0,37|7,40|20,0|0,0|60,0|20,0|61,6"));
  Choose("Обробка", "Експорт  в  MS  EXCEL");
  // The second value is the third record's average, 7 and 11 over two pupils; those without a mark
  // do not count.
  EXPECT_EQ(exporter().LastText("I6") + " " + exporter().LastText("I9"), "7,40 9,00");

  LookAt("Діаграми", [](QWidget& charts) {
    const Chart& pie = Find<ChartView>(charts)->chart();
    QStringList slices;
    for (const ChartPoint& point : pie.points) slices.append(pie.MarkOf(point));
    // The level without marks gets no slice, so there are three.
    EXPECT_THAT(slices, ElementsAre("Початковий 20 %", "Достатній 60 %", "Високий 20 %"));
    EXPECT_THAT(pie.title.lines,
                ElementsAre("Ліцей № 3", " 5-А клас", "Алгебра", "Вчитель: Гайдай А.А."));
  });

  LookAt("Табель успішності школи", [](QWidget& report) {
    // A pupil's average covers only the works written: 7, 8 and 7 make 7,33. The class has the
    // mean of its ten marks, 7,40, and not the mean of the four averages, which would be 7,00.
    EXPECT_THAT(ShownLines(report, 0, 6),
                ElementsAre("№|Список учнів|СБ|Алгебра", "7,40|7,40", "5А|7,40|7,40",
                            "1|Гончар Леся|7,33|7,33", "2|Дем'яненко Оксана|7,50|7,50",
                            "3|Жук Уляна|10,67|10,67", "4|Коваль Назар|2,50|2,50"));
  });

  LookAt("Рейтинг пед.діяльності", [](QWidget& report) {
    EXPECT_THAT(
        ShownLines(report, 1, 1),
        ElementsAre("1|Гайдай А.А.|15|вища|3|10|0,37|7,40|61,6|20,0|60,0|0,0|20,0|2,00|Алгебра"));
  });

  // The selected record is the last one that the report takes in: two works with 8 marks out of
  // 18, or 0,44, and a sum of 56, or 7,00.
  SelectRecord(2);
  Choose("Обробка", "Табель успішності класу");
  const auto& class_report = *Find<ClassReportWindow>(window());
  EXPECT_THAT(ShownLines(class_report, 1, 3),
              ElementsAre("Гайдай А.А.|7,00|0,44|Т|І", "№|5-А клас|СБ ->|7,00|7,00",
                          "1|Гончар Леся|7,50|1,00|7|8"));
  SelectRecord(3);
  EXPECT_FALSE(class_report.isVisible()) << "It ends at another record";

  Choose("Обробка", "Табель успішності учня");
  const auto& pupil_report = *Find<PupilReportWindow>(window());
  Pick(pupil_report, "Клас", " 5");
  Pick(pupil_report, "Літера", "А");
  Pick(pupil_report, "Учень", "Дем'яненко Оксана");
  Click(pupil_report, "Рекомендована оцінка");
  EXPECT_THAT(ShownLines(pupil_report, 2, 3),
              ElementsAre("1|Алгебра|Гайдай А.А.|7|7,50|2|0,67|7|8|н"));

  // Opened again, the forms are those of the journal as it now stands.
  Choose("Обробка", "Методичнi форми");
  // After 27 possible marks, 10 given and their average come the counts of each mark from 1 to 12,
  // with a subtotal after every three: 3, 2 and 1 for the marks 7, 8 and 9, then 6.
  EXPECT_THAT(ShownLines(*Find<MethodicalFormsWindow>(window()), 2, 2),
              ElementsAre("1|1|1|27|10|7,40|0|1|1|2|0|0|0|0|3|2|1|6|0|1|1|2"));
  // Record 3 is still selected, so its 7 and 11 go, leaving 8 marks out of 18.
  Choose("Правка", "Вилучити запис");
  Choose("Обробка", "Методичнi форми");
  EXPECT_THAT(ShownLines(*Find<MethodicalFormsWindow>(window()), 2, 2),
              ElementsAre("1|1|1|18|8|7,00|0|1|1|2|0|0|0|0|2|2|1|5|0|0|1|1"));
}

TEST_F(ReportsJourneyTest, ARecommendedGradeTravelsThroughTheCardIntoTheFile) {
  Choose("Обробка", "Табель успішності класу");
  auto& report = *Find<ClassReportWindow>(window());
  Pick(report, "Клас", " 5");
  Pick(report, "Літера", "А");
  Pick(report, "Навчальний предмет", "Алгебра");
  EXPECT_EQ(card().Contents().teacher, kTeacher);
  EXPECT_FALSE(MenuItem(report, "Команди", "Середній бал")->isEnabled()) << "The card is closed";
  // Escape hides the window without destroying it; the same `report` is used again from the card.
  QTest::keyClick(&report, Qt::Key_Escape);
  EXPECT_FALSE(report.isVisible());

  Choose("Правка", "Редагувати запис");
  Pick(card(), "Вид контролю", "2-й семестр");
  EXPECT_FALSE(IsEnabled("Обробка", "Табель успішності класу")) << "The card has its own";
  Click(card(), "попередні моніторинги");
  Click(report, "Обчислення середньго балу");
  Click(report, "Враховувати моніторинг 1");
  // Without the first work, Жук Уляна has 9 and 11, which make 10, while the second and fourth
  // pupils have a single mark, 8 and 3.
  EXPECT_EQ(CardMarks(), "7|8|10|3|") << "The averages of the other two works";
  // Takes in all three works again: 10,67 becomes 11, and 2,50 with an absence becomes 2.
  Click(report, "Обчислення середньго балу");
  EXPECT_EQ(CardMarks(), "8|7|11|2|") << "7,33 goes up; 7,50 with an absence goes down";
  EXPECT_FALSE(Find(card(), "OK")->isEnabled()) << "The teacher's PIN is still needed";

  Commit();
  EXPECT_FALSE(report.isVisible());
  Choose("Файл", "Зберегти");

  const Journal saved = SavedJournal(kFile);
  ASSERT_EQ(saved.size(), 4u);
  // A copy of the first record, so the new one must equal it in everything but the kind and the
  // four grades.
  Record expected = saved.front();
  expected.kind = "2-й семестр";
  for (int pupil = 0; const int grade : {8, 7, 11, 2}) expected.marks[pupil++].mark = grade;
  EXPECT_EQ(saved.back(), expected);
}

}  // namespace
}  // namespace keron
