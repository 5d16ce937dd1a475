// The fully wired program on a scratch data folder, and the steps that many tests take in it.
#pragma once

#include <memory>

#include "app/application.h"
#include "journal/card/teacher_preset.h"
#include "support/grids.h"
#include "support/samples.h"
#include "support/workbooks.h"

namespace keron {

// A TCP port that nothing listens on.
quint16 FreePort();

// The preset of the first teacher and class 5-А, with all that the lists offer.
TeacherPreset SamplePreset(const ListsTable& lists);

class RunningProgram {
 public:
  // Starts on a copy of that sample or, without a name, on an empty folder.
  explicit RunningProgram(const QString& sample = {}, Intervals intervals = {});

  // A second copy of the program on the same folder, as on another computer of the school.
  std::unique_ptr<RunningProgram> AnotherCopy() const;

  // Drops the program without a question and starts it anew on the same folder.
  void Restart();
  // For the exchange of records, from the next start on.
  void SetPort(quint16 port) const;

  MainWindow& window() const { return application_->window(); }
  RecordCard& card() const { return window().card(); }
  Grid& list() const { return *Find<Grid>(window(), "Журнал"); }
  const RecordingExporter& exporter() const { return exporter_; }
  QString Path(const QString& relative_path) const { return folder_->filePath(relative_path); }
  QString PrintoutPath() const { return Path("printout.pdf"); }

  void Choose(const QString& menu, const QString& item) const;
  bool IsEnabled(const QString& menu, const QString& item) const;

  void Open(const QString& relative_path = kSampleJournal) const;
  int RecordCount() const { return list().shape().rows - 3; }
  // By its running number; the one after the last is the entry row.
  void SelectRecord(int number) const;

  // Fills the open card, up to the PIN. `keys` are typed into the marks grid.
  struct Entry {
    QString class_number = " 5";
    QString letter = "А";
    QString subject = "Алгебра";
    QString teacher = "Андрієнко Н.Є.";
    QString kind = "Тематичний";
    QString keys = "789";
  };
  void FillCard(const Entry& entry) const;
  // Opens the card on the entry row, fills it and presses OK.
  void AddRecord(const Entry& entry) const;

  Journal SavedJournal(const QString& relative_path = kSampleJournal) const;

 private:
  RunningProgram(std::shared_ptr<const ScratchFolder> folder, Intervals intervals);

  std::shared_ptr<const ScratchFolder> folder_;
  Intervals intervals_;
  RecordingExporter exporter_;
  std::unique_ptr<Application> application_;
};

}  // namespace keron
