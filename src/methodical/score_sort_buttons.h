// The radio buttons on the header of the main table, one for each column that it can be sorted by.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>

#include "methodical/score_table.h"
#include "ui/grid.h"

namespace keron {

// A button's id is its column. They start hidden.
class ScoreSortButtons : public QButtonGroup {
 public:
  ScoreSortButtons(Grid* grid, const ScoreTable& table);

  bool shown() const { return !button(ScoreTable::kClass)->isHidden(); }
  void SetShown(bool shown);

  // Unchecks the buttons before the marks, whose columns need not mean the same in another view.
  void UncheckLeadingColumns();
};

}  // namespace keron
