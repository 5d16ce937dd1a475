/*
 * Shows the manual in a real HelpWindow and checks its links, glyphs and size. The fixture finds
 * the window's text edit first and then calls ShowManual, so the tests start on a filled document.
 * They address the manual by block number, so adding or removing a line of it shifts the numbers
 * expected here.
 */
#include "journal/view/help/help_window.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "support/widgets.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

class Help : public testing::Test {
 protected:
  Help() { window_.ShowManual(); }

  QTextBlock Line(int number) const { return text_->document()->findBlockByNumber(number); }

  // Both rectangles are in viewport coordinates, so this follows the scroll position.
  bool IsInSight(int line) const {
    return text_->viewport()->rect().contains(text_->cursorRect(QTextCursor(Line(line))));
  }

  QWidget main_window_;
  HelpWindow window_{&main_window_};
  QTextEdit* text_ = Find<QTextEdit>(window_);
};

TEST_F(Help, EachLinkBringsItsHeadingIntoSightFromEitherEnd) {
  SKIP_WITHOUT(kSystemFontsOffscreen);
  const struct {
    QString link;
    int line;
    QString heading;
  } kSections[] = {
      {"Опис таблиці", 12, "Опис головної таблиці"},
      {"Налаштування", 30, "Підготовчий  етап  роботи"},
      {"Редагування", 78, "Редагування файлів моніторингів"},
      {"Обробка даних", 124, "Обробка результатів моніторингів"},
      {"Робота у мережі", 244, "Робота  у  мережі"},
  };
  QScrollBar* bar = text_->verticalScrollBar();
  for (const auto& [link, line, heading] : kSections) {
    EXPECT_TRUE(Line(line).text().contains(heading)) << link;
    // Starting from both ends makes the link scroll down as well as up.
    for (const int start : {0, bar->maximum()}) {
      bar->setValue(start);
      Click(window_, link);
      EXPECT_TRUE(IsInSight(line)) << link;
      // The marker must stand level with the link just clicked.
      EXPECT_EQ(Find<QLabel>(window_, "■")->y(), Find(window_, link)->y());
    }
    // A heading that wrapped would take more than one layout line.
    EXPECT_EQ(Line(line).layout()->lineCount(), 1) << link;
  }

  // Reopening goes back to the top, wherever the last link led.
  window_.close();
  window_.ShowManual();
  EXPECT_TRUE(IsInSight(0));
}

TEST_F(Help, ShowsGlyphsInPlaceOfTheirNamesAndNoStyleMarks) {
  EXPECT_EQ(Line(158).text(), GlyphText(Glyph::kClassReport));
  EXPECT_EQ(Line(261).text(), GlyphText(Glyph::kSend) + "       -     передача даних");
  // A style mark left behind would show as an @, a | or a lower-case Latin word at the start of a
  // line.
  EXPECT_EQ(text_->toPlainText().indexOf(QRegularExpression("[@|]|\n[a-z][a-z-]+[ \n]")), -1);
}

TEST_F(Help, ChangesOnlyItsHeight) {
  window_.resize(700, 500);
  EXPECT_EQ(window_.size(), QSize(553, 500));
}

}  // namespace
}  // namespace keron
