// The main window: the journal list, and above it the pictures, the toolbars and one panel.
#pragma once

#include <QMainWindow>

#include "export/excel/workbook_exporter.h"
#include "journal/card/record_entry.h"
#include "journal/view/main_commands.h"
#include "journal/view/network_exchange.h"
#include "journal/view/pictures/date_title.h"

class QLabel;

namespace keron {

class Administration;
class FileCommands;
class FilterControl;
class HelpWindow;
class JournalList;
class NoticeBoard;
class RecordChartsStand;
class SearchDialog;
class TitlePicture;

// It knows no report: it asks for one by a signal.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(DataFolder& data, JournalDocument& document, const WorkbookExporter& exporter,
             const Intervals& intervals);

  RecordCard& card() const { return entry_->card(); }
  Administration& administration() const { return *administration_; }

 signals:
  void LevelChartsRequested();
  void SchoolReportRequested();
  void ClassReportRequested();
  void TeacherReportRequested();
  void PupilReportRequested();
  void MethodicalFormsRequested();
  // The class report no longer answers to what is on the card.
  void ClassReportOutdated();
  void CardShown(bool is_shown);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ConnectFileCommands();
  void ConnectJournalCommands();
  void ConnectReportCommands();
  void ConnectAdministration();
  void ConnectHelpCommands();
  void ConnectStatusStrip();
  void FollowData();

  void UpdateCommands();
  void ShowLists();
  void ShowCurrentRecord();
  void ShowDate();
  void ShowRecordCard();
  // At most one is shown; null hides them all.
  void ShowPanel(Panel* panel);
  void Enlarge();
  void ExportJournal();

  DataFolder& data_;
  JournalDocument& document_;
  const WorkbookExporter& exporter_;

  // From the back to the front.
  QWidget* desk_;
  TitlePicture* title_;
  NoticeBoard* notice_board_;
  RecordChartsStand* charts_;
  QLabel* institution_;
  StatusStrip strip_;
  Toolbars toolbars_;
  JournalList* list_;
  RecordEntry* entry_;

  MainMenu menu_;
  FileCommands* files_;
  FilterControl* filter_;
  SearchDialog* search_;
  NetworkExchange network_;
  Administration* administration_;
  HelpWindow* help_ = nullptr;
  DateTitleEnding date_ending_ = DateTitleEnding::kGreeting;
};

}  // namespace keron
