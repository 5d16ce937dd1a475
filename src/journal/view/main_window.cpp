/*
 * Assembles the main window and wires its parts together. Menu and toolbar commands go to the
 * objects that carry them out, and the signals of those objects come back here to switch panels
 * and renew what is shown. The data and the document are shared by reference, so a change made by
 * one part reaches the others through signals. UpdateCommands gathers the state of all the parts
 * and hands it to the menus, the toolbars and the status strip. ShowPanel sees to it that at most
 * one of the desk's panels is visible.
 */
#include "journal/view/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

#include "export/excel/journal_sheet.h"
#include "journal/view/administration.h"
#include "journal/view/file_commands.h"
#include "journal/view/filter_control.h"
#include "journal/view/help/help_window.h"
#include "journal/view/journal_list.h"
#include "journal/view/pictures/about_box.h"
#include "journal/view/pictures/notice_board.h"
#include "journal/view/pictures/title_picture.h"
#include "journal/view/record_charts_stand.h"
#include "journal/view/search/search_dialog.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr QSize kWindowSize(800, 600);
constexpr int kLeastHeight = 420;
constexpr int kTitleBarRoom = 40;  // The frame's real size is unknown until the window is shown.
constexpr QPoint kListCorner(10, 270);
constexpr int kListWidth = 770;
constexpr int kMostRecordsInSmallWindow = 13;

// A command that is both in a menu and on a toolbar.
template <typename Context, typename Slot>
void OnCommand(QAction* item, GlyphButton* tool, Context* context, Slot slot) {
  // Both ways into a command share one slot, so they cannot drift apart in what they do.
  QObject::connect(item, &QAction::triggered, context, slot);
  QObject::connect(tool, &GlyphButton::clicked, context, slot);
}

}  // namespace

MainWindow::MainWindow(DataFolder& data, JournalDocument& document,
                       const WorkbookExporter& exporter, const Intervals& intervals)
    : data_(data),
      document_(document),
      exporter_(exporter),
      desk_(new QWidget(this)),
      title_(new TitlePicture(desk_)),
      notice_board_(new NoticeBoard(NoticeTexts(data.settings()), desk_)),
      charts_(new RecordChartsStand(desk_)),
      institution_(NewLabel("..........   ..........   " + data.settings().InstitutionText(), desk_,
                            {211, 230, 355, 28})),
      strip_(desk_),
      toolbars_(desk_),
      list_(new JournalList(data, document, desk_)),
      entry_(new RecordEntry(data, document, desk_)),
      menu_(menuBar()),
      files_(new FileCommands(data, document, this)),
      filter_(new FilterControl(data, strip_, *files_, desk_)),
      search_(new SearchDialog(document, intervals.auto_search_step, this)),
      network_(data, document, card(), strip_, intervals),
      administration_(new Administration(data, document, exporter, *files_, card())) {
  setCentralWidget(desk_);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedWidth(kWindowSize.width());
  setMinimumHeight(kLeastHeight);
  // With 1280 by 720 available, the room is 1280 by 680. The window keeps its 800 by 600 and is
  // placed 240 from the left and 40 from the top. On a lower screen it shrinks to the room.
  const QRect room = screen()->availableGeometry().adjusted(0, 0, 0, -kTitleBarRoom);
  resize(kWindowSize.boundedTo(room.size()));
  // The fixed width and the least height can exceed a small room. Without the lower bound of 0 the
  // shift would be negative and push the window's corner off the screen.
  const QSize spare = (room.size() - size()).expandedTo({0, 0}) / 2;
  move(room.left() + spare.width(), room.top() + spare.height());

  title_->move(210, 4);
  notice_board_->move(15, 15);
  charts_->move(580, 30);
  institution_->setAlignment(Qt::AlignCenter);
  institution_->setFont(Font(9, kBold));
  SetTextColor(institution_, color::kNavy);
  list_->setFocus();

  ConnectFileCommands();
  ConnectJournalCommands();
  ConnectReportCommands();
  ConnectAdministration();
  ConnectHelpCommands();
  ConnectStatusStrip();
  FollowData();
  // The connections made by FollowData report later changes, so the first showing needs this call.
  // It comes last because it ends in UpdateCommands, which asks nearly all the parts for their
  // state.
  ShowLists();
}

