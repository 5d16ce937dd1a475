#include "journal/card/card_fields.h"

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr int kFieldHeight = 22;
constexpr int kCaptionHeight = 14;

// Puts the field at its place, under its caption if it has one.
template <typename Field>
Field* Place(Field* field, QRect place, const QString& caption = {}) {
  field->setGeometry(place);
  if (!caption.isEmpty()) {
    QLabel* label = NewLabel(caption, field->parentWidget());
    label->setFont(Font(8));
    label->setGeometry(place.x() + 1, place.y() - kCaptionHeight, label->sizeHint().width(),
                       kCaptionHeight);
  }
  return field;
}

PickCombo* NewChoice(const QString& name, QWidget* card, QPoint at, int width, bool captioned) {
  auto* combo = new PickCombo(name, card);
  combo->setFont(Font(9));
  SetBackground(combo, color::kChoiceField);
  return Place(combo, {at, QSize(width, kFieldHeight)}, captioned ? name : QString());
}

DateField* NewDateField(QWidget* card) {
  auto* field = new DateField("Дата", card);
  field->setFont(Font(9));
  SetBackground(field, color::kChoiceField);
  return field;
}

QPushButton* NewButton(const QString& text, QWidget* card, FontStyle style) {
  auto* button = new QPushButton(text, card);
  button->setFont(Font(8, style));
  button->setAutoDefault(true);  // So that Enter presses it while it has the focus.
  SetTextColor(button, color::kNavy);
  return button;
}

GlyphButton* NewCornerGlyph(Glyph glyph, const QString& hint, QWidget* card, int left,
                            GlyphLook look) {
  look.pixels = 14;
  return Place(new GlyphButton(glyph, hint, card, look), {left, 19, 20, 20});
}

}  // namespace

CardFields::CardFields(QWidget* card, CardRows& rows)
    : school(NewChoice("Школа", card, {10, 36}, 76, true)),
      class_number(NewChoice("Клас", card, {94, 36}, 48, true)),
      letter(NewChoice("Літера", card, {144, 36}, 42, false)),
      subgroup(NewChoice("Підгрупа", card, {188, 36}, 42, false)),
      subject(NewChoice("Навчальний предмет", card, {10, 74}, 255, true)),
      teacher(NewChoice("Учитель", card, {10, 112}, 255, true)),
      kind(NewChoice("Вид контролю", card, {10, 150}, 148, true)),
      date(Place(NewDateField(card), {164, 150, 101, kFieldHeight}, "Дата")),
      topic(Place(new TopicEdit(card), {10, 187, 255, 36}, "Тема")),
      marks(Place(new MarksGrid("Оцінки", rows, card), {{275, 40}, MarksGrid::kSize})),
      tall_marks(new MarksGrid("Оцінки всього класу", rows, card->parentWidget())),
      pin(Place(new PinField("Пароль", card), {52, 227, 52, kFieldHeight})),
      ok(Place(NewButton("OK", card, kBold), {110, 226, 48, 24})),
      previous(Place(NewButton("Попередні дані", card, kRegular), {164, 226, 101, 24})),
      preset(NewCornerGlyph(Glyph::kTeacherPreset, "Налаштування вчителя", card, 275,
                            {.color = color::kNavy})),
      class_report(NewCornerGlyph(Glyph::kClassReport, "попередні моніторинги", card, 484,
                                  {.bold_hover = true})),
      enlarge(NewCornerGlyph(Glyph::kEnlarge, "Увесь список", card, 510, {.hover = color::kRed})),
      close(NewCornerGlyph(Glyph::kClose, "Закрити", card, 536, {.hover = color::kRed})),
      pupil_count(NewLabel("0", card, {235, 36, 30, kFieldHeight})) {
  SetBackground(school, QColor(255, 160, 160));
  NewLabel("Пароль", card, {11, 227, 40, kFieldHeight})->setFont(Font(8));
  pin->setFont(Font(9));
  SetBackground(pin, color::kPinField);

  pupil_count->setToolTip("Кількість учнів");
  pupil_count->setFont(Font(9, kBold));
  pupil_count->setAlignment(Qt::AlignCenter);
  pupil_count->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  tall_marks->move(card->pos() + marks->pos());
  tall_marks->hide();
}

}  // namespace keron
