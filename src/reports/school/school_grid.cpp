/*
 * Puts off Fill until the first show event; the flag is set before the call, so later shows go
 * straight to the base class.
 */
#include "reports/school/school_grid.h"

namespace keron {

SchoolGrid::SchoolGrid(const QString& name, QWidget* parent) : Grid(name, parent) {
  SetDefaultRowHeight(kRowHeight);
}

void SchoolGrid::ShowSign(CellLook& look, const QString& sign, const QFont& font) {
  look.text = sign;
  look.font = font;
  look.alignment = Qt::AlignCenter;
}

void SchoolGrid::showEvent(QShowEvent* event) {
  if (!std::exchange(filled_, true)) Fill();
  Grid::showEvent(event);
}

}  // namespace keron