void MainWindow::ConnectFileCommands() {
  connect(menu_.new_journal, &QAction::triggered, files_, &FileCommands::New);
  OnCommand(menu_.open, toolbars_.open, files_, &FileCommands::OpenJournalFiles);
  connect(menu_.append, &QAction::triggered, files_, &FileCommands::Append);
  OnCommand(menu_.save, toolbars_.save, files_, &FileCommands::SaveJournal);
  connect(menu_.save_as, &QAction::triggered, files_, &FileCommands::SaveJournalAs);
  connect(menu_.close, &QAction::triggered, files_, &FileCommands::Close);
  connect(menu_.delete_file, &QAction::triggered, files_, &FileCommands::DeleteFile);
  connect(menu_.clear_table, &QAction::triggered, files_, &FileCommands::ClearTable);

  // FilterControl has connected to this signal in its own constructor, so by now the filter is off
  // and reset. If that closed its panel, the card opens afterwards and stays open.
  connect(files_, &FileCommands::Started, this, [this] {
    card().ChooseFirstSchool();
    ShowRecordCard();
  });
  connect(files_, &FileCommands::Loaded, this, [this] {
    // Set before ShowPanel, whose call of ShowDate reads it.
    date_ending_ = DateTitleEnding::kYear;
    ShowPanel(nullptr);
    // 13 records leave the height as it is, 14 enlarge the window.
    if (std::ssize(document_.journal()) > kMostRecordsInSmallWindow) Enlarge();
  });
  connect(files_, &FileCommands::Saved, this, [this] {
    entry_->GoToEntryRow();
    UpdateCommands();
  });
  connect(files_, &FileCommands::SavedAs, this, [this] {
    entry_->GoToEntryRow();
    ShowPanel(nullptr);
  });
  connect(files_, &FileCommands::Closed, this, [this] { ShowPanel(nullptr); });
}

void MainWindow::ConnectJournalCommands() {
  OnCommand(menu_.edit_record, toolbars_.card, this, &MainWindow::ShowRecordCard);
  connect(menu_.delete_record, &QAction::triggered, &document_, &JournalDocument::RemoveCurrent);
  connect(menu_.sort_by_date, &QAction::triggered, &document_, &JournalDocument::SortByDate);
  // The dereference needs a current record. UpdateCommands keeps this item disabled at the entry
  // row, where there is none.
  connect(menu_.refresh_pupils, &QAction::triggered, this,
          [this] { card().RefreshPupils(*document_.CurrentRecord()); });
  connect(menu_.search, &QAction::triggered, search_, &SearchDialog::BeginSearch);
  OnCommand(menu_.averages, toolbars_.averages, &document_, &JournalDocument::CalcTotals);
  connect(menu_.export_journal, &QAction::triggered, this, &MainWindow::ExportJournal);

  connect(&card(), &RecordCard::CloseRequested, this, [this] { ShowPanel(nullptr); });
  connect(charts_, &RecordChartsStand::DoubleClicked, this, &MainWindow::Enlarge);
  // Runs at the start and at the end of a question, so whatever is switched off here for true is
  // restored for false. UpdateCommands then closes or reopens the menus and toolbars.
  connect(entry_, &RecordEntry::AskingChanged, this, [this](bool is_asking) {
    notice_board_->setVisible(!is_asking);
    list_->SetInQuestion(is_asking);
    search_->setEnabled(!is_asking);
    UpdateCommands();
  });
}

void MainWindow::ConnectReportCommands() {
  OnCommand(menu_.charts, toolbars_.charts, this, &MainWindow::LevelChartsRequested);
  OnCommand(menu_.school_report, toolbars_.school_report, this, [this] {
    ShowDate();
    emit SchoolReportRequested();
  });
  OnCommand(menu_.class_report, toolbars_.class_report, this, &MainWindow::ClassReportRequested);
  OnCommand(menu_.teacher_report, toolbars_.teacher_report, this, [this] {
    ShowDate();
    emit TeacherReportRequested();
  });
  OnCommand(menu_.pupil_report, toolbars_.pupil_report, this, &MainWindow::PupilReportRequested);
  OnCommand(menu_.methodical_forms, toolbars_.methodical_forms, this, [this] {
    // Brings the totals up to date first, so that a receiver of the signal can read them from the
    // document.
    document_.CalcTotals();
    emit MethodicalFormsRequested();
  });

  connect(&card(), &RecordCard::ClassReportRequested, this, &MainWindow::ClassReportRequested);
  connect(&card(), &RecordCard::ChoiceChanged, this, &MainWindow::ClassReportOutdated);
  connect(entry_, &RecordEntry::Committed, this, &MainWindow::ClassReportOutdated);
  connect(entry_, &RecordEntry::AskingChanged, this, &MainWindow::ClassReportOutdated);
  connect(&document_, &JournalDocument::CurrentChanged, this, &MainWindow::ClassReportOutdated);
  // A click on the row that is already current changes no selection, so it is reported here
  // separately from CurrentChanged.
  connect(list_, &Grid::CellClicked, this, [this] {
    card().OfferPrevious(std::nullopt);
    emit ClassReportOutdated();
  });
}

