/*
 * Shows the summary form and lets three header buttons change its options. Each switch flips a
 * flag and calls ApplyOptions, which hands the grid a new SummaryForm and brings the buttons'
 * captions in line. ShowView starts from cleared options, then fits the columns and chooses a row.
 * The chosen row is kept apart from the grid's current cell, so DropChoice can clear the highlight
 * on its own.
 */
#include "methodical/summary_form_grid.h"

#include <QPainter>

#include "export/excel/methodical_sheets.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

using enum SummaryForm::Column;

// Used both to draw the chosen row and to measure the columns, so that choosing a row doesn't make
// its texts outgrow them.
QFont ChosenFont() { return Font(10, kBold, Face::kNarrow); }

void StyleHeader(int column, CellLook& look) {
  if (column == kDate || column >= kFirstPair) SetCaption(look, look.text);
  if (!SummaryForm::IsInPair(column)) return;
  const Score score = SummaryForm::ScoreAt(column);
  look.font = score.IsLevel() ? Font(12, kBold) : Font(10);
  if (score.IsLevel()) look.background = ScoreTint(score);
}

// Draws a black line on the left edge of each count, in columns 9, 11, 13 and so on. The kind of
// control also lies an even distance from the first pair, so its line closes the last pair when
// the details are shown. Header and totals get none.
void FramePair(QPainter& painter, Cell cell, const QRect& rect) {
  const bool begins_pair = cell.column >= kFirstPair && (cell.column - kFirstPair) % 2 == 0;
  if (begins_pair && cell.row >= SummaryForm::kFirstRecordRow) {
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), color::kBlack);
  }
}

}  // namespace

SummaryFormGrid::SummaryFormGrid(const MethodicalForms& forms, QWidget* parent)
    : FormGrid("Зведена форма", forms, parent),
      details_switch_(AddHeaderButton(Glyph::kRight, "Контроль і зміст", color::kBlack, {0, 1})),
      participation_switch_(AddColumnSwitch(kParticipants, &SummaryFormOptions::participation)),
      quality_switch_(AddColumnSwitch(kQuality, &SummaryFormOptions::upper_levels)) {
  participation_switch_->setToolTip("кількість учасників");
  connect(details_switch_, &GlyphButton::clicked, this, &SummaryFormGrid::SwitchDetails);

  std::vector<CellBlock> pairs;
  for (int column = kFirstPair; column < SummaryForm::kKind; column += 2)
    pairs.push_back({column, 0, 2});
  // Merges the count's and the share's header cells, so that one name stands over both.
  SetSpans(std::move(pairs));
  SetHints([](Cell cell) {
    const bool heads_pair = cell.row == 0 && SummaryForm::IsInPair(cell.column);
    return heads_pair ? "учні / відсоток" : QString();
  });
  SetDefaultRowHeight(22);
  SetHighlight(Highlight::kRow);
  SetStyler([this](Cell cell, CellLook& look) { StyleCell(cell, look); });
  SetDecorator(FramePair);

  const auto choose = [this](Cell cell) { Choose(cell.row); };
  connect(this, &Grid::CurrentChanged, this, choose);
  // Clicks count as well as changes of the current cell, so a row dropped by DropChoice can be
  // chosen again by clicking the cell that is still current.
  connect(this, &Grid::CellClicked, this, choose);
}

// The pointer to member lets one handler serve both options. The button gets no caption here;
// ApplyOptions sets it.
QToolButton* SummaryFormGrid::AddColumnSwitch(int column, bool SummaryFormOptions::*option) {
  auto* button = new QToolButton(this);
  button->setFont(PixelFont(11, kRegular, Face::kNarrow));
  SetTextColor(button, color::kBlue);
  PlaceControl(button, {column, SummaryForm::kHeaderRow});
  connect(button, &QToolButton::clicked, this, [this, option] {
    options_.*option = !(options_.*option);
    ApplyOptions();
  });
  return button;
}

void SummaryFormGrid::ShowView(FormView) {
  options_ = {};
  // The source must be in place before the columns are fitted to its texts.
  ApplyOptions();
  FitAllColumns();
  // A row is chosen at the start only when there are at least three records; it is the second one,
  // in row 3 of the grid.
  if (forms().rows.size() > 2) {
    const int second_record = SummaryForm::kFirstRecordRow + 1;
    SetCurrent({kDate, second_record});
    Choose(second_record);
  }
  ScrollToStart();
}

void SummaryFormGrid::SwitchDetails() {
  options_.details = !options_.details;
  ApplyOptions();
  // Opening the details brings in columns that have not been fitted yet. Closing them leaves the
  // widths as they are.
  if (options_.details) FitAllColumns();
}

void SummaryFormGrid::ApplyOptions() {
  const SummaryForm form(forms(), options_);
  // The lambda keeps its own copy of the form, with the options and the number of rows of this
  // moment. A change of options therefore shows only after another call.
  SetSource(form.shape(), [form](Cell cell) { return form.Text(cell.column, cell.row); });

  details_switch_->SetGlyph(options_.details ? Glyph::kLeft : Glyph::kRight);
  participation_switch_->setText(options_.participation ? "КоУ" : "УЧАСТЬ");
  const FormulaKind formula = options_.upper_levels ? FormulaKind::kUpperLevels : forms().formula;
  quality_switch_->setText(FormulaName(formula));
  quality_switch_->setToolTip(
      formula == FormulaKind::kWeighted ? "ПЯН /I-IV рівень/" : "Якісний показник /IIІ-IV рівень/");
}

void SummaryFormGrid::FitAllColumns() {
  FitColumns(5, 0, ChosenFont());
  // The buttons need that much.
  for (const auto& [column, width] :
       {std::pair{kNumber, 22}, {kParticipants, 48}, {kQuality, 36}}) {
    // Only ever widens: a participants column fitted to 40 becomes 48, and one of 60 stays.
    SetColumnWidth(column, std::max(ColumnWidth(column), width));
  }
}

// An empty value matches no row in StyleCell, so it clears the highlight. The repaint is needed
// because the choice lives outside the grid's source.
void SummaryFormGrid::Choose(std::optional<int> row) {
  chosen_row_ = row;
  Refresh();
}

void SummaryFormGrid::StyleCell(Cell cell, CellLook& look) const {
  if (cell.row == SummaryForm::kHeaderRow) return StyleHeader(cell.column, look);
  if (cell.row < SummaryForm::kFirstRecordRow || cell.column == kNumber) return;

  look.background = SummaryForm::IsInPair(cell.column)
                        ? ScoreTint(SummaryForm::ScoreAt(cell.column))
                        : QColor(250, 250, 230);
  // The chosen row changes only its text, so the tints of the scores stay visible.
  if (cell.row == chosen_row_) {
    look.color = color::kNavy;
    look.font = ChosenFont();
  }
}

Sheet SummaryFormGrid::LayOutSheet() const {
  return SummaryFormSheet(ToTable(), forms().institution);
}

}  // namespace keron
