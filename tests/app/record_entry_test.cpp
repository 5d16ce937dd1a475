/*
 * Drives the whole program through its menus and record card and checks what the card, the list or
 * the saved file then holds. The fixture opens the sample journal and then the card, so its tests
 * begin with an open card. Most of them fill the card, press OK, save and read the journal back
 * from disk, often to compare it with `sample_`, which is loaded apart from the running program.
 * Two tests stand outside the fixture: one needs a fresh program for each case, the other a sample
 * with several schools.
 */
#include <QApplication>
#include <QTest>

#include "app/running_program.h"
#include "base/files.h"
#include "journal/view/search/search_dialog.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr const char* kTeacherWithPin = "Гайдай А.А.";

std::vector<int> MarksOf(const Record& record) {
  std::vector<int> marks;
  for (const PupilMark& entry : record.marks) marks.push_back(entry.mark);
  return marks;
}

// What the journal list shows of each record.
QStringList RecordRows(const Grid& list) {
  QStringList rows;
  // Row 0 holds the headings, row 1 the totals and the last row is the entry row, so of 6 rows
  // only 2, 3 and 4 are records. With the entry row included, a list before an addition would not
  // match the start of the list after it.
  for (int row = 2; row < list.shape().rows - 1; ++row) {
    QStringList texts;
    for (int column = 0; column < list.shape().columns; ++column) {
      texts.append(list.Text(column, row));
    }
    rows.append(texts.join('|'));
  }
  return rows;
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

  // Reads the default sample path, so it suits only tests that still have that journal open.
  Journal SaveAndRead() const {
    Choose("Файл", "Зберегти");
    return SavedJournal();
  }

  const Journal sample_ = LoadSample(kOneSchool).journal;
};

