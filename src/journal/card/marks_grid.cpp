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
  connect(this, &Grid::CurrentChanged, this, [this] { awaits_second_digit_ = false; });
}

void MarksGrid::Reload() {
  const int rows = std::max(static_cast<int>(rows_.size()), 1);
  SetSource({.columns = 3, .rows = rows, .fixed_columns = 1},
            [this](Cell cell) { return CellText(cell); });
  SetCurrent(kFirstMark);
  ScrollToStart();
  awaits_second_digit_ = false;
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

void MarksGrid::TypeCharacter(const QKeyEvent& event, QString& mark) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return MoveDown();
  if (key == Qt::Key_Backspace) {
    mark.clear();
    awaits_second_digit_ = false;
    return;
  }

  const QString digit = event.text();
  if (!IsDigits(digit) || mark.size() >= 2 || (digit == "0" && !awaits_second_digit_)) return;
  mark = awaits_second_digit_ ? mark + digit : digit;
  awaits_second_digit_ = mark == "1";

  // On the numeric keypad the teacher moves on with its own Enter key.
  const bool is_complete = !awaits_second_digit_ && ParseMark(mark) != kNoMark;
  if (is_complete && !(event.modifiers() & Qt::KeypadModifier)) MoveDown();
}

void MarksGrid::MoveDown() {
  awaits_second_digit_ = false;
  MoveCurrent({kFirstMark.column, current()->row + 1});
}

}  // namespace keron
