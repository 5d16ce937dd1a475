/*
 * Renders short topics into images and checks their pixels: colours, line sharpness on scaled
 * screens, where letters stand and how large signs come out. Most positions and sizes are read
 * from the rectangle round the ink and compared with a plain letter or digit drawn the same way.
 * The last test uses random topics and boxes to check that the picture keeps the size asked for.
 */
#include "typesetter/topic_picture.h"

#include <QBitmap>
#include <QRandomGenerator>
#include <QRegion>

#include "support/testing.h"

namespace keron {
namespace {

constexpr QSize kBox(215, 160);

// The alpha mask becomes a bitmap and the bitmap a region, whose bounds enclose all the ink. This
// works only because RenderFormula leaves the background transparent.
QRect Ink(const QString& topic) {
  const QImage picture = RenderFormula(topic, kBox, 14, Qt::black);
  return QRegion(QBitmap::fromImage(picture.createAlphaMask())).boundingRect();
}

TEST(TopicPicture, PaintsInTheGivenColours) {
  const QImage picture = DrawTopicPicture("{ \\ }", kBox, 14, Qt::red, Qt::yellow);
  EXPECT_EQ(picture.size(), kBox);
  EXPECT_EQ(picture.pixelColor(20, 25), QColor(Qt::red));  // The arrow's shaft.
  EXPECT_EQ(picture.pixelColor(20, 24), QColor(Qt::yellow));
  EXPECT_EQ(RenderFormula("a", kBox, 14, Qt::red).pixelColor(0, 0).alpha(), 0);
}

TEST(TopicPicture, KeepsItsLinesSharpOnAScaledScreen) {
  for (const qreal ratio : {1.25, 1.5, 2.0}) {
    const QImage picture = RenderFormula("{ \\ }", kBox, 14, Qt::red, ratio);
    // QSize rounds when multiplied, so 215 by 160 at 1.25 is 269 by 200.
    EXPECT_EQ(picture.size(), kBox * ratio);
    QList<int> across_shaft;
    for (int y = 0; y < picture.height(); ++y) {
      if (const int alpha = qAlpha(picture.pixel(qRound(19 * ratio), y))) across_shaft << alpha;
    }
    // The column through the shaft must hold whole opaque rows only: one at 1.25 and 1.5, two at
    // 2.0. A blurred edge would add a row of partial alpha.
    EXPECT_EQ(across_shaft, QList<int>(static_cast<int>(ratio), 255)) << ratio;
  }
}

TEST(TopicPicture, StandsGreekLettersOnTheLine) {
  for (const QString topic : {"`a", "`p", "`D", "`W"}) {
    EXPECT_NEAR(Ink(topic).bottom(), Ink("x").bottom(), 1) << topic;
  }
  EXPECT_NEAR(Ink("]`a[").bottom(), Ink("]x[").bottom(), 1);
}

// The longer side of what a sign inks, against the height of a digit of the same text. At four
// times the resolution, so that a pixel more or less at the edges does not count.
double ShareOfDigit(const QString& topic, int size) {
  const auto ink = [size](const QString& text) {
    const QImage picture = RenderFormula(text, kBox, size, Qt::black, 4);
    return QRegion(QBitmap::fromImage(picture.createAlphaMask())).boundingRect();
  };
  const QRect sign = ink(topic);
  return static_cast<double>(std::max(sign.width(), sign.height())) / ink("8").height();
}

TEST(TopicPicture, DrawsGreekCapitalsAndSignsAtTheSizeOfTheText) {
  const struct {
    QStringList topics;
    double share;
  } kCases[] = {
      {{"`D", "`W", "`G", "`S"}, 0.8},                     // Δ Ω Γ Σ
      {{"`з", "`и", "`й", "`р", "`к", "`л", "`н"}, 0.66},  // ≤ ± ≈ ∞ ← ↑ ↓
      {{"`м", "`о"}, 0.52},                                // → ↔, which are set smaller
  };
  for (const int size : {14, 10}) {
    for (const auto& [topics, share] : kCases) {
      for (const QString& topic : topics) {
        EXPECT_GE(ShareOfDigit(topic, size), share) << topic << " at size " << size;
      }
    }
  }
}

TEST(TopicPicture, SurvivesAnyTopicInAnyBox) {
  // Indexing picks UTF-16 units, so the emoji can also arrive as half of its surrogate pair.
  const QString alphabet = "{{}}\\\\^##$[[]]~<>=`¶_ ¤ўџЎ™ќa2щгя\x11\x13😀";
  // The fixed seed repeats the same topics in each run, so a failure can be reproduced.
  QRandomGenerator random(4);
  for (int round = 0; round < 5000; ++round) {
    QString topic;
    for (int left = random.bounded(71); left > 0; --left) {
      topic += alphabet[random.bounded(alphabet.size())];
    }
    const QSize box(random.bounded(1, 250), random.bounded(1, 170));
    ASSERT_EQ(DrawTopicPicture(topic, box, random.bounded(25), Qt::red, Qt::white).size(), box);
  }
  EXPECT_TRUE(RenderFormula("a", {0, -3}, 10, Qt::red).isNull());
}

}  // namespace
}  // namespace keron
