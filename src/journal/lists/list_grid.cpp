/*
 * Connects a draft to the grid on screen. Cell texts are pulled from the draft through a callback,
 * edits and picks are written straight back with SetText, and the draft decides which cells open
 * and what they accept. The draft is held by reference and must outlive the grid. When its kind or
 * length changes, Reload has to follow, since the shape, the column widths and the number of
 * category boxes are set there.
 */
#include "journal/lists/list_grid.h"

#include <QCheckBox>

#include "ui/fonts.h"
#include "ui/grid_editor.h"
#include "ui/pick_combo.h"

namespace keron {
namespace {

using Kind = ListDraft::Kind;

// Must give at least as many widths as the draft has headers, since Reload reads one for each
// column. A spare one, such as the third for the pupils of a single class, is not read.
std::vector<int> ColumnWidths(Kind kind) {
  switch (kind) {
    case Kind::kAllPupils:
    case Kind::kPupils:
      return {28, 220, 45};
    case Kind::kTeachers:
      return {28, 155, 30, 66, 38};
    case Kind::kSubjects:
    case Kind::kAnnouncements:
      return {28, 250};
    case Kind::kNone:
      break;
  }
  return {28, 140, 40, 60, 45};
}

}  // namespace

ListGrid::ListGrid(ListDraft& draft, QWidget* parent)
    : Grid("Список", parent),
      draft_(draft),
      editor_(new GridEditor(
          this, {.is_editable = [&draft](Cell at) { return draft.IsEditable(at.column, at.row); },
                 .accepts =
                     [&draft](Cell at, const QString& text) {
                       return draft.Accepts(at.column, at.row, text);
                     }})),
      category_switch_(new QCheckBox("Категорія", this)) {
  setFont(Font(9));
  SetColors(QColor(239, 239, 160));
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  editor_->setAccessibleName("Клітинка списку");
  category_switch_->setFont(Font(9, kRegular, Face::kNarrow));
  category_switch_->setStyleSheet("spacing: 2px");
  PlaceControl(category_switch_, {ListDraft::kCategoryColumn, 0});

  connect(category_switch_, &QCheckBox::clicked, this, &ListGrid::CategoryModeToggled);
  connect(this, &Grid::KeyPressed, this, &ListGrid::Typed);
  connect(editor_, &GridEditor::Edited, this, [this](Cell cell, const QString& text) {
    draft_.SetText(cell.column, cell.row, text);
    // Typing a name can move a saved teacher's code, and with it the category, from one row to
    // another, so the boxes of all rows are read again.
    ShowCategoryCombos();
    emit Typed();
  });
  connect(editor_, &GridEditor::EnterPressed, this, [this](Cell cell) {
    // Number gives 0 past the last row and for a separating row, so Enter stays where it is there.
    if (cell.column == ListDraft::kNameColumn && draft_.Number(cell.row + 1) != 0) {
      SetCurrent({cell.column, cell.row + 1});
    }
  });
}

void ListGrid::Reload() {
  // Closed first, because the open cell may not exist in the new shape.
  editor_->Close();
  SetSource(draft_.Shape(), [this](Cell cell) { return draft_.Text(cell.column, cell.row); });
  const std::vector<int> widths = ColumnWidths(draft_.kind());
  for (int column = 0; column < shape().columns; ++column) SetColumnWidth(column, widths[column]);
  SetDefaultRowHeight(InCategoryMode() ? 24 : 19);
  SetRowHeight(0, 21);
  setEnabled(draft_.kind() != Kind::kNone);
  category_switch_->setVisible(draft_.kind() == Kind::kTeachers);
  ShowCategoryCombos();
}

bool ListGrid::InCategoryMode() const { return category_switch_->isChecked(); }

void ListGrid::LeaveCategoryMode() { category_switch_->setChecked(false); }

// Tab walks through the cells that take text, and leaves the grid after the last of them.
bool ListGrid::focusNextPrevChild(bool next) {
  if (current() && (hasFocus() || editor_->hasFocus())) {
    const int columns = shape().columns;
    const int step = next ? 1 : -1;
    // Cells are counted row by row. With the five columns of the teachers, the name in row 2 is
    // place 11; Tab goes to 12, the years, and then to 16, the name in row 3. Shift+Tab goes from
    // 11 back to 7, the years in row 1.
    for (int place = current()->row * columns + current()->column + step;
         place > 0 && place < shape().rows * columns; place += step) {
      if (!draft_.IsEditable(place % columns, place / columns)) continue;
      MoveCurrent({place % columns, place / columns});
      return true;
    }
  }
  return Grid::focusNextPrevChild(next);
}

void ListGrid::Style(Cell cell, CellLook& look) const {
  if (cell.row == 0) {
    if (draft_.kind() != Kind::kTeachers || cell.column < ListDraft::kYearsColumn) return;
    look.font = category_switch_->font();
    look.alignment = Qt::AlignCenter;
    if (cell.column == ListDraft::kCategoryColumn) look.text.clear();  // The switch lies over it.
    if (cell.column == ListDraft::kPinColumn) look.text = "Пароль";
  } else if (draft_.Number(cell.row) == 0) {
    // Separating rows of the announcements, and recommended subjects that have not been saved yet.
    look.background = QColor(160, 160, 160);
  } else if (draft_.kind() == Kind::kAllPupils && cell.column == ListDraft::kNumberColumn &&
             draft_.Number(cell.row) == 1) {
    // The first pupil of each class, so a blue number shows where a class begins.
    look.background = QColor(80, 160, 255);
  }
}

void ListGrid::ShowCategoryCombos() {
  const int wanted = InCategoryMode() ? draft_.length() : 0;
  // Surplus boxes go from the end, so the box at index i stays with row i + 1, the row that its
  // handler has captured.
  while (std::ssize(category_combos_) > wanted) {
    delete category_combos_.back();
    category_combos_.pop_back();
  }
  for (int row = 1; row <= wanted; ++row) {
    if (row > std::ssize(category_combos_)) category_combos_.push_back(NewCategoryCombo(row));
    category_combos_[row - 1]->SetText(draft_.Text(ListDraft::kCategoryColumn, row));
  }
}

PickCombo* ListGrid::NewCategoryCombo(int row) {
  auto* combo = new PickCombo(QString("Категорія %1").arg(row), this);
  combo->setFont(Font(8));
  combo->SetItems(CategoryNames());
  PlaceControl(combo, {ListDraft::kCategoryColumn, row}, {1, 2, 1, 2});
  // The whole word goes into the draft, which takes only its first letter into the code.
  connect(combo, &PickCombo::Picked, this,
          [this, combo, row] { draft_.SetText(ListDraft::kCategoryColumn, row, combo->text()); });
  return combo;
}

}  // namespace keron
