/*
 * Searches a journal of four records, each made to differ in chosen fields, through the search
 * dialog. The fixture writes that journal over the sample file before opening it. Tests then set
 * criteria and read the hits from the dialog's result list, or follow the selection in the journal
 * list as the search moves it.
 */
#include <QTest>

#include "app/running_program.h"
#include "journal/view/search/search_dialog.h"

namespace keron {
namespace {

using namespace std::chrono_literals;

class SearchTest : public testing::Test, public RunningProgram {
 protected:
  SearchTest() : RunningProgram(kOneSchool, {.auto_search_step = 1ms}) {
    Journal journal(4, RecordWithMarks({7}));
    journal[0].topic = "Дроби";
    journal[1].date = {2026, 3, 5};
    journal[1].class_key = {10, ""};
    journal[1].teacher = "Ярош І.І.";
    journal[2].date = {2025, 9, 5};
    journal[2].class_key = {5, "Б", "2"};
    journal[2].teacher = "Іванів І.І.";
    journal[2].topic = "Десяткові дроби";
    journal[3].school = "KX-1";
    journal[3].subject = "Хімія";
    journal[3].kind = "Іспит";
    EXPECT_TRUE(IsOk(SaveJournalFile(Path(kSampleJournal), journal)));
    Open();
  }

  SearchDialog& Dialog() const { return *Find<SearchDialog>(window()); }
  PickCombo& Results() const { return *Find<PickCombo>(Dialog(), "Результат пошуку:"); }
  // The reverse of SelectRecord(): row 2 is record 1.
  int CurrentNumber() const { return list().current()->row - 1; }

  QString HitsOfAutoSearch() const {
    ChooseMenuItem(Dialog(), "Команди", "Автопошук");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Results().text() == "пошук завершено"; }));
    // Strips each hit to its number and joins them, so records 1 and 3 give "13". This reads
    // clearly only while the numbers have one digit.
    return Results().Items().join("").remove("рядок ");
  }
};

TEST_F(SearchTest, EachCriterionOffersAndFindsItsValues) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"Школа", " |KX-1|KX-3", "KX-3", "123"},
      {"Клас", " | 5|10", "10", "2"},
      {"Літера", " |А|Б", "А", "14"},
      {"Підгрупа", " |2", "2", "3"},
      {"Предмет", " |Алгебра|Хімія", "Хімія", "4"},
      {"Учитель", " |Андрієнко Н.Є.|Іванів І.І.|Ярош І.І.", "Ярош І.І.", "2"},
      {"Дата", nullptr, "05", "23"},
      {"Місяць", " |10|03|09", "09", "3"},
      {"Рік", " |25|26", "25", "134"},
      {"Вид контролю", " |Тематичний|Іспит", "Іспит", "4"}};
  Choose("Правка", "Пошук запису");
  for (const auto& [name, items, value, hits] : cases) {
    SCOPED_TRACE(name);
    auto* combo = Find<PickCombo>(Dialog(), name);
    // The days have no list to compare: a blank and the numbers 1 to 31 make 32 items.
    EXPECT_TRUE(items ? combo->Items().join('|') == items : combo->count() == 32);
    Pick(combo, value);
    EXPECT_EQ(HitsOfAutoSearch(), hits);
    // Clears the criterion, since those left set would narrow the next case.
    Pick(combo, " ");
  }
  EXPECT_EQ(HitsOfAutoSearch(), "") << "Nothing is asked for, and no record is selected";

  Type(Find<QLineEdit>(Dialog(), "Тема (фрагмент текста)"), "роби");
  EXPECT_EQ(HitsOfAutoSearch(), "13");
  // Criteria combine: records 1 and 3 have the fragment, but only record 3 is of the 5th.
  Pick(Dialog(), "Дата", "05");
  EXPECT_EQ(HitsOfAutoSearch(), "3");
  // Letter case counts: record 3 has "дроби" with a small letter, and record 1 is of another day.
  Find<QLineEdit>(Dialog(), "Тема (фрагмент текста)")->setText("Дроби");
  EXPECT_EQ(HitsOfAutoSearch(), "");
}

TEST_F(SearchTest, StepsGoDownFromTheSelectedRecord) {
  SelectRecord(3);
  Choose("Правка", "Пошук запису");
  Click(Dialog(), "пошук");
  EXPECT_EQ(Results().text(), "рядок 3");
  Click(Dialog(), "далі");
  EXPECT_EQ(card().Contents().subject, "Хімія");
  Click(Dialog(), "далі");
  // Past the last of four records the search comes to rest on the entry row, having found records
  // 3 and 4.
  EXPECT_EQ(CurrentNumber(), 5);
  EXPECT_FALSE(Find(Dialog(), "пошук")->isEnabled());
  EXPECT_EQ(Find<QLabel>(Dialog(), "Знайдено записів")->text(), "2");

  Pick(&Results(), "рядок 4");
  EXPECT_EQ(CurrentNumber(), 4);
  Choose("Правка", "Вилучити запис");
  // Moves the selection off number 4, so that the pick below has to bring it back.
  SelectRecord(1);
  Pick(&Results(), "рядок 4");
  EXPECT_EQ(CurrentNumber(), 4) << "The entry row, now that the hit is gone";
}

TEST_F(SearchTest, TheDuplicateQuestionHoldsTheSearchUp) {
  AddRecord({});
  Choose("Правка", "Пошук запису");
  Pick(Dialog(), "Школа", "KX-3");
  FillCard({});
  ChooseMenuItem(Dialog(), "Команди", "Автопошук");
  Click(card(), "OK");
  // Time for many steps of 1 ms, yet the selection must stay on the duplicate, record 5.
  QTest::qWait(30);
  EXPECT_EQ(CurrentNumber(), 5);
  EXPECT_FALSE(Find(Dialog(), "пошук")->isEnabled());

  Click(window(), "HI");
  // Once answered, the search runs on and finds records 1, 2, 3 and 5; record 4 is of another
  // school.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Results().count() == 4; }));
}

}  // namespace
}  // namespace keron
