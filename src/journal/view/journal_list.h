// The table of records in the main window.
#pragma once

#include <optional>

#include "journal/data/data_folder.h"
#include "journal/data/journal_document.h"
#include "journal/data/journal_view.h"
#include "ui/grid.h"

namespace keron {

// It follows the document: its highlighted row is the document's current one.
class JournalList : public Grid {
  Q_OBJECT

 public:
  JournalList(const DataFolder& data, JournalDocument& document, QWidget* parent);

  // Paints the current row red and takes no input, while the user is asked about that record.
  void SetInQuestion(bool in_question);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  JournalView View() const;
  int CurrentRow() const;
  void ShowRecords();
  void MeasureSoon();
  void AutoSizeJournalColumns();
  void PlaceJournalHeaderPanels();
  bool HasHeaderPanel(int column) const;
  void StyleCell(Cell cell, CellLook& look) const;
  QString HintOf(Cell cell) const;

  const DataFolder& data_;
  JournalDocument& document_;
  bool is_measure_due_ = false;  // One measuring serves a whole burst of records from the network.
  std::optional<Cell> hovered_;
};

}  // namespace keron
