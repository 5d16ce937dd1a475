/*
 * Lets the user narrow down a course step by step: school, then class, then subject. A pick
 * refills the selectors that depend on it from the journal, and a subject that leads to a course
 * emits CourseChosen. The report does not change here; the window passes the signal on, and
 * ShowCourse later sets the whole row to the course shown. The classes offered come from the lists
 * at first and from the journal once a school is picked.
 */
#include "reports/class/class_selectors.h"

#include <QGridLayout>
#include <QLabel>

#include "journal/data/data_folder.h"
#include "reports/class/class_choices.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pick_combo.h"

namespace keron {
namespace {

constexpr char kClassCaption[] = "Клас";

}  // namespace

ClassSelectors::ClassSelectors(const Journal& journal, const DataFolder& folder, QWidget* parent)
    : QWidget(parent),
      journal_(journal),
      folder_(folder),
      school_(new PickCombo("Школа", this)),
      number_(new PickCombo("Клас", this)),
      letter_(new PickCombo("Літера", this)),
      subgroup_(new PickCombo("Підгрупа", this)),
      subject_(new PickCombo("Навчальний предмет", this)),
      class_caption_(NewLabel(kClassCaption, this)),
      teacher_(NewLabel({}, this)) {
  setFont(Font(9));
  teacher_->setAccessibleName("Учитель класу");
  teacher_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  teacher_->setFont(Font(10, kBold));
  SetTextColor(teacher_, color::kNavy);
  SetBackground(teacher_, QColor(255, 255, 192));
  LayOut();

  connect(school_, &PickCombo::Picked, this, &ClassSelectors::OnSchoolPicked);
  for (PickCombo* part : {number_, letter_, subgroup_}) {
    connect(part, &PickCombo::Picked, this, &ClassSelectors::OnClassPicked);
  }
  connect(subject_, &PickCombo::Picked, this, &ClassSelectors::OnSubjectPicked);
  // The lists can change while the window is open, so the offered schools and classes are renewed
  // each time.
  connect(&folder, &DataFolder::ListsChanged, this, &ClassSelectors::OfferListedClasses);
  OfferListedClasses();
}

void ClassSelectors::LayOut() {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 2, 4, 6);
  layout->setSpacing(3);
  layout->addWidget(NewLabel("Школа", this), 0, 0);
  layout->addWidget(class_caption_, 0, 1, 1, 3);
  layout->addWidget(NewLabel("Навчальний предмет", this), 0, 4);
  layout->addWidget(NewLabel("Вчитель", this), 0, 5);

  int column = 0;
  for (const auto& [combo, width] :
       {std::pair{school_, 76}, {number_, 48}, {letter_, 44}, {subgroup_, 44}, {subject_, 200}}) {
    combo->setFixedWidth(width);
    layout->addWidget(combo, 1, column++);
  }
  // After the five combos column is 5, the one under the teacher's heading, which takes the spare
  // width.
  layout->addWidget(teacher_, 1, column);
  layout->setColumnStretch(column, 1);
}

void ClassSelectors::ShowCourse(const Course& course, bool locked) {
  // Both comparisons need the texts of the previous course, so they come before any SetText. If
  // the class stays the same, the caption keeps the pupil count that OnClassPicked put there.
  const bool is_other_school = course.school != school_->text();
  if (is_other_school || course.class_key != ChosenClass()) class_caption_->setText(kClassCaption);

  school_->SetText(course.school);
  number_->SetText(course.class_key.NumberText());
  letter_->SetText(ItemOrNone(course.class_key.letter));
  subgroup_->SetText(ItemOrNone(course.class_key.subgroup));
  subject_->SetText(course.subject);
  subject_->SetItems(SubjectsInJournal(journal_, course.school, course.class_key).subjects);
  teacher_->setText(" " + course.teacher);

  // Set before OfferListedClasses, which reads it to enable the school.
  locked_ = locked;
  if (is_other_school) OfferListedClasses();
  // In single school mode the school stays disabled even when the course is not locked.
  school_->setEnabled(!locked && !folder_.lists().SingleSchoolMode());
  for (PickCombo* combo : {number_, letter_, subgroup_, subject_}) combo->setEnabled(!locked);
}

ClassKey ClassSelectors::ChosenClass() const {
  return ClassKey::FromTexts(number_->text(), letter_->text(), subgroup_->text());
}

void ClassSelectors::OfferListedClasses() {
  const ListsTable& lists = folder_.lists();
  school_->SetItems(lists.schools);
  school_->setEnabled(!locked_ && !lists.SingleSchoolMode());
  // The choices follow the school now shown, and replace those that OnSchoolPicked took from the
  // journal.
  OfferClasses(lists.ChoicesOf(school_->text()));
}

void ClassSelectors::OfferClasses(const ClassChoices& choices) {
  number_->SetItems(choices.numbers);
  letter_->SetItems(choices.letters);
  subgroup_->SetItems(choices.subgroups);
}

void ClassSelectors::OnSchoolPicked() {
  // Cleared first, because OnClassPicked reads the class from these texts and would otherwise look
  // up the old class in the new school.
  for (PickCombo* part : {number_, letter_, subgroup_}) part->SetText({});
  OfferClasses(ClassesInJournal(journal_, school_->text()));
  OnClassPicked();
}

void ClassSelectors::OnClassPicked() {
  const SubjectChoices choices = SubjectsInJournal(journal_, school_->text(), ChosenClass());
  // The old subject may not exist for this class, so it has to be picked again before a course can
  // be found.
  subject_->SetText({});
  subject_->SetItems(choices.subjects);
  // The count appears only if the journal has subjects for the class: 25 pupils give "Клас (25)".
  class_caption_->setText(choices.subjects.isEmpty() ? kClassCaption
                                                     : QString("Клас (%1)").arg(choices.pupils));
}

void ClassSelectors::OnSubjectPicked() {
  const auto course = FindCourse(journal_, school_->text(), ChosenClass(), subject_->text());
  // Without a matching course nothing is emitted, and the report on screen stays as it is.
  if (course) emit CourseChosen(*course);
}

}  // namespace keron
