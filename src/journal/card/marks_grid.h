// The grid in which marks are typed, made for running down a class list with one hand.
#pragma once

#include "journal/card/card_contents.h"
#include "ui/grid.h"

namespace keron {

// It types straight into the card's rows, so the narrow grid and its tall twin never disagree.
class MarksGrid : public Grid {
  Q_OBJECT

 public:
  static constexpr QSize kSize{255, 208};
  static constexpr Cell kFirstMark{2, 0};

  MarksGrid(const QString& name, CardRows& rows, QWidget* parent);

  // Call after the rows have been replaced.
  void Reload();

 signals:
  // A key was pressed in the grid; it may have changed a mark.
  void Typed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString CellText(Cell cell) const;
  void TypeCharacter(const QKeyEvent& event, QString& mark);
  void MoveDown();

  CardRows& rows_;
};

}  // namespace keron
