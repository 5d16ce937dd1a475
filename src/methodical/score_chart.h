// The chart of one row of the percentages, with its buttons.
#pragma once

#include "methodical/score_table.h"
#include "ui/chart/chart_output.h"
#include "ui/chart/chart_view.h"

namespace keron {

class GlyphButton;

// `row` is a row of the ScoreTable: a record, or the totals.
Chart BuildScoreChart(const MethodicalForms& forms, int row);

// The two lines under a printed or saved chart.
QStringList ScoreChartFooter(const MethodicalForms& forms, int row);

class ScoreChartView : public ChartView {
  Q_OBJECT

 public:
  ScoreChartView(const MethodicalForms& forms, ChartOutput output, QWidget* parent);

  int row() const { return row_; }
  void DrawScoreChartForRow(int row);

 signals:
  void CloseRequested();

 private:
  ChartPicture PictureWithFooter() const;
  void Print();
  void Save();

  const MethodicalForms& forms_;
  ChartOutput output_;
  int row_ = ScoreTable::kTotalsRow;
  GlyphButton* print_;
  GlyphButton* save_;
};

}  // namespace keron
