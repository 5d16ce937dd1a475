// The grid of the tab "Оцінки": every mark of every pupil.
#pragma once

#include "reports/school/pupil_marks.h"
#include "reports/school/school_grid.h"
#include "reports/school/school_tables.h"

namespace keron {

class SchoolMarksGrid : public SchoolGrid {
  Q_OBJECT

 public:
  // The report must outlive the grid.
  SchoolMarksGrid(const SchoolReport& report, QWidget* parent);

  void ClearSelection();

  Sheet ToSheet(const QString& school_name) const override;

 signals:
  // The user has clicked on a pupil's marks; the point is in the coordinates of viewport().
  void MarksChosen(const keron::PupilMarks& marks, QPoint point);
  // The user has clicked on anything else, or pressed a key.
  void MarksLeft();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Fill() override;
  void Style(Cell cell, CellLook& look) const;
  void Select(Cell cell);
  void ChooseMarks(Cell cell, QPoint point);
  void SwapClassRows();

  const SchoolReport& report_;
  ReportRows rows_;
  MarksTableOptions options_;
  std::optional<Cell> selected_;
};

}  // namespace keron
