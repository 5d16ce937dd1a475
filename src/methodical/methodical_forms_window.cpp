/*
 * Holds the forms and the three grids that present them, one page at a time. The menu actions for
 * views, and the grids' own buttons by way of ViewRequested, end in ShowView, which records the
 * view, lets its grid fill itself and then brings that page up. Sorting reorders forms_ itself,
 * the one set that the grids are made from. The recorded view also decides which menu actions are
 * open and which grid is exported.
 */
#include "methodical/methodical_forms_window.h"

#include <QEvent>
#include <QMenuBar>
#include <QStackedLayout>

#include "methodical/name_lists_grid.h"
#include "methodical/score_grid.h"
#include "methodical/summary_form_grid.h"
#include "ui/placement.h"

namespace keron {

MethodicalFormsWindow::MethodicalFormsWindow(QWidget* parent, MethodicalForms forms,
                                             WorkbookExporter exporter, ChartOutput output)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      forms_(std::move(forms)),
      exporter_(std::move(exporter)),
      scores_(new ScoreGrid(forms_, std::move(output), this)),
      names_(new NameListsGrid(forms_, this)),
      summary_(new SummaryFormGrid(forms_, this)),
      pages_(new QStackedLayout(this)) {
  setWindowTitle("Методичні форми  / " + forms_.institution + " /");
  pages_->setMenuBar(CreateMenu());
  for (FormGrid* grid : std::initializer_list<FormGrid*>{scores_, names_, summary_}) {
    pages_->addWidget(grid);
    connect(grid, &FormGrid::ViewRequested, this, &MethodicalFormsWindow::ShowView);
  }
  // Runs inside the grid's emit, so the records are already in order when the grid refreshes right
  // after it. Nothing sets is_sorted_ back, so after one sorting the names stay closed in the menu
  // for the life of the window.
  connect(scores_, &ScoreGrid::SortRequested, this, [this](ScoreUnit unit, int column) {
    SortMethodicalForms(forms_, unit, column);
    is_sorted_ = true;
  });
  // Goes before the placing, because the grid gets its column widths here and the window's width
  // is taken from them.
  ShowView(FormView::kCounts);

  constexpr int kScrollBarRoom = 24;
  PlaceOverParent(this, {scores_->ContentSize().width() + kScrollBarRoom, 680});
}

QMenuBar* MethodicalFormsWindow::CreateMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* menu = bar->addMenu("Команди");
  const auto add_view = [&](const QString& text, FormView view) {
    return menu->addAction(text, this, [this, view] { ShowView(view); });
  };
  add_view("Абсолютні дані", FormView::kCounts);
  add_view("Дані у відсотках", FormView::kPercent);
  QAction* sorting =
      menu->addAction("Упорядкування", this, [this] { scores_->SetSortButtonsShown(true); });
  add_view("Зведена форма", FormView::kSummary);
  QAction* names = add_view("Списки за шкалою", FormView::kNamesByRecord);
  menu->addAction("Експорт в MS EXCEL", this, &MethodicalFormsWindow::Export);

  // The loop sets all actions alike, so the two exceptions must come after it. GridOf gives
  // scores_ for the chart too, hence the further test of is_free for the sorting.
  connect(menu, &QMenu::aboutToShow, this, [=, this] {
    GridOf(view_)->DropChoice();
    const bool is_free = view_ != FormView::kChart;
    for (QAction* action : menu->actions()) action->setEnabled(is_free);
    sorting->setEnabled(is_free && GridOf(view_) == scores_);
    names->setEnabled(is_free && !is_sorted_);
  });
  return bar;
}

FormGrid* MethodicalFormsWindow::GridOf(FormView view) const {
  switch (view) {
    case FormView::kNamesByRecord:
    case FormView::kNamesByMark:
    case FormView::kDistinctNamesByMark:
      return names_;
    case FormView::kSummary:
      return summary_;
    default:
      return scores_;
  }
}

void MethodicalFormsWindow::ShowView(FormView view) {
  view_ = view;
  FormGrid* grid = GridOf(view);
  // For the summary the sorted column is forgotten as well; for the names only the buttons go, and
  // the column stays remembered.
  if (grid == summary_) scores_->EndSorting();
  if (grid == names_) scores_->SetSortButtonsShown(false);
  grid->ShowView(view);
  pages_->setCurrentWidget(grid);
  grid->setFocus();
}

void MethodicalFormsWindow::Export() {
  setWindowTitle("Методична форма                 ---   З А Ч Е К А Й Т Е !!!   ---");
  exporter_.Export(this, [this] { return GridOf(view_)->LayOutSheet(); });
  setWindowTitle("Методична форма");
}

// The pop-up must not stay behind, away from its cell.
bool MethodicalFormsWindow::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide) scores_->DropChoice();
  return QDialog::event(event);
}

}  // namespace keron
