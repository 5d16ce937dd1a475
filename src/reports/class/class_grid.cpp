/*
 * Sets up what the class report's grids share: fonts, a read-only note over the name headers,
 * minimum widths and header buttons. The tables are held by reference and must outlive the grid.
 * Derived grids add the arrows and the cycle button they need, and fill in the note and captions
 * themselves.
 */
#include "reports/class/class_grid.h"

#include <QPlainTextEdit>

#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {

ClassGrid::ClassGrid(const QString& name, ClassTables& tables, int note_rows, QWidget* parent)
    : Grid(name, parent), tables_(tables), note_(new QPlainTextEdit(this)) {
  setFont(Font(10));
  SetDefaultRowHeight(20);

  note_->setAccessibleName("Пояснення");
  note_->setReadOnly(true);
  note_->setFrameShape(QFrame::NoFrame);
  note_->setFont(Font(9));
  note_->document()->setDocumentMargin(2);
  SetBackground(note_, color::kFace);
  PlaceControl(note_, {ClassTables::kNameColumn, 0, 1, note_rows});
}

void ClassGrid::SetNote(const QString& text) { note_->setPlainText(text); }

void ClassGrid::FitToContents() {
  // Fitting comes first, as Widen compares with the fitted widths. The font is the one set in the
  // constructor. The participation column ends up at 54 whatever its texts need.
  FitColumns(5, 0, Font(10));
  Widen(ClassTables::kNameColumn, 140);
  Widen(ClassTables::kAverageColumn, 38);
  SetColumnWidth(ClassTables::kParticipationColumn, 54);
}

void ClassGrid::Widen(int column, int least_width) {
  if (ColumnWidth(column) < least_width) SetColumnWidth(column, least_width);
}

QToolButton* ClassGrid::AddArrow(Glyph glyph, QColor color, const QString& hint, int row,
                                 int rows) {
  auto* arrow = new GlyphButton(glyph, hint, this, {.color = color, .framed = true});
  PlaceControl(arrow, {0, row, 1, rows});
  return arrow;
}

// Covers the first two rows of the first column.
QToolButton* ClassGrid::AddBackArrow() {
  return AddArrow(Glyph::kLeft, color::kNavy, "Таблиця оцінок", 0, 2);
}

QToolButton* ClassGrid::AddCycleButton(int column, int points) {
  auto* button = new QToolButton(this);
  button->setAccessibleName("Показник моніторингів");
  button->setFont(Font(points, kBold));
  SetTextColor(button, color::kNavy);
  PlaceControl(button, {column, ClassTables::kFigureRow});
  // Qt calls slots in the order they were connected, so a handler that the caller adds to the
  // returned button runs after the figure has moved on and can read the new one.
  connect(button, &QToolButton::clicked, this, [this] { tables_.CycleFigure(); });
  return button;
}

void ClassGrid::StyleFigure(CellLook& look) {
  look.font.setBold(true);
  look.color = color::kNavy;
}

}  // namespace keron
