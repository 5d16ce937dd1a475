/*
 * Builds the paired "from" and "to" fields and turns them into ranges and a list of letters for
 * the filter. The handlers for classes, letters and years adjust the opposite field where needed
 * and then send Changed; the date fields send it directly. Reset supplies the starting values, and
 * the getters read the fields afresh at each call, with no copy kept.
 */
#include "journal/view/filter/filter_ranges.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/date_field.h"
#include "ui/pick_combo.h"

namespace keron {
namespace {

constexpr int kWidth = 110;
constexpr int kFirstLine = 20;
constexpr int kSecondLine = 44;
// The halves fill the group's width: 5 + 48 = 53, a gap of 4, then 57 + 48 = 105, which leaves 5
// at the right as at the left.
constexpr int kLeftHalf = 5;
constexpr int kRightHalf = 57;
constexpr int kHalfWidth = 48;
constexpr int kFieldHeight = 21;

constexpr const char* kAnyLetter = "*";
constexpr int kMostYearsOffered = 60;

QDate EarliestDate() { return {2015, 1, 1}; }

QWidget* NewGroup(const QString& title, QWidget* parent, int top, int height) {
  auto* group = new QGroupBox(title, parent);
  group->setGeometry(0, top, kWidth, height);
  return group;
}

// Returns the field it was given, so that a new one can be created, placed and kept in a single
// expression.
template <typename Field>
Field* Place(Field* field, const QString& name, int left, int top, int width = kHalfWidth) {
  field->setAccessibleName(name);
  field->setGeometry(left, top, width, kFieldHeight);
  SetBackground(field, color::kChoiceField);
  return field;
}

PickCombo* NewCombo(const QString& name, QWidget* group, int left, int top,
                    const QStringList& items) {
  auto* combo = Place(new PickCombo(name, group), name, left, top);
  combo->SetItems(items);
  return combo;
}

QSpinBox* NewStepper(const QString& name, QWidget* group, int left, int most) {
  auto* stepper = Place(new QSpinBox(group), name, left, kFirstLine);
  stepper->setMaximum(most);
  // Only the inner line edit is read-only, so the arrows still step. Typed digits would count one
  // by one: on the way to 15 the value would be 1, and the handlers could move the other end for
  // it.
  stepper->findChild<QLineEdit*>()->setReadOnly(true);
  return stepper;
}

DateField* NewDatePicker(const QString& name, QWidget* group, int top, QDate earliest) {
  auto* picker = Place(new DateField(name, group), name, kLeftHalf, top, kWidth - 2 * kLeftHalf);
  picker->setDateRange(earliest, {2099, 12, 31});
  return picker;
}

void SetQuietly(QSpinBox* stepper, int value) {
  // Without the blocker the other stepper's handler would answer in turn. Take 5 to 10 with the
  // end paged down to 0: the start is set to 0, its handler would find 0 >= 0 and send the end
  // back up, undoing the user's step.
  const QSignalBlocker blocker(stepper);
  stepper->setValue(value);
}

}  // namespace

FilterRanges::FilterRanges(QWidget* parent) : QWidget(parent) {
  // The groups fill this height with gaps of 4: 0 to 72, 76 to 124 and 128 to 200.
  resize(kWidth, 200);
  QWidget* class_group = NewGroup(" Клас ", this, 0, 72);
  AddClasses(class_group);
  AddLetters(class_group);
  AddYears(NewGroup(" Стаж ", this, 76, 48));
  AddDates(NewGroup(" Дата ", this, 128, 72));
}

void FilterRanges::AddClasses(QWidget* group) {
  classes_ = {NewCombo("Клас від", group, kLeftHalf, kFirstLine, ClassNumberTexts()),
              NewCombo("Клас до", group, kRightHalf, kFirstLine, ClassNumberTexts())};
  connect(classes_.from, &PickCombo::Picked, this, [this] {
    // The end jumps to the last class, not to the new start: with 5 to 7, picking 8 as the start
    // gives 8 and up. Picking an end below the start likewise opens the range down to the first
    // class.
    if (Classes().to < Classes().from) classes_.to->SetText(ClassNumberTexts().last());
    emit Changed();
  });
  connect(classes_.to, &PickCombo::Picked, this, [this] {
    if (Classes().to < Classes().from) classes_.from->SetText(ClassNumberTexts().first());
    emit Changed();
  });
}

void FilterRanges::AddLetters(QWidget* group) {
  const QStringList items = QStringList{kNoneItem} + ClassLetters();
  letters_ = {
      NewCombo("Літера від", group, kLeftHalf, kSecondLine, QStringList{kAnyLetter} + items),
      NewCombo("Літера до", group, kRightHalf, kSecondLine, items)};
  connect(letters_.from, &PickCombo::Picked, this, [this] {
    // Both "any" and "no letter" are missing from ClassLetters and give -1, and the end then
    // becomes "no letter". For a real letter, an end of "no letter" also counts as -1, so it is
    // replaced by the start and the range holds that one letter.
    const qsizetype from = ClassLetters().indexOf(letters_.from->text());
    if (from < 0) {
      letters_.to->SetText(kNoneItem);
    } else if (ClassLetters().indexOf(letters_.to->text()) < from) {
      letters_.to->SetText(letters_.from->text());
    }
    emit Changed();
  });
  connect(letters_.to, &PickCombo::Picked, this, [this] {
    // Picking an end restarts the range at the first letter. To get the second to the fourth, the
    // end is picked first and the start after it.
    letters_.from->SetText(ClassLetters().first());
    emit Changed();
  });
}

void FilterRanges::AddYears(QWidget* group) {
  years_ = {NewStepper("Стаж від", group, kLeftHalf, TeacherCode::kMostYears),
            NewStepper("Стаж до", group, kRightHalf, kMostYearsOffered)};
  connect(years_.from, &QSpinBox::valueChanged, this, [this] {
    // Equal ends count as crossed too: with 5 to 20, lowering the end to 5 sets the start to 0,
    // which gives 0 to 5.
    if (Years().from >= Years().to) SetQuietly(years_.to, TeacherCode::kMostYears);
    emit Changed();
  });
  connect(years_.to, &QSpinBox::valueChanged, this, [this] {
    if (Years().from >= Years().to) SetQuietly(years_.from, 0);
    emit Changed();
  });
}

void FilterRanges::AddDates(QWidget* group) {
  dates_ = {NewDatePicker("Дата від", group, kFirstLine, EarliestDate()),
            NewDatePicker("Дата до", group, kSecondLine, {2000, 1, 1})};
  for (QDateEdit* picker : {dates_.from, dates_.to}) {
    connect(picker, &QDateEdit::dateChanged, this, &FilterRanges::Changed);
  }
}

void FilterRanges::Reset(QDate today) {
  classes_.from->SetText(ClassNumberTexts().first());
  classes_.to->SetText(ClassNumberTexts().last());
  letters_.from->SetText(kAnyLetter);
  // While the start is "any", Letters() returns before it looks at the end, so the end may stand
  // empty.
  letters_.to->SetText({});
  years_.from->setValue(0);
  years_.to->setValue(kMostYearsOffered);
  dates_.from->setDate(EarliestDate());
  dates_.to->setDate(today);
}

Range<int> FilterRanges::Classes() const {
  return {classes_.from->text().toInt(), classes_.to->text().toInt()};
}

// An empty result means any letter, while a list with one empty string means classes without a
// letter; the two must not be confused. When the end is "no letter" the start is not read, because
// the handlers leave a real start at the first letter in that case. Otherwise the list is cut
// twice: for the second to the fourth letter, first(4) keeps four and mid(1) drops the first,
// which leaves three.
QStringList FilterRanges::Letters() const {
  if (letters_.from->text() == kAnyLetter) return {};
  if (letters_.from->text() == kNoneItem) return {QString()};

  const QStringList all = ClassLetters();
  // As the end of a range, "no letter" stands in the place of the last one.
  if (letters_.to->text() == kNoneItem) return all.first(all.size() - 1) << QString();
  return all.first(all.indexOf(letters_.to->text()) + 1).mid(all.indexOf(letters_.from->text()));
}

Range<int> FilterRanges::Years() const { return {years_.from->value(), years_.to->value()}; }

Range<QDate> FilterRanges::Dates() const { return {dates_.from->date(), dates_.to->date()}; }

}  // namespace keron
