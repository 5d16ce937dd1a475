/*
 * Shows the indicators of one school in a grid where a radio button at the left of a row chooses
 * it for sorting or for a chart. The id of each button is its row number, so the button group
 * itself holds the choice. Sorting and rating first change the indicators and then load the grid
 * again from their table. For a report of several schools there are no indicators, and the grid is
 * disabled and shows an empty table.
 */
#include "reports/school/indicators_grid.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>

#include "methodical/charts/chart_window.h"
#include "ui/controls.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

constexpr int kSchoolColumn = ClassIndicators::kSchoolColumn;
constexpr int kFirstClassColumn = ClassIndicators::kFirstClassColumn;

constexpr int kRadioWidth = 30;
constexpr int kLabelWidth = 100;
constexpr int kMargin = 15;
constexpr int kSmallestCell = 16;
constexpr int kLargestCell = 100;

constexpr QColor kHeadingColor(214, 211, 206);
constexpr QColor kFigureColor(200, 220, 255);
constexpr QColor kRatingColor(220, 220, 255);

}  // namespace

IndicatorsGrid::IndicatorsGrid(const SchoolReport& report, ChartOutput output, QButtonGroup* radios,
                               QWidget* parent)
    : SchoolGrid("Показники", parent),
      formula_(report.formula),
      output_(std::move(output)),
      group_(radios) {
  // ClassIndicators reads only the first school, so it is made only when that is the whole report.
  if (report.IsOfOneSchool()) indicators_.emplace(report);
  setEnabled(report.IsOfOneSchool());
  setFont(PixelFont(13));
  SetDefaultColumnWidth(24);
  SetDefaultRowHeight(20);
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
}

// Needs a report of one school, since the indicators are used without a test. Each call puts a new
// button and label in the rating row.
void IndicatorsGrid::RateClasses() {
  indicators_->RateClasses();
  SetTable(indicators_->ToTable());
  // The row exists only since the new table was set. It takes the height of the other rows, which
  // the user may have changed.
  SetRowHeight(Row::kRating, RowHeight(Row::kPupils));

  // The classes are back in the order of the report, so no row stays marked as chosen.
  UncheckAll(group_);
  AddRadio(Row::kRating, "Рейтинг");

  QLabel* label = NewLabel("Рейтинг", this);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(PixelFont(16, kBoldItalic, Face::kNarrow));
  SetBackground(label, color::kFace);
  SetTextColor(label, color::kNavy);
  PlaceControl(label, {.column = 1, .row = Row::kRating, .columns = 2});
}

Sheet IndicatorsGrid::ToSheet(const QString& school_name) const {
  return SchoolReportSheet(ToTable(), {SchoolLayout::kIndicators, school_name});
}

void IndicatorsGrid::showEvent(QShowEvent* event) {
  SchoolGrid::showEvent(event);
  // A spontaneous event comes from the window system, as when a minimized window is restored; the
  // focus then stays where it was.
  if (!event->spontaneous()) FocusRow(Row::kPupils);
}

void IndicatorsGrid::Fill() {
  SetTable(indicators_ ? indicators_->ToTable()
                       : CellTable({kFirstClassColumn + 1, Row::kRowCount, kFirstClassColumn, 2}));
  SetColumnWidth(0, kRadioWidth);
  SetColumnWidth(1, kLabelWidth);
  SetRowHeight(Row::kOrdinals, 30);
  // Also made when there are no indicators; the disabled grid then keeps their clicks from
  // arriving.
  CreateButtons();
  if (!indicators_) return;

  FitColumns(kMargin, kSchoolColumn);
  for (int row = Row::kNames; row <= Row::kInitialShare; ++row) {
    // The accessible name is the row's label together with its total.
    AddRadio(static_cast<Row>(row), Text(1, row));
  }
}

