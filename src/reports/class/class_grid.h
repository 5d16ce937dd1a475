// What the grids of the class report's three views have in common.
#pragma once

#include "reports/class/class_tables.h"
#include "ui/glyphs.h"
#include "ui/grid.h"

class QPlainTextEdit;

namespace keron {

class ClassGrid : public Grid {
  Q_OBJECT

 protected:
  // The note lies over the first `note_rows` headers of the names.
  ClassGrid(const QString& name, ClassTables& tables, int note_rows, QWidget* parent);

  ClassTables& tables() const { return tables_; }
  void SetNote(const QString& text);

  // Fits the columns to their texts, and to the controls that lie on them in any of the views.
  void FitToContents();
  void Widen(int column, int least_width);

  // An arrow in the first column that leads to another view.
  QToolButton* AddArrow(Glyph glyph, QColor color, const QString& hint, int row, int rows);
  QToolButton* AddBackArrow();
  // Steps the monitorings' figures on; the caller then gives it the new caption.
  QToolButton* AddCycleButton(int column, int points);

  // The row of the monitorings' figures.
  static void StyleFigure(CellLook& look);

 private:
  ClassTables& tables_;
  QPlainTextEdit* note_;
};

}  // namespace keron
