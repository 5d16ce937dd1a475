// The small chart of a pupil's marks that floats over the school report.
#pragma once

#include <QWidget>

#include "reports/school/pupil_marks.h"
#include "ui/chart/chart_output.h"

class QLabel;

namespace keron {

class ChartView;
class GlyphButton;

// It is dragged by its caption, and never leaves its parent.
class MarksChartPanel : public QWidget {
  Q_OBJECT

 public:
  MarksChartPanel(ChartOutput output, QWidget* parent);

  // Opens beside `point`, which is in the parent's coordinates.
  void ShowPupilMarksChart(PupilMarks marks, QPoint point);

  // From now on printouts and pictures are signed with the pupil's name alone.
  void ForgetClass() { class_suffix_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateCaption();
  void CreateArrows();
  void MoveWithinParent(QPoint corner);
  void SetPointsPerPage(int points);

  QString Signature() const;
  ChartPicture SignedPicture() const;
  void Print();
  void Save();

  ChartOutput output_;
  PupilMarks marks_;
  QString class_suffix_;
  QLabel* caption_;
  ChartView* view_;
  GlyphButton* print_ = nullptr;
  GlyphButton* save_ = nullptr;
  QPoint grip_;  // Where the caption was taken hold of.
};

}  // namespace keron
