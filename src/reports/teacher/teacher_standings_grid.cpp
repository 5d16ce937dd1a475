/*
 * Shows the teachers' standings and lets the user sort them with radio buttons laid over the
 * header cells. A click goes to SortBy, which reorders the standings, reloads the whole table and
 * moves the focus. Style reads the standings too, to mark the averages row and the sorted column.
 * A change to the standings must be followed by ShowStandings, because the grid displays a table
 * built from them earlier.
 */
#include "reports/teacher/teacher_standings_grid.h"

#include <QCheckBox>
#include <QRadioButton>

#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

using enum TeacherColumn;

constexpr QColor kHeaderColor(180, 200, 255);
constexpr QColor kCellColor(255, 200, 255);
constexpr QMargins kControlInsets(4, 3, 0, 1);

constexpr std::pair<TeacherColumn, int> kSetWidths[] = {{kHighShare, 45},
                                                        {kSufficientShare, 40},
                                                        {kMiddleShare, 37},
                                                        {kInitialShare, 35},
                                                        {kSpread, 40}};
constexpr int kRatingWidth = 40;

void SetHint(QWidget* control, const QString& hint) {
  // The checkbox has no caption and some buttons only a sign, so assistive tools are given the
  // hint as the name.
  control->setToolTip(hint);
  control->setAccessibleName(hint);
}

}  // namespace

TeacherStandingsGrid::TeacherStandingsGrid(const QString& name, TeacherReport report,
                                           QWidget* parent)
    : Grid(name, parent), standings_(std::move(report)), with_averages_(new QCheckBox(viewport())) {
  setFont(PixelFont(13));
  SetDefaultRowHeight(22);
  SetColors(kCellColor, kHeaderColor);
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  SetHint(with_averages_, "включити до упорядкованих списків");

  // The table comes first, since button captions are read from its header row. Widths come last,
  // as they depend on both the texts and the buttons.
  ShowStandings();
  CreateSortButtons();
  SizeColumns();
}

bool TeacherStandingsGrid::SortsAverages() const { return with_averages_->isChecked(); }

void TeacherStandingsGrid::Rate() {
  standings_.Rate();
  AddSortButton(kRating, "Р", Font(14, kBold));
  SetColumnWidth(IndexOf(kRating), kRatingWidth);
  MakeRoomFor(sort_buttons_[kRating], kRating);
  SetTextColor(sort_buttons_[kSpread], color::kMaroon);
  // The click checks this button, unchecks the others and runs SortBy, which also puts the ratings
  // on screen. It works even if the button is already checked, as clicked is sent all the same.
  sort_buttons_[kName]->click();
}

void TeacherStandingsGrid::AbbreviateSubjects() {
  standings_.AbbreviateSubjects();
  ShowStandings();
  FitColumn(IndexOf(kSubjects));
}

void TeacherStandingsGrid::CreateSortButtons() {
  AddSortButton(kName, kAlphabeticalHeader, Font(8));
  // setChecked sends no clicked, so this only matches the button to the order the standings begin
  // with.
  sort_buttons_[kName]->setChecked(true);
  for (const TeacherColumn column : kTeacherIndicators) {
    if (column != kSpread) AddSortButton(column, Text(IndexOf(column), 0).trimmed(), Font(8));
  }
  AddSortButton(kSpread, "Δ", Font(12, kBold));
}

void TeacherStandingsGrid::AddSortButton(TeacherColumn column, const QString& caption,
                                         const QFont& font) {
  // Radio buttons with the same parent exclude one another, so at most one column is chosen.
  auto* button = new QRadioButton(caption, viewport());
  button->setFont(font);
  SetHint(button, SortCriterionHint(column, standings_.report().formula));
  connect(button, &QRadioButton::clicked, this, [this, column] { SortBy(column); });
  PlaceControl(button, {IndexOf(column), 0}, kControlInsets);
  // Needed for the button that Rate adds: a child made after its parent became visible stays
  // hidden until it is shown.
  button->show();
  sort_buttons_[column] = button;
}

void TeacherStandingsGrid::SizeColumns() {
  FitColumns();
  // The words of the averages row are bold.
  for (const TeacherColumn column : {kName, kCategory}) {
    const int index = IndexOf(column);
    // The last row is the averages here, because the standings are still in alphabetical order.
    const int bold = TextRuler(PixelFont(13, kBold)).Width(Text(index, shape().rows - 1));
    SetColumnWidth(index, std::max(ColumnWidth(index), bold + 5));
  }
  for (const auto& [column, width] : kSetWidths) SetColumnWidth(IndexOf(column), width);
  // Must follow the set widths, because it only widens: a column of 35 whose button needs 40
  // becomes 40, while one of 45 stays.
  for (const auto& [column, button] : sort_buttons_) MakeRoomFor(button, column);
  MakeRoomFor(with_averages_, kNumber);
}

void TeacherStandingsGrid::MakeRoomFor(const QWidget* control, TeacherColumn column) {
  const int needed = control->sizeHint().grownBy(kControlInsets).width();
  SetColumnWidth(IndexOf(column), std::max(ColumnWidth(IndexOf(column)), needed));
}

void TeacherStandingsGrid::SortBy(TeacherColumn column) {
  standings_.SortBy(column, SortsAverages());
  ShowStandings();
  // Two columns short of the sorted one, so that a scrolled table keeps its neighbours in view.
  const int first = IndexOf(column == kName ? kSchool : kExperience);
  FocusGridCell({std::max(first, IndexOf(column) - 2), 1});
}

void TeacherStandingsGrid::ShowStandings() {
  SetTable(standings_.Table());
  // The checkbox has to follow the averages row to its new place. Its state is read at the next
  // sort, not when it is toggled.
  PlaceControl(with_averages_, {IndexOf(kNumber), standings_.AveragesTableRow()}, kControlInsets);
  with_averages_->setEnabled(standings_.IsAlphabetical());
}

void TeacherStandingsGrid::Style(Cell cell, CellLook& look) const {
  if (cell.row == 0) {
    // A button's caption takes the place of the header.
    if (sort_buttons_.contains(TeacherColumn{cell.column})) look.text.clear();
    return;
  }
  if (cell.row == standings_.AveragesTableRow()) look.font.setBold(true);
  if (!standings_.IsAlphabetical() && cell.column == IndexOf(standings_.sort_column())) {
    look.background = color::kChosenCell;
    look.alignment = Qt::AlignLeft | Qt::AlignTop;
    look.indent = 0;
  }
}

}  // namespace keron
