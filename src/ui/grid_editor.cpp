/*
 * Opens a line edit over the current cell of the grid and reports each accepted change at once.
 * While it is hidden, a filter on the grid sees the keys first; while it is open, it has the focus
 * and hands Enter, Up and Down back to the grid. The text at opening is kept for Escape, and the
 * last accepted one for undoing a refused change.
 */
#include "ui/grid_editor.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/controls.h"

namespace keron {
namespace {

constexpr int kLongestText = 1000;

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool ChangesText(const QKeyEvent* event) {
  return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
         event->matches(QKeySequence::Paste) ||
         (!event->text().isEmpty() && event->text().front().isPrint());
}

}  // namespace

GridEditor::GridEditor(Grid* grid, Rules rules)
    : QLineEdit(grid->viewport()), grid_(grid), rules_(std::move(rules)) {
  setFrame(false);
  hide();
  KeepTextStorable(this, kLongestText);
  grid->installEventFilter(this);
  connect(grid, &Grid::CellDoubleClicked, this, &GridEditor::Open);
  connect(grid, &Grid::CurrentChanged, this, &GridEditor::Close);
  connect(this, &QLineEdit::textEdited, this, &GridEditor::TakeText);
}

void GridEditor::Close() {
  if (hasFocus()) grid_->setFocus();
  hide();
}

bool GridEditor::Open() {
  const std::optional<Cell> cell = grid_->current();
  if (!cell || !rules_.is_editable(*cell)) return false;

  cell_ = *cell;
  original_ = accepted_ = grid_->Text(cell_.column, cell_.row);
  grid_->SetCurrent(cell_);
  grid_->PlaceControl(this, {cell_.column, cell_.row}, {1, 1, 1, 1});
  setText(original_);
  selectAll();
  show();
  setFocus();
  return true;
}

void GridEditor::TakeText() {
  if (text() == accepted_) return;
  // setText does not send textEdited, so putting the old text back does not lead here again.
  if (!rules_.accepts(cell_, text())) return setText(accepted_);
  accepted_ = text();
  emit Edited(cell_, accepted_);
  grid_->Refresh();
}

bool GridEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_ || event->type() != QEvent::KeyPress) return false;
  return isHidden() && HandleGridKey(static_cast<QKeyEvent*>(event));
}

bool GridEditor::HandleGridKey(QKeyEvent* event) {
  if (IsEnter(event) && grid_->current()) {
    emit EnterPressed(*grid_->current());
    return true;
  }
  if (event->key() == Qt::Key_F2) return Open();
  // Open selects the whole text, so the key passed on replaces it: typing 5 over 12 leaves 5, and
  // Delete leaves nothing.
  if (!ChangesText(event) || !Open()) return false;
  QLineEdit::keyPressEvent(event);
  return true;
}

void GridEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // The owner has already been given the changes, so cancelling takes one more Edited with the
    // first text.
    if (accepted_ != original_) emit Edited(cell_, original_);
    Close();
  } else if (IsEnter(event) || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    // Close must come first: the filter on the grid acts only while the editor is hidden, and it
    // is what turns Enter into EnterPressed.
    Close();
    QApplication::sendEvent(grid_, event);
  } else {
    QLineEdit::keyPressEvent(event);
  }
  event->accept();
}

void GridEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // An open context menu or a switch to another window leaves the editor open.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
    hide();
  }
}

}  // namespace keron
