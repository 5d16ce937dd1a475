/*
 * Carries out the file commands on one shared journal document: asks what must be asked, lets
 * JournalDocument move the data and signals what was done. New and opening first pass
 * ConfirmDroppingChanges, which may itself save. Opening and appending switch to the school year
 * of the first chosen file, then load through a fresh LoadFilter. Both ways of saving meet in
 * SaveTo, which asks about a file that others have changed. The caption is set along the way, and
 * CanSave and CanAppend answer from the document and two flags kept here.
 */
#include "journal/view/file_commands.h"

#include <QDir>
#include <QFileDialog>

#include "base/files.h"
#include "base/parallel.h"
#include "base/version.h"
#include "journal/data/school_years.h"
#include "ui/messages.h"

namespace keron {
namespace {

constexpr const char* kFileFilter = "Text files (*.dbn)";
constexpr const char* kSuffix = ".dbn";

constexpr const char* kNoJournalEnding = " ";
constexpr const char* kNewJournalEnding = " (Новий)";
constexpr const char* kSeveralFilesEnding = "  (*.dbn)";

QString FileEnding(const QString& path) { return "  (" + QFileInfo(path).fileName() + ")"; }

// What to do with the journal's own file when someone else has changed it since it was read or
// written here. Adding loses nothing, as of two records of one monitoring the later is read.
enum class OnChangedFile { kAdd, kReplace, kCancel };

OnChangedFile AskAboutChangedJournal(QWidget* window, const QString& path) {
  const QString question =
      QString(
          "Файл \"%1\" змінила інша програма або інший комп'ютер після того, як його тут "
          "відкрили чи востаннє зберегли.\n\n"
          "Додати: дописати до файла записи цього журналу. Що додали інші, лишиться; запис, "
          "який є і там, і тут, буде взято з цього журналу.\n"
          "Замінити: записати у файл лише цей журнал. Що додали інші, буде втрачено.\n"
          "Скасувати: лишити файл таким, яким він є.")
          .arg(QDir::toNativeSeparators(path));
  // The index of the pressed button becomes the answer, so the labels must keep the order of the
  // enum: 0 adds, 1 replaces, 2 cancels.
  return static_cast<OnChangedFile>(
      AskToChoose(window, question, {"Додати", "Замінити", "Скасувати"}));
}

}  // namespace

FileCommands::FileCommands(DataFolder& data, JournalDocument& document, QWidget* window)
    : QObject(window), data_(data), document_(document), window_(window) {
  SetCaption({});
}

// False for a journal without a file name, however much it has changed. SaveJournal can still be
// reached for such a journal through ConfirmDroppingChanges, and then asks for a name.
bool FileCommands::CanSave() const {
  return !document_.journal().empty() && !document_.file_name().isEmpty() &&
         (document_.modified() || was_saved_as_);
}

bool FileCommands::CanAppend() const { return !document_.journal().empty() && was_opened_; }

void FileCommands::New() {
  if (!ConfirmDroppingChanges()) return;
  document_.ClearJournal();
  SetCaption(kNewJournalEnding);
  emit Started();
}

void FileCommands::OpenJournalFiles() {
  if (!ConfirmDroppingChanges()) return;
  emit Opening();
  QStringList paths;
  std::unique_ptr<QFileDialog> dialog = ChooseFilesToOpen("Відкрити", paths);
  if (paths.isEmpty()) return;

  const WaitCursor wait;
  const QStringList list_problems = SwitchYearFor(paths.first());
  // The criteria are asked for after the year switch, so they are read with the lists of that year
  // already in place.
  LoadFilter filter(criteria_());
  document_.ClearJournal();
  // Taken before the reading starts: if another program writes the file during the load, the
  // version kept is the older one and the change can still be noticed at the next save. Taken
  // afterwards, it would pass for what was read.
  const FileVersion as_read = FileVersion::Of(paths.first());
  Journal loaded;
  QStringList problems;
  // The filter goes by reference because its answer is needed back: is_complete() below must speak
  // of the very object that the load has asked.
  RunSideBySide([&] { problems = LoadJournalFiles(paths, loaded, std::ref(filter)); },
                [&] { dialog.reset(); });
  document_.Open(std::move(loaded));
  was_opened_ = true;
  was_saved_as_ = false;
  // A journal that holds less than its file must not be saved over it.
  if (!problems.isEmpty() || !filter.is_complete()) {
    SetCaption(kNewJournalEnding);
  } else if (paths.size() > 1) {
    SetCaption(kSeveralFilesEnding);
  } else {
    // Only a single file that was read whole lends the journal its name, together with the version
    // that later saves compare with.
    document_.SetFileName(paths.first(), as_read);
    SetCaption(FileEnding(paths.first()));
  }
  emit Loaded(filter.is_complete());
  ShowProblems(window_, list_problems + problems);
}

// Adds to the journal and drops nothing, so unsaved changes are not asked about.
void FileCommands::Append() {
  const QStringList paths = AskFilesToOpen("Доповнити");
  if (paths.isEmpty()) return;

  const WaitCursor wait;
  const QStringList list_problems = SwitchYearFor(paths.first());
  LoadFilter filter(criteria_());
  const QStringList problems = document_.Append(paths, std::ref(filter));
  SetCaption(kSeveralFilesEnding);
  emit Loaded(filter.is_complete());
  ShowProblems(window_, list_problems + problems);
}

bool FileCommands::SaveJournal() {
  // SaveJournalAs sends its own signal, SavedAs, so Saved is not sent on this path.
  if (document_.file_name().isEmpty()) return SaveJournalAs();
  if (!SaveTo(document_.file_name())) return false;
  was_saved_as_ = false;
  emit Saved();
  return true;
}

bool FileCommands::SaveJournalAs() {
  QFileDialog dialog(window_, "Зберегти, як", data_.YearPath(), kFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // Another file is added to, not replaced.
  if (!document_.file_name().isEmpty()) dialog.selectFile(document_.file_name());
  if (dialog.exec() != QDialog::Accepted) return false;

  QString path = dialog.selectedFiles().first();
  // The test minds the case: "a.DBN" becomes "a.DBN.dbn". The journal's own file is exempt, as a
  // longer name would send the save to a different file.
  if (!path.endsWith(kSuffix) && !document_.IsOwnFile(path)) path += kSuffix;
  if (!SaveTo(path)) return false;
  was_saved_as_ = true;
  SetCaption(document_.file_name().isEmpty() ? kSeveralFilesEnding : FileEnding(path));
  emit SavedAs();
  return true;
}

void FileCommands::Close() {
  const bool is_named_and_changed = document_.modified() && !document_.file_name().isEmpty();
  // A changed journal that has a name goes straight to the "save as" dialog, and cancelling that
  // keeps it open. In the other cases the usual question is asked, which passes at once if nothing
  // has changed.
  if (is_named_and_changed ? !SaveJournalAs() : !ConfirmDroppingChanges()) return;
  ClearTable();
  emit Closed();
}

void FileCommands::DeleteFile() {
  const QStringList paths = AskFilesToOpen("Вилучити");
  if (paths.isEmpty()) return;
  // Cleared so that the comparison below can only meet a save made by the question in between. A
  // save to the same file earlier in the session does not stop the deletion.
  last_saved_path_.clear();
  // Removing a file also empties the table. Changes to the journal's own file go with it unasked,
  // but a journal that belongs elsewhere, or nowhere yet, may first be saved.
  if (!document_.IsOwnFile(paths.first()) && !ConfirmDroppingChanges()) return;
  if (IsSameFile(paths.first(), last_saved_path_)) {
    return ShowMessage(window_, "Файл не вилучено: у нього щойно збережено журнал.");
  }
  if (Succeeded(window_, RemoveFile(paths.first()))) ClearTable();
}

void FileCommands::ClearTable() {
  document_.ClearJournal();
  SetCaption(kNoJournalEnding);
}

bool FileCommands::ConfirmDroppingChanges() {
  if (!document_.modified()) return true;
  const Answer answer = AskYesNoCancel(window_, "Зберегти зміни у журналі?");
  // "Yes" counts only if the save succeeds: one that fails or is cancelled gives false, and the
  // caller keeps the journal.
  return answer == Answer::kYes ? SaveJournal() : answer == Answer::kNo;
}

// Leaves `paths` empty when the dialog is cancelled, which the callers take as the sign to stop.
std::unique_ptr<QFileDialog> FileCommands::ChooseFilesToOpen(const QString& title,
                                                             QStringList& paths) {
  auto dialog = std::make_unique<QFileDialog>(window_, title, data_.YearPath(), kFileFilter);
  dialog->setFileMode(QFileDialog::ExistingFiles);
  paths = dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
  return dialog;
}

QStringList FileCommands::AskFilesToOpen(const QString& title) {
  QStringList paths;
  ChooseFilesToOpen(title, paths);
  return paths;
}

// A year that this data folder does not have would leave the user without lists, and so without
// the file menu: a journal from a memory stick may lie in a folder of any name.
QStringList FileCommands::SwitchYearFor(const QString& path) {
  // A path without a year gives no value, so that is tested before the year is used. The year
  // already open is not opened again.
  const std::optional<QString> year = ExtractYearFolderName(path);
  if (!year || year == data_.year() || !QFileInfo(data_.PathOfYear(*year)).isDir()) return {};
  return data_.OpenYear(*year);
}

bool FileCommands::SaveTo(const QString& path) {
  // Noted before the outcome is known. DeleteFile reads it only once ConfirmDroppingChanges has
  // agreed, so a cancelled or failed save never gets that far.
  last_saved_path_ = path;
  const std::optional<FileVersion> changed = document_.ChangedOwnFile(path);
  // With no change from outside there is nothing to ask, and the save takes the ordinary road of
  // kReplace, with an empty `changed`.
  const OnChangedFile answer =
      changed ? AskAboutChangedJournal(window_, path) : OnChangedFile::kReplace;
  if (answer == OnChangedFile::kCancel) return false;

  const WaitCursor wait;
  const Status saved =
      answer == OnChangedFile::kAdd ? document_.AddTo(path) : document_.SaveTo(path, changed);
  if (!Succeeded(window_, saved)) return false;
  // After a save the document may have no file name of its own, and the caption must then not go
  // on showing one.
  if (document_.file_name().isEmpty()) SetCaption(kSeveralFilesEnding);
  return true;
}

void FileCommands::SetCaption(const QString& ending) {
  window_->setWindowTitle(QString("\"КЕРОН\"/в.%1/").arg(kVersion) + ending);
}

}  // namespace keron
