/*
 * Drives the input controls with keys and clicks and checks the text they end up with. Signal
 * spies tell the user's changes from those made by code. The last two tests cover helpers: one
 * that limits what a line edit accepts and one that measures text.
 */
#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "support/widgets.h"
#include "ui/controls.h"
#include "ui/date_field.h"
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
  // Connected before the text and items are set, so a signal from either would be counted below.
  const QSignalSpy picked(&combo, &PickCombo::Picked);
  combo.SetText("Вибув");
  combo.SetItems({"Жук", "Ткач"});
  // Filling the list must not replace a text that is not among the items.
  EXPECT_EQ(combo.text(), "Вибув");

  Pick(&combo, "Жук");
  // Picking the current item again is no change, so the count stays at 1.
  Pick(&combo, "Жук");
  EXPECT_EQ(combo.text(), "Жук");
  EXPECT_EQ(picked.size(), 1);
}

TEST(PickCombo, KeysOnAClosedBoxOnlyOpenTheList) {
  PickCombo combo("Літера", nullptr);
  combo.SetItems({"А", "Б", "В", "Г"});
  combo.SetText("Б");
  combo.show();
  const QSignalSpy picked(&combo, &PickCombo::Picked);
  PressSteppingKeys(&combo);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End}) {
    QTest::keyClick(&combo, key, Qt::ControlModifier);
  }
  // A plain combo box would jump to the item starting with a typed letter; this one must stay on
  // its item.
  Type(&combo, "ВГ7");
  EXPECT_EQ(combo.text(), "Б");
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(picked.size(), 0);
  EXPECT_FALSE(combo.view()->isVisible());

  // From the open list, the keyboard picks as the mouse does.
  const std::pair<Qt::Key, Qt::KeyboardModifier> openers[] = {{Qt::Key_Down, Qt::AltModifier},
                                                              {Qt::Key_Up, Qt::AltModifier},
                                                              {Qt::Key_F4, Qt::NoModifier},
                                                              {Qt::Key_Space, Qt::NoModifier}};
  for (const auto& [key, modifier] : openers) {
    // Back to the second item each time, so that one press of Down always lands on the third.
    combo.SetText("Б");
    QTest::keyClick(&combo, key, modifier);
    ASSERT_TRUE(combo.view()->isVisible()) << QKeySequence(key | modifier).toString().toStdString();
    QTest::keyClick(combo.view(), Qt::Key_Down);
    QTest::keyClick(combo.view(), Qt::Key_Return);
    EXPECT_EQ(combo.text(), "В");
  }
  EXPECT_EQ(picked.size(), 4);
}

// Where a click at the text's x = `left` puts the cursor.
int CursorAt(QLineEdit& line, int left) { return line.cursorPositionAt({left, line.height() / 2}); }

TEST(DateField, AClickSelectsThePartThatTypedDigitsReplace) {
  // Clicks inside the day, right after it, in the month and in the year.
  struct Case {
    int position;
    const char* keys;
    const char* date;
  };
  // The positions count characters of "29.12.2026": 1 is inside the day, 2 right after it, 4
  // inside the month and 8 inside the year. Only the clicked part may change, so "03" at 4 gives
  // 29.03.2026.
  const Case cases[] = {{1, "15", "15.12.2026"},
                        {2, "15", "15.12.2026"},
                        {4, "03", "29.03.2026"},
                        {8, "2015", "29.12.2015"}};
  for (const auto& [position, keys, date] : cases) {
    DateField field("Дата", nullptr);
    field.setDate({2026, 12, 29});
    field.show();
    auto* line = field.findChild<QLineEdit*>();
    // Walks right pixel by pixel until a click would put the cursor at the wanted position, so the
    // test does not depend on the font's widths. The width ends the search, and the assertion
    // catches a position never reached.
    int left = 0;
    while (left < line->width() && CursorAt(*line, left) < position) ++left;
    ASSERT_EQ(CursorAt(*line, left), position);

    // A second click on the selected part leaves it selected.
    QTest::mouseClick(line, Qt::LeftButton, {}, {left, line->height() / 2});
    QTest::mouseClick(line, Qt::LeftButton, {}, {left, line->height() / 2});
    QTest::keyClicks(&field, keys);
    EXPECT_EQ(field.text(), date) << position;
  }
}

TEST(KeepTextStorable, ShowsWhatWillBeSaved) {
  QLineEdit edit;
  KeepTextStorable(&edit, 6);
  edit.insert("з\u02BCїв αβγ");
  // The letter apostrophe U+02BC becomes a plain one and a Greek letter becomes a question mark.
  // The limit of 6 leaves room for only the first of the three.
  EXPECT_EQ(edit.text(), "з'їв ?");
}

TEST(TextRuler, AgreesWithTheTextAsItIsDrawn) {
  const QFont font = Font(9, kBold);
  const QString text = "Українська література AVAT 12,50 №";
  // The ruler must return the width of the widest line, so the short first line adds nothing.
  // "AVAT" holds pairs that kerning draws together, which summing single letters would miss.
  EXPECT_NEAR(TextRuler(font).Width("Σ\n" + text), QFontMetrics(font).horizontalAdvance(text), 1);
}

}  // namespace
}  // namespace keron
