// The window "Методичні форми".
#pragma once

#include <QDialog>

#include "export/excel/workbook_exporter.h"
#include "methodical/form_view.h"
#include "ui/chart/chart_output.h"

class QMenuBar;
class QStackedLayout;

namespace keron {

class ScoreGrid;

// Make a new one for each build. It opens at the corner of its parent's window, on the counts, and
// stays above that window only: not above dialogs, nor above the workbook that it exports.
class MethodicalFormsWindow : public QDialog {
  Q_OBJECT

 public:
  MethodicalFormsWindow(QWidget* parent, MethodicalForms forms, WorkbookExporter exporter,
                        ChartOutput output);

 protected:
  bool event(QEvent* event) override;

 private:
  QMenuBar* CreateMenu();
  FormGrid* GridOf(FormView view) const;
  void ShowView(FormView view);
  void Export();

  MethodicalForms forms_;
  WorkbookExporter exporter_;
  FormView view_ = FormView::kCounts;
  bool is_sorted_ = false;  // The lists of names are offered only in the journal's order.

  ScoreGrid* scores_;
  FormGrid* names_;
  FormGrid* summary_;
  QStackedLayout* pages_;
};

}  // namespace keron