void MainWindow::ConnectAdministration() {
  connect(menu_.lists, &QAction::triggered, administration_, &Administration::EditLists);
  connect(menu_.new_year, &QAction::triggered, administration_, &Administration::StartNewYear);
  connect(menu_.teacher_preset, &QAction::triggered, administration_, &Administration::EditPreset);
  // Administration does not show its panels itself but asks for them, so they pass through
  // ShowPanel and replace the one that is open.
  connect(administration_, &Administration::PanelRequested, this, &MainWindow::ShowPanel);
  connect(administration_, &Administration::AvailabilityChanged, this, &MainWindow::UpdateCommands);
  // In category mode, opening any of these four menus brings up the about box. The process menu is
  // not among them.
  for (QMenu* menu : {menu_.file, menu_.edit, menu_.settings, menu_.help}) {
    connect(menu, &QMenu::aboutToShow, this, [this] {
      if (administration_->InCategoryMode()) ShowAboutBox(data_.settings(), this);
    });
  }
}

void MainWindow::ConnectHelpCommands() {
  connect(toolbars_.step_back, &GlyphButton::clicked, notice_board_, &NoticeBoard::StepBack);
  connect(toolbars_.step_forward, &GlyphButton::clicked, notice_board_, &NoticeBoard::StepForward);
  // Connected after the steps above, and slots run in the order of connection: the board has
  // already moved when UpdateCommands asks whether it can step further.
  for (GlyphButton* arrow : {toolbars_.step_back, toolbars_.step_forward}) {
    connect(arrow, &GlyphButton::clicked, this, &MainWindow::UpdateCommands);
  }
  connect(menu_.manual, &QAction::triggered, this, [this] {
    notice_board_->ShowPicture(kSupportPicture);
    // Made on first use and then kept; the main window owns it as its parent.
    if (!help_) help_ = new HelpWindow(this);
    help_->ShowManual();
  });
  connect(menu_.about, &QAction::triggered, this, [this] {
    notice_board_->ShowPicture(kInstitutionPicture);
    ShowAboutBox(data_.settings(), this);
  });
  connect(menu_.exit, &QAction::triggered, this, &MainWindow::close);
}

void MainWindow::ConnectStatusStrip() {
  OnCommand(menu_.filter, strip_.filter, this, [this] {
    // Moves the board sideways and leaves its height alone; closing the filter moves it to 13.
    notice_board_->move(10, notice_board_->y());
    ShowPanel(&filter_->panel());
  });
  connect(filter_, &FilterControl::CloseRequested, this, [this] {
    notice_board_->move(13, notice_board_->y());
    ShowPanel(nullptr);
  });
  // A second receiver of this item, called after EditLists, which was connected earlier.
  connect(menu_.lists, &QAction::triggered, &filter_->panel(), &FilterPanel::LockPin);
  // FilterControl connected to its switch earlier, so a panel that the switch closes is already
  // hidden when the state is gathered.
  for (QCheckBox* each : {strip_.filter_switch, strip_.network_switch}) {
    connect(each, &QCheckBox::toggled, this, &MainWindow::UpdateCommands);
  }
}

void MainWindow::FollowData() {
  connect(&data_, &DataFolder::ListsChanged, this, &MainWindow::ShowLists);
  connect(&document_, &JournalDocument::Changed, this, &MainWindow::UpdateCommands);
  connect(&document_, &JournalDocument::CurrentChanged, this, &MainWindow::ShowCurrentRecord);
}

