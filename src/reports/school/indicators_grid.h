// The grid of the tab "Показники", with the controls that order, chart and resize it.
#pragma once

#include "reports/school/class_indicators.h"
#include "reports/school/school_grid.h"
#include "ui/chart/chart_output.h"

class QButtonGroup;

namespace keron {

// With several schools it is empty and disabled.
class IndicatorsGrid : public SchoolGrid {
  Q_OBJECT

 public:
  // Its radio buttons make up `radios`.
  IndicatorsGrid(const SchoolReport& report, ChartOutput output, QButtonGroup* radios,
                 QWidget* parent);

  bool CanRate() const { return indicators_ && !indicators_->IsRated(); }
  void RateClasses();

  Sheet ToSheet(const QString& school_name) const override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  using Row = ClassIndicators::Row;

  void Fill() override;
  void CreateButtons();
  void AddRadio(Row row, const QString& name);
  void Style(Cell cell, CellLook& look) const;

  std::optional<Row> ChosenRow() const;
  void FocusRow(Row row);
  void SortByChosenRow();
  void ChartChosenRow();
  void ResizeCells(int step);

  FormulaKind formula_;
  ChartOutput output_;
  QButtonGroup* group_;  // The id of each button is its row.
  std::optional<ClassIndicators> indicators_;
};

}  // namespace keron
