// The grid of the summary form, with the three switches on its header.
#pragma once

#include "methodical/form_view.h"
#include "methodical/summary_form.h"

namespace keron {

class SummaryFormGrid : public FormGrid {
 public:
  SummaryFormGrid(const MethodicalForms& forms, QWidget* parent);

  // The switches always start off.
  void ShowView(FormView view) override;
  Sheet LayOutSheet() const override;
  void DropChoice() override { Choose(std::nullopt); }

 private:
  QToolButton* AddColumnSwitch(int column, bool SummaryFormOptions::*option);
  void SwitchDetails();
  void ApplyOptions();
  void FitAllColumns();
  void Choose(std::optional<int> row);
  void StyleCell(Cell cell, CellLook& look) const;

  SummaryFormOptions options_;
  std::optional<int> chosen_row_;
  GlyphButton* details_switch_;
  QToolButton* participation_switch_;
  QToolButton* quality_switch_;
};

}  // namespace keron
