// The grid of the lists editor: it shows a draft and lets the user type into it.
#pragma once

#include "journal/lists/list_draft.h"
#include "ui/grid.h"

class QCheckBox;

namespace keron {

class GridEditor;
class PickCombo;

class ListGrid : public Grid {
  Q_OBJECT

 public:
  static constexpr Cell kFirstName{ListDraft::kNameColumn, 1};

  ListGrid(ListDraft& draft, QWidget* parent);

  // Call it whenever the draft has been changed from outside.
  void Reload();

  // In the category mode, each teacher's row carries a box of the categories.
  bool InCategoryMode() const;
  void LeaveCategoryMode();

 signals:
  void CategoryModeToggled();
  void Typed();

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void Style(Cell cell, CellLook& look) const;
  void ShowCategoryCombos();
  PickCombo* NewCategoryCombo(int row);

  ListDraft& draft_;
  GridEditor* editor_;
  QCheckBox* category_switch_;
  std::vector<PickCombo*> category_combos_;
};

}  // namespace keron
