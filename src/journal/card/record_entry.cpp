#include "journal/card/record_entry.h"

namespace keron {

RecordEntry::RecordEntry(const DataFolder& data, JournalDocument& document, QWidget* parent)
    : QObject(parent),
      document_(document),
      card_(new RecordCard(data, parent)),
      question_(new DuplicateQuestion(parent)) {
  connect(&data, &DataFolder::ListsChanged, this, &RecordEntry::ShowCurrentRow);
  connect(&document, &JournalDocument::CurrentChanged, this, &RecordEntry::ShowCurrentRow);
  connect(&document, &JournalDocument::Received, this, [this] {
    // An open card is somebody's work in progress.
    if (card_->isHidden()) document_.Select(kEntryRow);
  });
  connect(card_, &RecordCard::CommitRequested, this, &RecordEntry::CommitCard);
  connect(question_, &DuplicateQuestion::Answered, this, &RecordEntry::TakeAnswer);
}

void RecordEntry::GoToEntryRow() {
  document_.Select(kEntryRow);
  card_->ResetRecordCard();
}

void RecordEntry::ShowCurrentRow() {
  if (is_asking_) return;
  if (const Record* record = document_.CurrentRecord()) {
    card_->OfferPrevious(std::nullopt);
    card_->LoadRowIntoCard(*record);
  } else {
    card_->ResetRecordCard();
  }
}

void RecordEntry::CommitCard() {
  card_->CapDate();
  card_->AwaitChange();
  const JournalRow duplicate = FindDuplicateRecord(document_.journal(), card_->Contents());
  if (!duplicate || duplicate == document_.current()) return CommitCardToRow();

  SetAsking(true);
  document_.Select(duplicate);
  question_->Ask();
}

void RecordEntry::CommitCardToRow() {
  const Record record = card_->Contents();
  card_->HideTallGrid();
  document_.Store(record, document_.current());
  if (document_.current() == kEntryRow) {
    card_->ResetRecordCard();
    card_->OfferPrevious(record);
  } else {
    card_->OfferPrevious(std::nullopt);
    card_->PutMarks(record.marks);  // Without what was typed but is no mark.
    card_->AwaitChange();
  }
  emit Committed();
}

void RecordEntry::TakeAnswer(bool replace) {
  if (replace) {
    CommitCardToRow();
  } else {
    document_.Select(kEntryRow);
  }
  SetAsking(false);
}

void RecordEntry::SetAsking(bool is_asking) {
  is_asking_ = is_asking;
  card_->setEnabled(!is_asking);
  emit AskingChanged(is_asking);
}

}  // namespace keron
