// ScoreGrid: its views and its controls. Painting has a file of its own.
#include "methodical/score_grid.h"

#include <QKeyEvent>

#include "export/excel/methodical_sheets.h"
#include "methodical/methodical_popup.h"
#include "methodical/score_chart.h"
#include "methodical/score_sort_buttons.h"

namespace keron {
namespace {

constexpr int kRowHeight = 24;
constexpr int kTwoLineRowHeight = 40;
// Serves both as the height of the header row in the chart's view and as the height of the chart,
// so the chart covers that row and the rows below stay in sight.
constexpr int kChartHeight = 270;

// What the header's captions and buttons need, however short the texts under them are.
constexpr std::array<int, ScoreTable::kFirstScore> kLeastWidths = {24, 0, 0, 60, 60, 0, 40, 40};

}  // namespace

// sort_buttons_ is given table() while the grid is still being built. That works because view_ is
// declared before the controls and already holds kCounts. The chart is a child of the viewport, as
// it lies over the cells.
ScoreGrid::ScoreGrid(const MethodicalForms& forms, ChartOutput output, QWidget* parent)
    : FormGrid("Розподіл за балами", forms, parent),
      full_button_(AddHeaderButton(Glyph::kDown, "Повна інформація", color::kNavy, {0, 0})),
      widen_button_(AddHeaderButton(Glyph::kRight, "Ширші стовпці", color::kBlack, {0, 0})),
      chart_button_(AddHeaderButton(Glyph::kBarChart, "Діаграма", color::kNavy, {0, 2})),
      sort_buttons_(new ScoreSortButtons(this, table())),
      chart_(new ScoreChartView(forms, std::move(output), viewport())),
      popup_(new MethodicalPopup(this)) {
  setFont(PixelFont(15, kRegular, Face::kNarrow));
  SetStyler([this](Cell cell, CellLook& look) { StyleCell(cell, look); });
  SetDecorator([this](QPainter& painter, Cell cell, const QRect& rect) {
    if (IsFull()) PaintFullInformation(painter, cell, rect);
  });
  ConnectControls();
}

void ScoreGrid::ConnectControls() {
  // The buttons only ask for a view. The window answers through its own ShowView, which keeps its
  // record of the view in step with this grid's.
  const auto lead_to = [this](FormView view) { return [this, view] { emit ViewRequested(view); }; };
  connect(full_button_, &GlyphButton::clicked, this, lead_to(FormView::kFullInformation));
  connect(chart_button_, &GlyphButton::clicked, this, lead_to(FormView::kChart));
  connect(chart_, &ScoreChartView::CloseRequested, this, lead_to(FormView::kPercent));
  connect(widen_button_, &GlyphButton::clicked, this, [this] {
    ++widening_;
    SetSizes();
  });
  connect(sort_buttons_, &QButtonGroup::idToggled, this, [this](int column, bool checked) {
    // A change of the checked button also reports the one that was released; sorting by that too
    // would undo the choice.
    if (checked) SortBy(column);
  });

  connect(this, &Grid::CurrentChanged, this, &ScoreGrid::Choose);
  connect(this, &Grid::CellClicked, this, [this](Cell cell, QPoint pointer) {
    // Has to come before OpenPopup, because Choose hides the pop-up.
    Choose(cell);
    if (IsFull()) OpenPopup(cell, pointer);
  });
  connect(popup_, &MethodicalPopup::Closed, this, &ScoreGrid::DropChoice);
}

ScoreUnit ScoreGrid::unit() const {
  const bool in_percent = view_ == FormView::kPercent || view_ == FormView::kChart;
  return in_percent ? ScoreUnit::kPercent : ScoreUnit::kPupils;
}

void ScoreGrid::ShowView(FormView view) {
  // Set first, since unit(), IsFull() and table() below all read it.
  view_ = view;
  full_button_->setVisible(view == FormView::kCounts);
  widen_button_->setVisible(view == FormView::kPercent);
  chart_button_->setVisible(unit() == ScoreUnit::kPercent);
  chart_->setVisible(view == FormView::kChart);
  if (view == FormView::kChart) {
    sort_buttons_->SetShown(false);
    chart_->DrawScoreChartForRow(ScoreTable::kTotalsRow);
  } else if (!IsFull()) {
    sort_buttons_->UncheckLeadingColumns();
  }

  // Builds the table anew for each text, with the unit of the current view. After a sorting a
  // refresh is therefore enough to show the new order, without setting the source again.
  SetSource(table().shape(), [this](Cell cell) { return table().Text(cell.column, cell.row); });
  SetHighlight(unit() == ScoreUnit::kPercent ? Highlight::kRow : Highlight::kCell);
  SetSpans(HeaderSpans());
  // Comes last, because the columns are fitted to the texts of the source set above.
  SetSizes();
}

void ScoreGrid::SetSizes() {
  SetDefaultRowHeight(IsFull() ? kTwoLineRowHeight : kRowHeight);
  SetRowHeight(ScoreTable::kHeaderRow, view_ == FormView::kChart ? kChartHeight : kRowHeight);
  SetRowHeight(ScoreTable::kSubheaderRow, kRowHeight);

  const bool in_percent = unit() == ScoreUnit::kPercent;
  // The widening is kept while other views are shown, but applies to percentages only. After three
  // clicks the score columns are 43 wide there, and still 45 in the counts.
  const int widening = in_percent ? widening_ : 0;
  SetDefaultColumnWidth((in_percent ? 40 : 45) + widening);
  QFont widest_font = font();
  widest_font.setBold(view_ == FormView::kChart);  // As the charted row is.
  for (int column = 0; column < ScoreTable::kFirstScore; ++column) {
    FitColumn(column, 5, widest_font);
    // The least width is applied before the widening: column 3 with texts 45 wide becomes 60, and
    // 62 after two clicks.
    SetColumnWidth(column, std::max(ColumnWidth(column), kLeastWidths[column]) + widening);
  }
  if (IsFull()) {
    // The kind of control stands under the subject, and is often the longer.
    const int kinds_width = TextRuler(Font(9)).Width(forms().kinds.join('\n')) + 3;
    SetColumnWidth(ScoreTable::kSubject, std::max(ColumnWidth(ScoreTable::kSubject), kinds_width));
  }
  // The chart's width depends on the columns, so it is placed once they are settled.
  PlaceChart();
}

void ScoreGrid::resizeEvent(QResizeEvent* event) {
  FormGrid::resizeEvent(event);
  PlaceChart();
}

// Any key takes the pop-up away; Escape then does not go on to close the window.
void ScoreGrid::keyPressEvent(QKeyEvent* event) {
  // Read before the pop-up is hidden, or it could never be true.
  const bool is_spent = popup_->isVisible() && event->key() == Qt::Key_Escape;
  popup_->hide();
  if (!is_spent) FormGrid::keyPressEvent(event);
}

// In a narrow window the chart shrinks, so that its buttons stay in sight.
void ScoreGrid::PlaceChart() {
  chart_->setGeometry(0, 0, std::min(ContentSize().width(), viewport()->width()), kChartHeight);
}

void ScoreGrid::SetSortButtonsShown(bool shown) {
  sort_buttons_->SetShown(shown);
  SetSpans(HeaderSpans());
}

void ScoreGrid::EndSorting() {
  // Without a remembered column LayOutSheet marks none, even if a button stays checked.
  sorted_column_.reset();
  SetSortButtonsShown(false);
}

// The column is remembered for the workbook. The window reorders the forms during the emit, so
// DropChoice then repaints the new order. It also clears topic_row_, which is a row number and
// would now point at whatever record moved there.
void ScoreGrid::SortBy(int column) {
  sorted_column_ = column;
  emit SortRequested(unit(), column);
  DropChoice();
}

void ScoreGrid::DropChoice() {
  popup_->hide();
  topic_row_.reset();
  Refresh();
}

void ScoreGrid::Choose(Cell cell) {
  DropChoice();
  // Set after DropChoice, which clears it.
  if (cell.column == ScoreTable::kSchool) topic_row_ = cell.row;
  // With the chart open, moving to another row draws that row's chart.
  if (view_ == FormView::kChart) chart_->DrawScoreChartForRow(cell.row);
}

void ScoreGrid::OpenPopup(Cell cell, QPoint pointer) {
  const MethodicalRow& row = table().RecordAt(cell.row);
  const Score score = ScoreTable::ScoreAt(cell.column);
  if (cell.column == ScoreTable::kSchool) {
    popup_->SetTopic(row);
  } else if (cell.column >= ScoreTable::kFirstScore && row.tally.Count(score) > 0) {
    popup_->SetPupils(row, score);
  } else {
    return;
  }
  QRect area = CellRect(cell);
  // Ends the area near the pointer and not at the cell's edge, so that the pop-up opens close to
  // the click even in a wide cell. A click at 250 gives a right edge of 269; one at 150 gives 99.
  area.setRight((pointer.x() > 200 ? pointer.x() + 20 : 100) - 1);
  popup_->ShowBeside({viewport()->mapToGlobal(area.topLeft()), area.size()});
}

Sheet ScoreGrid::LayOutSheet() const {
  ScoreSheetOptions options{forms().institution, forms().formula};
  // A column is marked only while its button is both shown and checked, so a sorting whose buttons
  // were put away leaves no mark. An empty sorted_column_ equals no id and fails the test, so it
  // needs no check of its own.
  if (sort_buttons_->shown() && sorted_column_ == sort_buttons_->checkedId() &&
      sorted_column_ >= ScoreTable::kListed) {
    options.marked_column = sorted_column_;
  }
  if (unit() == ScoreUnit::kPercent) return ScorePercentSheet(ToTable(), options);
  if (!IsFull()) return ScoreCountsSheet(ToTable(), options);

  // One table serves all three callbacks. They hold it by reference, so they may be called only
  // until this method returns.
  const ScoreTable counts = table();
  const auto pupils = [&](int column, int row) {
    return counts.RecordAt(row).ListPupilsWithScore(ScoreTable::ScoreAt(column));
  };
  return FullInformationSheet(
      ToTable(), options,
      {.topic = [&](int row) { return counts.RecordAt(row).topic; },
       .second_line = [&](int column, int row) { return counts.SecondLine(column, row); },
       .pupils = pupils});
}

}  // namespace keron
