/*
 * Drives the running program through its windows to check how a teacher's preset is saved, offered
 * to a new record, deleted and set aside. The fixture's constructor saves a preset through the
 * dialog, so a test begins with Uchitel.cfg written. The tests then restart the program or change
 * files on the disk, and look at the result on the card, in the dialog and in the folder.
 */
#include <QFile>
#include <QListWidget>

#include "app/running_program.h"
#include "base/files.h"
#include "journal/data/lists_file.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr const char* kButton = "Налаштування вчителя";

class TeacherPresetTest : public testing::Test, public RunningProgram {
 protected:
  TeacherPresetTest() : RunningProgram(kOneSchool) {
    InDialog([](QWidget& dialog) {
      Click(Find(dialog, "Учителі")->parentWidget()->findChild<QAbstractButton*>());
      EXPECT_FALSE(Find(dialog, "Зберегти")->isEnabled());
      Find<QListWidget>(dialog, "Учителі")->item(1)->setCheckState(Qt::Checked);
      Pick(dialog, "Вчитель", "Гайдай А.А.");
      Pick(dialog, "Навчальний предмет", "Хімія");
      Pick(dialog, "Вид контролю", "Тематичний");
      Pick(dialog, "Клас", " 5");
      Pick(dialog, "Літера", "Б");
      // By now the other choices are made, so what still keeps the save button disabled is the
      // PIN: 9041 is refused, and the entry below lets the save through.
      Type(Find<PinField>(dialog), "9041");
      EXPECT_FALSE(Find(dialog, "Зберегти")->isEnabled());
      Type(Find<PinField>(dialog), "\b9040");
      Click(dialog, "Зберегти");
    });
  }

  void InDialog(const std::function<void(QWidget&)>& steps) const {
    // The steps are handed over before the menu is chosen, since a modal dialog holds control
    // until it closes. They must therefore end by closing it, with a button or close().
    ModalAnswers answers;
    answers.Expect(steps);
    Choose("Налаштування", "Вчитель");
  }

  bool IsOffered() const { return Find(card(), kButton)->isEnabled(); }
  bool IsKept() const { return QFile::exists(Path("Uchitel.cfg")); }

  void RestartWithMessage(const QString& fragment) {
    ModalAnswers answers;
    answers.ExpectMessage(fragment);
    Restart();
  }
};

TEST_F(TeacherPresetTest, FillsANewRecordAfterARestartUntilItIsDeleted) {
  EXPECT_FALSE(IsOffered());
  Restart();
  Choose("Файл", "Новий");
  Click(card(), kButton);
  Type(Find<Grid>(card(), "Оцінки"), "9");
  Click(card(), "OK");
  EXPECT_THAT(Find<PickCombo>(card(), "Учитель")->Items(), ElementsAre("Гайдай А.А."));

  SelectRecord(1);
  const Record record = card().Contents();
  // The class number keeps the leading space it was picked with: " 5", "Б", "Хімія" and
  // "Тематичний" join into the expected text.
  EXPECT_EQ(record.class_key.Joined() + record.subject + record.kind, " 5БХіміяТематичний");
  EXPECT_EQ(record.marks.at(0), (PupilMark{PupilName("Андрієнко Петро"), 9}));
  EXPECT_FALSE(IsOffered());

  InDialog([](QWidget& dialog) {
    EXPECT_EQ(Find<PickCombo>(dialog, "Вчитель")->text(), "Гайдай А.А.");
    Click(dialog, "Вилучити");
  });
  EXPECT_FALSE(IsKept() || IsEnabled("Налаштування", "Вчитель"));
}

// A blank letter is a choice in its own right. If the space were trimmed on the way to the file or
// back, the last check would get " 5" and not " 5 ".
TEST_F(TeacherPresetTest, ABlankLetterComesBackAsPicked) {
  InDialog([](QWidget& dialog) {
    Pick(dialog, "Літера", " ");
    Click(dialog, "Зберегти");
  });
  Restart();
  InDialog([](QWidget& dialog) {
    EXPECT_EQ(Find<PickCombo>(dialog, "Літера")->text(), " ");
    dialog.close();
  });
  Choose("Файл", "Новий");
  Click(card(), kButton);
  EXPECT_EQ(Find<PickCombo>(card(), "Клас")->text() + Find<PickCombo>(card(), "Літера")->text(),
            " 5 ");
}

// A preset is renamed only when it is itself broken or when readable lists contradict it. Lists
// that are cut short or empty prove nothing against it, so the file stays and is merely not
// offered.
TEST_F(TeacherPresetTest, IsSetAsideWithAWordWhenDamagedOrWhenSoundListsNoLongerMatchIt) {
  const QByteArray preset = *ReadWholeFile(Path("Uchitel.cfg"));
  ASSERT_TRUE(IsOk(ReplaceFile(Path("Uchitel.cfg"), preset.chopped(1))));
  RestartWithMessage("налаштувань вчителя");
  EXPECT_FALSE(IsKept() || IsOffered());
  EXPECT_EQ(*ReadWholeFile(Path("Uchitel.cfg.damaged")), preset.chopped(1));

  ASSERT_TRUE(IsOk(ReplaceFile(Path("Uchitel.cfg"), preset)));
  ASSERT_TRUE(IsOk(ReplaceFile(Path("2025-26/School_KX-3.dbs"), "cut short")));
  RestartWithMessage("Файл списків");
  EXPECT_TRUE(IsKept() && !IsOffered());

  ASSERT_TRUE(IsOk(ReplaceFile(Path("2025-26/School_KX-3.dbs"), QByteArray())));
  Restart();
  EXPECT_TRUE(IsKept() && !IsOffered());

  ListsTable lists = LoadSample(kOneSchool).lists;
  TeacherList teachers = *lists.Last<TeacherList>();
  // Teacher 1 is the one ticked in the constructor. With the PIN changed to 1111, the preset saved
  // under 9040 no longer fits.
  teachers.teachers[1].code = teachers.teachers[1].code.WithPin("1111", true);
  lists.Put("KX-3", teachers);
  ASSERT_TRUE(IsOk(WriteSchoolFile(Path(kSampleYear), "KX-3", lists)));
  RestartWithMessage("не відповідають спискам");
  EXPECT_FALSE(IsKept() || IsOffered());
  // The first damaged preset still holds the plain name, so the second gets "-2" and neither
  // overwrites the other.
  EXPECT_EQ(*ReadWholeFile(Path("Uchitel.cfg.damaged-2")), preset);
}

}  // namespace
}  // namespace keron
