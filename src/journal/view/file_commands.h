// The commands that connect the journal with its files, with their dialogs and questions.
#pragma once

#include <QObject>

#include "journal/data/data_folder.h"
#include "journal/data/journal_document.h"

class QWidget;

namespace keron {

// They keep the window's caption too. The signals tell what was carried out, so that the window
// can tidy itself; a command that was cancelled or failed sends none.
class FileCommands : public QObject {
  Q_OBJECT

 public:
  FileCommands(DataFolder& data, JournalDocument& document, QWidget* window);

  void New();
  void OpenJournalFiles();
  void Append();
  // An unnamed journal is asked a name for. Both return whether the journal was saved.
  bool SaveJournal();
  bool SaveJournalAs();
  void Close();
  void DeleteFile();
  void ClearTable();

  // Asks about unsaved changes, if there are any. Returns whether the journal may now be dropped.
  bool ConfirmDroppingChanges();

  bool CanSave() const;
  bool CanAppend() const;

 signals:
  void Started();
  void Loaded();
  void Saved();
  void SavedAs();
  void Closed();

 private:
  QStringList AskFilesToOpen(const QString& title);
  QStringList SwitchYearFor(const QString& path);
  bool SaveTo(const QString& path);
  void SetCaption(const QString& ending);

  DataFolder& data_;
  JournalDocument& document_;
  QWidget* window_;
  bool was_opened_ = false;    // Files are appended only to a journal that came from a file.
  bool was_saved_as_ = false;  // "Зберегти" is offered once after it, even with no changes.
};

}  // namespace keron
