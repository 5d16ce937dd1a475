/*
 * Compares the drawn widgets pixel by pixel, mostly against pictures of a fresh board. Look grabs
 * a widget as an image, and NoticePicture draws one numbered notice for reference. The fade tests
 * choose the fade's length to suit: zero to skip it, an hour to hold it still, a few milliseconds
 * to let it run out. The remaining tests cover the title picture, the chart's date title and the
 * about box.
 */
#include <QLabel>
#include <QTest>

#include "journal/view/pictures/about_box.h"
#include "journal/view/pictures/date_title.h"
#include "journal/view/pictures/notice_board.h"
#include "journal/view/pictures/title_picture.h"
#include "support/widgets.h"
#include "typesetter/topic_picture.h"
#include "ui/colors.h"

namespace keron {
namespace {

using namespace std::chrono_literals;

QImage Look(QWidget& widget) {
  // One common format lets images be compared directly, without differences in how alpha is
  // stored.
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage NoticePicture(int number, const Settings& settings = {}) {
  NoticeBoard board{NoticeTexts(settings)};
  board.ShowPicture(number);
  return Look(board);
}

// The darkest pixel tells the ink: "r" for red, "b" for black, "-" for none.
QString InkOfLines(const QImage& picture) {
  QString inks;
  // Each text line is 28 pixels high. Counting from 1 leaves out the top 28 rows, where the header
  // is.
  for (int line = 1; line <= kNoticeLineCount; ++line) {
    QRgb darkest = color::kFace.rgb();
    for (int y = 28 * line; y < 28 * (line + 1); ++y) {
      // With equal alpha, the smallest packed value is the one with the least red, then green,
      // then blue.
      for (int x = 0; x < picture.width(); ++x) darkest = std::min(darkest, picture.pixel(x, y));
    }
    inks += darkest == color::kFace.rgb() ? '-' : qRed(darkest) == qBlue(darkest) ? 'b' : 'r';
  }
  return inks;
}

TEST(NoticeBoard, SignsEachNoticeWithItsLastLineButNotTheHeader) {
  const Settings settings{.attribution = "Автор"};
  // The black line is the attribution, which follows the last red line. Notice 1 carries none.
  const std::pair<int, QString> kCases[] = {{1, "rrrr-"}, {2, "rb---"}, {3, "rrrb-"}, {7, "rrrrb"}};
  for (const auto& [number, inks] : kCases) {
    EXPECT_EQ(InkOfLines(NoticePicture(number, settings)), inks) << number;
  }
}

TEST(NoticeBoard, ShrinksALineThatWouldRunOffTheBoard) {
  // The sixth ends in a line that is too long only in italics.
  for (const QImage& picture :
       {NoticePicture(3, {.attribution = QString(25, u'Ш')}), NoticePicture(6)}) {
    // Text that ran off the board would leave ink in this column near the right edge.
    for (int y = 0; y < picture.height(); ++y) ASSERT_EQ(picture.pixelColor(219, y), color::kFace);
  }
}

// The announcements are pictures 3 to 7, and a step beyond either end does nothing.
TEST(NoticeBoard, StepsThroughTheAnnouncementsOnly) {
  NoticeBoard board(NoticeTexts({}), nullptr, 0ms);
  EXPECT_FALSE(board.CanStepBack());
  board.StepBack();
  EXPECT_EQ(Look(board), NoticePicture(3));

  for (int number = 4; number <= 7; ++number) {
    EXPECT_TRUE(board.CanStepForward());
    board.StepForward();
    EXPECT_EQ(Look(board), NoticePicture(number));
  }
  EXPECT_FALSE(board.CanStepForward());
  board.StepForward();

  board.ShowPicture(kSupportPicture);
  // The support picture does not disturb the place among the announcements, so this step goes from
  // 7 to 6. The topic then hides picture 6, and ShowAnnouncement brings it back.
  board.StepBack();
  board.ShowTopic("Дроби");
  board.ShowAnnouncement();
  EXPECT_EQ(Look(board), NoticePicture(6));
}

TEST(NoticeBoard, ASecondStepOrATopicTakesOverFromAFade) {
  NoticeBoard board(NoticeTexts({}), nullptr, 1h);
  board.StepForward();
  EXPECT_EQ(Look(board), NoticePicture(3));

  // With an hour to run, the fade stands still until its time is set by hand.
  auto* fade = board.findChild<QVariantAnimation*>();
  fade->setCurrentTime(fade->duration() / 2);
  const QImage halfway = Look(board);
  EXPECT_NE(halfway, NoticePicture(3));
  EXPECT_NE(halfway, NoticePicture(4));
  board.StepForward();
  // The new fade starts from the blend in sight and does not jump to picture 3 or 4.
  EXPECT_EQ(Look(board), halfway);

  // Showing a picture outright ends the fade at once.
  board.ShowPicture(kInstitutionPicture);
  EXPECT_EQ(Look(board), NoticePicture(1));
}

TEST(NoticeBoard, AFadeEndsByItselfOnTheNewPicture) {
  NoticeBoard board(NoticeTexts({}), nullptr, 20ms);
  board.StepForward();
  const QImage next = NoticePicture(4);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Look(board) == next; }));
}

