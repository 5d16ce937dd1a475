// The small pictures of toolbars and buttons, and the button that shows one.
#pragma once

#include <QColor>
#include <QToolButton>

namespace keron {

// The values are character codes of the embedded Font Awesome.
enum class Glyph : char16_t {
  kAverages = 0xf1ec,
  kBarChart = 0xf080,
  kCalendar = 0xf073,
  kCard = 0xf044,
  kCheck = 0xf00c,
  kCheckBox = 0xf046,
  kClassReport = 0xf0c0,
  kClose = 0xf00d,
  kDown = 0xf0d7,
  kEnlarge = 0xf2d0,
  kExport = 0xf1c3,
  kFilter = 0xf0b0,
  kKey = 0xf084,
  kLeft = 0xf0d9,
  kList = 0xf03a,
  kManual = 0xf02d,
  kMethodicalForms = 0xf0ce,
  kOpen = 0xf07c,
  kPaste = 0xf0ea,
  kPieChart = 0xf200,
  kPrint = 0xf02f,
  kPupilReport = 0xf007,
  kQuestion = 0xf128,
  kRestore = 0xf2d2,
  kRight = 0xf0da,
  kSave = 0xf0c7,
  kSchoolReport = 0xf19c,
  kSend = 0xf1d8,
  kServer = 0xf108,
  kSort = 0xf160,
  kSwap = 0xf0ec,
  kTeacherPreset = 0xf2bb,
  kTeacherReport = 0xf19d,
  kTrash = 0xf1f8,
  kUndo = 0xf0e2,
  kUp = 0xf0d8,
};

QFont GlyphFont(int pixels);
inline QString GlyphText(Glyph glyph) { return QChar(static_cast<char16_t>(glyph)); }

struct GlyphLook {
  int pixels = 16;
  QColor color = Qt::black;
  QColor hover = Qt::blue;
  bool bold_hover = false;
  QColor pressed;       // The hover colour, unless given.
  bool framed = false;  // Drawn as a push button, not bare on its background.
};

// The hint is the tool tip and the name under which screen readers and tests find the button.
class GlyphButton : public QToolButton {
  Q_OBJECT

 public:
  GlyphButton(Glyph glyph, const QString& hint, QWidget* parent, GlyphLook look = {});

  Glyph glyph() const { return glyph_; }
  void SetGlyph(Glyph glyph);

  const GlyphLook& look() const { return look_; }
  void SetColor(QColor color);

  void SetHint(const QString& hint);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor CurrentColor() const;

  Glyph glyph_;
  GlyphLook look_;
};

}  // namespace keron
