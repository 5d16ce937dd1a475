// The grid of the counts, the full information and the percentages, with the chart over them.
#pragma once

#include "methodical/form_view.h"
#include "methodical/score_table.h"
#include "ui/chart/chart_output.h"

namespace keron {

class MethodicalPopup;
class ScoreChartView;
class ScoreSortButtons;

class ScoreGrid : public FormGrid {
  Q_OBJECT

 public:
  ScoreGrid(const MethodicalForms& forms, ChartOutput output, QWidget* parent);

  void ShowView(FormView view) override;
  Sheet LayOutSheet() const override;
  void DropChoice() override;

  void SetSortButtonsShown(bool shown);
  // Hides the buttons, and the next workbooks mark no column.
  void EndSorting();

 signals:
  // The owner of the forms reorders them at once.
  void SortRequested(keron::ScoreUnit unit, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool IsFull() const { return view_ == FormView::kFullInformation; }
  ScoreUnit unit() const;
  ScoreTable table() const { return {forms(), unit()}; }

  void ConnectControls();
  void SetSizes();
  void PlaceChart();
  void SortBy(int column);
  void Choose(Cell cell);
  void OpenPopup(Cell cell, QPoint pointer);

  // How it is painted.
  std::vector<CellBlock> HeaderSpans() const;
  void StyleCell(Cell cell, CellLook& look) const;
  void StyleScoreHeader(Cell cell, CellLook& look) const;
  void StyleLeadingHeader(Cell cell, CellLook& look) const;
  void StyleFigureHeader(Cell cell, CellLook& look) const;
  bool IsCharted(Cell cell) const;
  void PaintFullInformation(QPainter& painter, Cell cell, const QRect& rect) const;
  void PaintQualityHeader(QPainter& painter, int row, const QRect& rect) const;

  FormView view_ = FormView::kCounts;
  int widening_ = 0;  // Of every column of the percentages.
  std::optional<int> sorted_column_;
  std::optional<int> topic_row_;  // Whose school cell, which opens the topic, was chosen.

  GlyphButton* full_button_;
  GlyphButton* widen_button_;
  GlyphButton* chart_button_;
  ScoreSortButtons* sort_buttons_;
  ScoreChartView* chart_;
  MethodicalPopup* popup_;
};

}  // namespace keron
