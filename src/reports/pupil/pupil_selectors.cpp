/*
 * Narrows the folder's lists from school to class to pupil and reports each change by a signal. A
 * pick clears the choices that depend on it, offers their lists anew and then emits PupilDropped,
 * so a listener need not keep a pupil of another class. The chosen texts live in the combos alone,
 * and Choice() reads them afresh. When the folder's lists change, the choices stay, and the pupil
 * is dropped if no longer offered.
 */
#include "reports/pupil/pupil_selectors.h"

#include <QGridLayout>
#include <QLabel>

#include "journal/data/data_folder.h"
#include "ui/controls.h"
#include "ui/pick_combo.h"

namespace keron {

PupilSelectors::PupilSelectors(const DataFolder& folder, QWidget* parent)
    : QWidget(parent),
      folder_(folder),
      school_(new PickCombo("Школа", this)),
      number_(new PickCombo("Клас", this)),
      letter_(new PickCombo("Літера", this)),
      pupil_(new PickCombo("Учень", this)),
      class_caption_(NewLabel({}, this)),
      pupil_caption_(NewLabel("Учень", this)) {
  LayOut();
  connect(school_, &PickCombo::Picked, this, &PupilSelectors::OnSchoolPicked);
  connect(number_, &PickCombo::Picked, this, &PupilSelectors::OnClassPicked);
  connect(letter_, &PickCombo::Picked, this, &PupilSelectors::OnClassPicked);
  connect(pupil_, &PickCombo::Picked, this, &PupilSelectors::PupilChosen);
  connect(&folder, &DataFolder::ListsChanged, this, &PupilSelectors::OnListsChanged);
}

void PupilSelectors::LayOut() {
  school_->setFixedWidth(76);
  number_->setFixedWidth(52);
  letter_->setFixedWidth(48);

  auto* row = new QGridLayout(this);
  row->setContentsMargins({});
  row->setSpacing(4);
  row->addWidget(NewLabel("Школа", this), 0, 0);
  row->addWidget(school_, 1, 0);
  row->addWidget(class_caption_, 0, 1, 1, 2);
  row->addWidget(number_, 1, 1);
  row->addWidget(letter_, 1, 2);
  row->addWidget(pupil_caption_, 0, 3);
  row->addWidget(pupil_, 1, 3);
  row->setColumnStretch(3, 1);
}

void PupilSelectors::Reset(const QString& card_school, bool has_records) {
  // Must come before OnSchoolPicked(), which looks up the classes by this text.
  school_->SetText(folder_.lists().SingleSchoolMode() ? card_school : QString());
  number_->setEnabled(has_records);
  class_caption_->setEnabled(has_records);
  letter_->setEnabled(false);
  pupil_->setEnabled(false);
  pupil_caption_->setEnabled(false);
  // Takes the path of a real pick, so the class and the pupil are cleared and both PupilDropped
  // and SchoolChanged are emitted.
  OnSchoolPicked();
  (school_->isEnabled() ? school_ : number_)->setFocus();
}

PupilReportQuery PupilSelectors::Choice() const {
  return {school_->text(), ClassKey::FromTexts(number_->text(), letter_->text()), pupil_->text()};
}

void PupilSelectors::OfferSchoolsAndClasses() {
  const ListsTable& lists = folder_.lists();
  school_->SetItems(lists.schools);
  school_->setEnabled(!lists.SingleSchoolMode());

  const ClassChoices choices = lists.ChoicesOf(school_->text());
  number_->SetItems(choices.numbers);
  letter_->SetItems(choices.letters);
}

void PupilSelectors::OfferPupils() {
  // An unknown class gives null: the pupil list becomes empty, the caption loses its count, and
  // the enabled state stays as it was.
  const PupilList* list = folder_.lists().FindClass(school_->text(), Choice().class_key);
  pupil_->SetItems(list ? list->pupils : QStringList());
  class_caption_->setText(list ? QString("Клас (%1)").arg(list->pupils.size()) : "Клас ");
  if (!list) return;
  pupil_->setEnabled(true);
  pupil_caption_->setEnabled(true);
}

void PupilSelectors::DropPupil() {
  pupil_->SetText({});
  emit PupilDropped();
}

void PupilSelectors::OnSchoolPicked() {
  number_->SetText({});
  letter_->SetText({});
  OfferSchoolsAndClasses();
  OfferPupils();
  DropPupil();
  emit SchoolChanged();
}

void PupilSelectors::OnClassPicked() {
  // The letter stays disabled from Reset() until a first pick in the class.
  letter_->setEnabled(true);
  OfferPupils();
  DropPupil();
}

void PupilSelectors::OnListsChanged() {
  OfferSchoolsAndClasses();
  OfferPupils();
  // An empty text is normally not among the items, so PupilDropped is emitted here even when no
  // pupil was chosen.
  if (!pupil_->Items().contains(pupil_->text())) DropPupil();
}

}  // namespace keron
