// The grid of the pupils' names: record by record, or mark by mark over all records.
#pragma once

#include "methodical/form_view.h"

namespace keron {

class NameListsGrid : public FormGrid {
 public:
  NameListsGrid(const MethodicalForms& forms, QWidget* parent);

  void ShowView(FormView view) override;
  Sheet LayOutSheet() const override;
  void DropChoice() override { next_view_ = FormView::kNamesByMark; }

 private:
  void ShowByRecord();
  void ShowByMark();

  FormView view_ = FormView::kNamesByRecord;
  FormView next_view_ = FormView::kNamesByMark;  // Where the button leads.
  std::vector<QWidget*> source_lists_;
};

}  // namespace keron
