/*
 * Joins the selectors, the commands and the grid in one dialog. A chosen pupil leads to
 * BuildReport, which hands a new report to the grid; the commands then add to what the grid shows,
 * each going grey once it is done, until the next report frees them again. The grid's signals come
 * back to describe the selected work above it. Export and printing both draw on the grid's present
 * state and not on the selectors.
 */
#include "reports/pupil/pupil_report_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

#include "export/excel/pupil_sheet.h"
#include "export/print/print_grid.h"
#include "journal/data/data_folder.h"
#include "reports/pupil/pupil_grid.h"
#include "reports/pupil/pupil_selectors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/placement.h"

namespace keron {
namespace {

constexpr char kKindCaption[] = "Вид контролю:";
constexpr char kTopicCaption[] = "Тема:";

// " 5-А"; a class without a letter keeps the hyphen.
QString ClassText(const ClassKey& class_key) {
  return class_key.NumberText() + "-" + class_key.letter;
}

std::vector<std::vector<MarkSource>> MarkSources(const PupilReport& report) {
  std::vector<std::vector<MarkSource>> all;
  for (const PupilSubject& subject : report.subjects) {
    // A subject without works still gets its empty list, so positions here match those in
    // report.subjects.
    std::vector<MarkSource>& sources = all.emplace_back();
    for (const PupilWork& work : subject.works) {
      sources.push_back({JournalDateText(work.date), work.kind, work.topic});
    }
  }
  return all;
}

}  // namespace

PupilReportWindow::PupilReportWindow(const Journal& journal, const DataFolder& folder,
                                     WorkbookExporter exporter, PrinterSource printer,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      journal_(journal),
      folder_(folder),
      exporter_(std::move(exporter)),
      printer_(std::move(printer)),
      selectors_(new PupilSelectors(folder, this)),
      menu_(new QMenu("Команди", this)),
      kind_box_(new QGroupBox(this)),
      topic_(NewLabel({}, kind_box_)),
      grid_(new PupilGrid(this)) {
  setFont(Font(9));
  resize(760, 600);
  // The commands must exist before the layout, which places their icons and takes the last of them
  // for the tab order.
  AddCommands();
  LayOut();

  connect(selectors_, &PupilSelectors::SchoolChanged, this, &PupilReportWindow::ShowTitle);
  connect(selectors_, &PupilSelectors::PupilDropped, this, [this] { EnableCommands(false); });
  connect(selectors_, &PupilSelectors::PupilChosen, this, &PupilReportWindow::BuildReport);
  connect(grid_, &PupilGrid::WorkSelected, this, &PupilReportWindow::DescribeWork);
  // Sorting drops the grid's selection, so the description of the work has to go with it.
  connect(grid_, &PupilGrid::Sorted, this, [this] { ClearWork({}); });
}

void PupilReportWindow::AddCommands() {
  // Whether a column command is done is asked of the table each time, so no separate flag can fall
  // out of step with it.
  const auto add_column = [this](PupilColumn column, const QString& title, Glyph glyph,
                                 const QString& hint) {
    AddCommand(
        title, glyph, hint, [this, column] { grid_->AddColumn(column); },
        [this, column] { return grid_->table().Has(column); });
  };

  // The order of these calls is the order of both the menu items and the icons.
  AddCommand(
      "Дати робіт", Glyph::kCalendar, "Дата моніторингу", [this] { grid_->ShowDates(); },
      [this] { return grid_->dates_shown(); });
  add_column(PupilColumn::kTeacher, "Учитель з предмета", Glyph::kTeacherReport,
             "Учитель з предмету");
  add_column(PupilColumn::kRank, "Рейтинг з предмету (РзП)", Glyph::kBarChart,
             "Рейтинг з предмету");
  AddCommand(
      "Елементи упорядкування", Glyph::kSort, "Елементи упорядкування",
      [this] { grid_->ShowOrderButtons(); }, [this] { return grid_->order_buttons_shown(); });
  add_column(PupilColumn::kGrade, "Рекомендована оцінка (Р/О)", Glyph::kCheck,
             "Рекомендована оцінка");

  // Export and printing can be repeated, so they are not in commands_ and have no done state;
  // without a pupil they are out of reach because the whole menu is disabled.
  menu_->addAction("Експорт  в  MS  EXCEL", this,
                   [this] { exporter_.Export(this, [this] { return LayOutSheet(); }); });
  menu_->addAction("Друк", this, &PupilReportWindow::PrintReport);
}

void PupilReportWindow::AddCommand(const QString& title, Glyph glyph, const QString& hint,
                                   std::function<void()> run, std::function<bool()> is_done) {
  QAction* item = menu_->addAction(title, this, [this, run = std::move(run)] {
    // Or the focus would pass from the disabled icon to its neighbour.
    grid_->setFocus();
    run();
    // The command just run now counts as done, so this turns off its item and icon.
    EnableCommands(true);
  });
  auto* icon =
      new GlyphButton(glyph, hint, this, {.pixels = 20, .color = color::kNavy, .bold_hover = true});
  // The icon only triggers the menu item, so both ways of giving a command share one path.
  connect(icon, &GlyphButton::clicked, item, &QAction::trigger);
  commands_.push_back({item, icon, std::move(is_done)});
}

void PupilReportWindow::LayOut() {
  auto* bar = new QMenuBar(this);
  bar->addMenu(menu_);

  topic_->setAccessibleName("Тема");
  // With its width hint ignored, a long topic cannot force the window to grow wider.
  topic_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  (new QHBoxLayout(kind_box_))->addWidget(topic_);

  auto* icon_row = new QHBoxLayout;
  for (const Command& command : commands_) icon_row->addWidget(command.icon);
  icon_row->addSpacing(24);
  icon_row->addWidget(kind_box_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(selectors_);
  layout->addLayout(icon_row);
  layout->addWidget(grid_, 1);
  // The grid was created before the icons, so by default the Tab key would reach it first.
  setTabOrder(commands_.back().icon, grid_);
}

// Also serves a window that is already open: it goes back to a blank form and comes to the front.
void PupilReportWindow::OpenPupilReport(const QString& card_school) {
  selectors_->Reset(card_school, !journal_.empty());
  grid_->ShowBlank();
  ClearWork(kTopicCaption);

  // A maximized window keeps its state; any other is placed by its parent again each time.
  if (!isMaximized()) PlaceOverParent(this, size(), {-130, 30});
  show();
  KeepOnScreen(this);
  raise();
  activateWindow();
}

// Must be called after anything that changes what the grid shows, as the answers of is_done are
// read only here. Without a pupil everything is off, whatever they say.
void PupilReportWindow::EnableCommands(bool has_pupil) {
  menu_->menuAction()->setEnabled(has_pupil);
  for (const Command& command : commands_) {
    const bool enabled = has_pupil && !command.is_done();
    command.item->setEnabled(enabled);
    command.icon->setEnabled(enabled);
  }
}

void PupilReportWindow::ShowTitle() {
  const QString school = selectors_->Choice().school;
  const QString title = "Табель успішності учня";
  setWindowTitle(school.isEmpty() ? title
                                  : title + ":  " + folder_.lists().GetSchoolNameSlashed(school));
}

void PupilReportWindow::BuildReport() {
  // The report is built whole before the grid takes it over, so the old one stays in place until
  // then.
  grid_->ShowReport(BuildPupilReport(journal_, folder_.lists(), selectors_->Choice()));
  ClearWork(kTopicCaption);
  // Has to follow ShowReport: the grid has just dropped its added columns, dates and buttons, so
  // every command is open again.
  EnableCommands(true);
}

void PupilReportWindow::DescribeWork(const QString& kind, const QString& topic) {
  // A group box takes a single ampersand for a shortcut mark and hides it; doubled, it is shown as
  // written.
  kind_box_->setTitle(kKindCaption + (" " + QString(kind).replace("&", "&&")));
  SetTextColor(kind_box_, kind.isEmpty() ? color::kGray : color::kMaroon);
  topic_->setText(kTopicCaption + (" " + topic));
  SetTextColor(topic_, topic.isEmpty() ? color::kGray : color::kMaroon);
}

void PupilReportWindow::ClearWork(const QString& topic_caption) {
  // Called for its grey colours. The texts it leaves end in a space after the caption, so both are
  // set again below.
  DescribeWork({}, {});
  kind_box_->setTitle(kKindCaption);
  topic_->setText(topic_caption);
}

Sheet PupilReportWindow::LayOutSheet() const {
  const PupilTable& table = grid_->table();
  // The names come from the report on show, so the sheet's heading belongs to the same pupil as
  // its marks.
  const PupilReport& report = table.report();
  PupilSheetOptions options{.school_name = report.school_name,
                            .class_text = ClassText(report.query.class_key),
                            .pupil = report.query.pupil,
                            .has_teacher_column = table.Has(PupilColumn::kTeacher)};
  // The index is looked up at export time because columns added since the sorting may have moved
  // it. An unsorted table leaves the option unset.
  if (table.sorted_by()) options.ordered_column = table.IndexOf(*table.sorted_by());
  // The sources of the marks go along only if the dates are on screen.
  if (grid_->dates_shown()) options.sources = MarkSources(report);
  return PupilSheet(table.ToTable(), options);
}

void PupilReportWindow::PrintReport() {
  // Taken from the report in the grid, so the printed heading matches the printed marks.
  const PupilReportQuery& query = grid_->table().report().query;
  Succeeded(this,
            PrintGrid(printer_, *grid_, ClassText(query.class_key) + " клас.  " + query.pupil));
}

}  // namespace keron
