#include "journal/card/marks_grid.h"

#include <QKeyEvent>

#include "ui/fonts.h"

namespace keron {

MarksGrid::MarksGrid(const QString& name, CardRows& rows, QWidget* parent)
    : Grid(name, parent), rows_(rows) {
  resize(kSize);
  setFont(Font(9));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetColors(QColor(255, 255, 224));
  Reload();
  SetColumnWidth(0, 20);
  SetColumnWidth(1, 185);
  SetColumnWidth(2, 25);
}

void MarksGrid::Reload() {
  const int rows = std::max(static_cast<int>(rows_.size()), 1);
  SetSource({.columns = 3, .rows = rows, .fixed_columns = 1},
            [this](Cell cell) { return CellText(cell); });
  SetCurrent(kFirstMark);
  ScrollToStart();
}

QString MarksGrid::CellText(Cell cell) const {
  if (cell.row >= std::ssize(rows_)) return {};
  if (cell.column == 0) return QString::number(cell.row + 1);
  return cell.column == kFirstMark.column ? rows_[cell.row].mark : rows_[cell.row].pupil;
}

void MarksGrid::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    Grid::keyPressEvent(event);
  } else if (!event->isAutoRepeat() && !rows_.empty() && current()->column == kFirstMark.column) {
    TypeCharacter(*event, rows_[current()->row].mark);
    Refresh();
  }
  emit Typed();
}

// A digit adds to the mark when that makes 10, 11 or 12 of it, and replaces it otherwise: a stored
// 1 can still become 12, and a 7 corrected to 5 does not become 75, which is no mark.
void MarksGrid::TypeCharacter(const QKeyEvent& event, QString& mark) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return MoveDown();
  if (key == Qt::Key_Backspace) return mark.clear();

  const QString digit = event.text();
  if (!IsDigits(digit) || digit.size() != 1) return;
  const QString longer = mark + digit;
  const QString typed = ParseMark(longer) >= 10 ? longer : digit;
  if (typed == "0") return;
  mark = typed;

  // After a 1, a second digit may follow. On the numeric keypad the teacher moves on with its
  // own Enter key.
  if (mark != "1" && !(event.modifiers() & Qt::KeypadModifier)) MoveDown();
}

void MarksGrid::MoveDown() { MoveCurrent({kFirstMark.column, current()->row + 1}); }

}  // namespace keron
