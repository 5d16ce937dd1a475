// The grids with one figure for each subject: the averages, the two rankings and the works.
#pragma once

#include "reports/school/school_grid.h"
#include "reports/school/school_tables.h"

namespace keron {

class SubjectGrid : public SchoolGrid {
  Q_OBJECT

 public:
  using Builder = TintedTable (*)(const SchoolReport&);

  // The report must outlive the grid.
  SubjectGrid(const QString& name, const SchoolReport& report, Builder build, SchoolLayout layout,
              QWidget* parent);

  void AbbreviateSubjectHeaders();

  Sheet ToSheet(const QString& school_name) const override;

 private:
  void Fill() override;
  QString TextOf(Cell cell) const;
  void Style(Cell cell, CellLook& look) const;
  void MoveColumn(int from, int to);

  const SchoolReport& report_;
  Builder build_;
  SchoolLayout layout_;
  TintedTable table_;
  bool abbreviated_ = false;
};

}  // namespace keron
