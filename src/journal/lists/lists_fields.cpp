/*
 * Creates the widgets of the lists panel at fixed pixel places and defines the spin box for the
 * list's length. Small helpers make a widget, place it and hand back its pointer, so the
 * ListsFields constructor can build nearly everything in its initializer list; its body then adds
 * texts, colours and choice items. The widgets hang on the panel or on a group box inside it, and
 * Qt deletes them with their parents. No signals are connected here.
 */
#include "journal/lists/lists_fields.h"

#include <QKeyEvent>
#include <QRadioButton>

#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr int kFieldHeight = 22;

// Returns the pointer with its own type, so a new widget can be placed and stored in a typed
// member in one expression.
template <typename Field>
Field* Place(Field* field, QRect place) {
  field->setGeometry(place);
  return field;
}

PickCombo* NewChoice(const QString& name, QWidget* parent, QPoint at, int width, QColor color) {
  auto* combo = new PickCombo(name, parent);
  combo->setFont(Font(9));
  SetBackground(combo, color);
  return Place(combo, {at, QSize(width, kFieldHeight)});
}

// Ids count up from 0 in the order of the list, and the panel casts them to enums. "Предмети"
// stands third, gets id 2 and so means ListMode::kSubjects. Reordering the buttons without the
// enum would choose the wrong mode.
QButtonGroup* NewRadioButtons(QWidget* box,
                              std::initializer_list<std::pair<const char*, QRect>> buttons) {
  auto* group = new QButtonGroup(box);
  int id = 0;
  for (const auto& [text, place] : buttons) {
    group->addButton(Place(new QRadioButton(text, box), place), id++);
  }
  return group;
}

// The tools form one column at x 519, just right of the grid, which ends at 510. Size and frame
// are set here whatever look is passed in.
GlyphButton* NewTool(Glyph glyph, const QString& hint, QWidget* panel, int top,
                     GlyphLook look = {.color = color::kNavy}) {
  look.pixels = 18;
  look.framed = true;
  return Place(new GlyphButton(glyph, hint, panel, look), {519, top, 30, 28});
}

GlyphButton* NewSmallGlyph(Glyph glyph, const QString& hint, QWidget* parent, QPoint at,
                           GlyphLook look) {
  look.pixels = 14;
  return Place(new GlyphButton(glyph, hint, parent, look), {at, QSize(20, 20)});
}

}  // namespace

LengthBox::LengthBox(QWidget* parent) : QSpinBox(parent) {
  setAccessibleName("Кількість рядків");
  setFont(Font(9, kBold));
  // On the way to "30", a "3" would cut the list to three rows.
  setKeyboardTracking(false);
}

// The special text is cleared because Qt shows it in place of the minimum: a blank left by
// ShowCount would hide a length of 1. The range must be set before the value, or a range of 5 to 5
// left from a count would hold a length of 30 down to 5. The upper limit grows with a list that is
// already longer than kMostRows.
void LengthBox::ShowLength(int length) {
  const QSignalBlocker blocker(this);
  setSpecialValueText({});
  setRange(1, std::max(length, ListDraft::kMostRows));
  setValue(length);
}

// A range of a single number forces the value to it and leaves the arrows nothing to do: a count
// of 12 gives 12 to 12. Without a count the value is 0, shown as a blank through the special text,
// while a real count of 0 still reads "0".
void LengthBox::ShowCount(std::optional<int> count) {
  const QSignalBlocker blocker(this);
  setSpecialValueText(count ? "" : " ");
  setRange(count.value_or(0), count.value_or(0));
}

// The base class goes first: on Enter it takes over the typed number and sends valueChanged, so
// the list has its new length before Settled moves the focus.
void LengthBox::keyPressEvent(QKeyEvent* event) {
  QSpinBox::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit Settled();
}

void LengthBox::mouseReleaseEvent(QMouseEvent* event) {
  QSpinBox::mouseReleaseEvent(event);
  emit Settled();
}

// A wheel turned in passing must not cut names off the list.
void LengthBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

