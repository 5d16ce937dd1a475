/*
 * Reads the manual from the program's resources and writes it into a text document. WriteManual
 * splits the text into lines and passes each to FormatHelpLine, which writes plain text, styled
 * fields or a formula with its picture; FormatOf turns the style words into a character format. If
 * the resource does not open, the document stays as it was.
 */
#include "journal/view/help/manual.h"

#include <QBitmap>
#include <QFile>
#include <QMap>
#include <QTextCursor>
#include <QTextDocument>

#include "typesetter/topic_picture.h"
#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

constexpr int kTextPixels = 13;
constexpr int kExamplePoints = 12;
constexpr QSize kExampleBox(135, 50);

QString GlyphNamed(const QString& name) {
  static const QMap<QString, Glyph> kGlyphs = {
      {"averages", Glyph::kAverages},
      {"card", Glyph::kCard},
      {"check-box", Glyph::kCheckBox},
      {"class-report", Glyph::kClassReport},
      {"enlarge", Glyph::kEnlarge},
      {"export", Glyph::kExport},
      {"filter", Glyph::kFilter},
      {"key", Glyph::kKey},
      {"methodical-forms", Glyph::kMethodicalForms},
      {"open", Glyph::kOpen},
      {"paste", Glyph::kPaste},
      {"pie-chart", Glyph::kPieChart},
      {"print", Glyph::kPrint},
      {"pupil-report", Glyph::kPupilReport},
      {"save", Glyph::kSave},
      {"school-report", Glyph::kSchoolReport},
      {"send", Glyph::kSend},
      {"server", Glyph::kServer},
      {"teacher-report", Glyph::kTeacherReport},
      {"trash", Glyph::kTrash},
  };
  // An unknown name is shown as plain text.
  return kGlyphs.contains(name) ? GlyphText(kGlyphs[name]) : name;
}

QTextCharFormat FormatOf(const QStringList& style) {
  QTextCharFormat format;
  QFont font = PixelFont(kTextPixels);
  for (const QString& word : style) {
    // A word that is no number converts to 0 and leaves the font alone. In "9 navy" the first word
    // sets the size and the second the colour.
    if (const int points = word.toInt()) font = Font(points);
    if (QColor::isValidColorName(word)) format.setForeground(QColor(word));
  }
  // This replaces the whole font, so bold, italic and the rest have to be set after it.
  if (style.contains("glyph")) font = GlyphFont(font.pixelSize());
  font.setBold(style.contains("bold"));
  font.setItalic(style.contains("italic"));
  font.setUnderline(style.contains("underline"));
  if (style.contains("tight")) font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
  format.setFont(font);
  return format;
}

// Without the blank rows above and below the ink.
QImage Trimmed(const QImage& picture) {
  // The mask marks the painted pixels. Ink of 10 rows from row 20 gives a copy of 16 rows from row
  // 17, three spare on either side.
  const QRect ink = QRegion(QBitmap::fromImage(picture.createAlphaMask())).boundingRect();
  return picture.copy(0, ink.top() - 3, picture.width(), ink.height() + 6);
}

void WriteExample(QTextCursor& cursor, const QString& markup, const QString& meaning) {
  QTextBlockFormat block;
  block.setTabPositions({{105, QTextOption::LeftTab}});
  // Replaces the paragraph's format as a whole, its bottom margin included.
  cursor.setBlockFormat(block);
  cursor.insertText(markup + "\t", FormatOf({"navy"}));

  // A line fills one block and has at most one picture, so the block number makes a unique name.
  const QUrl name(QString("example:%1").arg(cursor.blockNumber()));
  cursor.document()->addResource(
      QTextDocument::ImageResource, name,
      Trimmed(RenderFormula(markup, kExampleBox, kExamplePoints, color::kMaroon)));
  QTextImageFormat image;
  image.setName(name.toString());
  image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  cursor.insertImage(image);
  cursor.insertText(meaning, FormatOf({"9"}));
}

void FormatHelpLine(QTextCursor& cursor, const QString& line) {
  if (!line.startsWith(u'@')) return cursor.insertText(line, FormatOf({}));

  const QStringList fields = line.sliced(1).split(u'|');
  const QStringList style = fields[0].split(u' ');
  const QString styled = fields.value(1);
  if (style.contains("formula")) return WriteExample(cursor, styled, fields.value(2));

  cursor.insertText(style.contains("glyph") ? GlyphNamed(styled) : styled, FormatOf(style));
  // With four fields the third is bold and the last plain; with three, the last alone follows the
  // styled text.
  if (fields.size() > 3) cursor.insertText(fields[2], FormatOf({"bold"}));
  if (fields.size() > 2) cursor.insertText(fields.last(), FormatOf({}));
}

}  // namespace

void WriteManual(QTextDocument& document) {
  QFile file(":/help/manual.txt");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;

  document.setDefaultFont(PixelFont(kTextPixels));
  QTextBlockFormat paragraph;
  paragraph.setBottomMargin(3);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const QString& line : QString::fromUtf8(file.readAll()).trimmed().split(u'\n')) {
    // A new document already has one block, which takes the first line. Line n thus becomes block
    // n, counted from 0, as the help window's links expect.
    if (!cursor.atStart()) cursor.insertBlock(paragraph, FormatOf({}));
    FormatHelpLine(cursor, line);
  }
  cursor.endEditBlock();
}

}  // namespace keron
