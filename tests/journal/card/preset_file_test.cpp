/*
 * Pins the byte layout of the teacher preset file and how loading treats damage. The fixture saves
 * one preset into a fresh folder before each test, and the tests compare, overwrite or reload that
 * file. It consists of 172-byte records: the first holds the current choices, and each later one
 * holds one entry of the lists.
 */
#include <QFile>

#include "base/cp1251.h"
#include "base/files.h"
#include "journal/card/teacher_preset.h"
#include "support/samples.h"

namespace keron {
namespace {

class PresetFileTest : public testing::Test {
 protected:
  PresetFileTest() { EXPECT_TRUE(IsOk(SaveTeacherConfig(folder_.path(), preset_))); }

  // Members are initialised in the order declared: preset_ copies teacher_, and path_ needs
  // folder_, so neither pair may be swapped.
  const Teacher teacher_{"Вовк І.І.", TeacherCode::FromText("09040Pв")};
  const TeacherPreset preset_{
      "KX-3", {"Алгебра", "Хімія"}, {teacher_}, "Хімія", teacher_, "Річний", 10, "Б", "9040"};
  const ScratchFolder folder_;
  const QString path_ = folder_.filePath("Uchitel.cfg");
};

TEST_F(PresetFileTest, KeepsItsLayout) {
  QByteArray expected(5 * 172, '\0');
  const std::pair<int, QString> texts[] = {{0, "KX-3"},
                                           {7, "Хімія"},
                                           {33, "Вовк І.І."},
                                           {64, "Б"},
                                           {66, "Річний"},
                                           {87, "\a6\a1\aMЯ"},
                                           {95, "6\a1\a"},
                                           {172 + 112, "Алгебра"},
                                           {2 * 172 + 112, "Хімія"},
                                           {3 * 172 + 138, "Вовк І.І."},
                                           {4 * 172 + 164, "09040Pв"}};
  for (const auto& [offset, text] : texts) {
    // Each text is a length byte followed by its CP1251 bytes. One byte per character makes the
    // replacement as long as what it replaces, so later offsets hold.
    expected.replace(offset, text.size() + 1, char(text.size()) + EncodeCp1251(text));
  }
  expected[60] = 10;
  expected[104] = 1;
  EXPECT_EQ(ReadWholeFile(path_)->toHex().toStdString(), expected.toHex().toStdString());
  EXPECT_EQ(*LoadTeacherConfig(folder_.path()), preset_);
}

TEST_F(PresetFileTest, KeepsTheLetterAsPicked) {
  // A blank is stored as length 1 and a space, no letter as length 0; loading must keep the two
  // apart.
  for (const auto& [letter, bytes] : {std::pair{" ", "0120"}, {"", "0000"}}) {
    TeacherPreset preset = preset_;
    preset.letter = letter;
    ASSERT_TRUE(IsOk(SaveTeacherConfig(folder_.path(), preset)));
    EXPECT_EQ(ReadWholeFile(path_)->sliced(64, 2).toHex(), bytes);
    EXPECT_EQ(*LoadTeacherConfig(folder_.path()), preset);
  }
}

TEST_F(PresetFileTest, DamageIsAnErrorAndACopyOutlivesTheNextSave) {
  const QByteArray sound = *ReadWholeFile(path_);
  const auto with = [&](int offset, char byte) {
    return QByteArray(sound).replace(offset, 1, QByteArray(1, byte));
  };
  // Lengths are tested one past the room: the text at 7 has 25 bytes before the next field at 33,
  // so 26 fails, and the one at 164 has 7 before the record ends, so 8 fails.
  for (const QByteArray& damaged :
       {QByteArray(), sound.chopped(172), sound + "x", with(7, 26), with(60, 100), with(107, 0x7f),
        with(111, '\x80'), with(4 * 172 + 164, 8), with(65, 'Z'), with(67, '\x01'), with(96, 'x'),
        with(172 + 113, '\x7f')}) {
    ASSERT_TRUE(IsOk(ReplaceFile(path_, damaged)));
    EXPECT_FALSE(LoadTeacherConfig(folder_.path()).ok());
  }
  // The last damaged file is still at the path, so this save has to succeed over it.
  EXPECT_TRUE(IsOk(SaveTeacherConfig(folder_.path(), preset_)));
  EXPECT_TRUE(QFile::exists(path_ + ".damaged"));
}

}  // namespace
}  // namespace keron
