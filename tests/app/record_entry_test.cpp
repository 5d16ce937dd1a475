#include <QApplication>
#include <QTest>

#include "app/running_program.h"
#include "base/files.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr const char* kTeacherWithPin = "Гайдай А.А.";

std::vector<int> MarksOf(const Record& record) {
  std::vector<int> marks;
  for (const PupilMark& entry : record.marks) marks.push_back(entry.mark);
  return marks;
}

class RecordEntryTest : public testing::Test, public RunningProgram {
 protected:
  RecordEntryTest() : RunningProgram(kOneSchool) {
    Open();
    Choose("Правка", "Редагувати запис");
  }

  Grid* Marks() const { return Find<Grid>(card(), "Оцінки"); }
  bool CanCommit() const { return Find(card(), "OK")->isEnabled(); }
  void TypePin(const QString& keys) const { Type(Find<PinField>(card()), keys); }

  Journal SaveAndRead() const {
    Choose("Файл", "Зберегти");
    return SavedJournal();
  }

  const Journal sample_ = LoadSample(kOneSchool).journal;
};

TEST_F(RecordEntryTest, MarksAreTypedDownTheList) {
  const std::pair<const char*, const char*> cases[] = {
      {"71210", "7|12|10|"}, {"0x5", "5|||"},  {"1\n1 2", "1|1|2|"},
      {"134", "3|4||"},      {"1\b4", "4|||"}, {"\n\n\n\n\n\n\n\n78", "|||"}};
  for (const auto& [keys, marks] : cases) {
    FillCard({.letter = "Б", .keys = ""});
    FillCard({.keys = keys});
    EXPECT_EQ(ColumnTexts(*Marks(), 2).first(4).join('|'), marks) << keys;
  }
  EXPECT_EQ(Marks()->Text(2, 8), "8") << "A second mark on the last row replaces the first";

  QKeyEvent held(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5", true);
  QApplication::sendEvent(Marks(), &held);
  EXPECT_EQ(Marks()->Text(2, 8), "8");
}

TEST_F(RecordEntryTest, ADigitAddsToAStoredMarkOnlyToMakeTenToTwelve) {
  AddRecord({.keys = "1\n71\n121\n"});
  SelectRecord(RecordCount());
  EXPECT_EQ(ColumnTexts(*Marks(), 2).first(5).join('|'), "1|7|1|12|1");
  Type(Marks(), "25350");
  EXPECT_EQ(ColumnTexts(*Marks(), 2).first(6).join('|'), "12|5|3|5|10|");
}

TEST_F(RecordEntryTest, OkNeedsARealMarkAndTheTeachersPin) {
  FillCard({.keys = "0"});
  EXPECT_FALSE(CanCommit());
  Type(Marks(), "\n9");
  EXPECT_TRUE(CanCommit());

  Pick(card(), "Учитель", kTeacherWithPin);
  TypePin("9041");
  EXPECT_FALSE(CanCommit());
  TypePin("\b9040");
  Click(card(), "OK");
  EXPECT_THAT(MarksOf(SaveAndRead().back()), ElementsAre(0, 9, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(RecordEntryTest, TheReservedPinNeverEnablesOk) {
  ASSERT_TRUE(IsOk(ReplaceFile(Path("keron.ini"), "[security]\nreserved_pin=9040")));
  Restart();
  Choose("Файл", "Новий");
  FillCard({.teacher = kTeacherWithPin});
  TypePin("9040");
  Pick(card(), "Вид контролю", "Іспит");
  EXPECT_FALSE(CanCommit());
}

TEST_F(RecordEntryTest, WhatIsShownIsWhatIsSaved) {
  FillCard({});
  Find<QDateEdit>(card())->setDate(SampleToday().addDays(1));
  auto* topic = Find<TopicEdit>(card());
  topic->insertPlainText("Об\u02BCєм\nα" + QString(80, u'я'));
  const QString shown = topic->toPlainText();
  Click(card(), "Увесь список");
  Type(Find<Grid>(window(), "Оцінки всього класу"), "\n\n\n11");
  Click(card(), "Закрити");
  Choose("Правка", "Редагувати запис");
  Pick(card(), "Вид контролю", "Іспит");
  Click(card(), "OK");

  const Record saved = SaveAndRead().back();
  EXPECT_EQ(shown, "Об'єм ?" + QString(63, u'я'));
  EXPECT_EQ(saved.topic, shown);
  EXPECT_EQ(saved.date, SampleToday());
  EXPECT_THAT(MarksOf(saved), ElementsAre(7, 8, 9, 11, 0, 0, 0, 0, 0));
}

TEST_F(RecordEntryTest, ADuplicateIsReplacedOnlyAfterYes) {
  AddRecord({});
  AddRecord({.keys = "2"});
  EXPECT_FALSE(IsEnabled("Файл", "Відкрити"));
  EXPECT_EQ(list().LookOf({0, 39}).background, QColor(255, 128, 128));
  Click(window(), "HI");
  EXPECT_EQ(list().Text(8, 39), "8,00");

  Type(Marks(), "3");
  Click(card(), "OK");
  Click(window(), "TAK");
  const Journal saved = SaveAndRead();
  EXPECT_EQ(saved.size(), sample_.size() + 1);
  EXPECT_THAT(MarksOf(saved.back()), ElementsAre(2, 3, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(RecordEntryTest, TheKeyboardStaysOnTheCardAndAStrayKeyChangesNoChoice) {
  FillCard({});
  const Record filled = card().Contents();
  for (PickCombo* choice : card().findChildren<PickCombo*>()) {
    if (!choice->isEnabled()) continue;
    PressSteppingKeys(choice);
    Type(choice, "1");
  }
  EXPECT_EQ(card().Contents(), filled);
  Click(card(), "OK");
  EXPECT_EQ(window().focusWidget(), Find(card(), "Попередні дані"));

  FillCard({.keys = "2"});
  Click(card(), "OK");
  QTest::keyClick(window().focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(window().focusWidget(), Marks());
  EXPECT_THAT(MarksOf(SaveAndRead().back()), ElementsAre(7, 8, 9, 0, 0, 0, 0, 0, 0));
}

TEST_F(RecordEntryTest, FurtherCommitsUpdateTheSameRecordAndNeverItsNeighbour) {
  SelectRecord(1);
  TypePin("9040");
  for (const char* kind : {"Іспит", "Річний"}) {
    Pick(card(), "Вид контролю", kind);
    Click(card(), "OK");
  }
  Journal expected = sample_;
  expected[0].kind = "Річний";
  EXPECT_EQ(SaveAndRead(), expected);
}

TEST_F(RecordEntryTest, PreviousDataBringsBackTheTeacherWithTheirCode) {
  FillCard({.teacher = kTeacherWithPin});
  TypePin("9040");
  Click(card(), "OK");
  EXPECT_EQ(card().Contents().teacher, "");

  Pick(card(), "Учитель", "Андрієнко Н.Є.");
  Click(card(), "Попередні дані");
  Pick(card(), "Вид контролю", "Іспит");
  Type(Marks(), "5");
  Click(card(), "OK");
  const Record saved = SaveAndRead().back();
  EXPECT_EQ(saved.teacher, kTeacherWithPin);
  EXPECT_EQ(saved.teacher_code.Pin(), "9040");
}

TEST_F(RecordEntryTest, EveryCommitOffersItsDataAgainUntilTheListIsClicked) {
  const auto offers_previous = [this] { return Find(card(), "Попередні дані")->isEnabled(); };
  AddRecord({});
  AddRecord({.keys = "2"});
  Click(window(), "TAK");
  EXPECT_TRUE(offers_previous()) << "After a replacement";

  Pick(card(), "Вид контролю", "Іспит");
  Click(card(), "OK");
  EXPECT_TRUE(offers_previous()) << "After a change in place";
  Click(card(), "Попередні дані");
  EXPECT_EQ(card().Contents().kind, "Іспит");

  SelectRecord(1);
  EXPECT_FALSE(offers_previous());
}

TEST_F(RecordEntryTest, RefreshingTheListKeepsMarksWithTheirPupils) {
  Record old = RecordWithMarks({});
  old.marks = {{"Вибув Іван", 3}, {"Жук Уляна", 12}, {"Гончар Леся", 5}};
  ASSERT_TRUE(IsOk(SaveJournalFile(Path("old.dbn"), {old})));
  Open("old.dbn");
  SelectRecord(1);
  Choose("Правка", "Редагувати запис");
  Choose("Правка", "Оновити список");
  EXPECT_THAT(MarksOf(card().Contents()), ElementsAre(5, 0, 12, 0, 0, 0, 0, 0, 0));
}

TEST_F(RecordEntryTest, DeletingAndSortingTakeTheTotalsAndTheRightRecords) {
  Choose("Обробка", "Середні показники");
  EXPECT_TRUE(IsEnabled("Обробка", "Діаграми"));
  SelectRecord(2);
  Choose("Правка", "Вилучити запис");
  EXPECT_FALSE(IsEnabled("Обробка", "Діаграми"));
  EXPECT_EQ(card().Contents(), sample_[2]);

  SelectRecord(RecordCount() + 1);
  Choose("Правка", "Упорядкувати за датою");
  Journal expected = sample_;
  expected.erase(expected.begin() + 1);
  SortByDate(expected);
  EXPECT_EQ(SaveAndRead(), expected);
}

TEST(RecordEntry, WithSeveralSchoolsARecordKeepsItsOwn) {
  const RunningProgram program(kTwoSchools);
  program.Open();
  program.Choose("Правка", "Редагувати запис");
  EXPECT_FALSE(Find<PickCombo>(program.card(), "Клас")->isEnabled());

  program.SelectRecord(1);
  Click(program.card(), "Закрити");
  program.Choose("Правка", "Редагувати запис");
  EXPECT_EQ(program.card().Contents().school, "KX-7");

  program.Choose("Файл", "Новий");
  Pick(program.card(), "Клас", " 5");
  Pick(program.card(), "Школа", "KX-7");
  EXPECT_EQ(program.card().Contents().class_key, ClassKey());
}

}  // namespace
}  // namespace keron