TEST_F(RecordEntryTest, MarksAreTypedDownTheList) {
  // A 1 waits for a second digit: in 71210 the 7 moves on at once, then come 12 and 10. No mark is
  // 13, so in 134 the 3 replaces the 1. A leading 0 or a letter enters nothing, and Enter or a
  // space ends a lone 1.
  const std::pair<const char*, const char*> cases[] = {
      {"71210", "7|12|10|"}, {"0x5", "5|||"},  {"1\n1 2", "1|1|2|"},
      {"134", "3|4||"},      {"1\b4", "4|||"}, {"\n\n\n\n\n\n\n\n78", "|||"}};
  for (const auto& [keys, marks] : cases) {
    // Going to letter Б and back to А starts each case with empty marks at the first pupil.
    FillCard({.letter = "Б", .keys = ""});
    FillCard({.keys = keys});
    EXPECT_EQ(ColumnTexts(*Marks(), 2).first(4).join('|'), marks) << keys;
  }
  EXPECT_EQ(Marks()->Text(2, 8), "8") << "A second mark on the last row replaces the first";

  // The last argument makes this an auto-repeat, as from a key held down, which must not replace
  // the 8.
  QKeyEvent held(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5", true);
  QApplication::sendEvent(Marks(), &held);
  EXPECT_EQ(Marks()->Text(2, 8), "8");
}

TEST_F(RecordEntryTest, ADigitAddsToAStoredMarkOnlyToMakeTenToTwelve) {
  AddRecord({.keys = "1\n71\n121\n"});
  SelectRecord(RecordCount());
  EXPECT_EQ(ColumnTexts(*Marks(), 2).first(5).join('|'), "1|7|1|12|1");
  // The digits meet the stored 1, 7, 1, 12 and 1 in turn: 2 completes a 12, 5 replaces the 7, 3
  // replaces the 1, 5 replaces the 12, and 0 completes a 10.
  Type(Marks(), "25350");
  EXPECT_EQ(ColumnTexts(*Marks(), 2).first(6).join('|'), "12|5|3|5|10|");
}

TEST_F(RecordEntryTest, OkNeedsARealMarkAndTheTeachersPin) {
  // A lone 0 is no mark, so OK stays off. The default teacher needs no PIN, so the 9 alone turns
  // it on.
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
  // The setting is read at a start. The restarted program has no card open, hence the new journal
  // below.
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
  // The field turns U+02BC into a plain apostrophe, the line break into a space and α into a
  // question mark, and keeps 70 characters: the 7 of "Об'єм ?" and 63 of the 80 letters.
  topic->insertPlainText("Об\u02BCєм\nα" + QString(80, u'я'));
  const QString shown = topic->toPlainText();
  Click(card(), "Увесь список");
  // Three Enters pass the 7, 8 and 9 typed on the card, so the 11 goes to the fourth pupil.
  // Closing and reopening the card must then lose nothing.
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
  // Differs from the first addition only in its marks, so OK asks before replacing. Until the
  // answer, opening a journal is disabled and the stored record, number 38 on row 39, is coloured.
  AddRecord({.keys = "2"});
  EXPECT_FALSE(IsEnabled("Файл", "Відкрити"));
  EXPECT_EQ(list().LookOf({0, 39}).background, QColor(255, 128, 128));
  Click(window(), "HI");
  // The average of 7, 8 and 9: HI has left the stored record as it was.
  EXPECT_EQ(list().Text(8, 39), "8,00");

  // The refused 2 is still on the card and the second pupil is current, so this makes 2 and 3.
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
  // Escape answers the duplicate question as HI does, so the stored 7, 8 and 9 survive.
  QTest::keyClick(window().focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(window().focusWidget(), Marks());
  EXPECT_THAT(MarksOf(SaveAndRead().back()), ElementsAre(7, 8, 9, 0, 0, 0, 0, 0, 0));
}

TEST_F(RecordEntryTest, FurtherCommitsUpdateTheSameRecordAndNeverItsNeighbour) {
  SelectRecord(1);
  TypePin("9040");
  // The PIN typed once serves both commits. Comparing whole journals shows that the second commit
  // neither added a record nor changed another one.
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
  // Another kind keeps this from being a duplicate of the first record. No PIN is typed here, so
  // the saved 9040 can only have come back with the previous data.
  Pick(card(), "Вид контролю", "Іспит");
  Type(Marks(), "5");
  Click(card(), "OK");
  const Record saved = SaveAndRead().back();
  EXPECT_EQ(saved.teacher, kTeacherWithPin);
  EXPECT_EQ(saved.teacher_code.Pin(), "9040");
}

// Whatever moved the current row, "Попередні дані" never lets OK write into a record.
TEST(RecordEntry, PreviousDataComesOnlyWithAnAddedRecordAndAddsAnother) {
  using Road = std::function<void(const RunningProgram&)>;
  const auto key_up = [](const RunningProgram& program) {
    program.list().setFocus();
    QTest::keyClick(&program.list(), Qt::Key_Up);
  };
  const auto add_again = [](const RunningProgram& program) {
    program.FillCard({.keys = "2"});
    Click(program.card(), "OK");
    // A failed ASSERT leaves only this lambda; the road that called it goes on.
    ASSERT_TRUE(Find(program.window(), "TAK")->isVisible());
  };
  // Each road starts from a record just added; the flag tells whether "Попередні дані" is enabled
  // at its end. Only doing nothing and refusing a duplicate with HI keep it so.
  const std::tuple<const char*, Road, bool> roads[] = {
      {"The added record", [](const RunningProgram&) {}, true},
      {"A duplicate left by HI",
       [&](const RunningProgram& program) {
         add_again(program);
         Click(program.window(), "HI");
       },
       true},
      {"A duplicate replaced by TAK",
       [&](const RunningProgram& program) {
         add_again(program);
         Click(program.window(), "TAK");
       },
       false},
      {"An update in place",
       [](const RunningProgram& program) {
         program.SelectRecord(1);
         Type(Find<PinField>(program.card()), "9040");
         Pick(program.card(), "Вид контролю", "Іспит");
         Click(program.card(), "OK");
       },
       false},
      {"A key", key_up, false},
      {"A key and back",
       [&](const RunningProgram& program) {
         key_up(program);
         // The selection is back where it was, yet the offer does not return.
         QTest::keyClick(&program.list(), Qt::Key_Down);
       },
       false},
      {"A search hit",
       [](const RunningProgram& program) {
         program.Choose("Правка", "Пошук запису");
         const auto& search = *Find<SearchDialog>(program.window());
         Pick(search, "Учитель", kTeacherWithPin);
         Click(search, "пошук");
       },
       false},
      {"A click on the entry row",
       [](const RunningProgram& program) { program.SelectRecord(program.RecordCount() + 1); },
       false},
      {"Opening the card",
       [](const RunningProgram& program) {
         Click(program.card(), "Закрити");
         program.Choose("Правка", "Редагувати запис");
       },
       false},
      {"A filtered open",
       [](const RunningProgram& program) {
         // Saved first, because Open() has an answer ready for the file dialog alone.
         program.Choose("Файл", "Зберегти");
         Click(program.window(), "включити фільтр");
         program.Open();
         program.Choose("Правка", "Редагувати запис");
       },
       false},
  };
  for (const auto& [road, take, offered] : roads) {
    SCOPED_TRACE(road);
    const RunningProgram program(kOneSchool);
    program.Open();
    program.AddRecord({});
    take(program);
    EXPECT_EQ(Find(program.card(), "Попередні дані")->isEnabled(), offered);
    if (!Find(program.card(), "Попередні дані")->isEnabled()) continue;

    const QStringList before = RecordRows(program.list());
    Click(program.card(), "Попередні дані");
    // The previous data would otherwise repeat the added record and raise the duplicate question.
    Pick(program.card(), "Вид контролю", "Іспит");
    Type(Find<Grid>(program.card(), "Оцінки"), "5");
    Click(program.card(), "OK");
    const QStringList after = RecordRows(program.list());
    EXPECT_EQ(after.mid(0, before.size()), before) << "No record is changed";
    EXPECT_EQ(after.size(), before.size() + 1);

    program.Choose("Файл", "Зберегти");
    const Record added = program.SavedJournal().back();
    EXPECT_EQ(added.kind, "Іспит");
    // The class was not picked again, so 5-А came with the previous data. The old marks did not:
    // only the typed 5 is there.
    EXPECT_EQ(added.class_key, (ClassKey{5, "А"}));
    EXPECT_THAT(MarksOf(added), ElementsAre(5, 0, 0, 0, 0, 0, 0, 0, 0));
  }
}

// However it came to be offered, what it brings back is a new record.
TEST_F(RecordEntryTest, PreviousDataOfferedOverARecordStillAddsOne) {
  SelectRecord(1);
  card().OfferPrevious(card().Contents());
  Click(card(), "Попередні дані");
  // Record n stands on row n + 1, and the entry row follows the last record.
  EXPECT_EQ(list().current()->row, RecordCount() + 2) << "The entry row";
  Pick(card(), "Вид контролю", "Іспит");
  Type(Marks(), "5");
  Click(card(), "OK");

  const Journal saved = SaveAndRead();
  ASSERT_EQ(saved.size(), sample_.size() + 1);
  EXPECT_EQ(Journal(saved.begin(), saved.end() - 1), sample_);
  EXPECT_EQ(saved.back().teacher, sample_.front().teacher);
}

TEST_F(RecordEntryTest, RefreshingTheListKeepsMarksWithTheirPupils) {
  Record old = RecordWithMarks({});
  // The stored order differs from the class list, which has no Вибув Іван. Marks are matched by
  // name: 5 goes to the first place, 12 to the third, and the 3 is dropped.
  old.marks = {
      {PupilName("Вибув Іван"), 3}, {PupilName("Жук Уляна"), 12}, {PupilName("Гончар Леся"), 5}};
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
  // Record 2 was `sample_[1]`; once it is deleted, the next record takes its number and appears on
  // the card.
  EXPECT_EQ(card().Contents(), sample_[2]);

  SelectRecord(RecordCount() + 1);
  Choose("Правка", "Упорядкувати за датою");
  Journal expected = sample_;
  expected.erase(expected.begin() + 1);
  SortByDate(expected);
  EXPECT_EQ(SaveAndRead(), expected);
}

// A change measures only the records that it touches, yet the columns come out as wide as when the
// saved journal is opened and all its records are measured: wider for an average of 12, and
// narrower again once the only such record is updated or deleted.
TEST_F(RecordEntryTest, TheColumnsFitTheWholeJournalAfterEveryChange) {
  // Compares the widths after a change with those after a save, a restart and a fresh opening, and
  // returns them for comparison with `opened`. Restart() destroys the old windows, so list() and
  // card() must be called anew and no reference to a widget kept across it.
  const auto expect_as_opened = [&](const char* change) {
    const std::vector<int> fitted = ColumnWidths(list());
    Choose("Файл", "Зберегти");
    Restart();
    Open();
    EXPECT_EQ(ColumnWidths(list()), fitted) << change;
    Choose("Правка", "Редагувати запис");
    return fitted;
  };
  const std::vector<int> opened = ColumnWidths(list());
  const auto commit = [&](const QString& keys) {
    TypePin("9040");
    Type(Marks(), keys);
    Click(card(), "OK");
  };
  const QString top_marks = QString("12").repeated(9);

  FillCard({.teacher = kTeacherWithPin, .keys = ""});
  commit(top_marks);
  EXPECT_NE(expect_as_opened("added"), opened);
  SelectRecord(RecordCount());
  // For each of the nine pupils the backspace clears the 12 and the 5 moves on to the next, so the
  // average falls from 12 to 5.
  commit(QString("\b5").repeated(9));
  EXPECT_EQ(expect_as_opened("updated"), opened);

  // The record updated above is still in the journal as Тематичний, so this one needs another
  // kind.
  FillCard({.teacher = kTeacherWithPin, .kind = "Іспит", .keys = ""});
  commit(top_marks);
  EXPECT_NE(expect_as_opened("added again"), opened);
  SelectRecord(RecordCount());
  Choose("Правка", "Вилучити запис");
  EXPECT_EQ(expect_as_opened("deleted"), opened);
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
  // Picking the school after the class empties the class again.
  Pick(program.card(), "Школа", "KX-7");
  EXPECT_EQ(program.card().Contents().class_key, ClassKey());
}

}  // namespace
}  // namespace keron
