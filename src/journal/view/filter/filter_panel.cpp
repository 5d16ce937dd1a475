/*
 * Gathers the criteria for a load from the range fields, four value choosers and the PIN field,
 * and hands them out as one FilterCriteria. Changes in the ranges and choosers colour the reset
 * button red, and ResetFilter turns it navy again. When the lists change, the subjects and
 * teachers are offered anew, without a reset.
 */
#include "journal/view/filter/filter_panel.h"

#include "base/ukrainian_order.h"
#include "journal/view/filter/filter_ranges.h"
#include "journal/view/filter/value_chooser.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/glyphs.h"
#include "ui/pin_field.h"

namespace keron {

FilterPanel::FilterPanel(const DataFolder& data, QWidget* parent)
    : Panel(" Фільтр", {230, 8, 552, 257}, parent),
      data_(data),
      ranges_(new FilterRanges(this)),
      pin_(new PinField("Пароль", this)),
      categories_(new ValueChooser("Категорія", this, 120, 60, 120)),
      kinds_(new ValueChooser("Контроль", this, 184, 110, 202)),
      teachers_(new ValueChooser("Учитель", this, 302, 110, 320)),
      subjects_(new ValueChooser("Предмет", this, 420, 126, 442)),
      reset_(new GlyphButton(Glyph::kCheck, "Скидання фільтра", this,
                             {.pixels = 14, .framed = true})) {
  ranges_->move(5, 23);
  NewLabel("Пароль", this, {10, 229, 46, 22});
  pin_->setGeometry(62, 229, 48, 22);
  SetBackground(pin_, color::kPinField);
  categories_->Offer(CategoryNames());
  kinds_->Offer(ControlTypes());
  AddCornerButtons();

  connect(&data, &DataFolder::ListsChanged, this, &FilterPanel::OfferLists);
  OfferLists();
  // Comes last, when the fields exist and have their items: it gives the ranges their first values
  // and clears the red that filling them may have caused.
  ResetFilter();
}

void FilterPanel::AddCornerButtons() {
  reset_->setGeometry(518, 134, 28, 24);
  connect(reset_, &GlyphButton::clicked, this, &FilterPanel::ResetFilter);
  const auto mark_changed = [this] { reset_->SetColor(color::kRed); };
  connect(ranges_, &FilterRanges::Changed, this, mark_changed);
  // Finds the choosers as children of the panel, so they must be created before this runs. The PIN
  // field is not among them: typing a PIN leaves the button's colour alone, just as the reset
  // leaves the PIN.
  for (ValueChooser* chooser : findChildren<ValueChooser*>()) {
    connect(chooser, &ValueChooser::Narrowed, this, mark_changed);
  }

  auto* close =
      new GlyphButton(Glyph::kClose, "Закрити", this, {.pixels = 14, .hover = color::kRed});
  close->setGeometry(530, 19, 20, 20);
  connect(close, &GlyphButton::clicked, this, &FilterPanel::CloseRequested);
}

FilterCriteria FilterPanel::Criteria() const {
  // Designated initializers must follow the order in which FilterCriteria declares its members.
  return {.classes = ranges_->Classes(),
          .letters = ranges_->Letters(),
          .subjects = subjects_->chosen(),
          .kinds = kinds_->chosen(),
          .teachers = teachers_->chosen(),
          .dates = ranges_->Dates(),
          .years = ranges_->Years(),
          .categories = categories_->chosen(),
          .pin = pin_->digits()};
}

void FilterPanel::ResetFilter() {
  for (ValueChooser* chooser : findChildren<ValueChooser*>()) chooser->Reset();
  ranges_->Reset(data_.Today());
  // Must stay last: setting the ranges back sends Changed, which paints the button red.
  reset_->SetColor(color::kNavy);
}

void FilterPanel::LockPin() {
  const bool has_lists = !data_.OwnListFiles().isEmpty();
  // The colour changes with or without lists; only the locking and wiping depend on them.
  SetBackground(pin_, QColor(255, 160, 160));
  pin_->setEnabled(!has_lists);
  // Digits that nobody can wipe would narrow every later load.
  if (has_lists) pin_->SetDigits({});
}

void FilterPanel::FillFilterTeacherList() {
  QStringList names;
  for (const TeacherList* list : data_.lists().All<TeacherList>()) {
    names += TeacherNames(list->teachers);
  }
  // Sorted after all the lists are joined, so that the names run in one order and not list by
  // list. A name found in two lists is passed on twice.
  teachers_->OfferCounted(SortedAlphabetically(names));
}

void FilterPanel::OfferLists() {
  subjects_->OfferCounted(data_.lists().SubjectOrder());
  FillFilterTeacherList();
}

}  // namespace keron
