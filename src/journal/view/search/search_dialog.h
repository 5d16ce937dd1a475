// "Пошук запису": steps down the journal from its current row, making each hit current.
#pragma once

#include <QDialog>
#include <QTimer>
#include <chrono>

#include "journal/data/journal_document.h"
#include "journal/view/search/record_search.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace keron {

class PickCombo;

// While it is disabled it leaves the current row alone: an automatic search waits.
class SearchDialog : public QDialog {
  Q_OBJECT

 public:
  SearchDialog(JournalDocument& document, std::chrono::milliseconds auto_step, QWidget* parent);

  void BeginSearch();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void AddCriteria();
  void AddResults();
  void AddMenu();

  void FillSearchLists();
  void ForgetJournal();
  SearchCriteria Criteria() const;

  void Restart();
  void ClearHits();
  void StartAutoSearch();
  void FindNextRecord();
  void GoToHit(int position);

  JournalDocument& document_;
  std::map<SearchField, PickCombo*> choices_;
  QLineEdit* fragment_;
  QPushButton* step_;
  PickCombo* results_;
  QLabel* hit_count_;
  QTimer auto_timer_;

  JournalRow start_;  // Of the next step; from the entry row the search goes round to the top.
  std::vector<int> hits_;
};

}  // namespace keron
