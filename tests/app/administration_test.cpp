/*
 * Drives the whole program through its menus, dialogs and the lists panel, as a school's
 * administrator would, and then reads the saved files back to see what reached the disk.
 * Administrator adds shortcuts for the panel to RunningProgram, and its OpenLists gets past the
 * password dialog. Answers to modal dialogs are queued in a ModalAnswers before the command that
 * opens them, because the command does not return until they are closed.
 */
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include "app/running_program.h"
#include "base/files.h"
#include "journal/data/lists_file.h"
#include "journal/lists/lists_panel.h"

namespace keron {
namespace {

using testing::ElementsAre;

class Administrator : public RunningProgram {
 public:
  using RunningProgram::RunningProgram;

  ListsPanel& panel() const { return *Find<ListsPanel>(window()); }
  Grid* grid() const { return Find<Grid>(panel()); }
  void Press(const QString& button) const { Click(panel(), button); }
  bool Allows(const QString& control) const { return Find(panel(), control)->isEnabled(); }
  ListsTable SavedLists(const QString& year = kSampleYear) const {
    return ReadYearLists(Path(year)).table;
  }

  // Leaves with the main window active again: the system activates windows in its own time, and a
  // test that went on without waiting could type too early.
  void InPasswordDialog(const std::function<void(QWidget&)>& steps) const {
    ModalAnswers answers;
    answers.Expect(steps);
    Choose("Налаштування", "Списки");
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  // The Enter at the end of the typed text submits the password. A first run asks for a new one,
  // which goes into another `field`.
  void OpenLists(const QString& password = "1357", const QString& field = "Пароль") const {
    InPasswordDialog(
        [&](QWidget& dialog) { Type(Find<QLineEdit>(dialog, field), password + "\n"); });
  }

  void SetLength(int length) const {
    auto* box = Find<QSpinBox>(panel());
    box->selectAll();
    Type(box, QString::number(length) + "\n");
  }
};

TEST(AdministrationTest, ANewSchoolGetsFromAnEmptyFolderToASavedRecord) {
  Administrator admin;
  ASSERT_TRUE(IsOk(ReplaceFile(admin.Path("keron.ini"), "[school]\ninstitution=Гімназія")));
  admin.Restart();
  admin.OpenLists("111112x468", "Новий");
  EXPECT_FALSE(admin.Allows("Учні"));

  admin.Press("Учителі");
  admin.Press("Зберегти");
  EXPECT_TRUE(Find(admin.panel(), "помилка!")->isVisible());
  admin.SetLength(3);
  // Tab leads from cell to cell and on to the next row. The x is dropped, so 1x2 is expected as 12
  // below.
  Type(admin.grid(), "Вовк І.І.\t1x2\tБойко О.П.\t7");
  admin.Press("Пароль");
  // The test does not choose this code. It is read from the grid because it has to be typed into
  // the card further down.
  const QString pin = admin.grid()->Text(4, 1);
  admin.Press("Категорія");
  Pick(admin.panel(), "Категорія 1", "вища");
  admin.Press("Категорія");
  admin.Press("Зберегти");
  EXPECT_THAT(admin.grid()->ToTable().Row(1), ElementsAre("1", "Вовк І.І.", "12", "вища", pin));
  EXPECT_THAT(ColumnTexts(*admin.grid(), 3, 1), ElementsAre("вища", "нема"));

  admin.Press("Предмети");
  admin.SetLength(2);
  Type(admin.grid(), "Логіка\n");
  admin.Press("Зберегти");
  admin.Press("Об'яви");
  ClickCell(admin.grid(), {1, 5});
  Type(admin.grid(), "\nЗбори о п'ятнадцятій годині дня");
  admin.Press("Зберегти");

  admin.Press("Учні");
  Pick(admin.panel(), "Клас", " 7");
  Pick(admin.panel(), "Літера", "Б");
  admin.SetLength(5);
  // Three shapes of a pasted line: with a patronymic, with the names run together, and plain. The
  // numbers and the patronymic must go, the glued name must be split at its capital, and the
  // pupils must come out in Ukrainian alphabetical order: Гончар, Ґонта, Яремчук.
  QApplication::clipboard()->setText("1. Яремчук Леся Іванівна\n2. ҐонтаУляна\n3. Гончар Ян\n");
  admin.Press("Вставити з буфера");
  admin.Press("Зберегти");
  Pick(admin.panel(), "Підгрупа", "1");
  Find<QListWidget>(admin.panel())->item(2)->setCheckState(Qt::Checked);
  admin.Press("Зберегти");

  admin.Press("Учителі");
  admin.Press("Розгорнути");
  admin.Press("включити");
  Type(Find(admin.panel(), "IP-адреса сервера, поле 1"), "1921.680\t15");
  admin.Press("формула 2 (ЯП)");
  admin.Press("Категорія");
  admin.Press("Зберегти");
  // Closes the category overlay, as the panel cannot be closed while it is open.
  admin.Press("Категорія");
  admin.Press("Закрити");
  EXPECT_EQ(admin.list().Text(13, 0).trimmed(), "ЯП");

  admin.Choose("Файл", "Новий");
  admin.FillCard({" 7", "Б", "Логіка", "Вовк І.І."});
  Type(Find<PinField>(admin.card()), pin);
  Click(admin.card(), "OK");
  {
    ModalAnswers answers;
    answers.ExpectFileDialog({admin.Path("2026-27/first.dbn")});
    admin.Choose("Файл", "Зберегти, як");
  }
  const Record record = admin.SavedJournal("2026-27/first.dbn").at(0);
  EXPECT_EQ(record.teacher_code.text(), "0" + pin + "Mв");
  EXPECT_THAT(record.marks, ElementsAre(PupilMark{PupilName("Гончар Ян"), 7},
                                        PupilMark{PupilName("Ґонта Уляна"), 8},
                                        PupilMark{PupilName("Яремчук Леся"), 9}));

  const ListsTable lists = admin.SavedLists("2026-27");
  EXPECT_EQ(lists.GetSchoolName("KX-3"), "Гімназія");
  EXPECT_EQ(lists.Last<TeacherList>()->network, (NetworkSettings{true, "192.168.0.15"}));
  EXPECT_THAT(lists.SubjectOrder(), ElementsAre("Логіка", "Українське читання"));
  EXPECT_THAT(lists.FindClass("KX-3", {7, "Б", "1"})->pupils, ElementsAre("Яремчук Леся"));
  // Row 5 of the grid is the fifth line, index 4. The text is cut to 25 characters, and what is
  // cut off must not run on into the next line.
  EXPECT_THAT(lists.Last<AnnouncementList>()->lines.mid(4, 2),
              ElementsAre("Збори о п'ятнадцятій годи", ""));
  admin.Restart();
  admin.OpenLists("2468");
  EXPECT_TRUE(admin.Allows("Учні"));
}

TEST(AdministrationTest, APupilIsAddedToTheListsWithoutLosingTheMarksTypedSoFar) {
  Administrator admin(kOneSchool);
  admin.Open();
  admin.Choose("Правка", "Редагувати запис");
  admin.FillCard({});
  // Taken before the lists are opened: the open card must later differ from this by the new pupil
  // alone.
  Record wanted = admin.card().Contents();

  admin.OpenLists();
  admin.Press("Учні");
  Pick(admin.panel(), "Клас", " 5");
  Pick(admin.panel(), "Літера", "А");
  admin.SetLength(static_cast<int>(wanted.marks.size()) + 1);
  ClickCell(admin.grid(), {1, admin.grid()->shape().rows - 1});
  Type(admin.grid(), "Абрамчук Іван\n");
  admin.Press("Зберегти");

  wanted.marks.insert(wanted.marks.begin(), {PupilName("Абрамчук Іван")});
  EXPECT_EQ(admin.card().Contents(), wanted);
}

TEST(AdministrationTest, ListsCopiedInWhileTheProgramRunsAreNeitherBypassedNorOverwritten) {
  Administrator admin;
  ListsTable lists = LoadSample(kOneSchool).lists;
  // The first round copies lists into a folder that has none, the second replaces them after the
  // program has read the first ones. A save without edits must leave the lists as they were
  // copied.
  for (const int new_class : {1, 2}) {
    lists.Put("KX-3", PupilList{{new_class}, {"Гончар Ян"}});
    ASSERT_TRUE(IsOk(WriteSchoolFile(admin.Path("2026-27"), "KX-3", lists)));
    admin.OpenLists();
    admin.Press("Учителі");
    admin.Press("Зберегти");
    admin.Press("Закрити");
    EXPECT_EQ(admin.SavedLists("2026-27"), lists);
  }
}

// The lists of the shared folder open here while another computer of the school saves them.
TEST(AdministrationTest, ListsSavedByAnotherComputerAreReplacedOnlyWhenTheAnswerSaysSo) {
  Administrator admin(kOneSchool);
  const QString file = QDir::toNativeSeparators(admin.Path("2025-26/School_KX-3.dbs"));
  // Adds a class to what is on disk, behind the program's back; whether FindClass still finds it
  // tells whose lists the file holds.
  const auto save_elsewhere = [&](int new_class) {
    ListsTable theirs = admin.SavedLists();
    theirs.Put("KX-3", PupilList{{new_class}, {"Гончар Ян"}});
    EXPECT_TRUE(IsOk(WriteSchoolFile(admin.Path(kSampleYear), "KX-3", theirs)));
  };
  admin.OpenLists();
  admin.Press("Учителі");
  save_elsewhere(1);
  {
    ModalAnswers answers;
    answers.ExpectMessage("Файл списків \"" + file + "\" змінила інша програма", "Скасувати")
        .ExpectMessage("Списки не збережено");
    admin.Press("Зберегти");
  }
  EXPECT_NE(admin.SavedLists().FindClass("KX-3", {1}), nullptr);
  {
    ModalAnswers answers;
    answers.ExpectMessage(file, "Замінити");
    admin.Press("Зберегти");
  }
  EXPECT_EQ(admin.SavedLists().FindClass("KX-3", {1}), nullptr);
  {
    // With no answers queued, a dialog would be unexpected: the program must not take its own last
    // save for another's.
    const ModalAnswers none;
    admin.Press("Зберегти");
  }
  admin.Press("Закрити");

  ModalAnswers answers;
  answers
      .Expect([&](QWidget& dialog) {
        Type(Find<PinField>(dialog), "1357");
        // Saved after the password is typed but before the new one is set, so the change of
        // password meets a file newer than the lists that were read.
        save_elsewhere(2);
        ChooseMenuItem(dialog, "Зміна пароля", "Адміністратора");
        Type(Find<QLineEdit>(dialog, "Новий"), "80\n");
      })
      .ExpectMessage(file, "Замінити");
  admin.Choose("Налаштування", "Списки");
  EXPECT_EQ(admin.SavedLists().Last<TeacherList>()->admin_password, "80");
}

TEST(AdministrationTest, ChangedPasswordsAreWrittenAtOnce) {
  Administrator admin(kOneSchool);
  admin.InPasswordDialog([](QWidget& dialog) {
    auto* password = Find<PinField>(dialog);
    Type(password, "4826");
    EXPECT_FALSE(Find(dialog, "OK")->isEnabled()) << "The hint is no password";
    EXPECT_FALSE(MenuItem(dialog, "Зміна пароля", "Вчителя")->isEnabled());
    // Backspace wipes the whole field. Without it the 1 would be a fifth digit and wipe the entry
    // itself, leaving 357.
    Type(password, "\b1357");
    ChooseMenuItem(dialog, "Зміна пароля", "Вчителя");
    Pick(dialog, "Учитель", "Кравець А.Р.");
    Type(password, "9040");
    EXPECT_FALSE(Find(dialog, "OK")->isEnabled()) << "That is another teacher's PIN";
    Pick(dialog, "Учитель", "Гайдай А.А.");
    // The 9 would wipe a field that still held four digits and leave 040, so picking a teacher has
    // to empty it first. Three digits are not enough for the new PIN: the 5 on the next line makes
    // it 5555.
    Type(password, "9040\t555\n");
    Type(Find<QLineEdit>(dialog, "Новий"), "5\n");
    EXPECT_TRUE(Find(dialog, "пароль\nзмінено")->isVisible());
    dialog.close();
  });
  EXPECT_TRUE(admin.panel().isHidden());
  EXPECT_EQ(admin.SavedLists().FindTeacher("KX-3", "Гайдай А.А.")->code.text(), "15555Pв");

  admin.InPasswordDialog([](QWidget& dialog) {
    Type(Find<PinField>(dialog), "1357");
    ChooseMenuItem(dialog, "Зміна пароля", "Адміністратора");
    Type(Find<QLineEdit>(dialog, "Новий"), "80\n");
  });
  EXPECT_EQ(admin.SavedLists().Last<TeacherList>()->admin_password, "80");
  admin.Press("Учителі");
  // The panel saves its lists here and must not bring the old password back; the restart checks
  // that with 80.
  admin.Press("Зберегти");
  admin.Restart();
  admin.OpenLists("80");
  admin.Press("Учителі");
  admin.Press("MS EXCEL");
  EXPECT_EQ(admin.exporter().LastText("A3"), "Список учителів з паролями");
  EXPECT_THAT(admin.exporter().LastTable(admin.grid()->ToTable()).Row(2),
              ElementsAre("2", "Гайдай А.А.", "15", "вища", "••••"));
}

TEST(AdministrationTest, OverlaysGiveBackOnlyTheControlsOfTheModeAndTheLock) {
  Administrator admin(kOneSchool);
  admin.OpenLists();
  EXPECT_FALSE(admin.IsEnabled("Налаштування", "Списки"));
  admin.Press("Учителі");
  admin.Press("Категорія");
  EXPECT_FALSE(admin.Allows("Закрити") || admin.Allows("Учні"));
  {
    ModalAnswers answers;
    answers.Expect([](QWidget& about) { about.close(); });
    MenuItem(admin.window(), "Файл", "Новий");
  }
  admin.Press("Розгорнути");
  admin.Press("Формули якості");
  EXPECT_FALSE(admin.grid()->isVisible());
  admin.Press("Закрити формули");
  EXPECT_TRUE(admin.Allows("Закрити") && admin.Allows("Учні") && admin.Allows("Кількість рядків"));
  EXPECT_FALSE(admin.Allows("Літера"));

  admin.Press("Закрити");
  ASSERT_TRUE(IsOk(MakeFolder(admin.Path("Backup"))));
  admin.OpenLists();
  admin.Press("Учителі");
  Pick(admin.panel(), "Навчальний рік", "Backup");
  admin.Press("Розгорнути");
  // Backup locks the panel, and expanding the view must not unlock it.
  EXPECT_FALSE(admin.Allows("Учителі") || admin.Allows("Літера") || admin.Allows("Зберегти"));

  EXPECT_FALSE(Administrator(kTwoSchools).IsEnabled("Налаштування", "Списки"));
}

TEST(AdministrationTest, ANewYearFollowsTheNewestAndLeavesTheOldJournalSafe) {
  Administrator admin(kOneSchool);
  const auto answer = [](const QString& year, const QString& button) {
    return [=](QWidget& dialog) {
      EXPECT_TRUE(Find(dialog, year)->isVisible());
      Click(dialog, button);
    };
  };
  admin.Open();
  admin.AddRecord({});
  const int records = admin.RecordCount();
  ModalAnswers answers;
  answers.Expect(answer("2026-27", "Ні"));
  admin.Choose("Налаштування", "Новий рік");
  // The same year is offered again, since the refusal before it must not have created one.
  answers.Expect(answer("2026-27", "Так")).ExpectMessage("Зберегти зміни", "Так");
  admin.Choose("Налаштування", "Новий рік");
  EXPECT_EQ(std::ssize(admin.SavedJournal()), records);

  admin.AddRecord({.class_number = " 6"});
  EXPECT_EQ(admin.RecordCount(), records + 1);
  EXPECT_FALSE(admin.IsEnabled("Файл", "Зберегти")) << "It would go into last year's file";

  answers.ExpectMessage("Зберегти зміни", "Ні").ExpectFileDialog({admin.Path(kSampleJournal)});
  admin.Choose("Файл", "Відкрити");
  // The sample of 2025-26 is open again, yet the year offered follows the newest one, 2026-27. Two
  // moves lift class 5 of the sample to 7.
  answers.Expect(answer("2027-28", "Так"));
  admin.Choose("Налаштування", "Новий рік");
  EXPECT_THAT(admin.SavedLists("2027-28").ChoicesOf("KX-3").numbers, ElementsAre(" 7", "11", "12"));
}

}  // namespace
}  // namespace keron
