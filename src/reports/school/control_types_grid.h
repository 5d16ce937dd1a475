// The grid of the tab "Види контролю", with a radio button over each kind of control.
#pragma once

#include "reports/school/school_grid.h"
#include "reports/school/school_tables.h"

class QButtonGroup;
class QRadioButton;

namespace keron {

class ControlTypesGrid : public SchoolGrid {
  Q_OBJECT

 public:
  // Its radio buttons make up `radios`. The report must outlive the grid.
  ControlTypesGrid(const SchoolReport& report, QButtonGroup* radios, QWidget* parent);

  Sheet ToSheet(const QString& school_name) const override;

 private:
  void Fill() override;
  // Without a kind it is the button that brings back the spread.
  QRadioButton* AddRadio(QButtonGroup* group, std::optional<int> kind);
  void Style(Cell cell, CellLook& look) const;

  const SchoolReport& report_;
  std::vector<QRadioButton*> kind_radios_;
};

}  // namespace keron
