/*
 * Puts a radio button on the subheader row for each column from the class to the last score, and
 * leaves the sorting itself to whoever listens to the group. As a button's id is its column,
 * checkedId() tells directly which column to sort by. Buttons are shown and hidden together, which
 * lets shown() ask the class button alone.
 */
#include "methodical/score_sort_buttons.h"

#include <QRadioButton>

#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

// The tests run from the right, so each one needs only a lower bound. The last line is left with
// the class, at 10, and the subject and teacher, at 40.
int LeftInset(int column) {
  if (column >= ScoreTable::kFirstScore) return 1;
  if (column >= ScoreTable::kListed) return 7;
  return column == ScoreTable::kClass ? 10 : 40;
}

void LabelWithScore(QRadioButton* button, Score score) {
  button->setText(score.Name());
  button->setFont(Font(score.IsLevel() ? 10 : 11, kBold));
  SetTextColor(button, score.IsLevel() ? color::kBlack : QColor(80, 80, 80));
}

}  // namespace

ScoreSortButtons::ScoreSortButtons(Grid* grid, const ScoreTable& table) : QButtonGroup(grid) {
  for (int column = ScoreTable::kClass; column < ScoreTable::kColumns; ++column) {
    auto* button = new QRadioButton(grid);
    // Buttons of the leading columns have no text of their own, so the accessible name is what
    // tells them apart.
    button->setAccessibleName("Упорядкувати: " + table.Text(column, ScoreTable::kHeaderRow));
    if (column >= ScoreTable::kFirstScore) LabelWithScore(button, ScoreTable::ScoreAt(column));
    button->hide();
    addButton(button, column);
    grid->PlaceControl(button, {column, ScoreTable::kSubheaderRow}, {LeftInset(column), 0, 0, 0});
  }
}

void ScoreSortButtons::SetShown(bool shown) {
  for (QAbstractButton* button : buttons()) button->setVisible(shown);
}

void ScoreSortButtons::UncheckLeadingColumns() {
  // With nothing checked there is nothing to do, and a checked score button stays, since score
  // columns mean the same score in both units.
  if (!checkedButton() || checkedId() >= ScoreTable::kFirstScore) return;
  // An exclusive group never lets its last button go.
  setExclusive(false);
  checkedButton()->setChecked(false);
  setExclusive(true);
}

}  // namespace keron
