// ScoreGrid: how it is painted.
#include <QPainter>

#include "methodical/methodical_popup.h"
#include "methodical/score_chart.h"
#include "methodical/score_grid.h"
#include "methodical/score_sort_buttons.h"

namespace keron {
namespace {

using enum ScoreTable::Column;

constexpr int kHeaderRow = ScoreTable::kHeaderRow;
constexpr int kSubheaderRow = ScoreTable::kSubheaderRow;
constexpr int kTotalsRow = ScoreTable::kTotalsRow;

// Columns before the scores stay plain. Scores take their usual tint, except that single marks of
// the high level turn light green when the unit is percent; the total of that level keeps its
// usual tint.
QColor RecordTint(int column, ScoreUnit unit) {
  if (column < ScoreTable::kFirstScore) return color::kPlainCell;
  const Score score = ScoreTable::ScoreAt(column);
  const bool is_high_mark = score.level() == kHigh && !score.IsLevel();
  return is_high_mark && unit == ScoreUnit::kPercent ? QColor(200, 255, 224) : ScoreTint(score);
}

// Writes from the top left corner of the cell, one pixel in and `top` pixels down. The font and
// pen stay set on the painter afterwards, so each note sets both for itself.
void DrawNote(QPainter& painter, const QRect& rect, int top, int points, const QString& text,
              QColor color = color::kGray) {
  painter.setFont(Font(points));
  painter.setPen(color);
  painter.drawText(rect.adjusted(1, top, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}

// Marks the cells that open a topic.
void DrawCorner(QPainter& painter, const QRect& rect) {
  // The triangle has its right angle in the bottom right corner and reaches 7 pixels along both
  // edges.
  constexpr int kSide = 7;
  const QPoint corner = rect.bottomRight();
  painter.setPen(color::kGray);
  painter.setBrush(color::kGray);
  painter.drawPolygon(QPolygon({corner, corner - QPoint(kSide, 0), corner - QPoint(0, kSide)}));
}

}  // namespace

// The blocks depend on the view, on IsFull() and on whether the sort buttons are shown, so they
// hold only until one of these changes. The chart view merges nothing.
std::vector<CellBlock> ScoreGrid::HeaderSpans() const {
  if (view_ == FormView::kChart) return {};

  // Three rows deep, the block takes in the totals row as well, where these two columns have no
  // text.
  std::vector<CellBlock> spans = {{kSchool, kHeaderRow, 1, 3}};
  if (IsFull()) spans.push_back({kNumber, kHeaderRow, 1, 3});
  for (const Level level : kLevels) {
    spans.push_back({kFirstScore + level * Score::kPerLevel, kHeaderRow, Score::kPerLevel});
  }
  // The sort buttons stand on the subheader row, so with them the two header rows of the remaining
  // columns must stay apart.
  if (sort_buttons_->shown()) return spans;

  // The full information leaves the average out, because PaintQualityHeader draws on its two
  // header rows separately. The merged columns are thus 2 to 6 there and 2 to 7 otherwise.
  for (int column = kClass; column < (IsFull() ? kAverage : kFirstScore); ++column) {
    spans.push_back({column, kHeaderRow, 1, 2});
  }
  return spans;
}

// Sends the two header rows to their own methods and styles the totals and records here. The order
// of the cases matters: a charted cell takes the chart's colours before the topic or the score
// tint is considered.
void ScoreGrid::StyleCell(Cell cell, CellLook& look) const {
  if (cell.row < kTotalsRow) {
    return cell.column < ScoreTable::kFirstScore ? StyleLeadingHeader(cell, look)
                                                 : StyleScoreHeader(cell, look);
  }
  // The text moves to the top to leave room for the second line, which PaintFullInformation draws
  // 23 pixels down.
  if (IsFull()) look.alignment = Qt::AlignLeft | Qt::AlignTop;
  if (IsCharted(cell)) {
    look.background = color::kMaroon;
    look.color = color::kYellow;
    look.font.setBold(true);
  } else if (IsFull() && cell.column == kSchool && cell.row == topic_row_) {
    look.background = MethodicalPopup::kGround;
  } else if (cell.row > kTotalsRow && cell.column > kNumber) {
    // The totals row and the running numbers get no tint.
    look.background = RecordTint(cell.column, unit());
  }
}

// The charted row is marked from the school on, but in the totals row only from the first score,
// so the numbers of classes, subjects and teachers stay unmarked.
bool ScoreGrid::IsCharted(Cell cell) const {
  return view_ == FormView::kChart && cell.row == chart_->row() &&
         cell.column >= (cell.row == kTotalsRow ? kFirstScore : kSchool);
}

void ScoreGrid::StyleScoreHeader(Cell cell, CellLook& look) const {
  const Score score = ScoreTable::ScoreAt(cell.column);
  if (cell.row == kHeaderRow) {
    SetCaption(look, LevelName(score.level()) + (unit() == ScoreUnit::kPercent ? " (%)" : ""));
  } else if (sort_buttons_->shown()) {
    // The button over this cell already bears the name of the score, so the cell adds no text and
    // tints only the totals of levels.
    if (score.IsLevel()) look.background = ScoreTint(score);
  } else {
    look.text = " " + score.Name();
    look.indent = score.IsLevel() ? 2 : 5;
    if (score.IsLevel()) look.font = Font(11, kBold);
  }
}

void ScoreGrid::StyleLeadingHeader(Cell cell, CellLook& look) const {
  if (cell.column == kNumber) {
    if (view_ != FormView::kCounts) SetCaption(look, "№");
  } else if (view_ == FormView::kChart) {
    // The chart covers the first row, so the second one names the columns.
    const QStringList figures = {"КОУ", FormulaName(forms().formula), "СБ"};
    // QStringList::value() falls back to its second argument for an index out of range, negative
    // ones included. Column 6 gives index 1, the formula's name; column 2 gives -3 and so keeps
    // its ordinary heading.
    look.text = figures.value(cell.column - kListed, Text(cell.column, kHeaderRow));
  } else if (cell.row == kHeaderRow) {
    cell.column < ScoreTable::kListed ? SetCaption(look, look.text) : StyleFigureHeader(cell, look);
  }
}

void ScoreGrid::StyleFigureHeader(Cell cell, CellLook& look) const {
  if (sort_buttons_->shown()) {
    // PaintQualityHeader draws this heading itself, in small type above the quality, so the cell's
    // own text must go or the two would overlap.
    if (IsFull() && cell.column == kAverage) look.text.clear();
    return;
  }
  const bool in_percent = unit() == ScoreUnit::kPercent;
  if (cell.column == kListed) {
    SetCaption(look, in_percent ? " КоУ" : " Всього\n учнів");
  } else if (cell.column == kParticipants) {
    SetCaption(look, in_percent ? look.text + "%" : " Взяли\n участь");
    if (in_percent) look.font = Font(8, kRegular, Face::kNarrow);
  } else {
    SetCaption(look, " СБ");
  }
  // The average keeps the alignment it came with unless the full information is shown.
  if (cell.column != kAverage || IsFull()) look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
}

// Adds what a cell's single text can't hold: the quality under the heading of the average, a
// corner on the school cells, and the second line of ScoreTable. Shares of scores get a percent
// sign here; the leading columns' lines are drawn as they come.
void ScoreGrid::PaintFullInformation(QPainter& painter, Cell cell, const QRect& rect) const {
  if (cell.row < kTotalsRow) {
    if (cell.column == kAverage) PaintQualityHeader(painter, cell.row, rect);
    return;
  }
  if (cell.column == kSchool) return DrawCorner(painter, rect);

  const QString line = table().SecondLine(cell.column, cell.row);
  if (!line.isEmpty())
    DrawNote(painter, rect, 23, 9, cell.column < ScoreTable::kFirstScore ? line : line + "%");
}

void ScoreGrid::PaintQualityHeader(QPainter& painter, int row, const QRect& rect) const {
  const QString quality = QualityHeader(forms().formula) + "%";
  // Without the buttons the subheader cell is free for the quality. With them it is taken, so the
  // heading and the quality share the header row, at 0 and 12 pixels from its top.
  if (!sort_buttons_->shown()) {
    if (row == kSubheaderRow) DrawNote(painter, rect, 5, 8, quality);
  } else if (row == kHeaderRow) {
    DrawNote(painter, rect, 0, 7, Text(kAverage, kHeaderRow), color::kBlack);
    DrawNote(painter, rect, 12, 7, quality);
  }
}

}  // namespace keron