// Members are initialized in the order of their declaration, not of this list. The group boxes
// must therefore be declared before the buttons and choices inside them, and grid before ticks,
// which copies its geometry. Creation order is also Qt's default Tab order.
ListsFields::ListsFields(QWidget* panel, ListDraft& draft)
    : institution(NewLabel({}, panel, {8, 23, 156, 32})),
      year(NewChoice("Навчальний рік", panel, {8, 59}, 156, QColor(160, 255, 160))),
      mode_box(Place(new QGroupBox(panel), {8, 83, 156, 50})),
      modes(NewRadioButtons(mode_box, {{"Учні", {6, 6, 66, 20}},
                                       {"Учителі", {6, 27, 66, 20}},
                                       {"Предмети", {76, 6, 78, 20}},
                                       {"Об'яви", {76, 27, 78, 20}}})),
      class_box(Place(new QGroupBox("Клас", panel), {8, 135, 156, 50})),
      class_number(NewChoice("Клас", class_box, {6, 22}, 50, color::kChoiceField)),
      letter(NewChoice("Літера", class_box, {59, 22}, 44, color::kChoiceField)),
      subgroup(NewChoice("Підгрупа", class_box, {106, 22}, 44, color::kChoiceField)),
      class_list(NewChoice("Список класів", panel, {8, 191}, 92, color::kWhite)),
      class_count(NewLabel({}, panel, {104, 191, 36, kFieldHeight})),
      with_subgroups(Place(new QCheckBox(panel), {146, 191, 18, kFieldHeight})),
      length(Place(new LengthBox(panel), {104, 217, 60, kFieldHeight})),
      error(NewLabel("помилка!", panel, {8, 239, 156, 16})),
      grid(Place(new ListGrid(draft, panel), {170, 24, 340, 225})),
      ticks(Place(new QListWidget(panel), grid->geometry())),
      save(NewTool(Glyph::kSave, "Зберегти", panel, 47)),
      paste(NewTool(Glyph::kPaste, "Вставити з буфера", panel, 82)),
      pins(NewTool(Glyph::kKey, "Пароль", panel, 117)),
      export_list(NewTool(Glyph::kExport, "MS EXCEL", panel, 152)),
      delete_class(NewTool(Glyph::kTrash, "вилучити клас", panel, 187,
                           {.color = color::kRed, .hover = color::kRed})),
      recommend(NewTool(Glyph::kList, {}, panel, 222)),
      network(new NetworkBox(panel)),
      formula_box(Place(new QGroupBox("Якість навчання", panel), {8, 350, 156, 70})),
      formulas(NewRadioButtons(formula_box, {{"формула 1 (ПЯН)", {8, 23, 120, 20}},
                                             {"формула 2 (ЯП)", {8, 45, 120, 20}}})),
      explain_formulas(NewSmallGlyph(Glyph::kQuestion, "Формули якості", formula_box, {130, 34},
                                     {.color = color::kNavy, .bold_hover = true})),
      formula_picture(new FormulaPicture(panel)),
      enlarge(NewSmallGlyph(Glyph::kEnlarge, "Розгорнути", panel, {513, 20},
                            {.hover = color::kNavy, .bold_hover = true})),
      close(NewSmallGlyph(Glyph::kClose, "Закрити", panel, {534, 20}, {.hover = color::kRed})) {
  for (QLabel* label : {institution, class_count}) {
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  institution->setWordWrap(true);
  SetBackground(institution, QColor(128, 255, 255));
  year->setToolTip("Навчальний рік");

  class_number->SetItems(ClassNumberTexts());
  // The none item lets a class go without a letter or a subgroup. The class number has no such
  // item.
  letter->SetItems(QStringList{kNoneItem} + ClassLetters());
  subgroup->SetItems(QStringList{kNoneItem} + ClassSubgroups());
  class_list->setToolTip("Список класів");
  class_count->setToolTip("Кількість класів");
  with_subgroups->setToolTip("з підгрупами");
  with_subgroups->setAccessibleName("з підгрупами");
  NewLabel("Кількість", panel, {8, 217, 90, kFieldHeight})
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  error->setFont(Font(9, kBold));
  error->setAlignment(Qt::AlignCenter);
  SetTextColor(error, color::kRed);

  ticks->setAccessibleName("Учні підгрупи");
  ticks->setFont(Font(9));
  SetBackground(ticks, QColor(232, 232, 160));
  // With tops at 260 and 350, this box and the formula box lie below the panel's normal height of
  // 257, so there is room for them only when it is enlarged.
  network->move(8, 260);
  formula_picture->move(grid->pos() - QPoint(2, 0));
}

}  // namespace keron
