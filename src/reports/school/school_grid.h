// What all grids of the school report window have in common.
#pragma once

#include "export/excel/school_sheet.h"
#include "ui/grid.h"

namespace keron {

// A large school has seven large tables, so each is made and measured only when it is first shown.
class SchoolGrid : public Grid {
  Q_OBJECT

 public:
  // With full names and whole texts, whatever the screen makes of them.
  virtual Sheet ToSheet(const QString& school_name) const = 0;

 protected:
  static constexpr QColor kLilac{230, 208, 255};
  static constexpr int kRowHeight = 18;

  SchoolGrid(const QString& name, QWidget* parent);

  // Called when the grid is first shown.
  virtual void Fill() = 0;
  bool IsFilled() const { return filled_; }

  // Puts a sign into a heading that has no text of its own.
  static void ShowSign(CellLook& look, const QString& sign, const QFont& font);

  void showEvent(QShowEvent* event) override;

 private:
  bool filled_ = false;
};

}  // namespace keron
