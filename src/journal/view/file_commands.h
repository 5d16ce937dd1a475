// The commands that connect the journal with its files, with their dialogs and questions.
#pragma once

#include <QObject>
#include <memory>

#include "journal/data/data_folder.h"
#include "journal/data/journal_document.h"
#include "journal/view/filter/load_filter.h"

class QFileDialog;
class QWidget;

namespace keron {

// They keep the window's caption too. The signals tell what was carried out, so that the window
// can tidy itself; a command that was cancelled or failed sends none.
class FileCommands : public QObject {
  Q_OBJECT

 public:
  FileCommands(DataFolder& data, JournalDocument& document, QWidget* window);

  // Asked before every load; it gives nothing while the filter is off.
  using CriteriaSource = std::function<std::optional<FilterCriteria>()>;
  void SetCriteriaSource(CriteriaSource source) { criteria_ = std::move(source); }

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
  // Comes before the dialog, so also for a command that is then cancelled.
  void Opening();
  // `is_complete` is the filter's word on all the files together.
  void Loaded(bool is_complete);
  void Saved();
  void SavedAs();
  void Closed();

 private:
  // The dialog is kept for the caller to close: its teardown can wait on the system for a while,
  // which an open spends loading the files.
  std::unique_ptr<QFileDialog> ChooseFilesToOpen(const QString& title, QStringList& paths);
  QStringList AskFilesToOpen(const QString& title);
  QStringList SwitchYearFor(const QString& path);
  bool SaveTo(const QString& path);
  void SetCaption(const QString& ending);

  DataFolder& data_;
  JournalDocument& document_;
  QWidget* window_;
  CriteriaSource criteria_ = [] { return std::nullopt; };
  QString last_saved_path_;
  bool was_opened_ = false;    // Files are appended only to a journal that came from a file.
  bool was_saved_as_ = false;  // "Зберегти" is offered once after it, even with no changes.
};

}  // namespace keron
