/*
 * Lets the user compose a preset from the subjects and teachers of the year's first school. The
 * two choice lists deal in places, which are indexes into `everything_`; that member is const, so
 * a place keeps its meaning as long as the dialog lives. SetContents turns a preset into places
 * and Contents turns them back. Changes in the ticks or the PIN lead to Validate, which decides
 * whether saving is allowed, and another default teacher goes through ResetPin first.
 */
#include "journal/card/teacher_preset_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "journal/card/preset_choice.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/pick_combo.h"
#include "ui/pin_field.h"

namespace keron {
namespace {

// Ticks those of `all` that are among `ticked`.
template <typename Items, typename Item>
void ShowChoice(PresetChoice* choice, const Items& all, const Items& ticked, const Item& chosen) {
  std::vector<int> places;
  std::optional<int> chosen_place;
  // With A, B, C in `all`, C and A ticked and B chosen, the places are 0 and 2 and the chosen
  // place is 1. An item that `all` lacks gets no place and drops out of the choice. An empty
  // optional as `chosen` equals no item, so nothing is chosen.
  for (int place = 0; place < std::ssize(all); ++place) {
    if (std::ranges::count(ticked, all[place]) > 0) places.push_back(place);
    if (all[place] == chosen) chosen_place = place;
  }
  choice->SetChoice(places, chosen_place);
}

}  // namespace

TeacherPresetDialog::TeacherPresetDialog(const DataFolder& data, const TeacherPreset& preset,
                                         QWidget* parent)
    : QDialog(parent),
      everything_(TeacherPreset::OfEverything(data.lists())),
      subjects_(new PresetChoice("Навчальний предмет", "Предмети", everything_.subjects, this)),
      teachers_(new PresetChoice("Вчитель", "Учителі", TeacherNames(everything_.teachers), this)),
      class_number_(new PickCombo("Клас", this)),
      letter_(new PickCombo("Літера", this)),
      kind_(new QComboBox(this)),
      pin_(new PinField("Пароль", this)),
      save_(new QPushButton("Зберегти", this)),
      delete_(new QPushButton("Вилучити", this)) {
  setWindowTitle("Налаштування  вчителя");
  class_number_->SetItems(QStringList{kNoneItem} + ClassNumberTexts());
  letter_->SetItems(QStringList{kNoneItem} + ClassLetters());
  kind_->setAccessibleName("Вид контролю");
  kind_->setEditable(true);
  kind_->setInsertPolicy(QComboBox::NoInsert);
  kind_->addItems(ControlTypes());
  // Typing is limited to the length that the file's field has for the kind.
  KeepTextStorable(kind_->lineEdit(), kKindLength);
  save_->setDefault(true);
  // In a dialog, a push button with autoDefault takes over Enter while it has the focus; deleting
  // must not be triggered that way.
  delete_->setAutoDefault(false);
  delete_->setEnabled(TeacherConfigExists(data.root()));
  LayOut();

  connect(subjects_, &PresetChoice::TicksChanged, this, &TeacherPresetDialog::Validate);
  connect(teachers_, &PresetChoice::TicksChanged, this, &TeacherPresetDialog::Validate);
  connect(teachers_, &PresetChoice::ChosenChanged, this, &TeacherPresetDialog::ResetPin);
  connect(pin_, &PinField::Typed, this, &TeacherPresetDialog::Validate);
  // The root is copied into the handler, so it does not depend on `data` after construction. A
  // failed save leaves the dialog open with its contents.
  connect(save_, &QPushButton::clicked, this, [this, root = data.root()] {
    if (Succeeded(this, SaveTeacherConfig(root, Contents()))) accept();
  });
  connect(delete_, &QPushButton::clicked, this, [this, root = data.root()] {
    // The flag lets the caller tell a deletion from a save, as both end in accept().
    has_deleted_ = Succeeded(this, DeleteTeacherConfigFile(root));
    if (has_deleted_) accept();
  });
  // Comes after the connections, so that a signal sent while filling already reaches its handler.
  SetContents(preset);
}

void TeacherPresetDialog::LayOut() {
  setFixedSize(476, 408);
  setFont(Font(9));
  subjects_->move(12, 10);
  teachers_->move(244, 10);

  const auto place = [this](QWidget* field, int left, int width) {
    field->setGeometry(left, 328, width, 24);
    // The label's text is the field's accessible name, so names must be set before LayOut runs.
    // The letter gets no label.
    if (field != letter_) NewLabel(field->accessibleName(), this, {left, 310, width, 16});
  };
  place(class_number_, 12, 50);
  place(letter_, 66, 46);
  place(kind_, 124, 240);
  place(pin_, 376, 88);
  for (QComboBox* combo : findChildren<QComboBox*>()) SetBackground(combo, QColor(160, 240, 255));

  NewLabel("НЗ:", this, {12, 368, 26, 28});
  QLabel* school = NewLabel(everything_.school, this, {40, 368, 80, 28});
  school->setFont(Font(10, kBold));
  SetTextColor(school, color::kNavy);
  save_->setGeometry(244, 368, 106, 28);
  delete_->setGeometry(358, 368, 106, 28);
}

TeacherPreset TeacherPresetDialog::Contents() const {
  TeacherPreset preset{.school = everything_.school,
                       .kind = kind_->currentText().trimmed(),
                       .class_number = ClassKey::FromTexts(class_number_->text(), {}).number,
                       .letter = letter_->text(),
                       .typed_pin = pin_->digits()};
  // Places are translated straight into `everything_`, so the choice lists must have been built
  // from it in the same order.
  for (const int place : subjects_->Ticked()) preset.subjects.append(everything_.subjects[place]);
  for (const int place : teachers_->Ticked()) {
    preset.teachers.push_back(everything_.teachers[place]);
  }
  if (const auto place = subjects_->chosen()) preset.subject = everything_.subjects[*place];
  if (const auto place = teachers_->chosen()) preset.teacher = everything_.teachers[*place];
  return preset;
}

void TeacherPresetDialog::SetContents(const TeacherPreset& preset) {
  ShowChoice(subjects_, everything_.subjects, preset.subjects, preset.subject);
  ShowChoice(teachers_, everything_.teachers, preset.teachers, preset.teacher);
  class_number_->SetText(ClassKey{preset.class_number}.NumberText());
  letter_->SetText(preset.letter);
  // A kind that is not in the list gives index -1, which clears the edit text. The text is
  // therefore set afterwards, and a typed kind survives.
  kind_->setCurrentIndex(kind_->findText(preset.kind));
  kind_->setEditText(preset.kind);
  // The PIN goes in after the teachers, because ResetPin empties the field when the chosen teacher
  // changes. Without a chosen teacher, the saved PIN is left out.
  if (teachers_->chosen()) pin_->SetDigits(preset.typed_pin);
  Validate();
}

// A PIN belongs to one teacher, so another choice clears it, and without a choice the field is
// disabled.
void TeacherPresetDialog::ResetPin() {
  pin_->SetDigits({});
  pin_->setEnabled(teachers_->chosen().has_value());
  SetBackground(pin_, pin_->isEnabled() ? color::kPinField : color::kSilver);
  Validate();
}

void TeacherPresetDialog::Validate() {
  const TeacherPreset preset = Contents();
  // A blank PIN is accepted. A partly typed one, such as 12 for 1234, keeps saving disabled, as
  // does any PIN without a teacher.
  const bool is_pin_right =
      preset.typed_pin.isEmpty() ||
      (preset.teacher && preset.teacher->code.PinDigits() == preset.typed_pin);
  save_->setEnabled(!preset.subjects.isEmpty() && !preset.teachers.empty() && is_pin_right);
}

}  // namespace keron
