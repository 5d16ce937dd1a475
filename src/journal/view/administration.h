// The commands "Списки", "Новий рік" and "Вчитель", with their dialogs and the lists panel.
#pragma once

#include "export/excel/workbook_exporter.h"
#include "journal/card/record_card.h"
#include "journal/data/journal_document.h"

namespace keron {

class FileCommands;
class ListsPanel;

class Administration : public QObject {
  Q_OBJECT

 public:
  // The lists panel is laid beside the card.
  Administration(DataFolder& data, JournalDocument& document, const WorkbookExporter& exporter,
                 FileCommands& files, RecordCard& card);
  Administration(const Administration&) = delete;
  Administration& operator=(const Administration&) = delete;
  // The data folder, which it asks its questions for, may outlive it.
  ~Administration() override;

  void EditLists();
  void StartNewYear();
  void EditPreset();

  // Offers the saved preset on the card if it still answers to the lists, and deletes it if it
  // does not. Returns what the user should be told.
  [[nodiscard]] QStringList LoadPreset();

  bool CanEditLists() const;
  bool CanEditPreset() const { return !was_preset_deleted_; }
  bool InCategoryMode() const;

 signals:
  // Null asks for no panel at all.
  void PanelRequested(keron::Panel* panel);
  void AvailabilityChanged();

 private:
  QWidget* window() const { return card_.window(); }

  DataFolder& data_;
  JournalDocument& document_;
  FileCommands& files_;
  RecordCard& card_;
  ListsPanel* panel_;
  std::optional<TeacherPreset> preset_;  // What its dialog opens with, until the lists change.
  bool was_preset_deleted_ = false;
};

}  // namespace keron
