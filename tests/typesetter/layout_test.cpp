/*
 * Checks how FormulaRender turns a topic's markup into drawing steps: glyphs, lines and arcs with
 * pixel positions. Small helpers flatten the steps into strings, so a case is one line of input
 * and expected text, and a failure shows the whole layout. The order of the steps counts in these
 * strings. The roomy frame serves the cases about placing, symbols and styles; the narrow board
 * forces topics to wrap or shrink.
 */
#include "typesetter/layout.h"

#include "support/testing.h"

namespace keron::typesetter {
namespace {

// At size 14 a cell is 11 pixels wide. The first line is at y = 6, or at 16 in a tall topic.
constexpr TopicFrame kRoomy{{600, 300}, 14, true};
// At size 14 a line here holds 17 cells: they run from x = 11 to 198, while an 18th would end at
// 209 and no longer fits.
constexpr TopicFrame kBoard{{215, 160}, 14, true};

// Gives one character per glyph, so a position in this string is also the glyph's index in the
// steps. Spaces produce no glyph and are missing here.
QString Characters(const DrawingSteps& steps) {
  QString text;
  for (const GlyphStep& glyph : steps.glyphs) text += QChar(glyph.character);
  return text;
}

// Writes each glyph with its top left corner, as "a@11,6".
QString Places(const DrawingSteps& steps) {
  QStringList places;
  for (const GlyphStep& glyph : steps.glyphs) {
    places << QChar(glyph.character) +
                  QString("@%1,%2").arg(glyph.top_left.x()).arg(glyph.top_left.y());
  }
  return places.join(' ');
}

// Lists the lines first, as "x1,y1-x2,y2", and then the arcs by the corner of their box, as
// "(x,y)". Line widths and arc angles are left out, so these tests do not notice a change in them.
QString Strokes(const DrawingSteps& steps) {
  QStringList strokes;
  for (const auto& [line, width] : steps.lines) {
    strokes << QString("%1,%2-%3,%4").arg(line.x1()).arg(line.y1()).arg(line.x2()).arg(line.y2());
  }
  for (const ArcStep& arc : steps.arcs)
    strokes << QString("(%1,%2)").arg(arc.box.x()).arg(arc.box.y());
  return strokes.join(' ');
}

TEST(TopicLayout, PlacesEveryConstruct) {
  // In the fraction {a+b\c}d the numerator takes three cells from x = 16 to 49, which is also the
  // bar. The c is centred below it at 16 + 11 = 27, and d follows 5 pixels after the bar, at 54.
  // An index is 7 pixels wide: in H[2]O the 2 stands at 22 and the O at 29. An unclosed index runs
  // on, so in "x[1 2" the 2 comes after another 7 for the space, at 36.
  const struct {
    QString topic, places, strokes;
  } kCases[] = {
      {"a b_c¶d", "a@11,6 b@33,6 c@55,6 d@11,28", ""},
      {"H[2]O]+[", "H@11,6 2@22,15 O@29,6 +@40,4", ""},
      {"x]ab[~[c]y", "x@11,6 a@22,4 b@29,4 c@22,15 y@36,6", ""},
      {"x[1 2", "x@11,6 1@22,15 2@36,15", ""},
      {"{a+b\\c}d", "a@16,5 +@27,5 b@38,5 c@27,27 d@54,16", "16,25-49,25"},
      {"{a\\b + c}", "b@16,27 +@27,27 c@38,27 a@27,5", "16,25-49,25"},
      {"{]2[\\a}", "2@27,3 a@19,27", "16,25-34,25"},
      {"{t\\ }", "t@16,5", "16,25-27,25 27,25-24,23 27,25-24,27"},
      {"{t\\=}", "t@16,5",
       "16,25-27,25 27,25-24,23 27,25-24,27 27,29-16,29 16,29-19,27 16,29-19,31"},
      {"{a^bc}", "b@16,27 c@27,27 a@16,5", "14,13-14,23 14,30-14,42 (14,10) (14,38) (7,20) (7,27)"},
      {"#3 x#y", "3@16,3 x@33,6 y@44,6", "18,16-22,14 22,14-25,22 25,22-30,6 30,6-43,6"},
      {"{#2x#\\a}", "x@38,5 a@27,27", "23,15-27,13 27,13-30,21 30,21-35,5 35,5-48,5 16,25-49,25"},
      {"$]b[~[a]x[1]", "b@22,1 a@22,38 x@29,16 1@40,25", "16,14-16,41 (16,11) (11,38)"},
      {"$][x]2[", "x@22,16 2@33,14", "16,14-16,41 (16,11) (11,38)"},
      {"<=a>=", "<@11,6 a@22,6 >@33,6", "13,22-21,22 35,22-43,22"},
      {"Ўaќb™c", "a@11,6 b@22,6 c@33,6", "11,7-22,7 27,8-32,5 (35,6)"},
      {"`p`з`+`,", "π@11,6 ≤@22,6 +@33,1 ,@44,-10", ""},
      // Markup right after other markup.
      {"{1\\2}{3\\4}]5[", "1@16,5 2@16,27 3@37,5 4@37,27 5@53,14", "16,25-27,25 37,25-48,25"},
      {"{1\\2}{a^b}", "1@16,5 2@16,27 a@37,5 b@37,27",
       "16,25-27,25 35,13-35,23 35,30-35,42 (35,10) (35,38) (28,20) (28,27)"},
      {"Ў`a", "α@11,6", "11,7-22,7"},
  };
  for (const auto& [topic, places, strokes] : kCases) {
    const DrawingSteps steps = FormulaRender(topic, kRoomy);
    EXPECT_EQ(Places(steps), places) << topic;
    EXPECT_EQ(Strokes(steps), strokes) << topic;
  }
}

TEST(TopicLayout, ReadsSymbolsAndEscapes) {
  // Characters come in drawing order, which puts the wider part of a fraction first: in the case
  // with braces the two letters below the bar precede the one above it. Doubled square brackets
  // stand for plain ones.
  const std::pair<QString, QString> kCases[] = {
      {"`a`b`g`w`D`S`W", "αβγωΔΣΩ"},
      {"`з`и`й`к`л`м`н`о`п`р", "≤±≈←↑→↓↔♥∞"},
      {"`г`Г", "ґҐ"},
      {"`^`Р`№`О`°", "⊥∠≠∈°"},
      {"{`a\\`b`g}", "βγα"},
      {"[[0;1]]", "[0;1]"},
  };
  for (const auto& [topic, shown] : kCases)
    EXPECT_EQ(Characters(FormulaRender(topic, kRoomy)), shown);
}

TEST(TopicLayout, DrawsMalformedMarkupAsItIsWritten) {
  // Each topic lacks a part that its markup needs, such as a closing brace, a denominator or the
  // braces themselves. It must come out character for character and without strokes.
  for (const QString topic :
       {"{a}", "{a", "a}", "{a\\b", "{\\b}", "{a^}", "#2x", "##", "5$", "~5", "a`", "a\\b^c"}) {
    const DrawingSteps steps = FormulaRender(topic, kRoomy);
    EXPECT_EQ(Characters(steps), topic);
    EXPECT_EQ(Strokes(steps), "") << topic;
  }
  // Broken markup does not spoil what follows: the first braces are drawn as text, and the
  // fraction after them is still laid out.
  EXPECT_EQ(Characters(FormulaRender(u"{a}{1\\2}", kRoomy)), "{a}12");
  EXPECT_EQ(Characters(FormulaRender(u"ў¤a", kRoomy)), "¤a");
}

TEST(TopicLayout, SizesAndStylesItsGlyphs) {
  using enum TextStyle;
  std::vector<std::pair<TextStyle, int>> looks;
  // Ten glyphs are drawn, one for each entry below. After "¤a¤b" the a is bold and the b italic
  // again, and an underscore ends the underlining of c before d. An index has size 8, and the last
  // two symbols have sizes of their own, 13 and 11.
  for (const GlyphStep& glyph : FormulaRender(u"¤a¤b ўc_d ¤џe ¤ўf ]g[`p`D`м", kRoomy).glyphs) {
    looks.emplace_back(glyph.style, glyph.size);
  }
  EXPECT_EQ(looks, (decltype(looks){{kBold, 14},
                                    {kItalic, 14},
                                    {kUnderlined, 14},
                                    {kItalic, 14},
                                    {kBoldItalic, 14},
                                    {kItalic, 14},
                                    {kItalic, 8},
                                    {kItalic, 14},
                                    {kItalic, 13},
                                    {kUpright, 11}}));
}

TEST(TopicLayout, GivesWideLettersAnExtraPixelOnlyWhenAsked) {
  // The wide letter takes 12 pixels, so a stands at 23 instead of 22. The bold b takes 12 as well,
  // which moves c from 45 to 46. With the flag off, all four stand 11 apart.
  EXPECT_EQ(Places(FormulaRender(u"щa¤bc", kRoomy)), "щ@11,6 a@23,6 b@34,6 c@46,6");
  EXPECT_EQ(Places(FormulaRender(u"щa¤bc", {kRoomy.box, 14, false})),
            "щ@11,6 a@22,6 b@33,6 c@44,6");
}

TEST(TopicLayout, WrapsWholeWordsAndWholeFormulas) {
  // The d shows where the wrapped part landed. In the first case "def" alone moves down and d
  // opens the line at x = 11. The underscore ties "abc_def" together, so all of it moves and d
  // stands four cells in, at 11 + 44 = 55. The formula moves as a whole, with its numerator
  // starting 5 pixels in, at 16.
  const std::pair<QString, QPoint> kCases[] = {
      {"1234567890 abc def", {11, 28}},
      {"1234567890 abc_def", {55, 28}},
      {"1234567890 {d + a + b\\c}", {16, 49}},
  };
  for (const auto& [topic, place] : kCases) {
    const DrawingSteps steps = FormulaRender(topic, kBoard);
    EXPECT_EQ(steps.glyphs.at(Characters(steps).indexOf('d')).top_left, place) << topic;
  }
}

TEST(TopicLayout, ShrinksUntilItFitsButNoFurtherThanTheSmallestSize) {
  // The pairs of 17 and 18 letters, and of five and six short lines, sit on either side of a
  // limit, the first of width and the second of height. A fraction makes its line taller, so four
  // lines with one already need size 12.
  const std::pair<QString, int> kCases[] = {
      {"", 14},
      {QString(17, 'a'), 14},
      {QString(18, 'a'), 13},
      {"Тема: " + QString(22, 'a'), 10},
      {QString("a¶ ").repeated(5), 14},
      {QString("a¶ ").repeated(6), 13},
      {"{1\\2}¶ a¶ a¶ a", 12},
      {QString(70, 'a'), kSmallestSize},
  };
  for (const auto& [topic, size] : kCases)
    EXPECT_EQ(FormulaRender(topic, kBoard).size, size) << topic;

  // Even at the smallest size a topic that is too long keeps all its glyphs, and the last one
  // still starts inside the board.
  const DrawingSteps overlong = FormulaRender(QString(70, 'a'), kBoard);
  EXPECT_EQ(overlong.glyphs.size(), 70);
  EXPECT_TRUE(QRect({}, kBoard.box).contains(overlong.glyphs.back().top_left));
}

}  // namespace
}  // namespace keron::typesetter
