/*
 * Drives the filter panel through the program's own window and checks which records a later open
 * or append brings in. The fixture starts the program on the one-school sample and shows the
 * panel; a test then sets criteria through its widgets, loads files and compares the journal, the
 * warning and the title with what it works out itself. Criteria have to be set before the load
 * that they are to narrow.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include "app/running_program.h"
#include "journal/view/filter/filter_panel.h"

namespace keron {
namespace {

constexpr const char* kWarning = "Увага! Неповна база";

class FilterTest : public testing::Test, public RunningProgram {
 protected:
  // The menu entry is disabled until the filter button is clicked, so the check comes first and
  // the choice of the entry last.
  FilterTest() : RunningProgram(kOneSchool) {
    EXPECT_FALSE(IsEnabled("Налаштування", "Фільтр"));
    Click(window(), "включити фільтр");
    Choose("Налаштування", "Фільтр");
  }

  FilterPanel& Filter() const { return *Find<FilterPanel>(window()); }
  QString Warning() const { return Find(window(), "Індикатор")->toolTip(); }
  QColor ResetColor() const {
    return Find<GlyphButton>(Filter(), "Скидання фільтра")->look().color;
  }

  // Marking a value in the list is not enough; the click on the chooser's button makes it a
  // criterion. The value must be among those offered, as at(0) needs a match.
  void ChooseValue(const QString& column, const QString& value) const {
    const QWidget& chooser = *Find(Filter(), column);
    auto* offered = Find<QListWidget>(chooser, "Можливі значення");
    offered->setCurrentItem(offered->findItems(value, Qt::MatchExactly).at(0));
    Click(chooser, "Вибрати");
  }

  const Journal sample_ = LoadSample(kOneSchool).journal;
};

TEST_F(FilterTest, AFilteredOpenCannotBeSavedOverItsFile) {
  ChooseValue("Учитель", "Гайдай А.А.");
  Pick(Filter(), "Клас до", " 5");
  Open();
  Journal wanted = sample_;
  std::erase_if(wanted, [](const Record& record) {
    return record.teacher != "Гайдай А.А." || record.class_key.number > 5;
  });
  // If no record matched, the comparisons below would say nothing about which records the filter
  // keeps.
  ASSERT_FALSE(wanted.empty());
  EXPECT_EQ(Warning(), kWarning);
  EXPECT_TRUE(window().windowTitle().endsWith("(Новий)"));
  EXPECT_TRUE(Filter().isHidden());

  ModalAnswers answers;
  // The loaded part counts as a new journal, so saving asks for a name. The answer is set up
  // before the click that opens the dialog.
  answers.ExpectFileDialog({Path("part.dbn")});
  Click(window(), "Зберегти");
  EXPECT_EQ(SavedJournal("part.dbn"), wanted);
  EXPECT_EQ(SavedJournal(), sample_);
  EXPECT_EQ(Warning(), "");
}

TEST_F(FilterTest, TheWarningHoldsForAllTheFilesOfALoad) {
  Record record = RecordWithMarks({7});
  record.teacher_code = record.teacher_code.WithPin("9040", false);
  ASSERT_TRUE(IsOk(SaveJournalFile(Path("2025-26/own.dbn"), {record})));
  Type(Find<PinField>(Filter()), "9040");

  // The only record here carries the PIN that was typed, so nothing is left out and the file keeps
  // its name in the title.
  Open("2025-26/own.dbn");
  EXPECT_EQ(Warning(), "");
  EXPECT_TRUE(window().windowTitle().endsWith("(own.dbn)"));
  {
    ModalAnswers answers;
    answers.ExpectFileDialog({"journal.dbn", "own.dbn"});
    Choose("Файл", "Доповнити");
  }
  EXPECT_EQ(Warning(), kWarning);
  // The record of own.dbn is loaded twice but counted once, hence the 1.
  EXPECT_EQ(RecordCount(), 1 + std::ranges::count(sample_, "Гайдай А.А.", &Record::teacher));
}

TEST_F(FilterTest, SwitchingOffKeepsTheCriteriaAndNewResetsThem) {
  ChooseValue("Предмет", "Хімія");
  EXPECT_EQ(ResetColor(), QColor(Qt::red));
  Click(window(), "виключити фільтр");
  EXPECT_TRUE(Filter().isHidden());
  Open();
  EXPECT_EQ(RecordCount(), std::ssize(sample_));
  EXPECT_EQ(Filter().Criteria().subjects, QStringList{"Хімія"});

  Choose("Правка", "Редагувати запис");
  Click(window(), "включити фільтр");
  EXPECT_FALSE(card().isHidden());
  Choose("Файл", "Новий");
  EXPECT_FALSE(IsEnabled("Налаштування", "Фільтр"));
  EXPECT_EQ(Filter().Criteria().subjects, QStringList());
  EXPECT_NE(ResetColor(), QColor(Qt::red));
}

TEST_F(FilterTest, ALockedPinFieldNarrowsNoLoad) {
  Type(Find<PinField>(Filter()), "9040");
  Filter().LockPin();
  EXPECT_FALSE(Find<PinField>(Filter())->isEnabled());
  Open();
  EXPECT_EQ(RecordCount(), std::ssize(sample_));
}

// Each row starts from the state that the row before it left, so the rows can't be reordered. For
// classes, " 7" as the start keeps the end at 7, but "10" lies above it and moves the end to 11;
// then " 9" as the end takes the start back to 1.
TEST_F(FilterTest, OneEndOfARangeTakesTheOtherAlong) {
  const std::tuple<const char*, const char*, QStringList> letter_steps[] = {
      {"Літера від", "Б", {"Б"}},         {"Літера до", "В", {"А", "Б", "В"}},
      {"Літера від", "Б", {"Б", "В"}},    {"Літера до", " ", {"А", "Б", ""}},
      {"Літера від", " ", {QString("")}}, {"Літера від", "*", {}}};
  for (const auto& [end, item, letters] : letter_steps) {
    Pick(Filter(), end, item);
    EXPECT_EQ(Filter().Criteria().letters, letters) << end << item;
  }

  const std::tuple<const char*, const char*, Range<int>> class_steps[] = {
      {"Клас до", " 7", {1, 7}},
      {"Клас від", " 7", {7, 7}},
      {"Клас від", "10", {10, 11}},
      {"Клас до", " 9", {1, 9}}};
  for (const auto& [end, item, classes] : class_steps) {
    Pick(Filter(), end, item);
    EXPECT_EQ(Filter().Criteria().classes, classes) << end << item;
  }

  const std::tuple<const char*, int, Range<int>> year_steps[] = {
      {"Стаж до", -57, {0, 3}}, {"Стаж від", 3, {3, 50}}, {"Стаж до", -47, {0, 3}}};
  for (const auto& [end, steps, years] : year_steps) {
    auto* stepper = Find<QSpinBox>(Filter(), end);
    stepper->stepBy(steps);
    // The typed digit must change nothing: after the second row the range is still {3, 50}, and
    // the third row steps from that 50 to 3.
    Type(stepper, "1");
    EXPECT_EQ(Filter().Criteria().years, years) << end << steps;
  }
}

}  // namespace
}  // namespace keron
