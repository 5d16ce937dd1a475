// Keeps the record card and the journal in step: the card shows the current row, and OK stores it.
#pragma once

#include "journal/card/duplicate_question.h"
#include "journal/card/record_card.h"
#include "journal/data/journal_document.h"

namespace keron {

class RecordEntry : public QObject {
  Q_OBJECT

 public:
  // The card and the duplicate question become children of `parent`, hidden.
  RecordEntry(const DataFolder& data, JournalDocument& document, QWidget* parent);

  RecordCard& card() const { return *card_; }

  // While it is, the current row is the record in question and must stay so.
  bool IsAsking() const { return is_asking_; }

  // Makes the entry row current, with an empty card.
  void GoToEntryRow();

 signals:
  void AskingChanged(bool is_asking);
  void Committed();

 private:
  bool HasWorkInProgress() const;
  bool IsCurrentRecordOvertaken() const;
  void ShowCurrentRow();
  void FollowLists();
  void FollowReception();
  void CommitCard();
  void CommitCardToRow();
  void RestorePrevious();
  void TakeAnswer(bool replace);
  void SetAsking(bool is_asking);

  JournalDocument& document_;
  RecordCard* card_;
  DuplicateQuestion* question_;
  bool is_asking_ = false;
  std::optional<Record> shown_;  // The current record, as it was when the card took or stored it.
};

}  // namespace keron