void IndicatorsGrid::CreateButtons() {
  const auto add = [&](Glyph glyph, const QString& hint, int column, QMargins insets, auto action) {
    auto* button = new GlyphButton(glyph, hint, this, {.color = color::kNavy, .framed = true});
    PlaceControl(button, {column, Row::kOrdinals}, insets);
    connect(button, &GlyphButton::clicked, this, action);
    return button;
  };
  // Two buttons share one cell, each inset by half of its width: a cell of 30 leaves 15 for each.
  const auto left_half = [](int width) { return QMargins(0, 0, width / 2, 0); };
  const auto right_half = [](int width) { return QMargins(width / 2, 0, 0, 0); };

  // With auto-repeat, holding the button down goes on resizing by one pixel at a time.
  add(Glyph::kLeft, "Зменшити клітинки", 0, left_half(kRadioWidth), [this] {
    ResizeCells(-1);
  })->setAutoRepeat(true);
  add(Glyph::kRight, "Збільшити клітинки", 0, right_half(kRadioWidth), [this] {
    ResizeCells(1);
  })->setAutoRepeat(true);
  add(Glyph::kBarChart, "Діаграма", 1, left_half(kLabelWidth), &IndicatorsGrid::ChartChosenRow);
  add(Glyph::kSort, "Упорядкувати", 1, right_half(kLabelWidth), &IndicatorsGrid::SortByChosenRow);
}

void IndicatorsGrid::AddRadio(Row row, const QString& name) {
  auto* radio = new QRadioButton(this);
  radio->setAccessibleName(name);
  // ChosenRow() turns this id back into a row.
  group_->addButton(radio, row);
  PlaceControl(radio, {0, row}, {8, 0, 0, 0});
  // Sent by the button that loses the check as well as by the one that gains it, so the highlight
  // moves even when the change is made by code. The focus below moves only on a user's click.
  connect(radio, &QRadioButton::toggled, this, &Grid::Refresh);
  connect(radio, &QRadioButton::clicked, this, [this, row] { FocusRow(row); });
}

void IndicatorsGrid::Style(Cell cell, CellLook& look) const {
  // The controls stand there.
  if (cell.column == 0) look.text.clear();
  if (cell.column < kSchoolColumn || !indicators_) return;

  look.alignment = Qt::AlignRight | Qt::AlignVCenter;
  // The order of the branches decides which look wins. The rating keeps its own colours even when
  // chosen, and the highlight of a chosen row covers only the class columns, because the school
  // column is taken by an earlier branch.
  if (cell.row == Row::kRating) {
    look.text += " ";
    look.background = kRatingColor;
    look.color = color::kMaroon;
    look.font = Font(12, kBold);
  } else if (cell.row == Row::kOrdinals && cell.column != kSchoolColumn) {
    look.background = kHeadingColor;
    look.color = color::kNavy;
    look.font = Font(10, kBoldItalic);
  } else if (cell.row == Row::kNames || cell.column == kSchoolColumn) {
    look.background = kHeadingColor;
    look.font = Font(10, kBold);
  } else if (cell.row == ChosenRow()) {
    look.background = color::kChosenCell;
    look.font = Font(10, kBold);
  } else {
    look.background = kFigureColor;
  }
  if (cell.row == Row::kOrdinals) look.text += " ";
}

std::optional<IndicatorsGrid::Row> IndicatorsGrid::ChosenRow() const {
  // Without a checked button the id would be -1, which is not a row.
  if (!group_->checkedButton()) return std::nullopt;
  return static_cast<Row>(group_->checkedId());
}

void IndicatorsGrid::FocusRow(Row row) { FocusGridCell({kFirstClassColumn, row}); }

void IndicatorsGrid::SortByChosenRow() {
  const std::optional<Row> row = ChosenRow();
  if (!row) return;
  // Sorts from the present order, so an earlier sort can affect how equal classes are placed.
  // Choosing the row of names restores the order of the report.
  indicators_->SortClassColumns(*row);
  SetTable(indicators_->ToTable());
  FocusRow(*row);
}

void IndicatorsGrid::ChartChosenRow() {
  const std::optional<Row> row = ChosenRow();
  if (!row) return;
  FocusRow(*row);
  ShowClassIndicatorChart(this, output_, ToTable(), {*row, formula_});
}

// The cells of the classes become squares.
void IndicatorsGrid::ResizeCells(int step) {
  // The first class column sets the side for all, so columns of different widths become equal at
  // the first step. A side of 24 grows to 25, while 16 cannot shrink further.
  const int side = std::clamp(ColumnWidth(kFirstClassColumn) + step, kSmallestCell, kLargestCell);
  for (int column = kFirstClassColumn; column < shape().columns; ++column) {
    SetColumnWidth(column, side);
  }
  // The two heading rows keep their heights; the rating row, once present, is resized with the
  // rest.
  for (int row = Row::kPupils; row < shape().rows; ++row) SetRowHeight(row, side);
}

}  // namespace keron
