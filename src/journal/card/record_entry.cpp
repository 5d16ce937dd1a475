/*
 * Moves a record between the journal and the card. A change of the current row fills or empties
 * the card, and OK runs CommitCard, which either stores at once or selects the row in question and
 * leaves the rest to TakeAnswer. The copy in `shown_` is the baseline both for unsaved typing and
 * for a record that has changed underneath the card. While `is_asking_` is set, the card is kept
 * as it is, because it holds what the answer may store.
 */
#include "journal/card/record_entry.h"

namespace keron {

RecordEntry::RecordEntry(const DataFolder& data, JournalDocument& document, QWidget* parent)
    : QObject(parent),
      document_(document),
      card_(new RecordCard(data, parent)),
      question_(new DuplicateQuestion(parent)) {
  connect(&data, &DataFolder::ListsChanged, this, &RecordEntry::FollowLists);
  connect(&data, &DataFolder::YearOpened, this, &RecordEntry::ShowCurrentRow);
  connect(&document, &JournalDocument::CurrentChanged, this, &RecordEntry::ShowCurrentRow);
  connect(&document, &JournalDocument::Received, this, &RecordEntry::FollowReception);
  connect(card_, &RecordCard::CommitRequested, this, &RecordEntry::CommitCard);
  connect(card_, &RecordCard::PreviousRequested, this, &RecordEntry::RestorePrevious);
  connect(question_, &DuplicateQuestion::Answered, this, &RecordEntry::TakeAnswer);
}

void RecordEntry::GoToEntryRow() {
  document_.Select(kEntryRow);
  card_->ResetRecordCard();
}

bool RecordEntry::HasWorkInProgress() const {
  // Without a record behind the card, only marks count as work; a chosen class or subject alone
  // may be discarded.
  return shown_ ? card_->Contents() != *shown_ : card_->Contents().HasMarks();
}

// By a newer one from the network.
bool RecordEntry::IsCurrentRecordOvertaken() const {
  const Record* record = document_.CurrentRecord();
  // An empty `shown_` differs from every record, so a record the card never took also counts as
  // overtaken.
  return record && *record != shown_;
}

void RecordEntry::ShowCurrentRow() {
  if (is_asking_) return;
  shown_.reset();
  if (const Record* record = document_.CurrentRecord()) {
    shown_ = *record;
    // OK would now store into this record.
    card_->OfferPrevious(std::nullopt);
    card_->LoadRowIntoCard(*record);
  } else {
    card_->ResetRecordCard();
  }
}

// A teacher who finds a pupil missing goes to the lists with half the marks typed.
void RecordEntry::FollowLists() { HasWorkInProgress() ? card_->FollowLists() : ShowCurrentRow(); }

void RecordEntry::FollowReception() {
  if (is_asking_ || HasWorkInProgress()) return;
  if (card_->isHidden()) {
    document_.Select(kEntryRow);
  } else if (IsCurrentRecordOvertaken()) {
    ShowCurrentRow();
  }
}

void RecordEntry::CommitCard() {
  // The date is capped before the duplicate search, which must see the date that will be stored.
  card_->CapDate();
  card_->AwaitChange();
  const JournalRow duplicate = FindDuplicateRecord(document_.journal(), card_->Contents());
  const JournalRow row = duplicate ? duplicate : document_.current();
  // A duplicate that is the current row is no conflict.
  if (row == document_.current() && !IsCurrentRecordOvertaken()) {
    CommitCardToRow();
    card_->RegainFocus();
  } else {
    // Set before Select, so that ShowCurrentRow leaves the typed contents alone if the row
    // changes.
    SetAsking(true);
    document_.Select(row);
    question_->Ask();
  }
}

void RecordEntry::CommitCardToRow() {
  const Record record = card_->Contents();
  card_->HideTallGrid();
  document_.Store(record, document_.current());
  if (document_.current() == kEntryRow) {
    // The next record of this class may follow.
    card_->OfferPrevious(record);
    card_->ResetRecordCard();
  } else {
    shown_ = record;
    card_->OfferPrevious(std::nullopt);
    card_->PutMarks(record.marks);  // Without what was typed but is no mark.
    card_->AwaitChange();
  }
  emit Committed();
}

// What it brings back is a new record, wherever the current row stood.
void RecordEntry::RestorePrevious() {
  if (document_.current() != kEntryRow) document_.Select(kEntryRow);
  card_->RestorePrevious();
}

void RecordEntry::TakeAnswer(bool replace) {
  if (replace) {
    CommitCardToRow();
  } else {
    // Refused contents become a new record. The entry row is selected while asking is still on, so
    // the card is not emptied.
    shown_.reset();
    document_.Select(kEntryRow);
  }
  SetAsking(false);
  card_->RegainFocus();
}

void RecordEntry::SetAsking(bool is_asking) {
  is_asking_ = is_asking;
  card_->setEnabled(!is_asking);
  emit AskingChanged(is_asking);
}

}  // namespace keron