// The picture in sight is kept when shown again, but not once its texts have changed.
TEST(NoticeBoard, ShowsAPictureAgainWithItsNewTexts) {
  NoticeBoard board{NoticeTexts({})};
  board.ShowPicture(3);
  board.ShowPicture(3);
  EXPECT_EQ(Look(board), NoticePicture(3));

  const Settings settings{.attribution = "Автор"};
  // New texts have to make the board draw number 3 again, although that number is already in
  // sight.
  board.SetTexts(NoticeTexts(settings));
  board.ShowPicture(3);
  EXPECT_EQ(Look(board), NoticePicture(3, settings));
  EXPECT_NE(Look(board), NoticePicture(3));
}

TEST(NoticeBoard, ShowsATopicTypesetAndNothingOfWhatWasThere) {
  NoticeBoard board{NoticeTexts({})};
  // The empty topic comes second, so remains of the first formula would show.
  for (const QString topic : {"Система {x+y=2^x-y=0}", ""}) {
    board.ShowTopic(topic);
    EXPECT_EQ(Look(board).copy(0, 20, 215, 160),
              DrawTopicPicture("¤Тема: " + topic, {215, 160}, 14, color::kMaroon, color::kFace)
                  .convertToFormat(QImage::Format_RGB32));
  }
}

TEST(TitlePicture, ShowsTheYearOnAFramedGradient) {
  SKIP_WITHOUT(kSystemFontsOffscreen);
  TitlePicture title;
  title.SetYear("2025-26");
  const QImage picture = Look(title);
  // At x = 35 the corner rows are still background, while row 110 below is already gradient, so
  // the frame's corners are cut away.
  for (const QPoint outside : {QPoint(5, 5), {35, 35}, {322, 35}, {35, 212}, {322, 212}}) {
    EXPECT_EQ(picture.pixelColor(outside), color::kFace);
  }
  EXPECT_EQ(picture.pixelColor(26, 110), QColor(128, 64, 128));
  EXPECT_EQ(picture.pixelColor(35, 110), QColor(223, 224, 208));

  title.SetYear("2026-27");
  EXPECT_NE(Look(title), picture);
}

TEST(ChartDateTitle, NamesTheDayInUkrainian) {
  EXPECT_EQ(ChartDateTitle({2026, 1, 4}, DateTitleEnding::kGreeting),
            QStringList({"4 січня,", "неділя.", "Успішного дня!"}));
  EXPECT_EQ(ChartDateTitle({2025, 12, 29}, DateTitleEnding::kYear),
            QStringList({"29 грудня,", "понеділок.", "2025 рік"}));
}

TEST(AboutBox, ShowsLongCreditsWholeAndApart) {
  // The tags in the name must appear as typed, which is why the label's format is checked to be
  // plain text.
  const Settings settings{.administrator = "<b>Іваненко</b>",
                          .credits = {"Розробник цієї програми:", "районний відділ освіти", ""}};
  QWidget main_window;
  ModalAnswers answers;
  // The answer is queued before the box opens, because ShowAboutBox blocks until the OK click
  // closes it.
  answers.Expect([&](QWidget& box) {
    const QRect first = Find<QLabel>(box, settings.credits[0])->geometry();
    const QRect second = Find<QLabel>(box, settings.credits[1])->geometry();
    EXPECT_LT(first.right(), second.left());
    EXPECT_TRUE(box.rect().contains(second));
    EXPECT_EQ(Find<QLabel>(box, settings.administrator)->textFormat(), Qt::PlainText);
    Click(box, "OK");
  });
  ShowAboutBox(settings, &main_window);
}

}  // namespace
}  // namespace keron