void MainWindow::UpdateCommands() {
  // Gathered anew on each call, with nothing kept from the last one. A superfluous call does no
  // harm, but a change without a call leaves commands wrongly enabled or disabled, so new state
  // needs a signal that leads here.
  const CommandState state{.has_lists = !data_.lists().schools.isEmpty(),
                           .journal_in_use = document_.in_use(),
                           .records = static_cast<int>(document_.journal().size()),
                           .record_selected = document_.current() != kEntryRow,
                           .has_totals = document_.totals().has_value(),
                           .has_changes = document_.modified(),
                           .can_save = files_->CanSave(),
                           .can_append = files_->CanAppend(),
                           .can_edit_lists = administration_->CanEditLists(),
                           .can_edit_preset = administration_->CanEditPreset(),
                           .card_shown = !card().isHidden(),
                           .asking_about_duplicate = entry_->IsAsking(),
                           .filter_on = filter_->IsOn(),
                           .filter_shown = !filter_->panel().isHidden(),
                           .network_on = network_.IsOn(),
                           .can_step_back = notice_board_->CanStepBack(),
                           .can_step_forward = notice_board_->CanStepForward()};
  menu_.Enable(state);
  toolbars_.Enable(state);
  strip_.Enable(state);
}

void MainWindow::ShowLists() {
  title_->SetYear(data_.year());
  // Without a teacher list the label keeps the text it has, at first the one from the settings.
  if (const TeacherList* teachers = data_.lists().Last<TeacherList>()) {
    institution_->setText(teachers->institution);
  }
  notice_board_->SetTexts(NoticeTexts(data_.settings(), data_.lists()));
  notice_board_->ShowPicture(kFirstAnnouncement);
  ShowDate();
  UpdateCommands();
}

void MainWindow::ShowCurrentRecord() {
  // Null at the entry row, which then shows the date and an announcement.
  const Record* record = document_.CurrentRecord();
  // An open card or filter panel also gives way to the date, even when a record is current.
  if (record && card().isHidden() && filter_->panel().isHidden()) {
    charts_->ShowRecord(CalcRowIndicators(*record));
    notice_board_->ShowTopic(record->topic);
  } else {
    ShowDate();
    notice_board_->ShowAnnouncement();
  }
  UpdateCommands();
}

void MainWindow::ShowDate() { charts_->ShowCaption(ChartDateTitle(data_.Today(), date_ending_)); }

void MainWindow::ShowRecordCard() {
  ShowPanel(&card());
  notice_board_->ShowAnnouncement();
  card().BeginEntry();
}

void MainWindow::ShowPanel(Panel* panel) {
  // Finds direct children of the desk alone, so a panel must have the desk as its parent to be
  // switched here. With null no child matches, and all of them are hidden.
  for (Panel* each : desk_->findChildren<Panel*>(Qt::FindDirectChildrenOnly)) {
    each->setVisible(each == panel);
  }
  // The focus may have been inside the panel just hidden; the list takes it back for the keyboard.
  if (!panel) list_->setFocus();
  emit CardShown(panel == &card());
  ShowDate();
  // Comes after the switching, since the state is read from which panels are hidden.
  UpdateCommands();
}

void MainWindow::Enlarge() {
  const QRect room = screen()->availableGeometry();
  // resize() sets the size without the frame, so the frame's height has to come off. With 728
  // pixels available and a frame of 38, the window gets 728 - 30 - 38 = 660, and 30 pixels stay
  // free at the bottom.
  const int frame_height = frameGeometry().height() - height();
  move(x(), room.top());
  resize(width(), room.height() - 30 - frame_height);
}

void MainWindow::ExportJournal() {
  // The sheet is put together inside the callback, from the journal as it stands when the exporter
  // calls it.
  exporter_.Export(this, [this] {
    JournalSheetOptions options{.formula = data_.lists().Formula()};
    for (const Record& record : document_.journal()) {
      const Indicators indicators = CalcRowIndicators(record);
      // One entry for each record, in the journal's order, so that an entry's position tells its
      // record.
      options.attendance.push_back({indicators.listed, indicators.Participants()});
    }
    const JournalView view(document_.journal(), document_.totals(), options.formula);
    return JournalSheet(BuildJournalDisplayTable(view), options);
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The second question is not asked if the first is refused. Either refusal ignores the event and
  // keeps the window open, and the exit command comes through here too, by way of close().
  event->setAccepted(network_.ConfirmLeaving() && files_->ConfirmDroppingChanges());
}

void MainWindow::resizeEvent(QResizeEvent*) {
  // The list's left margin of 10 serves as its bottom margin as well: a desk 550 high gives 550 -
  // 270 - 10 = 270.
  const int list_height = desk_->height() - kListCorner.y() - kListCorner.x();
  list_->setGeometry({kListCorner, QSize(kListWidth, list_height)});
  list_->SetCurrent(*list_->current());
}

}  // namespace keron
