/*
 * Drives a ListDraft as the editor's table would, by typing, pasting and resizing, and reads back
 * the names and teacher codes to be saved. Rows count from 1. The main rule under test is which
 * code a name ends up with, since a code must follow its teacher and never pass to a newcomer;
 * Saved puts names and codes into one text for that.
 */
#include "journal/lists/list_draft.h"

#include "journal/lists/list_names.h"
#include "support/testing.h"

namespace keron {
namespace {

using testing::ElementsAre;

constexpr int kName = ListDraft::kNameColumn;

ListDraft ThreeTeachers() {
  return ListDraft::OfTeachers({{"Бойко", TeacherCode::FromText("01111Bв")},
                                {"Вовк", TeacherCode::FromText("12222Cп")},
                                {"Жук", TeacherCode::FromText("03333Dд")}});
}

QString Saved(const ListDraft& draft) {
  QStringList entries;
  for (const auto& [name, code] : draft.Teachers()) entries.append(name + " " + code.text());
  return entries.join('|');
}

TEST(ListDraftTest, PastedNamesAreNormalised) {
  const struct {
    const char* line;
    const char* pupil;
    const char* teacher;
  } cases[] = {{"12. ІваненкоЄва  Іванівна ", "Іваненко Єва", "Іваненко Є.І."},
               {"Жук Уляна", "Жук Уляна", "Жук Уляна"},
               {"Нечуй-Левицький Іван", "Нечуй-Левицький Іван", "Нечуй-Левицький Іван"},
               {"О'Коннор Ян Ілліч", "О'Коннор Ян", "О'Коннор Я.І."},
               {"Гайдай А.А.", "Гайдай А.", "Гайдай А.А."},
               {" 7) ", "", ""}};
  for (const auto& [line, pupil, teacher] : cases) {
    EXPECT_EQ(NormalizePupilName(line), pupil);
    EXPECT_EQ(NormalizeTeacherName(line), teacher);
  }
}

TEST(ListDraftTest, APasteFillsOnlyTheEmptyRowsAndInventsNoPupil) {
  ListDraft draft(ListDraft::Kind::kPupils, {"", "Мороз Віра", "", "", ""});
  // The number, the tab and the no-break space are tidied away. Row 2 is taken, so the two names
  // go to rows 1 and 3, the longer cut to 25 characters, and the final line break adds no pupil.
  draft.Paste("1\tЖук\u00a0Уляна\r\nКостянтинопольська-Задунайська Анна\r\n");
  EXPECT_THAT(draft.Names(), ElementsAre("Жук Уляна", "Мороз Віра", "Костянтинопольська-Задуна"));
  EXPECT_EQ(draft.Text(kName, 4), "");
}

TEST(ListDraftTest, ACodeStaysWithItsTeacher) {
  using Edits = std::vector<std::pair<int, const char*>>;
  // A cleared name gets its code back when typed again, and two swapped names take their codes
  // along. In the last case "Жук" still stands in row 3 with its code, so the second one starts
  // with a new code.
  const std::pair<Edits, const char*> cases[] = {
      {{{1, ""}}, "Вовк 12222Cп|Жук 03333Dд"},
      {{{1, "Бойко О.П."}}, "Бойко О.П. 01111Bв|Вовк 12222Cп|Жук 03333Dд"},
      {{{1, ""}, {1, "Нова"}}, "Нова 00000Aн|Вовк 12222Cп|Жук 03333Dд"},
      {{{1, ""}, {1, "Бойко"}}, "Бойко 01111Bв|Вовк 12222Cп|Жук 03333Dд"},
      {{{1, "Жук"}, {3, "Бойко"}}, "Жук 03333Dд|Вовк 12222Cп|Бойко 01111Bв"},
      {{{1, "Нова"}, {2, "Бойко"}}, "Нова 00000Aн|Бойко 01111Bв|Жук 03333Dд"},
      {{{1, ""}, {1, "Жук"}}, "Жук 00000Aн|Вовк 12222Cп|Жук 03333Dд"}};
  for (const auto& [edits, saved] : cases) {
    ListDraft draft = ThreeTeachers();
    for (const auto& [row, name] : edits) draft.SetText(kName, row, name);
    EXPECT_EQ(Saved(draft), saved);
  }

  ListDraft draft = ThreeTeachers();
  // Shrinking drops rows 2 and 3 for good: the row that comes back has no old code to give to the
  // pasted name.
  draft.Resize(1);
  draft.Resize(2);
  draft.Paste("Нова");
  EXPECT_EQ(Saved(draft), "Бойко 01111Bв|Нова 00000Aн");
}

TEST(ListDraftTest, ANameTypedOverAnotherKeepsItsCodeOnlyAsACorrection) {
  const std::pair<QString, QString> cases[] = {{"Вовк О.П.", "12222Cп"},
                                               {"Вовчук Ірина Іванівна", "12222Cп"},
                                               {"Вовчук О.П.", "00000Aн"},
                                               {"Нова", "00000Aн"}};
  for (const auto& [name, code] : cases) {
    auto draft = ListDraft::OfTeachers({{"Вовк І.І.", TeacherCode::FromText("12222Cп")}});
    // The name arrives letter by letter, so the passing texts "В" or "Во" must not cost the code.
    // The full name decides: it keeps the code if the surname or the initials still match "Вовк
    // І.І.", and loses it if both differ.
    for (int typed = 1; typed <= name.size(); ++typed) draft.SetText(kName, 1, name.first(typed));
    EXPECT_EQ(Saved(draft), name + " " + code);
  }
}

TEST(ListDraftTest, ExperienceIsCappedAndPinsAreDrawnOnlyWhereMissing) {
  ListDraft draft = ThreeTeachers();
  // In the codes, 99 gives the letter s, while 100 and an empty text both give A.
  draft.SetText(ListDraft::kYearsColumn, 1, "99");
  draft.SetText(ListDraft::kYearsColumn, 2, "100");
  draft.SetText(ListDraft::kYearsColumn, 3, "");
  draft.Resize(4);
  draft.SetText(kName, 4, "Нова");
  draft.DrawPins({});
  const QString pin = draft.Text(ListDraft::kPinColumn, 4);
  // The second draw must leave the PIN just read unchanged, as the last comparison expects it.
  draft.DrawPins({});

  EXPECT_GE(pin.toInt(), 1000);
  EXPECT_EQ(draft.Text(ListDraft::kPinColumn, 2), "••••");
  EXPECT_EQ(Saved(draft), "Бойко 01111sв|Вовк 12222Aп|Жук 03333Aд|Нова 0" + pin + "Aн");
}

}  // namespace
}  // namespace keron
