/*
 * Asks for the administrator's password and offers to change it or a teacher's one. The dialog is
 * always in one stage, which decides what fields are enabled and what OK does. EnterStage sets the
 * stage and empties the fields, and UpdateControls works out the state of the controls again after
 * each edit. Confirm either stores the entered password in admin_password_ and accepts, or changes
 * a teacher's password and leaves the dialog open.
 */
#include "journal/lists/password_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "journal/lists/passwords.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/pick_combo.h"
#include "ui/pin_field.h"

namespace keron {
namespace {

constexpr QSize kClientSize(268, 237);
constexpr int kLongestPassword = 9;
constexpr int kFieldLeft = 68;

// Shows its digits only while they are being typed. A key too many wipes them.
class NewPasswordField : public QLineEdit {
 public:
  explicit NewPasswordField(QWidget* parent) : QLineEdit(parent) {
    setAccessibleName("Новий");
    setEchoMode(PasswordEchoOnEdit);
    setMaxLength(PinField::kPinLength);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Backspace is tested by its key because its text is not printable. In a full field such a key
    // empties the whole field and is itself dropped, while arrows, Enter and the like go on to the
    // base class.
    const bool is_typed = event->key() == Qt::Key_Backspace ||
                          (!event->text().isEmpty() && event->text().front().isPrint());
    if (is_typed && text().size() == maxLength()) return clear();
    QLineEdit::keyPressEvent(event);
  }
};

// The caption is taken from the accessible name, so the field must have its name before it is
// placed. The buddy link made here is how EnableField finds the caption later.
void PlaceField(QWidget* field, int top, QSize size, const QFont& font) {
  field->setGeometry({QPoint(kFieldLeft, top), size});
  field->setFont(font);
  QLabel* caption =
      NewLabel(field->accessibleName(), field->parentWidget(), {12, top, 54, size.height()});
  caption->setFont(Font(9));
  caption->setBuddy(field);
}

// Its caption is greyed with it.
void EnableField(QWidget* field, bool enabled, QColor color) {
  field->setEnabled(enabled);
  SetBackground(field, enabled ? color : color::kSilver);
  for (QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
    if (label->buddy() == field) label->setEnabled(enabled);
  }
}

}  // namespace

PasswordDialog::PasswordDialog(DataFolder& data, QWidget* parent)
    : QDialog(parent),
      data_(data),
      school_(data.settings().SchoolCode()),
      client_(new QWidget(this)) {
  setWindowTitle("Пароль");
  AddMenu();
  AddSchoolLabels();
  AddFields();

  connect(teacher_, &PickCombo::Picked, this, [this] {
    // What was typed for one teacher must not count for another. The clearing also enables the
    // password field through UpdateControls, so it must come before setFocus, which does nothing
    // on a disabled widget.
    ClearFields();
    password_->setFocus();
  });
  connect(password_, &PinField::Typed, this, &PasswordDialog::UpdateControls);
  connect(new_password_, &QLineEdit::textChanged, this, &PasswordDialog::UpdateControls);
  connect(ok_, &QPushButton::clicked, this, &PasswordDialog::Confirm);
  // Without list files of its own the school has no password to compare with, so the first one is
  // asked for. This call comes last since it touches the menu and all the fields.
  EnterStage(data.OwnListFiles().isEmpty() ? Stage::kFirstPassword : Stage::kPassword);
}

void PasswordDialog::AddMenu() {
  auto* bar = new QMenuBar(this);
  change_menu_ = bar->addMenu("Зміна пароля");
  change_menu_->addAction("Адміністратора", this, [this] { EnterStage(Stage::kChangeAdmin); });
  change_menu_->addAction("Вчителя", this, [this] { EnterStage(Stage::kChangeTeacher); });
  bar->resize(kClientSize.width(), bar->sizeHint().height());
  // The contents live in a child widget below the menu bar, so their coordinates do not depend on
  // the bar's height, which varies with the style.
  client_->setGeometry({QPoint(0, bar->height()), kClientSize});
  setFixedSize(kClientSize + QSize(0, bar->height()));
}

void PasswordDialog::AddSchoolLabels() {
  const Settings& settings = data_.settings();
  const auto add = [this](const QString& text, QRect place, const QFont& font) {
    QLabel* label = NewLabel(text, client_, place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    SetTextColor(label, color::kNavy);
    return label;
  };
  const QString institution = settings.InstitutionText();
  add("В/О  " + settings.district, {4, 6, 260, 18}, Font(9));
  add(institution, {4, 25, 260, 20}, Font(institution.size() > 28 ? 9 : 11, kBold));
  add(QString::number(settings.number), {112, 49, 44, 22}, Font(11, kBold))
      ->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void PasswordDialog::AddFields() {
  teacher_ = new PickCombo("Учитель", client_);
  // The items must stand in the order of TeachersOf, because the index of the chosen one is used
  // to look up the teacher there.
  teacher_->SetItems(TeacherNames(data_.lists().TeachersOf(school_)));
  PlaceField(teacher_, 82, {188, 22}, Font(9));
  password_ = new PinField("Пароль", client_, kLongestPassword);
  PlaceField(password_, 114, {96, 30}, Font(11, kBold));
  new_password_ = new NewPasswordField(client_);
  PlaceField(new_password_, 152, {96, 30}, Font(16, kBold));

  if (const QString& hint = data_.settings().password_hint; !hint.isEmpty()) {
    QLabel* label = NewLabel("<-- " + hint, client_, {170, 114, 96, 30});
    label->setFont(Font(16));
    SetTextColor(label, color::kRed);
  }
  changed_ = NewLabel("пароль\nзмінено", client_, {176, 150, 80, 34});
  changed_->setFont(Font(10, kBold));
  SetTextColor(changed_, color::kGreen);

  ok_ = new QPushButton("OK", client_);
  ok_->setGeometry(kFieldLeft, 196, 96, 28);
  ok_->setFont(Font(9, kBold));
  ok_->setDefault(true);
}

void PasswordDialog::EnterStage(Stage stage) {
  // The stage is set before the clearing, since UpdateControls reads it, and the focus is given
  // last, when the field has been enabled.
  stage_ = stage;
  ClearFields();
  if (stage == Stage::kChangeTeacher) return teacher_->setFocus();
  (stage == Stage::kPassword ? password_ : new_password_)->setFocus();
}

void PasswordDialog::ClearFields() {
  password_->SetDigits({});
  new_password_->clear();
  // Called directly because clearing a field that is already empty sends no textChanged, yet the
  // stage or the teacher may have changed.
  UpdateControls();
}

void PasswordDialog::UpdateControls() {
  const bool has_teacher = stage_ == Stage::kChangeTeacher && teacher_->currentIndex() >= 0;
  const bool is_first = stage_ == Stage::kFirstPassword;
  EnableField(teacher_, stage_ == Stage::kChangeTeacher, color::kWhite);
  EnableField(password_, stage_ == Stage::kPassword || has_teacher, color::kPinField);
  EnableField(new_password_, is_first || stage_ == Stage::kChangeAdmin || has_teacher,
              is_first ? color::kLime : color::kAqua);
  ok_->setEnabled(CanConfirm());
  // Any edit takes the notice of a changed password away.
  changed_->hide();

  // In a change stage the whole menu is greyed, so one change cannot be switched to the other. In
  // the first stage it opens, but its items stay disabled; they wait for the right current
  // password.
  change_menu_->menuAction()->setEnabled(is_first || stage_ == Stage::kPassword);
  for (QAction* item : change_menu_->actions()) {
    item->setEnabled(stage_ == Stage::kPassword && CanConfirm());
  }
}

bool PasswordDialog::CanConfirm() const {
  if (stage_ == Stage::kPassword) {
    // A password that belongs to another school in the lists is not enough: the school found must
    // be this one.
    return FindSchoolByListPassword(data_.lists(), password_->digits()) == school_;
  }
  if (stage_ != Stage::kChangeTeacher) return !new_password_->text().isEmpty();

  const int teacher = teacher_->currentIndex();
  // The index is tested first, as it is -1 while no teacher is chosen and at() must not get that.
  // The digits typed must match the teacher's present ones.
  return teacher >= 0 &&
         data_.lists().TeachersOf(school_).at(teacher).code.PinDigits() == password_->digits();
}

void PasswordDialog::Confirm() {
  if (stage_ == Stage::kChangeTeacher) return ChangePin();

  // A changed password is stored before the dialog closes, and if that fails the dialog stays open
  // with its fields filled. A first password is not stored here, only kept in admin_password_.
  // That is set before accept, so it is ready when the dialog ends.
  const QString password = stage_ == Stage::kPassword ? password_->digits() : new_password_->text();
  if (stage_ == Stage::kChangeAdmin &&
      !Succeeded(this, ChangeAdminPassword(data_, school_, password))) {
    return;
  }
  admin_password_ = password;
  accept();
}

void PasswordDialog::ChangePin() {
  const QString pin = new_password_->text();
  // OK does not depend on the length of the new digits, so a partly typed number is stopped here
  // without a message. An empty field passes.
  if (!pin.isEmpty() && pin.size() != PinField::kPinLength) return;
  if (!Succeeded(this, ChangeTeacherPin(data_, school_, teacher_->currentIndex(), pin))) return;
  // The clearing hides the notice through UpdateControls, so the notice is shown after it.
  ClearFields();
  changed_->show();
}

}  // namespace keron
