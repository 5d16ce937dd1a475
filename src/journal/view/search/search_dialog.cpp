/*
 * Builds the search window and runs the search, one step per press of the button or per tick of a
 * timer. Each step reads the fields afresh, looks on from start_ and makes the hit the document's
 * current row. Hits are kept both as rows of the results list and as indexes in hits_, which must
 * stay in step. Picking a criterion or loading a journal starts over from the current row.
 */
#include "journal/view/search/search_dialog.h"

#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pick_combo.h"

namespace keron {
namespace {

using enum SearchField;

constexpr QSize kSize(420, 226);
constexpr int kFieldHeight = 22;
constexpr const char* kSearchText = "пошук";
constexpr const char* kFragmentCaption = "Тема (фрагмент текста)";

struct ChoicePlace {
  SearchField field;
  const char* name;
  bool is_captioned;
  QPoint corner;
  int width;
};

// A field without a caption of its own stands to the right of one that has it: "Клас" also heads
// the letter and the subgroup, and "Дата" the day, month and year.
constexpr ChoicePlace kChoicePlaces[] = {
    {kSchool, "Школа", true, {10, 44}, 72},      {kClassNumber, "Клас", true, {90, 44}, 46},
    {kLetter, "Літера", false, {138, 44}, 42},   {kSubgroup, "Підгрупа", false, {182, 44}, 42},
    {kSubject, "Предмет", true, {232, 44}, 178}, {kTeacher, "Учитель", true, {10, 88}, 214},
    {kDay, "Дата", true, {232, 88}, 58},         {kMonth, "Місяць", false, {292, 88}, 58},
    {kYear, "Рік", false, {352, 88}, 58},        {kKind, "Вид контролю", true, {10, 132}, 126},
};

// The caption is read from the field's accessible name, so that has to be set before this call.
void Place(QWidget* field, QPoint corner, int width, bool is_captioned) {
  field->setGeometry({corner, QSize(width, kFieldHeight)});
  field->setFont(Font(9));
  SetBackground(field, color::kChoiceField);
  if (is_captioned) {
    NewLabel(field->accessibleName(), field->parentWidget(),
             {corner.x() + 1, corner.y() - 15, width, 14});
  }
}

}  // namespace

// As a dialog it stays above its parent. Above all windows, it would hide their questions.
SearchDialog::SearchDialog(JournalDocument& document, std::chrono::milliseconds auto_step,
                           QWidget* parent)
    : QDialog(parent), document_(document) {
  setWindowTitle("Пошук запису");
  setFixedSize(kSize);
  AddCriteria();
  AddResults();
  AddMenu();

  auto_timer_.setInterval(auto_step);
  connect(&auto_timer_, &QTimer::timeout, this, [this] {
    // The timer keeps ticking while the dialog is disabled, so the automatic search goes on by
    // itself once it is enabled again.
    if (isEnabled()) FindNextRecord();
  });
  // Connected last, as the handler changes the fields and the results, which must exist by then.
  connect(&document, &JournalDocument::Loaded, this, &SearchDialog::ForgetJournal);
}

void SearchDialog::AddCriteria() {
  for (const auto& [field, name, is_captioned, corner, width] : kChoicePlaces) {
    auto* combo = new PickCombo(name, this);
    Place(combo, corner, width, is_captioned);
    connect(combo, &PickCombo::Picked, this, &SearchDialog::Restart);
    choices_[field] = combo;
  }
  fragment_ = new QLineEdit(this);
  fragment_->setAccessibleName(kFragmentCaption);
  KeepTextStorable(fragment_, kTopicLength);
  Place(fragment_, {144, 132}, 266, true);
}

void SearchDialog::AddResults() {
  step_ = new QPushButton(kSearchText, this);
  step_->setGeometry(310, 186, 100, 28);
  step_->setFont(Font(9, kBold));
  step_->setDefault(true);
  SetTextColor(step_, color::kNavy);
  connect(step_, &QPushButton::clicked, this, &SearchDialog::FindNextRecord);

  results_ = new PickCombo("Результат пошуку:", this);
  Place(results_, {10, 189}, 170, true);
  SetBackground(results_, color::kWhite);
  // Not Picked: the hit that is shown may be wanted again after a look at another row.
  connect(results_, &PickCombo::activated, this, &SearchDialog::GoToHit);

  hit_count_ = NewLabel({}, this, {190, 189, 60, kFieldHeight});
  hit_count_->setAccessibleName("Знайдено записів");
  hit_count_->setFont(Font(10, kBold));
  SetTextColor(hit_count_, color::kNavy);
}

void SearchDialog::AddMenu() {
  auto* bar = new QMenuBar(this);
  bar->addMenu("Команди")->addAction("Автопошук", this, &SearchDialog::StartAutoSearch);
  bar->setFixedWidth(kSize.width());
}

void SearchDialog::BeginSearch() {
  // An automatic search may still be running from before, as the dialog can be asked for while it
  // is open.
  auto_timer_.stop();
  FillSearchLists();
  Restart();
  move(0, 0);
  show();
  raise();
  activateWindow();
}

void SearchDialog::FillSearchLists() {
  for (const auto& [field, combo] : choices_) {
    combo->SetItems(QStringList{kNoneItem} + SearchChoices(document_.journal(), field));
  }
}

void SearchDialog::ForgetJournal() {
  // Values of the previous journal need not occur in the new one. The fragment is free text and
  // stays.
  for (const auto& [field, combo] : choices_) combo->SetText({});
  // A hidden dialog can wait, since BeginSearch fills the lists before showing it.
  if (isVisible()) FillSearchLists();
  Restart();
}

SearchCriteria SearchDialog::Criteria() const {
  SearchCriteria criteria{.fragment = fragment_->text()};
  for (const auto& [field, combo] : choices_) {
    // A blank field sets no condition. Other text goes in untrimmed, because it is compared whole
    // with the record's field.
    if (!combo->text().trimmed().isEmpty()) criteria.values[field] = combo->text();
  }
  return criteria;
}

void SearchDialog::Restart() {
  // The search includes its starting row, so the first hit may be the current record itself. On
  // the entry row there is no index, and the search begins at the top.
  start_ = document_.current();
  step_->setText(kSearchText);
  ClearHits();
}

// Empties hits_ and the list together, because a position in one is an index into the other. It
// also unlocks the button that a finished search has locked.
void SearchDialog::ClearHits() {
  hits_.clear();
  results_->SetItems({});
  results_->SetText({});
  hit_count_->clear();
  step_->setEnabled(true);
}

// Leaves start_ alone, so the automatic search goes on from where the steps by hand have come to,
// or from the top after a finished search. Its first step comes one interval later.
void SearchDialog::StartAutoSearch() {
  ClearHits();
  auto_timer_.start();
}

// With a start but no criteria every record is a hit, so the steps visit each row down to the end.
// A hit at index 4 is listed as "рядок 5" and sets start_ to 5; if the journal has five records,
// the next step finds nothing and ends the search.
void SearchDialog::FindNextRecord() {
  const SearchCriteria criteria = Criteria();
  // With no record to start from and nothing to look for, there is no search.
  const JournalRow hit = !start_ && criteria.IsEmpty()
                             ? kEntryRow
                             : FindRecord(document_.journal(), criteria, start_.value_or(0));
  if (hit) {
    const QString result = "рядок " + QString::number(*hit + 1);
    hits_.push_back(*hit);
    results_->addItem(result);
    results_->SetText(result);
    // The place is kept apart from the document's current row, so selecting another row between
    // steps does not move the search.
    start_ = *hit + 1;
  } else {
    // Shown as text only. As a row of the list it would have no index in hits_ for GoToHit to
    // find.
    results_->SetText("пошук завершено");
    start_ = kEntryRow;
    auto_timer_.stop();
  }
  step_->setText(hit ? "далі" : kSearchText);
  // After the last hit the button stays locked until the hits are cleared.
  step_->setEnabled(hit.has_value());
  hit_count_->setNum(static_cast<int>(hits_.size()));
  // A miss is passed on as well, and moves the document to the entry row.
  document_.Select(hit);
}

void SearchDialog::GoToHit(int position) {
  // Records may have been deleted since.
  const int index = hits_.at(position);
  // Only the current row changes here; start_ stays, so the next step goes on after the latest
  // hit.
  document_.Select(index < std::ssize(document_.journal()) ? JournalRow(index) : kEntryRow);
}

void SearchDialog::hideEvent(QHideEvent* event) {
  // The window system's own hiding, such as minimising, is spontaneous and lets the automatic
  // search run on. Closing the dialog ends it.
  if (!event->spontaneous()) auto_timer_.stop();
}

}  // namespace keron
