// Lets the user type into the cells of a grid.
#pragma once

#include <QLineEdit>

#include "ui/grid.h"

namespace keron {

// A line that opens over the current cell on a typed character, Backspace, Delete, a paste, F2 or
// a double click. The owner keeps the texts: every change reaches it at once, so there is never an
// edit waiting to be committed.
class GridEditor : public QLineEdit {
  Q_OBJECT

 public:
  struct Rules {
    std::function<bool(Cell)> is_editable;
    // Whether the cell may take that text; the text is already in its storable form.
    std::function<bool(Cell, const QString&)> accepts;
  };

  GridEditor(Grid* grid, Rules rules);

  // Call it before changing the grid's contents from outside.
  void Close();

 signals:
  void Edited(keron::Cell cell, const QString& text);
  void EnterPressed(keron::Cell cell);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool Open();
  bool HandleGridKey(QKeyEvent* event);
  void TakeText();

  Grid* grid_;
  Rules rules_;
  Cell cell_;
  QString original_;
  QString accepted_;
};

}  // namespace keron
