#include <QSignalSpy>

#include "support/widgets.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pick_combo.h"
#include "ui/pin_field.h"

namespace keron {
namespace {

TEST(PinField, AnythingButOneOfItsDigitsWipesTheEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {"9040", "9040"}, {"90405", ""}, {"90\b4", "4"}, {"90x", ""}, {"90\n", "90"}};
  for (const auto& [keys, digits] : cases) {
    PinField field("Пароль", nullptr);
    field.show();
    Type(&field, keys);
    EXPECT_EQ(field.digits(), digits) << keys;
    EXPECT_EQ(field.text(), QString(field.digits().size(), u'●'));
  }
}

TEST(PickCombo, ShowsAnyTextAndSignalsOnlyTheUsersChange) {
  PickCombo combo("Учитель", nullptr);
  combo.show();
  const QSignalSpy picked(&combo, &PickCombo::Picked);
  combo.SetText("Вибув");
  combo.SetItems({"Жук", "Ткач"});
  EXPECT_EQ(combo.text(), "Вибув");

  Pick(&combo, "Жук");
  Pick(&combo, "Жук");
  EXPECT_EQ(combo.text(), "Жук");
  EXPECT_EQ(picked.size(), 1);
}

TEST(KeepTextStorable, ShowsWhatWillBeSaved) {
  QLineEdit edit;
  KeepTextStorable(&edit, 6);
  edit.insert("з\u02BCїв αβγ");
  EXPECT_EQ(edit.text(), "з'їв ?");
}

TEST(TextRuler, AgreesWithTheTextAsItIsDrawn) {
  const QFont font = Font(9, kBold);
  const QString text = "Українська література AVAT 12,50 №";
  EXPECT_NEAR(TextRuler(font).Width("Σ\n" + text), QFontMetrics(font).horizontalAdvance(text), 1);
}

}  // namespace
}  // namespace keron
